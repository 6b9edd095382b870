// The birth-date grid, each date's digits counted by hand on the square
//   4 9 2
//   3 5 7
//   8 1 6
// No date has every line complete or empty: a complete row reaches every column, so all three
// columns, and with them all nine digits, would have to occur, and a date has eight digits at
// most. The rows below come as near as dates do.
#include "orvane/birth_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

std::vector<std::string_view> KeysOf(const std::vector<const GridLine*>& lines) {
    std::vector<std::string_view> keys;
    for (const GridLine* line : lines) {
        keys.push_back(line->key);
    }
    return keys;
}

TEST(CalculateBirthGrid, CountsTheDigitsAndReadsTheLines) {
    const struct {
        const char* label;
        Date born;
        std::array<int, 9> counts;  // of 1 to 9
        std::vector<int> missing;
        std::vector<std::string_view> complete, empty;
    } cases[] = {
        // 1, 4; 1, 2; 1, 9, 8, 4.
        {"1984-12-14",
         {1984, 12, 14},
         {3, 1, 0, 2, 0, 0, 0, 1, 1},
         {3, 5, 6, 7},
         {"4-9-2"},
         {"3-5-7"}},
        // 2, 9; 2; 2, 2, 4: the top row full, the other two rows empty.
        {"29 February of a leap year",
         {2024, 2, 29},
         {0, 4, 0, 1, 0, 0, 0, 0, 1},
         {1, 3, 5, 6, 7, 8},
         {"4-9-2"},
         {"3-5-7", "8-1-6"}},
        // 1; 1; 1: only the middle column and the bottom row are touched, six lines empty, the
        // most lines that a date decides.
        {"the calendar's first day: the year's leading zeros left out",
         {1, 1, 1},
         {3, 0, 0, 0, 0, 0, 0, 0, 0},
         {2, 3, 4, 5, 6, 7, 8, 9},
         {},
         {"4-9-2", "3-5-7", "4-3-8", "2-7-6", "4-5-6", "2-5-8"}},
        // 3, 1; 1, 2; 9, 9, 9, 9.
        {"the calendar's last day",
         {9999, 12, 31},
         {2, 1, 1, 0, 0, 0, 0, 0, 4},
         {4, 5, 6, 7, 8},
         {},
         {"4-5-6"}},
        // 5; 6; 9, 8, 7: each line has one or two of its digits.
        {"every line part filled", {987, 6, 5}, {0, 0, 0, 0, 1, 1, 1, 1, 1}, {1, 2, 3, 4}, {}, {}},
        // 2, 5; 4; 1, 6, 8, 9: seven different digits, the most a date has, and the two missing
        // lie on three lines only (the middle row and the side columns), the fewest two can.
        {"five lines complete",
         {1689, 4, 25},
         {1, 1, 0, 1, 1, 1, 0, 1, 1},
         {3, 7},
         {"4-9-2", "8-1-6", "9-5-1", "4-5-6", "2-5-8"},
         {}},
        // 5; 1; 1, 9, 5, 9: the middle column alone, the columns beside it empty.
        {"the middle column complete, the side columns empty",
         {1959, 1, 5},
         {2, 0, 0, 0, 2, 0, 0, 0, 2},
         {2, 3, 4, 6, 7, 8},
         {"9-5-1"},
         {"4-3-8", "2-7-6"}},
        // 2, 8; 5; 2, 5, 5, 8: every other line crosses the diagonal.
        {"a diagonal complete, no line empty",
         {2558, 5, 28},
         {0, 2, 0, 0, 3, 0, 0, 2, 0},
         {1, 3, 4, 6, 7, 9},
         {"2-5-8"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const BirthGrid grid = CalculateBirthGrid(c.born);
        EXPECT_EQ(grid.counts, c.counts);
        EXPECT_EQ(grid.missing, c.missing);
        EXPECT_EQ(KeysOf(grid.complete), c.complete);
        EXPECT_EQ(KeysOf(grid.empty), c.empty);
    }
}

// The lines point into the table, so that a front end finds each one's name and meaning there.
TEST(CalculateBirthGrid, TheLinesAreTheTablesOwn) {
    const BirthGrid grid = CalculateBirthGrid({1984, 12, 14});
    ASSERT_EQ(grid.complete.size(), 1u);
    EXPECT_EQ(grid.complete[0], &GridLines[0]);
    EXPECT_EQ(grid.complete[0]->name, "The mental plane");
    ASSERT_EQ(grid.empty.size(), 1u);
    EXPECT_EQ(grid.empty[0], &GridLines[1]);
    EXPECT_EQ(grid.empty[0]->name, "The emotional plane");
}

// What the compiler checks of these meanings is that each exists; their wording is checked
// here: whole sentences, one or two under a missing digit's title, two or three for a line.
TEST(BirthGridMeanings, AreWholeSentences) {
    const auto sentences = [](std::string_view text) {
        EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << text;
        EXPECT_EQ(text.back(), '.') << text;
        EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
        std::size_t count = 1;
        for (std::size_t at = text.find(". "); at != std::string_view::npos;
             at = text.find(". ", at + 1)) {
            ++count;
        }
        return count;
    };
    for (const GridLine& line : GridLines) {
        SCOPED_TRACE(line.key);
        const std::size_t count = sentences(line.meaning);
        EXPECT_TRUE(count == 2 || count == 3) << count << " sentences: " << line.meaning;
    }
    for (const NumberMeaning& meaning : MissingDigitMeanings) {
        SCOPED_TRACE(meaning.title);
        const std::size_t count = sentences(meaning.text);
        EXPECT_TRUE(count == 1 || count == 2) << count << " sentences: " << meaning.text;
    }
}

static_assert(MissingDigitMeaning(1)->number == 1 && MissingDigitMeaning(9)->number == 9);
static_assert(!MissingDigitMeaning(0) && !MissingDigitMeaning(10));

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(BirthGridDeathTest, ADateNotInTheCalendarStopsTheProgram) {
    EXPECT_DEATH(static_cast<void>(CalculateBirthGrid({2023, 2, 29})),
                 "out of bounds: the date of a birth grid exists in the calendar");
    EXPECT_DEATH(static_cast<void>(CalculateBirthGrid({10000, 1, 1})),
                 "out of bounds: the date of a birth grid exists in the calendar");
}
#endif

}  // namespace
}  // namespace orvane
