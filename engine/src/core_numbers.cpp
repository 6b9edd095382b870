#include "orvane/core_numbers.h"

#include <algorithm>
#include <cassert>

#include "orvane/digit_sum.h"
#include "orvane/letter_table.h"

namespace orvane {

namespace {

bool IsAsciiWhitespace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsPlainVowel(char letter) {
    return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U';
}

// Adds up the values of the letters of one kind (vowels, consonants or both) of a word.
template <class Counts>
std::int64_t WordTotal(std::string_view word, std::size_t system, YRule y, Counts counts) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (counts(IsVowel(word, i, y))) {
            total += LetterValue(system, word[i]);
        }
    }
    return total;
}

template <class Counts>
NameNumber Calculate(const NameWords& name, const NameRules& rules, Counts counts) {
    NameNumber number;
    std::int64_t sum = 0;
    for (const std::string& word : name.words) {
        const std::int64_t total = WordTotal(word, rules.system, rules.y, counts);
        if (rules.reduceWords) {
            number.words.push_back(Reduce(total, rules.keepMasters));
            sum += number.words.back().back();
        } else {
            sum += total;
        }
    }
    number.chain = Reduce(sum, rules.keepMasters);
    return number;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

Chain Reduce(std::int64_t n, bool keepMasters) {
    assert(n >= 0);
    Chain chain{n};
    while (n > 9 && !(keepMasters && IsMasterNumber(n))) {
        n = DigitSum(n);
        chain.push_back(n);
    }
    return chain;
}

bool IsMasterNumber(std::int64_t n) {
    return std::find(MasterNumbers.begin(), MasterNumbers.end(), n) != MasterNumbers.end();
}

std::vector<std::int64_t> KarmicDebtsIn(const Chain& chain) {
    std::vector<std::int64_t> debts;
    for (const std::int64_t n : chain) {
        if (std::find(KarmicDebtNumbers.begin(), KarmicDebtNumbers.end(), n) !=
            KarmicDebtNumbers.end()) {
            debts.push_back(n);
        }
    }
    return debts;
}

NameWords SplitWords(std::string_view name) {
    NameWords result;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) {
            result.words.push_back(std::move(word));
            word.clear();
        }
    };
    for (const char c : name) {
        if (c >= 'a' && c <= 'z') {
            word += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            word += c;
        } else if (IsAsciiWhitespace(c)) {
            endWord();
        } else {
            result.ignored += c;  // every byte of a character outside ASCII, so it stays whole
            if (c == '-') {
                endWord();
            }
        }
    }
    endWord();
    return result;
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
    return {
        Calculate(name, rules, [](bool) { return true; }),
        Calculate(name, rules, [](bool vowel) { return vowel; }),
        Calculate(name, rules, [](bool vowel) { return !vowel; }),
    };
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
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return Date{*year, *month, *day};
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
