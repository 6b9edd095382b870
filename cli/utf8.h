// Orvane: naming a character of a byte text as a user reads it.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvane::cli {

// The character that starts at byte `position`: the whole UTF-8 sequence when a well-formed
// one starts there, otherwise the single byte.
std::string_view CharacterAt(std::string_view text, std::size_t position);

}  // namespace orvane::cli
