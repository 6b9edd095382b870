#include "orvane/month_days.h"

#include <chrono>

#include "orvane/bounds.h"
#include "orvane/cycles.h"
#include "orvane/reading.h"

namespace orvane {

namespace {

Weekday WeekdayOf(const Date& date) {
    namespace chrono = std::chrono;
    const chrono::sys_days day{chrono::year{date.year} / date.month / date.day};
    return static_cast<Weekday>(chrono::weekday{day}.iso_encoding() - 1);
}

}  // namespace

std::optional<CalendarMonth> ParseMonth(std::string_view text) {
    // The 1st of the month is a date exactly when the month is one, so ParseDate does the rest.
    if (text.size() != 7) {
        return std::nullopt;
    }
    const auto first = ParseDate(std::string(text) + "-01");
    if (!first) {
        return std::nullopt;
    }
    return CalendarMonth{first->year, first->month};
}

std::string MonthErrorMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a month of the form YYYY-MM.";
    return message;
}

std::string MonthText(const CalendarMonth& month) {
    CheckBound(MonthExists(month), "the month of a calendar exists");
    return DateText({month.year, month.month, 1}).substr(0, 7);
}

MonthDays CalculateMonthDays(const Date& born, const CalendarMonth& month) {
    CheckBound(DateExists(born) && MonthExists(month),
               "the birth date and the month of a calendar exist");
    MonthDays result;
    result.month = month;
    const Date first{month.year, month.month, 1};
    result.firstWeekday = WeekdayOf(first);
    // The personal and universal numbers are one digit whether masters are kept or not.
    for (Date date = first; DateExists(date); ++date.day) {
        const Cycles cycles = CalculateCycles(born, date, false);
        if (date.day == 1) {
            result.personalYear = cycles.personalYear;
            result.personalMonth = cycles.personalMonth;
        }
        result.days.push_back({date, cycles.personalDay, cycles.universalDay});
    }
    return result;
}

}  // namespace orvane
