/*
 * Checks the two-column table that gives each letter its number: what it holds when new, after the
 * letters are filled in, after a letter system is applied, and after single cells are rewritten.
 * Row 0 is the header and rows 1 to 26 hold A to Z, so the expected values, which have no header,
 * are read at row - 1. Letters are filled in before a system is applied, because a system writes
 * values only beside cells that name a letter.
 */
#include "orvane/letter_table.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Each letter's value, row by row, as the published tables give them.
struct Row {
    char letter;
    const char* chaldean;
    const char* pythagorean;
};
// In alphabetical order, as FillLetters writes them: Rows[0] is A and belongs to table row 1.
constexpr Row Rows[26] = {
    {'A', "1", "1"}, {'B', "2", "2"}, {'C', "3", "3"}, {'D', "4", "4"}, {'E', "5", "5"},
    {'F', "8", "6"}, {'G', "3", "7"}, {'H', "5", "8"}, {'I', "1", "9"}, {'J', "1", "1"},
    {'K', "2", "2"}, {'L', "3", "3"}, {'M', "4", "4"}, {'N', "5", "5"}, {'O', "7", "6"},
    {'P', "8", "7"}, {'Q', "1", "8"}, {'R', "2", "9"}, {'S', "3", "1"}, {'T', "4", "2"},
    {'U', "6", "3"}, {'V', "6", "4"}, {'W', "6", "5"}, {'X', "5", "6"}, {'Y', "1", "7"},
    {'Z', "7", "8"},
};

// The value cells are still empty here; each test applies the system it needs.
LetterTable Filled() {
    LetterTable table;
    table.FillLetters();
    return table;
}

TEST(LetterTable, StartsEmptyAndFillsHeaderAndLetters) {
    LetterTable table;
    for (int row = 0; row < LetterTable::RowCount; ++row) {
        EXPECT_EQ(table.Cell(0, row), "");
        EXPECT_EQ(table.Cell(1, row), "");
    }
    table.FillLetters();
    EXPECT_EQ(table.Cell(0, 0), "Letter");
    EXPECT_EQ(table.Cell(1, 0), "Number");
    for (int row = 1; row < LetterTable::RowCount; ++row) {
        EXPECT_EQ(table.Cell(0, row), std::string(1, Rows[row - 1].letter));
        EXPECT_EQ(table.Cell(1, row), "") << "no system applied yet, row " << row;
    }
}

// The second system is applied over the first on the same table, so a cell left unwritten would
// show the old number: F in row 6 has to go from 8 to 6.
TEST(LetterTable, EachSystemWritesEveryValueCell) {
    LetterTable table = Filled();
    table.UseChaldean();
    for (int row = 1; row < LetterTable::RowCount; ++row) {
        EXPECT_EQ(table.Cell(1, row), Rows[row - 1].chaldean) << Rows[row - 1].letter;
        // LetterValue returns a number where the cell holds text, so the expected text is
        // converted before the two are compared.
        EXPECT_EQ(LetterValue(Chaldean, Rows[row - 1].letter), std::stoi(Rows[row - 1].chaldean));
    }
    table.UsePythagorean();
    for (int row = 1; row < LetterTable::RowCount; ++row) {
        EXPECT_EQ(table.Cell(1, row), Rows[row - 1].pythagorean) << Rows[row - 1].letter;
        EXPECT_EQ(LetterValue(Pythagorean, Rows[row - 1].letter),
                  std::stoi(Rows[row - 1].pythagorean));
    }
    EXPECT_EQ(table.Cell(0, 0), "Letter");
    EXPECT_EQ(table.Cell(1, 0), "Number");
}

// The first table has seen only Chaldean; the second went through Pythagorean and then Chaldean
// twice, which also shows that applying a system again changes nothing.
TEST(LetterTable, SwitchingBackLeavesNothingOfTheOtherSystem) {
    LetterTable chaldean = Filled();
    chaldean.UseChaldean();
    LetterTable table = Filled();
    table.UsePythagorean();
    table.UseChaldean();
    table.UseChaldean();
    for (int row = 0; row < LetterTable::RowCount; ++row) {
        for (int column = 0; column < LetterTable::ColumnCount; ++column) {
            EXPECT_EQ(table.Cell(column, row), chaldean.Cell(column, row));
        }
    }
}

// Only a cell holding exactly one capital counts as a letter: lower case, two letters and an empty
// cell are passed over.
TEST(LetterTable, RowsThatNameNoLetterKeepTheirValue) {
    LetterTable table = Filled();
    table.SetCell(0, 3, "c");
    table.SetCell(1, 3, "x");
    table.SetCell(0, 4, "DD");
    table.SetCell(1, 4, "y");
    table.SetCell(0, 5, "");
    table.SetCell(1, 5, "z");
    table.SetCell(0, 6, "A");  // a second A is a letter too
    table.UseChaldean();
    EXPECT_EQ(table.Cell(1, 3), "x");
    EXPECT_EQ(table.Cell(1, 4), "y");
    EXPECT_EQ(table.Cell(1, 5), "z");
    // The value follows the letter in the cell and not the row: row 6 held F, worth 8, and now
    // gets 1 for A.
    EXPECT_EQ(table.Cell(1, 6), "1");
}

TEST(LetterTable, ReadsReturnTheLastTextWritten) {
    LetterTable table;
    // The length 3 is given because a string built from the literal alone would end at the zero
    // byte.
    const std::string texts[] = {"", "9", "  ", "\xff\x01", std::string("a\0b", 3), "long text"};
    for (const auto& text : texts) {
        table.SetCell(1, 26, text);
        EXPECT_EQ(table.Cell(1, 26), text);
    }
}

}  // namespace
}  // namespace orvane
