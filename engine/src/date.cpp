/*
 * Checks calendar dates and reads them from text of the form YYYY-MM-DD. ParseDate tests the shape
 * of the text, then turns the three groups of digits into numbers, and lets DateExists decide
 * last, so a date it returns lies between FirstDate and LastDate and has a real day.
 */
#include "orvane/date.h"

#include <array>
#include <cstddef>

namespace orvane {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

bool DateExists(const Date& date) {
    static_assert(FirstDate.month == 1 && FirstDate.day == 1 && LastDate.month == 12 &&
                  LastDate.day == 31);  // whole years
    // The month is tested before DaysInMonth is called, which uses month - 1 as an index into
    // twelve entries.
    return date.year >= FirstDate.year && date.year <= LastDate.year && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

std::optional<Date> ParseDate(std::string_view text) {
    const auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    // The length is compared first: the reads of text[4] and text[7], and those in digits, which
    // checks no bounds, rely on it.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const Date date{*year, *month, *day};
    if (!DateExists(date)) {
        return std::nullopt;
    }
    return date;
}

std::string DateErrorMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a date of the form YYYY-MM-DD.";
    return message;
}

}  // namespace orvane
