#include "orvane/letter_table.h"

#include <cassert>

namespace orvane {

int LetterValue(std::size_t system, char letter) {
    assert(system < LetterSystems.size());
    if (letter < 'A' || letter > 'Z') {
        return 0;
    }
    return LetterSystems[system].values[static_cast<std::size_t>(letter - 'A')] - '0';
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

void LetterTable::Apply(std::size_t system) {
    assert(system < LetterSystems.size());
    const std::string_view values = LetterSystems[system].values;
    for (int row = 1; row < RowCount; ++row) {
        const std::string& letter = Cell(0, row);
        // Only a cell that is exactly one capital letter names a letter.
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') {
            SetCell(1, row, values.substr(static_cast<std::size_t>(letter[0] - 'A'), 1));
        }
    }
}

}  // namespace orvane
