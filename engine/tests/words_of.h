// The words of one name as values of their own, for tests that split one name at a time.
#pragma once

#include <string_view>
#include <vector>

#include "orvane/name_words.h"

namespace orvane {

inline NameWords WordsOf(std::string_view name) {
    NameWords words;
    SplitWords(name, words);
    return words;
}

// The words of NameWords::letters in a list, each a view into `letters`.
inline std::vector<std::string_view> ListOfWords(std::string_view letters) {
    std::vector<std::string_view> words;
    ForEachWord(letters, [&](std::string_view word) { words.push_back(word); });
    return words;
}

}  // namespace orvane
