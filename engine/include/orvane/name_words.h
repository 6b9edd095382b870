// Orvane: the words of a name: the bytes that separate them, and their letters A to Z.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// Whether a byte separates the words of a name: ASCII whitespace (space, tab, line feed, vertical
// tab, form feed, carriage return) or a hyphen. No byte of a character outside ASCII is one.
constexpr bool IsNameWhitespace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool SeparatesWords(char c) {
    return IsNameWhitespace(c) || c == '-';
}

// The words of a name whose characters are ASCII letters where they count: a to z are read as
// A to Z; whitespace and hyphens separate words (SeparatesWords); inside a word every other
// character (an apostrophe, a full stop, a digit, anything outside ASCII) is dropped, so O'NEIL
// is the one word ONEIL and MARY-ANN the two words MARY and ANN.
struct NameWords {
    std::string letters;  // the words, of A to Z only, joined by single spaces
    std::string ignored;  // every character that is neither a letter nor whitespace, in order
};
// Splits `name` into `words`, whose memory is used again: one after another, many names need
// none.
void SplitWords(std::string_view name, NameWords& words);

// Calls `f` with each word of `letters` (NameWords::letters: words joined by single spaces),
// without a string or a list of its own, as the name numbers are worked out for many names.
template <class F>
void ForEachWord(std::string_view letters, F f) {
    while (!letters.empty()) {
        const std::size_t space = std::min(letters.find(' '), letters.size());
        f(letters.substr(0, space));
        letters.remove_prefix(std::min(space + 1, letters.size()));
    }
}

}  // namespace orvane
