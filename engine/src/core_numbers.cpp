#include "orvane/core_numbers.h"

#include <algorithm>
#include <cassert>

#include "orvane/capitals.h"
#include "orvane/digit_sum.h"
#include "orvane/letter_table.h"

namespace orvane {

namespace {

bool IsPlainVowel(char letter) {
    return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U';
}

// The totals of a word's letters: all of them, the vowels and the consonants.
struct Totals {
    std::int64_t all = 0, vowels = 0, consonants = 0;
};

Totals WordTotals(std::string_view word, const NameRules& rules) {
    Totals totals;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int value = LetterValue(rules.system, word[i]);
        totals.all += value;
        (IsVowel(word, i, rules.y) ? totals.vowels : totals.consonants) += value;
    }
    return totals;
}

// Adds a word's total to a name number: as it is, or reduced first.
void AddWord(NameNumber& number, std::int64_t& sum, std::int64_t total, const NameRules& rules) {
    if (rules.reduceWords) {
        number.words.push_back(Reduce(total, rules.keepMasters));
        sum += number.words.back().back();
    } else {
        sum += total;
    }
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

bool DateExists(const Date& date) {
    static_assert(FirstDate.month == 1 && FirstDate.day == 1 && LastDate.month == 12 &&
                  LastDate.day == 31);  // whole years
    return date.year >= FirstDate.year && date.year <= LastDate.year && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

Chain Reduce(std::int64_t n, bool keepMasters) {
    assert(n >= 0);
    Chain chain{n};
    while (n > 9 && !(keepMasters && IsMasterNumber(n))) {
        n = DigitSum(n);
        chain.push_back(n);
    }
    return chain;
}

void SplitWords(std::string_view name, NameWords& result) {
    // The letters are never more than the name's bytes: each letter comes from one byte, and
    // each space between two words from at least one.
    result.letters.resize(name.size());
    result.ignored.clear();
    char* const start = result.letters.data();
    char* out = start;
    bool wordEnded = false;
    for (const char c : name) {
        const char capital = AsciiCapital(c);
        if (capital >= 'A' && capital <= 'Z') {
            if (wordEnded && out != start) {
                *out++ = ' ';
            }
            wordEnded = false;
            *out++ = capital;
        } else if (IsNameWhitespace(c)) {
            wordEnded = true;
        } else {
            result.ignored += c;  // every byte of a character outside ASCII, so it stays whole
            wordEnded = wordEnded || SeparatesWords(c);
        }
    }
    result.letters.resize(static_cast<std::size_t>(out - start));
}

std::vector<std::string_view> NameWords::Words() const {
    std::vector<std::string_view> words;
    ForEachWord(letters, [&](std::string_view word) { words.push_back(word); });
    return words;
}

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
    return !before && !after;
}

NameNumbers CalculateNameNumbers(const NameWords& name, const NameRules& rules) {
    NameNumbers numbers;
    Totals sums;
    ForEachWord(name.letters, [&](std::string_view word) {
        const Totals totals = WordTotals(word, rules);
        AddWord(numbers.expression, sums.all, totals.all, rules);
        AddWord(numbers.soulUrge, sums.vowels, totals.vowels, rules);
        AddWord(numbers.personality, sums.consonants, totals.consonants, rules);
    });
    numbers.expression.chain = Reduce(sums.all, rules.keepMasters);
    numbers.soulUrge.chain = Reduce(sums.vowels, rules.keepMasters);
    numbers.personality.chain = Reduce(sums.consonants, rules.keepMasters);
    return numbers;
}

std::optional<Date> ParseDate(std::string_view text) {
    const auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const Date date{*year, *month, *day};
    if (!DateExists(date)) {
        return std::nullopt;
    }
    return date;
}

std::string DateErrorMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a date of the form YYYY-MM-DD.";
    return message;
}

LifePath CalculateLifePath(const Date& date, bool keepMasters) {
    LifePath path;
    path.month = Reduce(date.month, keepMasters);
    path.day = Reduce(date.day, keepMasters);
    path.year = Reduce(date.year, keepMasters);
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
