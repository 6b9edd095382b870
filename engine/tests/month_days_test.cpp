// A month of personal days, added up by hand. For a birth month m and day d, and a year Y, the
// personal year is m + d + Y each reduced to one digit first, the personal month that plus the
// month's number, and each personal day the personal month plus the day's number; the universal
// numbers start from Y alone. Every one ends on one digit, master numbers too. Weekdays from
// GNU date, which counts in the proleptic Gregorian calendar.
#include "orvane/month_days.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvane {
namespace {

// The last digit of each day's number, the 1st first.
std::string DigitsOf(const MonthDays& month, Chain MonthDay::*number) {
    std::string digits;
    for (const MonthDay& day : month.days) {
        digits += std::to_string((day.*number).back());
    }
    return digits;
}

TEST(CalculateMonthDays, EveryDayOfTheMonth) {
    const struct {
        const char* label;
        Date born;
        CalendarMonth month;
        Chain personalYear, personalMonth;
        Weekday firstWeekday;
        std::string personalDays, universalDays;  // one digit a day
        MonthDay first, last;
    } cases[] = {
        // m 12 -> 3, d 14 -> 5, 2026 -> 10 -> 1: personal year 9, month 9 + 12 = 21 -> 3, days
        // 3 + 1 = 4 to 3 + 31 = 34 -> 7 (3 + 17 = 20 -> 2). Universal month 1 + 12 = 13 -> 4,
        // days 4 + 1 = 5 to 4 + 31 = 35 -> 8 (4 + 17 = 21 -> 3).
        {"born 1984-12-14, 2026-12",
         {1984, 12, 14},
         {2026, 12},
         {9},
         {21, 3},
         Weekday::Tuesday,
         "4567891234567891234567891234567",
         "5678912345678912345678912345678",
         {{2026, 12, 1}, {4}, {5}},
         {{2026, 12, 31}, {34, 7}, {35, 8}}},
        // 2024 -> 8: personal year 3 + 5 + 8 = 16 -> 7, month 7 + 2 = 9, the 29th 9 + 29 = 38
        // -> 11 -> 2 (a master number passed). Universal month 8 + 2 = 10 -> 1.
        {"February of a leap year",
         {1984, 12, 14},
         {2024, 2},
         {16, 7},
         {9},
         Weekday::Thursday,
         "12345678912345678912345678912",
         "23456789123456789123456789123",
         {{2024, 2, 1}, {10, 1}, {2}},
         {{2024, 2, 29}, {38, 11, 2}, {30, 3}}},
        // 2023 -> 7: personal year 3 + 5 + 7 = 15 -> 6, month 6 + 2 = 8. Universal month
        // 7 + 2 = 9.
        {"February of a common year",
         {1984, 12, 14},
         {2023, 2},
         {15, 6},
         {8},
         Weekday::Wednesday,
         "9123456789123456789123456789",
         "1234567891234567891234567891",
         {{2023, 2, 1}, {9}, {10, 1}},
         {{2023, 2, 28}, {36, 9}, {37, 10, 1}}},
        // m, d and the year all 1: personal year 3, month 3 + 1 = 4. Universal month 1 + 1 = 2.
        {"the calendar's first month, born on its first day",
         {1, 1, 1},
         {1, 1},
         {3},
         {4},
         Weekday::Monday,
         "5678912345678912345678912345678",
         "3456789123456789123456789123456",
         {{1, 1, 1}, {5}, {3}},
         {{1, 1, 31}, {35, 8}, {33, 6}}},
        // 9999 -> 36 -> 9: personal year 3 + 5 + 9 = 17 -> 8, month 8 + 12 = 20 -> 2, the 31st
        // 2 + 31 = 33 -> 6 (a master number not kept). Universal month 9 + 12 = 21 -> 3.
        {"the calendar's last month",
         {1984, 12, 14},
         {9999, 12},
         {17, 8},
         {20, 2},
         Weekday::Wednesday,
         "3456789123456789123456789123456",
         "4567891234567891234567891234567",
         {{9999, 12, 1}, {3}, {4}},
         {{9999, 12, 31}, {33, 6}, {34, 7}}},
        // m 2, d 29 -> 11 -> 2, 2026 -> 1: personal year 5, month 5 + 4 = 9, 30 days. Universal
        // month 1 + 4 = 5.
        {"born on 29 February, a month of 30 days",
         {2000, 2, 29},
         {2026, 4},
         {5},
         {9},
         Weekday::Wednesday,
         "123456789123456789123456789123",
         "678912345678912345678912345678",
         {{2026, 4, 1}, {10, 1}, {6}},
         {{2026, 4, 30}, {39, 12, 3}, {35, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const MonthDays month = CalculateMonthDays(c.born, c.month);
        EXPECT_EQ(month.month, c.month);
        EXPECT_EQ(month.personalYear, c.personalYear);
        EXPECT_EQ(month.personalMonth, c.personalMonth);
        EXPECT_EQ(month.firstWeekday, c.firstWeekday);
        EXPECT_EQ(DigitsOf(month, &MonthDay::personalDay), c.personalDays);
        EXPECT_EQ(DigitsOf(month, &MonthDay::universalDay), c.universalDays);
        ASSERT_EQ(month.days.size(), c.personalDays.size());
        for (std::size_t i = 0; i < month.days.size(); ++i) {
            EXPECT_EQ(month.days[i].date, (Date{c.month.year, c.month.month, int(i) + 1}));
        }
        EXPECT_EQ(month.days.front(), c.first);
        EXPECT_EQ(month.days.back(), c.last);
    }
}

TEST(CalculateMonthDays, TheDaysGivenInTheMiddleOfTheMonth) {
    // Born 1984-12-14, 2026-12-17: 3 + 17 = 20 -> 2; 4 + 17 = 21 -> 3.
    const MonthDays month = CalculateMonthDays({1984, 12, 14}, {2026, 12});
    ASSERT_EQ(month.days.size(), 31u);
    EXPECT_EQ(month.days[16], (MonthDay{{2026, 12, 17}, {20, 2}, {21, 3}}));
}

TEST(CalculateMonthDays, TheWeekdayOfTheFirst) {
    const struct {
        const char* label;
        CalendarMonth month;
        Weekday first;
    } cases[] = {
        {"Monday", {2026, 6}, Weekday::Monday},
        {"Tuesday", {2026, 9}, Weekday::Tuesday},
        {"Wednesday, after 29 February of a year divisible by 400", {2000, 3}, Weekday::Wednesday},
        {"Thursday", {2026, 1}, Weekday::Thursday},
        {"Thursday, after 28 February of a century year", {1900, 3}, Weekday::Thursday},
        {"Friday", {2026, 5}, Weekday::Friday},
        {"Friday, before the Gregorian calendar began", {1582, 10}, Weekday::Friday},
        {"Saturday", {2026, 8}, Weekday::Saturday},
        {"Sunday", {2026, 2}, Weekday::Sunday},
        {"Sunday, the month after a 28-day month starting on Sunday", {2026, 3}, Weekday::Sunday},
        {"the calendar's first month", {1, 1}, Weekday::Monday},
        {"the month after it", {1, 2}, Weekday::Thursday},
        {"the month before the calendar's last", {9999, 11}, Weekday::Monday},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalculateMonthDays({1984, 12, 14}, c.month).firstWeekday, c.first) << c.label;
    }
}

TEST(MonthExists, FromTheCalendarsFirstMonthToItsLast) {
    const struct {
        CalendarMonth month;
        bool exists;
    } cases[] = {
        {{1, 1}, true},      {{9999, 12}, true}, {{2026, 2}, true},   {{0, 12}, false},
        {{10000, 1}, false}, {{2026, 0}, false}, {{2026, 13}, false}, {{-1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonthExists(c.month), c.exists) << c.month.year << '-' << c.month.month;
    }
}

TEST(ParseMonth, TakesMonthsOfTheCalendarWrittenYyyyMm) {
    const struct {
        std::string text;
        std::optional<CalendarMonth> month;
    } cases[] = {
        {"2026-12", CalendarMonth{2026, 12}},
        {"2024-02", CalendarMonth{2024, 2}},
        {"0001-01", CalendarMonth{1, 1}},
        {"9999-12", CalendarMonth{9999, 12}},
        {"2026-13", std::nullopt},
        {"2026-00", std::nullopt},
        {"0000-12", std::nullopt},
        {"10000-01", std::nullopt},
        {"2026-1", std::nullopt},
        {"2026-1-", std::nullopt},  // seven characters, the month not two digits
        {"2026-12-01", std::nullopt},
        {"2026/12", std::nullopt},
        {"202612", std::nullopt},
        {" 2026-12", std::nullopt},
        {"2026-12 ", std::nullopt},
        {"+026-12", std::nullopt},
        {"2026--1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseMonth(c.text), c.month) << '\'' << c.text << '\'';
    }
}

TEST(MonthErrorMessage, QuotesTheTextAndNamesTheForm) {
    EXPECT_EQ(MonthErrorMessage("2026-13"), "'2026-13' is not a month of the form YYYY-MM.");
    EXPECT_EQ(MonthErrorMessage(""), "'' is not a month of the form YYYY-MM.");
}

TEST(MonthText, FourDigitsOfYearAndTwoOfMonth) {
    EXPECT_EQ(MonthText({2026, 12}), "2026-12");
    EXPECT_EQ(MonthText({1, 1}), "0001-01");
    EXPECT_EQ(MonthText({9999, 9}), "9999-09");
    EXPECT_EQ(MonthText({984, 2}), "0984-02");
}

// A week starting on Monday puts a Tuesday 1st after one empty cell; one starting on Sunday,
// after two.
static_assert(WeekColumn(Weekday::Tuesday, Weekday::Monday) == 1);
static_assert(WeekColumn(Weekday::Tuesday, Weekday::Sunday) == 2);
static_assert(WeekColumn(Weekday::Monday, Weekday::Monday) == 0);
static_assert(WeekColumn(Weekday::Sunday, Weekday::Monday) == 6);
static_assert(WeekColumn(Weekday::Monday, Weekday::Sunday) == 1);
static_assert(WeekColumn(Weekday::Saturday, Weekday::Saturday) == 0);
static_assert(WeekColumn(Weekday::Friday, Weekday::Saturday) == 6);

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(MonthDaysDeathTest, AMonthOrBirthDateNotInTheCalendarStopsTheProgram) {
    EXPECT_DEATH(static_cast<void>(CalculateMonthDays({1984, 12, 14}, {2026, 13})),
                 "out of bounds: the birth date and the month of a calendar exist");
    EXPECT_DEATH(static_cast<void>(CalculateMonthDays({1984, 12, 14}, {10000, 1})),
                 "out of bounds: the birth date and the month of a calendar exist");
    EXPECT_DEATH(static_cast<void>(CalculateMonthDays({2023, 2, 29}, {2026, 12})),
                 "out of bounds: the birth date and the month of a calendar exist");
}
#endif

}  // namespace
}  // namespace orvane
