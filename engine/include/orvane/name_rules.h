// Orvane: the choices that change the numbers of a name: the letter system, how the Y counts,
// whether master numbers are kept and whether each word is reduced first.
#pragma once

#include <cstddef>
#include <string_view>

#include "orvane/letter_systems.h"

namespace orvane {

// Whether the Y is a vowel or a consonant; A, E, I, O and U are always vowels, every other
// letter (W too) always a consonant.
enum class YRule {
    Auto,  // within its word, a vowel when neither neighbour is A, E, I, O or U
    Vowel,
    Consonant,
};

// Whether the letter at `position` of a word (A to Z) is a vowel.
bool IsVowel(std::string_view word, std::size_t position, YRule y);

struct NameRules {
    std::size_t system = Chaldean;  // a position in LetterSystems
    YRule y = YRule::Auto;
    bool keepMasters = true;
    bool reduceWords = false;  // reduce each word's total before adding the words
};

}  // namespace orvane
