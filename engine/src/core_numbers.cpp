/*
 * Turns the letters of a name and the parts of a date into chains of reduced numbers. For a name,
 * each word is totalled, added to three running sums, and the sums are reduced once all words are
 * in. For a date, the parts are reduced separately before they are added.
 */
#include "orvane/core_numbers.h"

#include "orvane/letter_table.h"

namespace orvane {

namespace {

// The totals of a word's letters: all of them, the vowels and the consonants.
struct Totals {
    std::int64_t all = 0, vowels = 0, consonants = 0;
};

Totals WordTotals(std::string_view word, const NameRules& rules) {
    Totals totals;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int value = LetterValue(rules.system, word[i]);
        // Each letter also goes to vowels or consonants, so within a word this equals their sum.
        // Sums of reduced words need not: 9 and 9 stay, but 18 becomes 9.
        totals.all += value;
        (IsVowel(word, i, rules.y) ? totals.vowels : totals.consonants) += value;
    }
    return totals;
}

// Adds a word's total to a name number: as it is, or reduced first.
void AddWord(NameNumber& number, std::int64_t& sum, std::int64_t total, const NameRules& rules) {
    // The order changes the steps: words of 19 and 10 reduced first add 1 and 1 to 2, while
    // unreduced they give 29, 11, 2.
    if (rules.reduceWords) {
        number.words.push_back(Reduce(total, rules.keepMasters));
        sum += number.words.back().back();
    } else {
        sum += total;
    }
}

}  // namespace

NameNumbers CalculateNameNumbers(const NameWords& name, const NameRules& rules) {
    NameNumbers numbers;
    Totals sums;
    ForEachWord(name.letters, [&](std::string_view word) {
        const Totals totals = WordTotals(word, rules);
        AddWord(numbers.expression, sums.all, totals.all, rules);
        AddWord(numbers.soulUrge, sums.vowels, totals.vowels, rules);
        AddWord(numbers.personality, sums.consonants, totals.consonants, rules);
    });
    // A sum of 0, as for a name without words, gives the single-step chain 0.
    numbers.expression.chain = Reduce(sums.all, rules.keepMasters);
    numbers.soulUrge.chain = Reduce(sums.vowels, rules.keepMasters);
    numbers.personality.chain = Reduce(sums.consonants, rules.keepMasters);
    return numbers;
}

LifePath CalculateLifePath(const Date& date, bool keepMasters) {
    LifePath path;
    path.month = Reduce(date.month, keepMasters);
    path.day = Reduce(date.day, keepMasters);
    path.year = Reduce(date.year, keepMasters);
    // Without masters, 25 December 1990 gives 3, 7 and 1, so the chain is 11, 2.
    path.chain = Reduce(path.month.back() + path.day.back() + path.year.back(), keepMasters);
    return path;
}

Chain CalculateBirthday(const Date& date, bool keepMasters) {
    return Reduce(date.day, keepMasters);
}

Chain CalculateMaturity(std::int64_t expression, std::int64_t lifePath, bool keepMasters) {
    return Reduce(expression + lifePath, keepMasters);
}

}  // namespace orvane
