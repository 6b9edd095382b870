// Orvane: what each number of a profile, and of the years ahead, stands for, in a few sentences
// of our own. The window, the report and `orvane-cli profile --meanings` all read these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "orvane/chain.h"

namespace orvane {

// Holds fixed tables of wording, each row keyed by a number, and hands out a pointer to the row
// for a given number, or null where the table has none. There is one table for each use of a
// number, so the caller picks the lookup function that fits what the number is: a core value, a
// karmic debt, a period or a challenge. The tables are constants built at compile time, so a
// returned pointer stays good for the whole run and nobody frees it. The lookups share one linear
// search, except that core values 1 to 9 are indexed directly. Compile-time checks at the end tie
// the tables to MasterNumbers and KarmicDebtNumbers and to the row order that the indexing needs.
struct NumberMeaning {
    // The key that lookups compare. It is unique only within one table: 4 has a row among the
    // values, the periods and the challenges, each with its own words.
    std::int64_t number;
    // Both texts are views of string literals, so a row owns no memory and copying one copies no
    // characters.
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

// What a personal year, month or day of each number is for (a universal one reads the same).
// Worded for a period of any length: they never carry a master number.
inline constexpr std::array<NumberMeaning, 9> PeriodMeanings{{
    {1, "A time of beginnings",
     "A time to start afresh: a new plan, a new direction, a step taken alone. What is sown now "
     "shapes the whole cycle ahead, so it is worth choosing with care."},
    {2, "Patience and partnership",
     "A time to wait, listen and work with others rather than push ahead. What was started grows "
     "quietly, and tact and close bonds achieve more than force."},
    {3, "Expression and joy",
     "A time to speak, create and enjoy the company of others. Ideas find words and friends find "
     "each other, though energy spread too thin leaves little finished."},
    {4, "Work and foundations",
     "A time of steady work, order and building what will last. Progress comes from effort and "
     "method rather than luck, and the ground laid now carries what follows."},
    {5, "Change and freedom",
     "A time of change, movement and the unexpected. Doors open to travel, new people and new "
     "ways, and the gain goes to those who adapt without scattering themselves."},
    {6, "Responsibility and home",
     "A time centred on home, family and the duties of care. Others ask for support and bonds "
     "ask for commitment, and care given freely is repaid."},
    {7, "Reflection and study",
     "A time to step back, study and look inward. Answers come through quiet thought and rest "
     "rather than pressure, and solitude serves better than noise."},
    {8, "Harvest and power",
     "A time of harvest, when earlier effort pays in money, standing or authority. Ambition is "
     "rewarded if it goes with sound judgement and fair dealing."},
    {9, "Completion and letting go",
     "A time of endings, when a cycle closes and what has served its turn is released. Clearing "
     "away, forgiving and giving to others make room for the beginning that follows."},
}};

// What each challenge asks: a difference of two numbers 1 to 9, so 0 to 8.
inline constexpr std::array<NumberMeaning, 9> ChallengeMeanings{{
    {0, "The challenge of choice",
     "Zero holds every lesson or none, and leaves it to the person to choose which to meet. The "
     "task is to find a direction without an obvious obstacle to push against."},
    {1, "Standing alone",
     "One asks for the courage to stand on one's own feet and act on one's own judgement. The "
     "danger lies both in yielding to others too easily and in pushing them aside."},
    {2, "Sensitivity",
     "Two asks for balance in feeling: to notice what others feel without being hurt by every "
     "word. Shyness and the fear of conflict are to be overcome without losing tact."},
    {3, "Being seen and heard",
     "Three asks for the courage to express oneself in front of others. Self-doubt and scattered "
     "effort are to be overcome, so that talent turns into finished work."},
    {4, "Discipline",
     "Four asks for order, patience and steady work where they do not come easily. Neither "
     "idleness nor rigid routine will do, and the lesson is method without stiffness."},
    {5, "Freedom with measure",
     "Five asks for freedom used well, neither feared nor abused. Restlessness, excess and the "
     "fear of change are to be mastered alike."},
    {6, "Care without control",
     "Six asks for care given without imposing one's own standards on others. Perfectionism and "
     "the wish to be right are to give way to acceptance."},
    {7, "Trust",
     "Seven asks for trust in others and in life beyond what can be proved. Aloofness, doubt and "
     "pride of intellect are to give way to openness."},
    {8, "Money and power",
     "Eight asks for a sound relation to money, status and control. Neither greed nor the fear "
     "of success is the answer, and the lesson is power used fairly."},
}};

namespace detail {
// Tells whether a row has this number. The compile-time checks below call it, so it has to stay
// constexpr; N is deduced, which lets one template serve tables of 4, 9 and 12 rows.
template <std::size_t N>
constexpr bool HasMeaning(const std::array<NumberMeaning, N>& table, std::int64_t number) {
    for (const NumberMeaning& meaning : table) {
        if (meaning.number == number) {
            return true;
        }
    }
    return false;
}

// The shared search behind the lookups: rows are compared from the first on and the first match
// wins. The table must come in by reference, because the result points into it; with a table
// passed by value the pointer would dangle as soon as the function returned.
template <std::size_t N>
constexpr const NumberMeaning* FindMeaning(const std::array<NumberMeaning, N>& table,
                                           std::int64_t number) {
    for (const NumberMeaning& meaning : table) {
        if (meaning.number == number) {
            return &meaning;
        }
    }
    // An unknown number is an ordinary outcome, not an error, so callers test the pointer before
    // they read through it.
    return nullptr;
}
}  // namespace detail

// The meaning of a value; nothing for 0 (the number of a name without letters of the kind).
constexpr const NumberMeaning* ValueMeaning(std::int64_t value) {
    // 1 to 9 stand in their order at the head of the table (checked below); every profile
    // looks one up for each number.
    if (value >= 1 && value <= 9) {
        // The value 1 sits at index 0 and 9 at index 8. The range test has to come first: for 0,
        // value - 1 would be -1, which turns into a huge index once it is cast to an unsigned
        // type.
        return &ValueMeanings[static_cast<std::size_t>(value - 1)];
    }
    // Reached by everything outside 1 to 9. The master numbers 11, 22 and 33 are found here in the
    // rows after the ninth, while 0, 10 or a negative number runs through the table and gives
    // null.
    return detail::FindMeaning(ValueMeanings, value);
}

// The meaning of a karmic debt number; nothing for any other number.
constexpr const NumberMeaning* KarmicDebtMeaning(std::int64_t number) {
    // Takes the debt itself, not the value the reduction ends on. For the chain 58, 13, 4,
    // KarmicDebtIn gives 13, which finds a row here, while 4 would give null.
    return detail::FindMeaning(KarmicDebtMeanings, number);
}

// The meaning of a personal or universal year, month or day; nothing for any other number.
constexpr const NumberMeaning* PeriodMeaning(std::int64_t number) {
    // Master numbers have no row here, so 11 gives null; the period has to be reduced to one digit
    // first, as 11 is to 2.
    return detail::FindMeaning(PeriodMeanings, number);
}

// The meaning of a challenge; nothing for any other number.
constexpr const NumberMeaning* ChallengeMeaning(std::int64_t number) {
    // Unlike for the core values, 0 has a row here: two equal numbers differ by 0, and that
    // challenge has its own text.
    return detail::FindMeaning(ChallengeMeanings, number);
}

// Breaks the build when the tables and the number lists in chain.h drift apart. Adding a master
// number there, for instance, fails here until ValueMeanings gets a row for it and its declared
// size grows by one.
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
        // With each expected number found above, equal sizes also rule out duplicates and strays:
        // 9 + 3 numbers in 12 rows leave no row over, and neither do 4 debts in 4 rows.
        return ValueMeanings.size() == 9 + MasterNumbers.size() &&
               KarmicDebtMeanings.size() == KarmicDebtNumbers.size();
    }(),
    "a meaning for every value 1 to 9, every master number and every karmic debt");
