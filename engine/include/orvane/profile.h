// Orvane: a person's profile: the six core numbers with their working, and the inclusion chart
// of the name's letters. A person reads them in a reading (reading.h), which names them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/core_numbers.h"

namespace orvane {

// Everything worked out for one person.
struct Profile {
    NameWords words;
    NameNumbers names;
    std::optional<LifePath> lifePath;  // with a date only, as are the two numbers below
    Chain birthday, maturity;
};

// Works out the profile of a name written in ASCII (see SplitWords), with the birth date when
// known. `profile`'s memory is used again, so that many names one after another need none.
void CalculateProfile(std::string_view name, const std::optional<Date>& date,
                      const NameRules& rules, Profile& profile);

// The core numbers, in the order they are shown and their karmic debts listed.
enum class CoreNumber : std::size_t {
    Expression,
    SoulUrge,
    Personality,
    LifePath,
    Birthday,
    Maturity
};

struct CoreNumberField {
    CoreNumber number;
    bool needsDate;
    const Chain& (*chain)(const Profile&);  // only with a date when needsDate
};

inline constexpr auto CoreNumberFields = std::to_array<CoreNumberField>({
    {CoreNumber::Expression, false,
     [](const Profile& p) -> const Chain& { return p.names.expression.chain; }},
    {CoreNumber::SoulUrge, false,
     [](const Profile& p) -> const Chain& { return p.names.soulUrge.chain; }},
    {CoreNumber::Personality, false,
     [](const Profile& p) -> const Chain& { return p.names.personality.chain; }},
    {CoreNumber::LifePath, true,
     [](const Profile& p) -> const Chain& { return p.lifePath->chain; }},
    {CoreNumber::Birthday, true, [](const Profile& p) -> const Chain& { return p.birthday; }},
    {CoreNumber::Maturity, true, [](const Profile& p) -> const Chain& { return p.maturity; }},
});

static_assert(
    [] {
        for (std::size_t i = 0; i < CoreNumberFields.size(); ++i) {
            if (static_cast<std::size_t>(CoreNumberFields[i].number) != i) {
                return false;
            }
        }
        return true;
    }(),
    "CoreNumberFields lists the core numbers in their order, one row each");

// The chain of a core number; nothing for a number that needs the date when there is none.
inline const Chain* ChainOf(const Profile& profile, const CoreNumberField& field) {
    if (field.needsDate && !profile.lifePath) {
        return nullptr;
    }
    return &field.chain(profile);
}

// How a number was reached, as orvane-cli writes it after the number: its chain ("58 → 13 → 4"),
// each word's chain when words are reduced first ("JOHN 20 → 2, SMITH 23 → 5; 2 + 5 = 7"), the
// parts of the life path, the sums of the maturity. The number must have its chain (ChainOf).
// With more words than `wordLimit`, the words after the first `wordLimit` and their terms in the
// sum are left out, and "…" with how many stand for them: a window cannot show the working of a
// name of a million words.
std::string Working(const Profile& profile, CoreNumber number,
                    std::size_t wordLimit = std::numeric_limits<std::size_t>::max());

// What marks a number's chain: "master" for a master number as the value, "karmic debt 13" for
// a karmic debt on the way, both joined by ", "; empty when neither.
std::string Marks(const Chain& chain);

// The inclusion chart: how many letters of a name carry each of the values 1 to 9.
struct InclusionChart {
    std::array<std::int64_t, 9> counts{};  // counts[v - 1] letters carry the value v

    // The values that no letter carries (the karmic lessons), in ascending order.
    std::vector<int> MissingValues() const;
    // The values carried most often (the hidden passion; more than one when they tie), in
    // ascending order; none when the name has no letters.
    std::vector<int> MostFrequentValues() const;
};

InclusionChart CalculateInclusionChart(const NameWords& words, std::size_t system);

}  // namespace orvane
