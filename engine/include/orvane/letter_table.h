// Orvane: the letter value table, 2 columns by 27 rows of texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/bounds.h"
#include "orvane/letter_systems.h"

namespace orvane {

// Letters A to Z in alphabetical order; fills the letter column.
inline constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The value of a capital letter under the system at `system` in LetterSystems (1 to 9), or 0 for
// any other character.
int LetterValue(std::size_t system, char letter);

// What one byte of a name does in the name calculation under a table's cells, so that the
// calculation needs one look-up per byte instead of comparing the byte with 26 letter cells. A
// byte is looked up as a one-character text: only a one-character letter cell can equal it, and
// the first equal row from row 1 on is the one whose value counts.
struct NameByte {
    enum Kind : std::uint8_t {
        Nothing,   // matches no letter cell: adds nothing and writes nothing
        Space,     // ends a word (a letter cell " " never matters)
        Digit,     // a letter whose value is 0 to 9, written as that one digit
        Number,    // a letter whose value is written with more characters: 10 and up, or below 0
        BadValue,  // a letter whose value cell is no integer
    };
    Kind kind = Nothing;
    std::uint8_t row = 0;    // Digit, Number and BadValue: the letter cell's row
    std::int32_t value = 0;  // Digit and Number: the value cell as an integer
};

// A grid of single-byte texts addressed as (column, row), both counted from 0. Row 0 is the
// header row ("Letter" / "Number"); rows 1 to 26 hold a letter (column 0) and its value under
// the system last applied (column 1). Every read returns exactly the last text written.
class LetterTable {
public:
    static constexpr int ColumnCount = 2;
    static constexpr int RowCount = 27;

    // All 54 cells start empty.
    LetterTable() { PrepareNameBytes(); }

    // Column 0 to 1, row 0 to 26; any other address stops the program (CheckBound).
    const std::string& Cell(int column, int row) const {
        return cells_[static_cast<std::size_t>(Index(column, row))];
    }
    void SetCell(int column, int row, std::string_view text);

    // Writes "Letter" and "Number" into the header row and "A" to "Z" into the letter column.
    void FillLetters();

    // Rewrite the value column: every row whose letter cell is exactly one of "A" to "Z" gets
    // that letter's value; any other row keeps its value cell. The header row is never touched.
    void Apply(std::size_t system);  // a position in LetterSystems
    // The table's two named operations, one per system. The window applies whichever system is
    // chosen by its position in LetterSystems, through Apply, which these call.
    void UseChaldean() { Apply(Chaldean); }
    void UsePythagorean() { Apply(Pythagorean); }

    // What each byte does in a name under the cells as they are now, indexed by the byte as an
    // unsigned char. Worked out again whenever a cell changes.
    const std::array<NameByte, 256>& NameBytes() const { return nameBytes_; }

private:
    static int Index(int column, int row) {
        CheckBound(column >= 0 && column < ColumnCount && row >= 0 && row < RowCount,
                   "a cell of the letter table is one of its 2 columns and 27 rows");
        return row * ColumnCount + column;
    }
    std::string& CellToWrite(int column, int row) {
        return cells_[static_cast<std::size_t>(Index(column, row))];
    }
    void PrepareNameBytes();

    std::array<std::string, ColumnCount * RowCount> cells_;
    std::array<NameByte, 256> nameBytes_;
};

}  // namespace orvane