// The check above accepts the rows in any order, but ValueMeaning indexes the first nine by
// position. Were the rows of 1 and 2 swapped, only this check would notice; without it each would
// silently show the other's text.
static_assert(
    [] {
        for (std::int64_t v = 1; v <= 9; ++v) {
            if (ValueMeanings[static_cast<std::size_t>(v - 1)].number != v) {
                return false;
            }
        }
        return true;
    }(),
    "ValueMeanings starts with 1 to 9 in their order");

// Order is not checked for these two tables, since their lookups search by number; only the set of
// numbers matters.
static_assert(
    [] {
        for (std::int64_t v = 1; v <= 9; ++v) {
            if (!detail::HasMeaning(PeriodMeanings, v)) {
                return false;
            }
        }
        // Starts at 0 and ends at 8, because the widest gap between two numbers 1 to 9 is 9 - 1 =
        // 8.
        for (std::int64_t v = 0; v <= 8; ++v) {
            if (!detail::HasMeaning(ChallengeMeanings, v)) {
                return false;
            }
        }
        // Nine distinct numbers found in nine rows means that each number has exactly one row, so
        // first match and only match are the same.
        return PeriodMeanings.size() == 9 && ChallengeMeanings.size() == 9;
    }(),
    "a meaning for every period 1 to 9 and every challenge 0 to 8");

}  // namespace orvane
