// Orvane: the choices that change the numbers of a name: the letter system, how the Y counts,
// whether master numbers are kept and whether each word is reduced first.
#pragma once

#include <array>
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

// How each Y rule is named, in the order of YRule: the first is the default everywhere.
struct YRuleName {
    YRule rule;
    std::string_view id;      // orvane-cli's --y
    std::string_view choice;  // the profile window's list, after "Y counts as"
    std::string_view words;   // in a reading's line of rules
};
inline constexpr std::array<YRuleName, 3> YRuleNames{{
    {YRule::Auto, "auto", "By its neighbours", "Y by its neighbours"},
    {YRule::Vowel, "vowel", "A vowel", "Y a vowel"},
    {YRule::Consonant, "consonant", "A consonant", "Y a consonant"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < YRuleNames.size(); ++i) {
            if (static_cast<std::size_t>(YRuleNames[i].rule) != i) {
                return false;
            }
        }
        return true;
    }(),
    "YRuleNames names every Y rule in YRule's order");

constexpr const YRuleName& YRuleOf(YRule rule) {
    return YRuleNames[static_cast<std::size_t>(rule)];
}

// Whether the letter at `position` of a word (A to Z) is a vowel.
bool IsVowel(std::string_view word, std::size_t position, YRule y);

struct NameRules {
    std::size_t system = Chaldean;  // a position in LetterSystems
    YRule y = YRule::Auto;
    bool keepMasters = true;
    bool reduceWords = false;  // reduce each word's total before adding the words

    friend bool operator==(const NameRules&, const NameRules&) = default;
};

}  // namespace orvane
