// Orvane: the core numbers of a person: expression, soul urge and personality from the name,
// life path, birthday and maturity from the birth date, each with the working of its reduction.
#pragma once

#include <cstdint>
#include <vector>

#include "orvane/chain.h"
#include "orvane/date.h"
#include "orvane/name_rules.h"
#include "orvane/name_words.h"

namespace orvane {

// One of the name numbers. Without reduceWords its chain starts with the sum of the letters'
// values; with it, each word's total is reduced first (`words`, one chain a word, [0] for a
// word without letters of the kind) and the chain starts with the sum of their values.
struct NameNumber {
    std::vector<Chain> words;  // empty without reduceWords
    Chain chain;

    std::int64_t Value() const { return chain.back(); }
};

struct NameNumbers {
    NameNumber expression;   // every letter
    NameNumber soulUrge;     // the vowels
    NameNumber personality;  // the consonants
};

NameNumbers CalculateNameNumbers(const NameWords& name, const NameRules& rules);

struct LifePath {
    Chain month, day, year;  // each part reduced; the year's chain starts with the year itself
    Chain chain;             // the sum of the three values, reduced

    std::int64_t Value() const { return chain.back(); }
};

LifePath CalculateLifePath(const Date& date, bool keepMasters);
// The day of the month, reduced.
Chain CalculateBirthday(const Date& date, bool keepMasters);
// Expression plus life path, reduced.
Chain CalculateMaturity(std::int64_t expression, std::int64_t lifePath, bool keepMasters);

}  // namespace orvane
