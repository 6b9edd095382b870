// Orvane: the digit reduction of a birthdate typed as a string of numerals, and the dates such
// a string can stand for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "orvane/conversion.h"
#include "orvane/date.h"

namespace orvane {

struct BirthdateResults {
    std::int64_t primary = 0;    // sum of all the digits
    std::int64_t secondary = 0;  // digit sum of primary
    std::int64_t final = 0;      // digit sum of secondary when it has two or more digits, else 0
    bool finalShown = false;     // final is 1 or more

    friend bool operator==(const BirthdateResults&, const BirthdateResults&) = default;
};

struct BirthdateError {
    ConversionError error;  // names the first character that is not a digit, whole (UTF-8)
    std::size_t position;   // its byte offset in the text, counted from 0

    friend bool operator==(const BirthdateError&, const BirthdateError&) = default;
};

// Reduces a text of digits "0" to "9" of any length (the empty text gives zeros). Any other
// character, a space or a sign included, fails with the conversion error for the first one,
// which names it as the user reads it: a well-formed UTF-8 sequence whole, otherwise its byte.
Result<BirthdateResults, BirthdateError> ReduceBirthdate(std::string_view text);

// The most digits a date has: two of month, two of day and four of year.
inline constexpr std::size_t MostDateDigits = 8;

// Every date in the calendar (DateExists) that `digits` can be read as: month, day and year, each
// written without leading zeros, one after the other ("12141984" is 14 December 1984, "152025"
// 5 January 2025). A string can be read more than one way ("1121984": 12 January 1984,
// 2 November 1984 and 21 November 984); the readings come by the length of the month, then of
// the day, shortest first. None for a text with anything but digits, or that starts with 0.
std::vector<Date> DatesOfDigits(std::string_view digits);

}  // namespace orvane
