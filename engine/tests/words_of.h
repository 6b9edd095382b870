// The words of one name as a value of their own, for tests that split one name at a time.
#pragma once

#include <string_view>

#include "orvane/name_words.h"

namespace orvane {

inline NameWords WordsOf(std::string_view name) {
    NameWords words;
    SplitWords(name, words);
    return words;
}

}  // namespace orvane
