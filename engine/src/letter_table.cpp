#include "orvane/letter_table.h"

namespace orvane {

namespace {

// Values of A to Z, in alphabetical order.
constexpr std::string_view ChaldeanValues = "12345835112345781234666517";
constexpr std::string_view PythagoreanValues = "12345678912345678912345678";

constexpr std::string_view Values(LetterSystem system) {
    return system == LetterSystem::Chaldean ? ChaldeanValues : PythagoreanValues;
}

}  // namespace

int LetterValue(LetterSystem system, char letter) {
    if (letter < 'A' || letter > 'Z') {
        return 0;
    }
    return Values(system)[static_cast<std::size_t>(letter - 'A')] - '0';
}

void LetterTable::SetCell(int column, int row, std::string_view text) {
    cells_[static_cast<std::size_t>(Index(column, row))].assign(text);
}

void LetterTable::FillLetters() {
    SetCell(0, 0, "Letter");
    SetCell(1, 0, "Number");
    for (int row = 1; row < RowCount; ++row) {
        SetCell(0, row, Alphabet.substr(static_cast<std::size_t>(row - 1), 1));
    }
}

void LetterTable::UseChaldean() {
    Apply(LetterSystem::Chaldean);
}

void LetterTable::UsePythagorean() {
    Apply(LetterSystem::Pythagorean);
}

void LetterTable::Apply(LetterSystem system) {
    const std::string_view values = Values(system);
    for (int row = 1; row < RowCount; ++row) {
        const std::string& letter = Cell(0, row);
        // Only a cell that is exactly one capital letter names a letter.
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') {
            SetCell(1, row, values.substr(static_cast<std::size_t>(letter[0] - 'A'), 1));
        }
    }
}

}  // namespace orvane
