// Orvane: a name in capitals, as the name field shows it and the command line reads it.
#pragma once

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

}  // namespace orvane
