// Orvane: a name in capitals, as the name field shows it and the command line reads it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane {

// The capital of one character: a to z become A to Z, and any other lower-case letter its
// capital where that is a single character outside ASCII (so é becomes É, while ß, ı and ſ stay
// as they are: no character outside ASCII ever turns into one of the letters A to Z, which alone
// have values). Every other character is returned unchanged.
char32_t CapitalOf(char32_t code);

// A UTF-8 text with CapitalOf applied to each of its characters; bytes that are no well-formed
// character are kept as they are.
std::string ToCapitals(std::string_view text);
// The same, appended to `capitals`.
void AppendCapitals(std::string& capitals, std::string_view text);

// The byte with a to z raised to A to Z, every other byte as it is. Without a branch, so that a
// loop over many bytes can raise them at once.
constexpr char AsciiCapital(char c) {
    return static_cast<char>(c - ((c >= 'a' && c <= 'z') ? 'a' - 'A' : 0));
}

// Raises a to z to A to Z in place (AsciiCapital) and leaves every other byte as it is. Of all the
// capitals that CapitalOf gives, only these are letters with values, so a name raised this way adds
// up exactly as its ToCapitals does, without a copy of the name.
void RaiseAsciiLetters(std::span<char> text);

}  // namespace orvane
