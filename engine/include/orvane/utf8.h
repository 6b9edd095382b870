// Orvane: reading and writing the characters of a UTF-8 byte text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The character that starts at byte `position`: the whole UTF-8 sequence when a well-formed
// one starts there, otherwise the single byte.
std::string_view CharacterAt(std::string_view text, std::size_t position);

// The code point of a well-formed UTF-8 sequence, as CharacterAt returns it; nothing for a
// single byte that is no character by itself.
std::optional<char32_t> CodePointOf(std::string_view character);

// Appends the UTF-8 sequence of a code point (below 0x110000 and no surrogate).
void AppendUtf8(std::string& text, char32_t code);

}  // namespace orvane
