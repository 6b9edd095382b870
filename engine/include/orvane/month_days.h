// Orvane: a month of personal days, as a calendar shows them: the personal year and month that
// the month falls in, and each day's personal and universal day, by the rules of the years
// ahead (cycles.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/chain.h"
#include "orvane/date.h"

namespace orvane {

struct CalendarMonth {
    int year = 1;
    int month = 1;

    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};

// Whether the calendar has the month: 0001-01 to 9999-12, the months of FirstDate to LastDate.
inline bool MonthExists(const CalendarMonth& month) {
    return DateExists({month.year, month.month, 1});
}

// A month written YYYY-MM (four and two digits) that exists (MonthExists). Nothing for any other
// text.
std::optional<CalendarMonth> ParseMonth(std::string_view text);

// What every front end tells of a text that ParseMonth does not take:
// "'<text>' is not a month of the form YYYY-MM."
std::string MonthErrorMessage(std::string_view text);

// "2026-12", the form ParseMonth takes. The month exists (MonthExists).
std::string MonthText(const CalendarMonth& month);

// In the order of the ISO week.
enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// Where `day` falls in a week that begins on `weekStart`: 0 for the first column to 6 for the
// last. For the month's first day, it is the number of empty cells before it.
constexpr int WeekColumn(Weekday day, Weekday weekStart) {
    return (static_cast<int>(day) - static_cast<int>(weekStart) + 7) % 7;
}

struct MonthDay {
    Date date;
    Chain personalDay, universalDay;  // one digit at the end, never a master number

    friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

struct MonthDays {
    CalendarMonth month;
    Chain personalYear, personalMonth;       // the same on every day of the month
    Weekday firstWeekday = Weekday::Monday;  // of the 1st, in the proleptic Gregorian calendar
    std::vector<MonthDay> days;              // the 1st to the last, 28 to 31 of them
};

// The month of a person born on `born`. Both exist (DateExists, MonthExists): the front ends
// check what they read, so anything else is a mistake in the code and stops the program.
MonthDays CalculateMonthDays(const Date& born, const CalendarMonth& month);

}  // namespace orvane
