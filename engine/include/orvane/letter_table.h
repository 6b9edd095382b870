// Orvane: the letter value table, 2 columns by 27 rows of texts.
#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "orvane/letter_systems.h"

namespace orvane {

// Letters A to Z in alphabetical order; fills the letter column.
inline constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The value of a capital letter under the system at `system` in LetterSystems (1 to 9), or 0 for
// any other character.
int LetterValue(std::size_t system, char letter);

// A grid of single-byte texts addressed as (column, row), both counted from 0. Row 0 is the
// header row ("Letter" / "Number"); rows 1 to 26 hold a letter (column 0) and its value under
// the system last applied (column 1). Every read returns exactly the last text written.
class LetterTable {
public:
    static constexpr int ColumnCount = 2;
    static constexpr int RowCount = 27;

    // All 54 cells start empty.
    LetterTable() = default;

    // Column 0 to 1, row 0 to 26; other addresses are a programming error (checked by assert).
    const std::string& Cell(int column, int row) const {
        return cells_[static_cast<std::size_t>(Index(column, row))];
    }
    void SetCell(int column, int row, std::string_view text);

    // Writes "Letter" and "Number" into the header row and "A" to "Z" into the letter column.
    void FillLetters();

    // Rewrite the value column: every row whose letter cell is exactly one of "A" to "Z" gets
    // that letter's value; any other row keeps its value cell. The header row is never touched.
    void Apply(std::size_t system);  // a position in LetterSystems
    void UseChaldean() { Apply(Chaldean); }
    void UsePythagorean() { Apply(Pythagorean); }

private:
    static int Index(int column, int row) {
        assert(column >= 0 && column < ColumnCount && row >= 0 && row < RowCount);
        return row * ColumnCount + column;
    }
    std::array<std::string, ColumnCount * RowCount> cells_;
};

}  // namespace orvane
