/*
 * Reads a whole text as a signed 32-bit decimal and words the messages about failures. Each
 * failure returns the full original text, sign included.
 */
#include "orvane/conversion.h"

#include <limits>

namespace orvane {

std::string ConversionError::Message() const {
    return "'" + text + "' is not a valid integer value";
}

Result<std::int32_t> ParseInteger(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Catches both an empty text and a lone sign.
    if (digits.empty()) {
        return ConversionError{std::string(text)};
    }
    std::int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return ConversionError{std::string(text)};
        }
        magnitude = magnitude * 10 + (c - '0');
        // Lets 2147483648 through because its negative is valid. Checking after every digit also
        // keeps the 64-bit magnitude from overflowing, however long the text.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return ConversionError{std::string(text)};
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only an unsigned or plus-signed 2147483648 can still fail here.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return ConversionError{std::string(text)};
    }
    return static_cast<std::int32_t>(value);
}

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    if (!text.empty() && NeedsFullStop(static_cast<unsigned char>(text.back()))) {
        text += '.';
    }
    return text;
}

}  // namespace orvane
