// Orvane: the dates of the calendar that the profile reads, written YYYY-MM-DD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    friend bool operator==(const Date&, const Date&) = default;
};

// The first and the last day of the calendar that the profile reads dates in.
inline constexpr Date FirstDate{1, 1, 1};
inline constexpr Date LastDate{9999, 12, 31};

// Whether the calendar has the date: FirstDate to LastDate, the months' real lengths, and
// 29 February only in leap years.
bool DateExists(const Date& date);

// A date written YYYY-MM-DD (four, two and two digits) that exists in the calendar (DateExists).
// Nothing for any other text.
std::optional<Date> ParseDate(std::string_view text);

// What every front end tells of a text that ParseDate does not take:
// "'<text>' is not a date of the form YYYY-MM-DD."
std::string DateErrorMessage(std::string_view text);

}  // namespace orvane
