/*
 * Decides whether a letter of a word counts as a vowel, with the rule for Y given by the caller;
 * only capitals are recognised.
 */
#include "orvane/name_rules.h"

namespace orvane {

namespace {

bool IsPlainVowel(char letter) {
    return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U';
}

}  // namespace

bool IsVowel(std::string_view word, std::size_t position, YRule y) {
    const char letter = word[position];
    if (letter != 'Y') {
        return IsPlainVowel(letter);
    }
    switch (y) {
        case YRule::Vowel:
            return true;
        case YRule::Consonant:
            return false;
        case YRule::Auto:
            break;
    }
    const bool before = position > 0 && IsPlainVowel(word[position - 1]);
    const bool after = position + 1 < word.size() && IsPlainVowel(word[position + 1]);
    // The Y in MARY is a vowel, the one in MAYA is not.
    return !before && !after;
}

}  // namespace orvane
