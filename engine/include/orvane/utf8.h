// Orvane: reading and writing the characters of a UTF-8 byte text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Whether every byte of the text is ASCII (below 0x80).
bool IsAscii(std::string_view text);

// The character that starts at byte `position`: the whole UTF-8 sequence when a well-formed
// one starts there, otherwise the single byte.
std::string_view CharacterAt(std::string_view text, std::size_t position);

// Where no well-formed character starts at `position`: how many bytes one U+FFFD stands for.
// They are the byte there and the bytes after it that could still continue the sequence it
// starts, so at least one; reading goes on at the first byte that could not (the replacement
// that Unicode recommends, and that JSON writers make of invalid UTF-8). 0 past the end.
std::size_t IllFormedLength(std::string_view text, std::size_t position);

// Where to cut the text at or at most three bytes before `position` so that reading the two
// parts one after the other, character by character, reads exactly what reading the whole does:
// no character and no ill-formed sequence spans the cut. That holds before any byte that is no
// continuation byte (10xxxxxx), and after three continuation bytes, as no sequence is longer
// than four bytes. A position past the end gives the end.
std::size_t CutBefore(std::string_view text, std::size_t position);

// The code point of a well-formed UTF-8 sequence, as CharacterAt returns it; nothing for a
// single byte that is no character by itself.
std::optional<char32_t> CodePointOf(std::string_view character);

// Appends the UTF-8 sequence of a code point (below 0x110000 and no surrogate).
void AppendUtf8(std::string& text, char32_t code);

}  // namespace orvane
