// The bounds that guard memory stop the program in every build, a release build too, instead of
// reading or writing past the memory they guard.
#include "orvane/bounds.h"

#include <gtest/gtest.h>

#include "orvane/chain.h"
#include "orvane/cycles.h"
#include "orvane/letter_table.h"

namespace orvane {
namespace {

// Where death tests can run, and on POSIX systems only: the bounds are the same code everywhere.
#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(BoundsDeathTest, ABreachStopsTheProgramAndNamesTheBound) {
    Chain full{58, 13, 4};
    full.push_back(1);
    EXPECT_DEATH(full.push_back(1), "out of bounds: a chain holds four numbers at most");
    EXPECT_DEATH(static_cast<void>(full[4]), "out of bounds: a number of a chain");
    EXPECT_DEATH(static_cast<void>(Chain().back()), "out of bounds: the last number of a chain");

    EXPECT_DEATH(static_cast<void>(LetterValue(LetterSystems.size(), 'A')),
                 "out of bounds: a letter system");
    LetterTable table;
    EXPECT_DEATH(table.Apply(LetterSystems.size()), "out of bounds: a letter system");
    EXPECT_DEATH(static_cast<void>(table.Cell(2, 0)), "out of bounds: a cell of the letter table");
    EXPECT_DEATH(table.SetCell(0, 27, "A"), "out of bounds: a cell of the letter table");
    EXPECT_DEATH(table.SetCell(-1, 1, "A"), "out of bounds: a cell of the letter table");

    EXPECT_DEATH(static_cast<void>(CalculateCycles({1984, 12, 14}, {2023, 2, 29}, true)),
                 "out of bounds: the dates of the cycles exist in the calendar");
    EXPECT_DEATH(static_cast<void>(CalculateCycles({0, 12, 14}, {2026, 12, 17}, true)),
                 "out of bounds: the dates of the cycles exist in the calendar");
    EXPECT_DEATH(static_cast<void>(AgeOn({1984, 13, 1}, {2026, 12, 17})),
                 "out of bounds: the dates of an age exist in the calendar");
}
#endif

}  // namespace
}  // namespace orvane
