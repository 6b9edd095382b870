// Orvane: what each number of a profile stands for, in a few sentences of our own. The window,
// the report and `orvane-cli profile --meanings` all read this one table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "orvane/chain.h"

namespace orvane {

struct NumberMeaning {
    std::int64_t number;
    std::string_view title;  // a few words
    std::string_view text;   // two or three sentences
};

// The values a core number can take: 1 to 9 and the master numbers.
inline constexpr std::array<NumberMeaning, 12> ValueMeanings{{
    {1, "The pioneer",
     "One starts things. It stands for will, independence and the courage to go first, and "
     "asks that drive be tempered with patience for those who walk more slowly."},
    {2, "The peacemaker",
     "Two joins things. It stands for tact, partnership and a fine sense for what others "
     "feel, and asks that kindness to others never cost the self its voice."},
    {3, "The speaker",
     "Three expresses. It stands for words, art, humour and an easy joy in company, and asks "
     "that the gift be given shape and finished work rather than scattered."},
    {4, "The builder",
     "Four lays foundations. It stands for order, diligence and work that lasts, and asks "
     "that steadiness not harden into rigidity."},
    {5, "The traveller",
     "Five seeks change. It stands for freedom, curiosity and quick adaptation, and asks that "
     "the taste for new things leave room for commitments kept."},
    {6, "The guardian",
     "Six takes care. It stands for home, responsibility and the wish to heal and to beautify, "
     "and asks that care for others not turn into the need to control them."},
    {7, "The seeker",
     "Seven looks beneath the surface. It stands for study, reflection and trust in an inner "
     "voice, and asks that solitude feed the mind without shutting others out."},
    {8, "The achiever",
     "Eight governs. It stands for ambition, judgement and mastery of money and power, and "
     "asks that success be measured by more than what it earns."},
    {9, "The humanitarian",
     "Nine completes the cycle. It stands for generosity, breadth of view and service to "
     "others, and asks for the grace to let go of what has ended."},
    {11, "The illuminator (master number)",
     "Eleven carries the two's sensitivity to a higher pitch. It stands for intuition, "
     "inspiration and the power to light the way for others, and asks for calm nerves to bear "
     "that charge."},
    {22, "The master builder (master number)",
     "Twenty-two joins the four's practicality to great vision. It stands for plans that "
     "change how many people live, and asks that large dreams be built step by patient step."},
    {33, "The master teacher (master number)",
     "Thirty-three raises the six's care to devotion. It stands for compassion, healing and "
     "teaching by example, and asks that giving never become self-sacrifice."},
}};

// The karmic debts, met on the way to a number.
inline constexpr std::array<NumberMeaning, 4> KarmicDebtMeanings{{
    {13, "Karmic debt 13",
     "Thirteen on the way to a four points to work left undone. Success comes through steady "
     "effort and focus, not shortcuts."},
    {14, "Karmic debt 14",
     "Fourteen on the way to a five points to freedom once misused. Balance comes through "
     "moderation and keeping one's word."},
    {16, "Karmic debt 16",
     "Sixteen on the way to a seven points to pride brought low. Growth comes through humility "
     "and rebuilding on truer ground."},
    {19, "Karmic debt 19",
     "Nineteen on the way to a one points to power once used for the self alone. Fulfilment "
     "comes through independence that still accepts help."},
}};

namespace detail {
template <std::size_t N>
constexpr bool HasMeaning(const std::array<NumberMeaning, N>& table, std::int64_t number) {
    for (const NumberMeaning& meaning : table) {
        if (meaning.number == number) {
            return true;
        }
    }
    return false;
}

template <std::size_t N>
constexpr const NumberMeaning* FindMeaning(const std::array<NumberMeaning, N>& table,
                                           std::int64_t number) {
    for (const NumberMeaning& meaning : table) {
        if (meaning.number == number) {
            return &meaning;
        }
    }
    return nullptr;
}
}  // namespace detail

// The meaning of a value; nothing for 0 (the number of a name without letters of the kind).
constexpr const NumberMeaning* ValueMeaning(std::int64_t value) {
    return detail::FindMeaning(ValueMeanings, value);
}

// The meaning of a karmic debt number; nothing for any other number.
constexpr const NumberMeaning* KarmicDebtMeaning(std::int64_t number) {
    return detail::FindMeaning(KarmicDebtMeanings, number);
}

static_assert(
    [] {
        for (std::int64_t v = 1; v <= 9; ++v) {
            if (!detail::HasMeaning(ValueMeanings, v)) {
                return false;
            }
        }
        for (const std::int64_t master : MasterNumbers) {
            if (!detail::HasMeaning(ValueMeanings, master)) {
                return false;
            }
        }
        for (const std::int64_t debt : KarmicDebtNumbers) {
            if (!detail::HasMeaning(KarmicDebtMeanings, debt)) {
                return false;
            }
        }
        return ValueMeanings.size() == 9 + MasterNumbers.size() &&
               KarmicDebtMeanings.size() == KarmicDebtNumbers.size();
    }(),
    "a meaning for every value 1 to 9, every master number and every karmic debt");

}  // namespace orvane
