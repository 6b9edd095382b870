/*
 * Holds an editable table of letters with their numbers and keeps a look-up by byte in step with
 * it. SetCell, FillLetters and Apply change cells and then rebuild nameBytes_ through
 * PrepareNameBytes, so a new method that writes cells must do the same.
 */
#include "orvane/letter_table.h"

#include <algorithm>

#include "orvane/bounds.h"
#include "orvane/conversion.h"

namespace orvane {

int LetterValue(std::size_t system, char letter) {
    CheckBound(system < LetterSystems.size(), "a letter system is a position in LetterSystems");
    if (letter < 'A' || letter > 'Z') {
        return 0;
    }
    // The values are digit characters in the order A to Z, so '5' becomes 5.
    return LetterSystems[system].values[static_cast<std::size_t>(letter - 'A')] - '0';
}

void LetterTable::SetCell(int column, int row, std::string_view text) {
    CellToWrite(column, row).assign(text);
    PrepareNameBytes();
}

void LetterTable::FillLetters() {
    CellToWrite(0, 0) = "Letter";
    CellToWrite(1, 0) = "Number";
    for (int row = 1; row < RowCount; ++row) {
        CellToWrite(0, row).assign(1, Alphabet[static_cast<std::size_t>(row - 1)]);
    }
    PrepareNameBytes();
}

void LetterTable::Apply(std::size_t system) {
    CheckBound(system < LetterSystems.size(), "a letter system is a position in LetterSystems");
    const std::string_view values = LetterSystems[system].values;
    for (int row = 1; row < RowCount; ++row) {
        const std::string& letter = Cell(0, row);
        // Only a cell that is exactly one capital letter names a letter.
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') {
            CellToWrite(1, row).assign(1, values[static_cast<std::size_t>(letter[0] - 'A')]);
        }
    }
    PrepareNameBytes();
}

void LetterTable::PrepareNameBytes() {
    // Starting from nothing drops bytes whose letter has since been removed from the table.
    nameBytes_.fill(NameByte{});
    nameBytes_[' '].kind = NameByte::Space;
    for (int row = 1; row < RowCount; ++row) {
        const std::string& letter = Cell(0, row);
        if (letter.size() != 1) {
            continue;
        }
        NameByte& byte = nameBytes_[static_cast<unsigned char>(letter[0])];
        if (byte.kind != NameByte::Nothing) {
            continue;  // the space, or a letter that an earlier row already has
        }
        // The row is stored before the number is parsed, so that a BadValue entry still leads to
        // the cell whose text the name calculation reports.
        byte.row = static_cast<std::uint8_t>(row);
        const auto value = ParseInteger(Cell(1, row));
        if (!value) {
            byte.kind = NameByte::BadValue;
            continue;
        }
        byte.value = value.value();
        // 7 is a Digit, written as one character; 12 and -3 are Numbers, whose text is longer.
        byte.kind = byte.value >= 0 && byte.value <= 9 ? NameByte::Digit : NameByte::Number;
    }
}

}  // namespace orvane
