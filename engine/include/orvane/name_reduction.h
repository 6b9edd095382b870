// Orvane: the digit reduction of a name into the five name results.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/conversion.h"
#include "orvane/letter_table.h"

namespace orvane {

// The five name results, in the order the window shows (and clears) them.
struct NameResults {
    std::string oneToOne;    // each letter represented by a digit
    std::string ddEachName;  // double digit each name
    std::string sdEachName;  // single digit each name
    std::string ddAll;       // double digit for all names
    std::string finalDigit;  // single digit final

    friend bool operator==(const NameResults&, const NameResults&) = default;
};

// The five name results, in the order of NameResults' fields: the caption that the window shows
// beside each result field and orvane-cli's plain output before each text, and its JSON key.
struct NameResultField {
    std::string_view caption;
    std::string_view key;
    std::string NameResults::*text;
};
inline constexpr std::array<NameResultField, 5> NameResultFields{{
    {"Each Letter Represented by a Digit", "eachLetter", &NameResults::oneToOne},
    {"Double Digit Each Name", "doubleDigitEachName", &NameResults::ddEachName},
    {"Single Digit Each Name", "singleDigitEachName", &NameResults::sdEachName},
    {"Double Digit for All Names", "doubleDigitAllNames", &NameResults::ddAll},
    {"Single Digit Final", "singleDigitFinal", &NameResults::finalDigit},
}};

// Digit reduction: a text of at most `width` characters is returned unchanged, spaces included;
// a longer one is replaced by the decimal text of the sum of its characters (spaces skipped,
// every other character converted as a one-character number) until it is at most `width`
// characters long. A character that is not a digit is a conversion error naming it. A width
// below 1 is taken as 1 (no text could ever become shorter than that).
// This is the reduction on texts, one of the engine's two operations on names, as the name
// results are defined. The calculation below, which the window and orvane-cli run, works the same
// rule out on numbers (ReduceBelow in name_reduction.cpp) and calls no reduction on texts.
Result<std::string> CollapseNumber(std::string_view value, std::int32_t width);

// Computes the five name results of `name` under the values that `table` holds. A word ends at
// every space and once more after the last character; characters that match no letter cell add
// nothing. On a conversion error (a value cell that is not a decimal integer, for instance
// before any system is applied) the calculation stops: `results` keeps what was written up to
// that point and the error is returned.
// Runs in time linear in the length of the name.
std::optional<ConversionError> CalculateFirstLevelNumbersForName(std::string_view name,
                                                                 const LetterTable& table,
                                                                 NameResults& results);

}  // namespace orvane
