// The years ahead, each number added up by hand. m, d and y are the roots (one digit, masters
// too) of the birth month, day and year, L the root of the life path; the first stage of each
// kind ends at age 36 - L, the middle pinnacles last 9 years and the middle period cycle 27.
#include "orvane/cycles.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "orvane/meanings.h"

namespace orvane {

void PrintTo(const Stage& stage, std::ostream* os) {
    *os << testing::PrintToString(stage.chain) << " ages " << stage.fromAge << "-"
        << (stage.toAge ? std::to_string(*stage.toAge) : "on") << (stage.current ? " current" : "");
}

namespace {

constexpr std::nullopt_t On = std::nullopt;  // the last stage runs on

TEST(CalculateCycles, EveryNumberOnTheDay) {
    const struct {
        const char* label;
        Date born, on;
        bool masters;
        std::optional<int> age;
        Chain personalYear, personalMonth, personalDay;
        Chain universalYear, universalMonth, universalDay;
        std::array<Stage, 4> pinnacles, challenges;
        std::array<Stage, 3> periodCycles;
    } cases[] = {
        // m 12 -> 3, d 14 -> 5, y 1984 -> 22 -> 4; life path 30 -> 3, L 3: first stages to 33.
        // Personal year 3 + 5 + (2026 -> 1) = 9; month 9 + 12 = 21 -> 3; day 3 + 17 = 20 -> 2.
        // Universal 2026 -> 10 -> 1; 1 + 12 = 13 -> 4; 4 + 17 = 21 -> 3. Age 42, the second
        // stages. Pinnacles 3 + 5, 5 + 4, 8 + 9 = 17 -> 8, 3 + 4; challenges |3 - 5|, |5 - 4|,
        // |2 - 1|, |3 - 4|.
        {"born 1984-12-14, read 2026-12-17",
         {1984, 12, 14},
         {2026, 12, 17},
         true,
         42,
         {9},
         {21, 3},
         {20, 2},
         {2026, 10, 1},
         {13, 4},
         {21, 3},
         {{{{8}, 0, 33}, {{9}, 34, 42, true}, {{17, 8}, 43, 51}, {{7}, 52, On}}},
         {{{{2}, 0, 33}, {{1}, 34, 42, true}, {{1}, 43, 51}, {{1}, 52, On}}},
         {{{{12, 3}, 0, 33}, {{14, 5}, 34, 60, true}, {{1984, 22}, 61, On}}}},
        // Only the year's period cycle holds a master number.
        {"born 1984-12-14, read 2026-12-17, masters reduced",
         {1984, 12, 14},
         {2026, 12, 17},
         false,
         42,
         {9},
         {21, 3},
         {20, 2},
         {2026, 10, 1},
         {13, 4},
         {21, 3},
         {{{{8}, 0, 33}, {{9}, 34, 42, true}, {{17, 8}, 43, 51}, {{7}, 52, On}}},
         {{{{2}, 0, 33}, {{1}, 34, 42, true}, {{1}, 43, 51}, {{1}, 52, On}}},
         {{{{12, 3}, 0, 33}, {{14, 5}, 34, 60, true}, {{1984, 22, 4}, 61, On}}}},
        // m 2, d 9, y 2009 -> 11 -> 2; life path 2 + 9 + 11 = 22, a master, so L 4: first stages
        // to 32, which is the age on this 32nd birthday. Personal year 2 + 9 + (2041 -> 7) = 18
        // -> 9; month 9 + 2 = 11 -> 2, a master not kept; day 2 + 9 = 11 -> 2. Universal 2041
        // -> 7; 7 + 2 = 9; 9 + 9 = 18 -> 9. Pinnacles 2 + 9 = 11, 9 + 2 = 11, 11 + 11 = 22,
        // 2 + 2 = 4; challenges |2 - 9| = 7, |9 - 2| = 7, |7 - 7| = 0, |2 - 2| = 0.
        {"master life path and master pinnacles",
         {2009, 2, 9},
         {2041, 2, 9},
         true,
         32,
         {18, 9},
         {11, 2},
         {11, 2},
         {2041, 7},
         {9},
         {18, 9},
         {{{{11}, 0, 32, true}, {{11}, 33, 41}, {{22}, 42, 50}, {{4}, 51, On}}},
         {{{{7}, 0, 32, true}, {{7}, 33, 41}, {{0}, 42, 50}, {{0}, 51, On}}},
         {{{{2}, 0, 32, true}, {{9}, 33, 59}, {{2009, 11}, 60, On}}}},
        // The life path 2 + 9 + 2 = 13 -> 4 has the same root; the third pinnacle adds the
        // reduced values, 2 + 2 = 4.
        {"master life path and master pinnacles, masters reduced",
         {2009, 2, 9},
         {2041, 2, 9},
         false,
         32,
         {18, 9},
         {11, 2},
         {11, 2},
         {2041, 7},
         {9},
         {18, 9},
         {{{{11, 2}, 0, 32, true}, {{11, 2}, 33, 41}, {{4}, 42, 50}, {{4}, 51, On}}},
         {{{{7}, 0, 32, true}, {{7}, 33, 41}, {{0}, 42, 50}, {{0}, 51, On}}},
         {{{{2}, 0, 32, true}, {{9}, 33, 59}, {{2009, 11, 2}, 60, On}}}},
        // m, d, y 1; L 3. Personal year 1 + 1 + (9999 -> 36 -> 9) = 11 -> 2, a master not kept
        // even with masters on; month 2 + 12 = 14 -> 5; day 5 + 31 = 36 -> 9. Universal 9;
        // 9 + 12 = 21 -> 3; 3 + 31 = 34 -> 7. Age 9998: the last stages. Every challenge 0.
        {"born on the calendar's first day, read on its last",
         {1, 1, 1},
         {9999, 12, 31},
         true,
         9998,
         {11, 2},
         {14, 5},
         {36, 9},
         {9999, 36, 9},
         {21, 3},
         {34, 7},
         {{{{2}, 0, 33}, {{2}, 34, 42}, {{4}, 43, 51}, {{2}, 52, On, true}}},
         {{{{0}, 0, 33}, {{0}, 34, 42}, {{0}, 43, 51}, {{0}, 52, On, true}}},
         {{{{1}, 0, 33}, {{1}, 34, 60}, {{1}, 61, On, true}}}},
        // m 12 -> 3, d 31 -> 4, y 9999 -> 36 -> 9; L 16 -> 7: first stages to 29. Personal year
        // 3 + 4 + 9 = 16 -> 7; month 7 + 12 = 19 -> 10 -> 1; day 1 + 31 = 32 -> 5. Universal as
        // above. Pinnacles 3 + 4 = 7, 4 + 9 = 13 -> 4, 7 + 4 = 11, 3 + 9 = 12 -> 3; challenges
        // |3 - 4| = 1, |4 - 9| = 5, |1 - 5| = 4, |3 - 9| = 6.
        {"born and read on the calendar's last day",
         {9999, 12, 31},
         {9999, 12, 31},
         true,
         0,
         {16, 7},
         {19, 10, 1},
         {32, 5},
         {9999, 36, 9},
         {21, 3},
         {34, 7},
         {{{{7}, 0, 29, true}, {{13, 4}, 30, 38}, {{11}, 39, 47}, {{12, 3}, 48, On}}},
         {{{{1}, 0, 29, true}, {{5}, 30, 38}, {{4}, 39, 47}, {{6}, 48, On}}},
         {{{{12, 3}, 0, 29, true}, {{31, 4}, 30, 56}, {{9999, 36, 9}, 57, On}}}},
        // As above, with no age and so no current stage. Personal year 3 + 4 + 1 = 8; month
        // 8 + 1 = 9; day 9 + 1 = 10 -> 1. Universal 1; 1 + 1 = 2; 2 + 1 = 3.
        {"read before the birth date, masters reduced",
         {9999, 12, 31},
         {1, 1, 1},
         false,
         std::nullopt,
         {8},
         {9},
         {10, 1},
         {1},
         {2},
         {3},
         {{{{7}, 0, 29}, {{13, 4}, 30, 38}, {{11, 2}, 39, 47}, {{12, 3}, 48, On}}},
         {{{{1}, 0, 29}, {{5}, 30, 38}, {{4}, 39, 47}, {{6}, 48, On}}},
         {{{{12, 3}, 0, 29}, {{31, 4}, 30, 56}, {{9999, 36, 9}, 57, On}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Cycles cycles = CalculateCycles(c.born, c.on, c.masters);
        EXPECT_EQ(cycles.on, c.on);
        EXPECT_EQ(cycles.age, c.age);
        EXPECT_EQ(cycles.personalYear, c.personalYear);
        EXPECT_EQ(cycles.personalMonth, c.personalMonth);
        EXPECT_EQ(cycles.personalDay, c.personalDay);
        EXPECT_EQ(cycles.universalYear, c.universalYear);
        EXPECT_EQ(cycles.universalMonth, c.universalMonth);
        EXPECT_EQ(cycles.universalDay, c.universalDay);
        EXPECT_EQ(cycles.pinnacles, c.pinnacles);
        EXPECT_EQ(cycles.challenges, c.challenges);
        EXPECT_EQ(cycles.periodCycles, c.periodCycles);

        // Every number found has its words.
        for (const Chain* period :
             {&cycles.personalYear, &cycles.personalMonth, &cycles.personalDay,
              &cycles.universalYear, &cycles.universalMonth, &cycles.universalDay}) {
            EXPECT_NE(PeriodMeaning(period->back()), nullptr) << period->back();
        }
        for (const Stage& challenge : cycles.challenges) {
            EXPECT_NE(ChallengeMeaning(challenge.Value()), nullptr) << challenge.Value();
        }
        for (const Stage& stage : cycles.pinnacles) {
            EXPECT_NE(ValueMeaning(stage.Value()), nullptr) << stage.Value();
        }
        for (const Stage& stage : cycles.periodCycles) {
            EXPECT_NE(ValueMeaning(stage.Value()), nullptr) << stage.Value();
        }
    }
}

TEST(AgeOn, CountsTheBirthdaysPassed) {
    const struct {
        const char* label;
        Date born, on;
        std::optional<int> age;
    } cases[] = {
        {"the day before a birthday", {1984, 12, 14}, {2026, 12, 13}, 41},
        {"on a birthday", {1984, 12, 14}, {2026, 12, 14}, 42},
        {"a later month, an earlier day", {1984, 6, 20}, {2026, 7, 1}, 42},
        {"an earlier month, a later day", {1984, 6, 20}, {2026, 5, 31}, 41},
        {"on the birth date", {1984, 12, 14}, {1984, 12, 14}, 0},
        {"the day before the first birthday", {1984, 12, 14}, {1985, 12, 13}, 0},
        {"the day before the birth date", {1984, 12, 14}, {1984, 12, 13}, std::nullopt},
        {"a later month of the year before", {1984, 1, 1}, {1983, 12, 31}, std::nullopt},
        {"an earlier month of the birth year", {1984, 12, 14}, {1984, 1, 20}, std::nullopt},
        {"29 February, on 28 February of a common year", {2000, 2, 29}, {2001, 2, 28}, 0},
        {"29 February, on 1 March of a common year", {2000, 2, 29}, {2001, 3, 1}, 1},
        {"29 February, on 28 February of a leap year", {2000, 2, 29}, {2004, 2, 28}, 3},
        {"29 February, on 29 February of a leap year", {2000, 2, 29}, {2004, 2, 29}, 4},
        {"29 February, on 1 March of a common century year", {2000, 2, 29}, {2100, 3, 1}, 100},
        {"the calendar's first day to its last", {1, 1, 1}, {9999, 12, 31}, 9998},
        {"the day before a birthday in 9999", {1, 12, 31}, {9999, 12, 30}, 9997},
        {"the calendar's last day to its first", {9999, 12, 31}, {1, 1, 1}, std::nullopt},
        {"the calendar's last day on itself", {9999, 12, 31}, {9999, 12, 31}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeOn(c.born, c.on), c.age) << c.label;
    }
}

// A stage holds both its ages: the last of the first stages is 36 - L, the first of the second
// 37 - L. Which stage is current, for each kind, at each change.
TEST(CalculateCycles, EachStageBeginsOnTheBirthdayOfItsFirstAge) {
    const struct {
        const char* label;
        Date born, on;
        std::size_t pinnacle, period;  // the current ones; the challenge is the pinnacle's
    } cases[] = {
        // L 3: pinnacles change at 34, 43 and 52, period cycles at 34 and 61.
        {"L 3, age 0", {1984, 12, 14}, {1984, 12, 14}, 0, 0},
        {"L 3, age 33 = 36 - L", {1984, 12, 14}, {2017, 12, 14}, 0, 0},
        {"L 3, the day before 34", {1984, 12, 14}, {2018, 12, 13}, 0, 0},
        {"L 3, age 34 = 37 - L", {1984, 12, 14}, {2018, 12, 14}, 1, 1},
        {"L 3, age 42", {1984, 12, 14}, {2026, 12, 14}, 1, 1},
        {"L 3, age 43", {1984, 12, 14}, {2027, 12, 14}, 2, 1},
        {"L 3, age 51", {1984, 12, 14}, {2035, 12, 14}, 2, 1},
        {"L 3, age 52", {1984, 12, 14}, {2036, 12, 14}, 3, 1},
        {"L 3, age 60", {1984, 12, 14}, {2044, 12, 14}, 3, 1},
        {"L 3, age 61", {1984, 12, 14}, {2045, 12, 14}, 3, 2},
        // 2 + 9 + 11 = 22, a master life path counted as 4.
        {"L 4 from 22, age 32", {2009, 2, 9}, {2041, 2, 9}, 0, 0},
        {"L 4 from 22, age 33", {2009, 2, 9}, {2042, 2, 9}, 1, 1},
        // 1 + 6 + 2 = 9: the shortest first stages.
        {"L 9, age 27", {2000, 1, 6}, {2027, 1, 6}, 0, 0},
        {"L 9, age 28", {2000, 1, 6}, {2028, 1, 6}, 1, 1},
        {"L 9, age 54", {2000, 1, 6}, {2054, 1, 6}, 3, 1},
        {"L 9, age 55", {2000, 1, 6}, {2055, 1, 6}, 3, 2},
        // 1 + 7 + 2 = 10 -> 1: the longest.
        {"L 1, age 35", {2000, 1, 7}, {2035, 1, 7}, 0, 0},
        {"L 1, age 36", {2000, 1, 7}, {2036, 1, 7}, 1, 1},
        {"L 1, age 44", {2000, 1, 7}, {2044, 1, 7}, 1, 1},
        {"L 1, age 45", {2000, 1, 7}, {2045, 1, 7}, 2, 1},
    };
    const auto currentOf = [](const auto& stages) {
        std::optional<std::size_t> current;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (stages[i].current) {
                EXPECT_FALSE(current) << "two current stages, " << *current << " and " << i;
                current = i;
            }
        }
        return current;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const bool masters : {true, false}) {
            const Cycles cycles = CalculateCycles(c.born, c.on, masters);
            EXPECT_EQ(currentOf(cycles.pinnacles), c.pinnacle) << masters;
            EXPECT_EQ(currentOf(cycles.challenges), c.pinnacle) << masters;
            EXPECT_EQ(currentOf(cycles.periodCycles), c.period) << masters;
        }
    }
}

TEST(StageYears, AreTheBirthYearPlusTheAges) {
    const Cycles cycles = CalculateCycles({1984, 12, 14}, {2026, 12, 17}, true);
    EXPECT_EQ(StageYears({1984, 12, 14}, cycles.pinnacles[0]), (YearSpan{1984, 2017}));
    EXPECT_EQ(StageYears({1984, 12, 14}, cycles.pinnacles[1]), (YearSpan{2018, 2026}));
    EXPECT_EQ(StageYears({1984, 12, 14}, cycles.periodCycles[1]), (YearSpan{2018, 2044}));
    EXPECT_EQ(StageYears({1984, 12, 14}, cycles.periodCycles[2]), (YearSpan{2045, std::nullopt}));

    // L 7: the first stages end at 29, past the calendar's last year.
    const Cycles last = CalculateCycles(LastDate, LastDate, true);
    EXPECT_EQ(StageYears(LastDate, last.pinnacles[0]), (YearSpan{9999, 10028}));
    EXPECT_EQ(StageYears(LastDate, last.pinnacles[3]), (YearSpan{10047, std::nullopt}));
}

// The lookups find their own numbers, and nothing outside them.
static_assert(PeriodMeaning(1)->number == 1 && PeriodMeaning(9)->number == 9);
static_assert(!PeriodMeaning(0) && !PeriodMeaning(10) && !PeriodMeaning(11));
static_assert(ChallengeMeaning(0)->number == 0 && ChallengeMeaning(8)->number == 8);
static_assert(!ChallengeMeaning(9) && !ChallengeMeaning(-1));

}  // namespace
}  // namespace orvane
