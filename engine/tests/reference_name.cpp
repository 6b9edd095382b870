/*
 * Adds up letter values word by word and reduces the totals by summing their digits. A space or
 * the end of the name closes a word, reduces its total, then sums again the single digits of the
 * words so far. The two overall results are thus overwritten at each word and final only after the
 * last. The first text that is no number ends the run and is returned as the error.
 */
#include "reference_name.h"

#include <charconv>
#include <cstdint>

namespace orvane::reference {

namespace {

// Text to 32-bit integer: optional sign, then decimal digits only.
Result<std::int32_t> StrToInt(const std::string& text) {
    std::size_t start = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        start = 1;
    }
    // Empty text and a lone sign both stop here, so text[0] can be read further down.
    if (start == text.size()) {
        return ConversionError{text};
    }
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return ConversionError{text};
        }
    }
    std::int64_t value = 0;
    const char* first = text.data() + start;
    auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
    // The characters are known to be digits by now, so this catches values too long for 64 bits.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return ConversionError{text};
    }
    if (text[0] == '-') {
        value = -value;
    }
    // Checked after the sign is applied, so that -2147483648 passes and 2147483648 does not.
    if (value < INT32_MIN || value > INT32_MAX) {
        return ConversionError{text};
    }
    return static_cast<std::int32_t>(value);
}

std::string IntToStr(std::int64_t n) {
    return std::to_string(n);
}

}  // namespace

// Sums the digits, skipping spaces, until the text fits: 199 at width 1 goes 19, 10, 1. Text that
// already fits comes back untouched, spaces included. A minus sign in longer text is an error, and
// width must be at least 1, as a sum has at least one digit.
Result<std::string> CollapseNumber(const std::string& value, int width) {
    if (static_cast<int>(value.size()) <= width) {
        return value;
    }
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != ' ') {
            const auto digit = StrToInt(std::string(1, value[i]));
            if (!digit) {
                return digit.error();
            }
            sum += digit.value();
        }
    }
    return CollapseNumber(IntToStr(sum), width);
}

std::optional<ConversionError> CalculateFirstLevelNumbersForName(std::string_view name,
                                                                 const LetterTable& table,
                                                                 NameResults& fields) {
    std::string& EditOneToOne = fields.oneToOne;
    std::string& EditDDEachName = fields.ddEachName;
    std::string& EditSDEachName = fields.sdEachName;
    std::string& EditDDAll = fields.ddAll;
    std::string& EditFinalDigit = fields.finalDigit;

    // 1.
    EditOneToOne.clear();
    EditDDEachName.clear();
    EditSDEachName.clear();
    EditDDAll.clear();
    EditFinalDigit.clear();
    // 2.
    std::int32_t WordTotal = 0;
    // 3.
    const std::string NameText(name);
    const std::size_t n = NameText.size();
    // 4.
    for (std::size_t i = 0; i <= n; ++i) {
        const std::string CurrentLetter = i < n ? std::string(1, NameText[i]) : std::string();
        std::int32_t LetterValue = 0;
        if (CurrentLetter == " " || i == n) {
            // 5.
            EditOneToOne += " ";
            EditDDEachName += " ";
            EditSDEachName += " ";
            auto ReducedText = CollapseNumber(IntToStr(WordTotal), 2);
            if (!ReducedText) {
                return ReducedText.error();
            }
            if (ReducedText.value() != "0") {
                EditDDEachName += ReducedText.value();
            }
            ReducedText = CollapseNumber(IntToStr(WordTotal), 1);
            if (!ReducedText) {
                return ReducedText.error();
            }
            if (ReducedText.value() != "0") {
                EditSDEachName += ReducedText.value();
            }
            // Word totals 12 and 16 give " 3 7", hence "10" here and "1" below. A single word's "
            // 3" already fits and keeps its space.
            ReducedText = CollapseNumber(EditSDEachName, 2);
            if (!ReducedText) {
                return ReducedText.error();
            }
            if (ReducedText.value() != "0") {
                EditDDAll = ReducedText.value();
            }
            ReducedText = CollapseNumber(EditDDAll, 1);
            if (!ReducedText) {
                return ReducedText.error();
            }
            if (ReducedText.value() != "0") {
                EditFinalDigit = ReducedText.value();
            }
            WordTotal = 0;
        } else {
            // 6.
            for (int row = 1; row <= 26; ++row) {
                // The match is exact, and a character without a row adds nothing.
                if (table.Cell(0, row) == CurrentLetter) {
                    const auto value = StrToInt(table.Cell(1, row));
                    if (!value) {
                        return value.error();
                    }
                    LetterValue = value.value();
                    EditOneToOne += IntToStr(LetterValue);
                    // 32-bit signed arithmetic that wraps around.
                    WordTotal = static_cast<std::int32_t>(static_cast<std::uint32_t>(WordTotal) +
                                                          static_cast<std::uint32_t>(LetterValue));
                    break;
                }
                LetterValue = 0;
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvane::reference
