// Orvane: the text-to-integer conversion that the numerology steps rely on, and the
// result type that carries either a value or a conversion error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace orvane {

// A text that is not a decimal integer where a number was needed.
struct ConversionError {
    std::string text;  // the offending text, byte for byte

    // "'<text>' is not a valid integer value"
    std::string Message() const;

    friend bool operator==(const ConversionError&, const ConversionError&) = default;
};

// Either a value or an error. Errors are plain values: nothing here throws.
template <class T, class E = ConversionError>
class Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }  // for a value that is moved out
    const E& error() const { return std::get<1>(v_); }

private:
    std::variant<T, E> v_;
};

// Converts a decimal integer text: an optional "+" or "-" followed by one or more digits
// "0" to "9", nothing else (no spaces), within the signed 32-bit range.
Result<std::int32_t> ParseInteger(std::string_view text);

// The wording of an error report: a full stop is appended when the last character's code is
// above that of the full stop (46), so "... value" becomes "... value." but "Done." stays.
constexpr bool NeedsFullStop(char32_t lastCharacter) {
    return lastCharacter > U'.';
}
// The rule on a UTF-8 message (any byte of a character outside ASCII is above 46, as is the
// character's code).
std::string WithFullStop(std::string_view message);

}  // namespace orvane
