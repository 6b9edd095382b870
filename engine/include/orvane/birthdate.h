// Orvane: the digit reduction of a birthdate typed as a string of numerals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvane/conversion.h"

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

}  // namespace orvane
