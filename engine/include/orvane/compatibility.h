// Orvane: two people side by side: each core number that both have, as the pair of its roots,
// and how the two roots meet. Schools differ on which numbers go together; the rule here is one
// common reading, kept in one table (PairRule) so that another school is that table changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/digit_sum.h"
#include "orvane/reading.h"

namespace orvane {

// How the roots of a pair meet.
enum class Relation : std::size_t { Natural, Neutral, Challenging };

struct RelationField {
    Relation relation;
    std::string_view key;      // its name in orvane-cli's JSON: "natural"
    std::string_view caption;  // "Natural"
    // What a pair of the kind asks of the two, in a few words and in two or three sentences.
    std::string_view title;
    std::string_view text;
};

inline constexpr std::array<RelationField, 3> Relations{{
    {Relation::Natural, "natural", "Natural", "Easy understanding",
     "The two numbers belong to one family and keep the same rhythm. Each grasps the other's way "
     "without long explanations; the care is that ease never turns into taking each other for "
     "granted."},
    {Relation::Neutral, "neutral", "Neutral", "Room to choose",
     "The two numbers neither pull together nor against each other. What the bond becomes rests "
     "on what the two decide to build, and it asks for interest kept awake rather than assumed."},
    {Relation::Challenging, "challenging", "Challenging", "Friction that teaches",
     "The two numbers want different things at different speeds, and rub against each other. The "
     "pair grows through patience, plain speaking and respect for a way that is not one's own."},
}};

// Which roots go together, and how the roots of two families meet: the rule of one school.
struct PairingRule {
    std::array<std::array<int, 3>, 3> families;
    // meet[f][g]: the relation of a root of family f to a root of family g.
    std::array<std::array<Relation, 3>, 3> meet;
};

inline constexpr PairingRule PairRule{
    {{{1, 5, 7}, {2, 4, 8}, {3, 6, 9}}},
    {{{Relation::Natural, Relation::Challenging, Relation::Neutral},
      {Relation::Challenging, Relation::Natural, Relation::Neutral},
      {Relation::Neutral, Relation::Neutral, Relation::Natural}}},
};

namespace detail {
// The family of a root 1 to 9 under PairRule; every root has exactly one (checked below).
constexpr std::size_t FamilyOf(std::int64_t root) {
    for (std::size_t f = 0; f < PairRule.families.size(); ++f) {
        for (const int member : PairRule.families[f]) {
            if (member == root) {
                return f;
            }
        }
    }
    return PairRule.families.size();
}

constexpr bool PairTablesHold() {
    for (std::size_t i = 0; i < Relations.size(); ++i) {
        const RelationField& field = Relations[i];
        if (static_cast<std::size_t>(field.relation) != i || field.key.empty() ||
            field.caption.empty() || field.title.empty() || field.text.empty()) {
            return false;
        }
    }
    std::array<int, 10> seen{};
    for (const auto& family : PairRule.families) {
        for (const int root : family) {
            if (root < 1 || root > 9 || seen[static_cast<std::size_t>(root)]++ > 0) {
                return false;
            }
        }
    }
    // Every root in a family, and a relation that reads the same from either side.
    for (std::size_t f = 0; f < PairRule.meet.size(); ++f) {
        for (std::size_t g = 0; g < PairRule.meet.size(); ++g) {
            if (PairRule.meet[f][g] != PairRule.meet[g][f]) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace detail

static_assert(detail::PairTablesHold(),
              "a relation a row in its order, with its words; each root 1 to 9 in one family; "
              "and two roots meeting alike whichever comes first");

// How two roots 1 to 9 meet.
constexpr Relation RelationOf(std::int64_t first, std::int64_t second) {
    return PairRule.meet[detail::FamilyOf(first)][detail::FamilyOf(second)];
}

constexpr const RelationField& RelationFieldOf(Relation relation) {
    return Relations[static_cast<std::size_t>(relation)];
}

// One core number of the two people, in the reading's order.
struct NumberPair {
    std::size_t line = 0;  // the core number's row in ReadingLines
    // Whether both have a value other than 0; otherwise `note` says why there is no pair.
    bool paired = false;
    std::array<std::int64_t, 2> values{};  // 0 where a side has none
    std::array<std::int64_t, 2> roots{};
    Relation relation = Relation::Neutral;
    std::string note;  // "Ann Lee: The name has no vowels."

    friend bool operator==(const NumberPair&, const NumberPair&) = default;
};

// The comparison of two readings worked out with the same rules.
struct Comparison {
    std::array<NumberPair, CoreNumberFields.size()> numbers;
    // How many pairs meet in each relation, in Relations' order.
    std::array<int, Relations.size()> counts{};

    int Count(Relation relation) const { return counts[static_cast<std::size_t>(relation)]; }

    friend bool operator==(const Comparison&, const Comparison&) = default;
};

// Compares the core numbers of `first` and `second` into `comparison`, whose memory is used
// again. A number that one of them lacks (no birth date, a name without vowels) gives no pair.
void Compare(const Reading& first, const Reading& second, Comparison& comparison);

// Two people read side by side: the value every front end renders.
struct PairReading {
    std::array<Reading, 2> people;
    Comparison comparison;
};

// What stands in a relation's place where one of the two lacks the number.
inline constexpr std::string_view NoPairTitle = "No pair";
// "no pair. Ann Lee: The name has no vowels.": why a number makes no pair, after its caption.
std::string NoPairText(const NumberPair& number);

// What the counts are headed by.
inline constexpr std::string_view CountsCaption = "In all";
// "Natural 2, neutral 1, challenging 3": the counts in a line.
std::string CountsText(const Comparison& comparison);

// "John Smith and Ann Lee": the two, as a title names them.
std::string PairNames(const PairReading& pair);
// "John Smith and Ann Lee side by side": the comparison's heading.
std::string PairHeading(const PairReading& pair);

// "roots 8 and 2" for a pair whose values are not both their roots (a master number kept);
// empty for one whose are, and where there is no pair.
std::string RootsText(const NumberPair& number);

// The comparison as plain text, lines ended by "\n", after a heading that names the two; empty
// unless both have a name.
std::string ComparisonText(const PairReading& pair);

// Both readings, then the comparison: the window's Copy with a second person.
std::string PairText(const PairReading& pair);

}  // namespace orvane
