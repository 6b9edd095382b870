// Orvane: the core numbers of a person: expression, soul urge and personality from the name,
// life path, birthday and maturity from the birth date, each with the working of its reduction.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/letter_systems.h"

namespace orvane {

// Numbers that a reduction keeps as they are (unless told to reduce them too).
inline constexpr std::array<std::int64_t, 3> MasterNumbers{11, 22, 33};
// Numbers flagged as karmic debt wherever they appear in a reduction.
inline constexpr std::array<std::int64_t, 4> KarmicDebtNumbers{13, 14, 16, 19};

// A reduction with its working: the number first, then each sum of digits, the value last
// (58, 13, 4); a single element when there is nothing to reduce (7). Never more than four: the
// digits of a 64-bit number add up to 171 at most, those of 171 or less to 18 at most, and
// those of 18 or less to a single digit. So a chain needs no memory of its own, which matters
// when a million people are profiled.
class Chain {
public:
    static constexpr std::size_t Capacity = 4;
    using value_type = std::int64_t;
    using const_iterator = const std::int64_t*;
    using iterator = const_iterator;

    Chain() = default;
    Chain(std::initializer_list<std::int64_t> numbers) {
        for (const std::int64_t n : numbers) {
            push_back(n);
        }
    }

    void push_back(std::int64_t n) {
        assert(size_ < Capacity);
        numbers_[size_++] = n;
    }
    std::size_t size() const { return size_; }
    std::int64_t operator[](std::size_t i) const { return numbers_[i]; }
    std::int64_t back() const { return numbers_[size_ - 1]; }
    const_iterator begin() const { return numbers_.data(); }
    const_iterator end() const { return numbers_.data() + size_; }

    friend bool operator==(const Chain& a, const Chain& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<std::int64_t, Capacity> numbers_{};
    std::size_t size_ = 0;
};

// While n is above 9 and not a master number (or masters are not kept), n becomes the sum of
// its decimal digits. n >= 0.
Chain Reduce(std::int64_t n, bool keepMasters);

constexpr bool IsMasterNumber(std::int64_t n) {
    return std::find(MasterNumbers.begin(), MasterNumbers.end(), n) != MasterNumbers.end();
}

// The karmic debt number in a chain, if any. A chain holds one at most: each of them is followed
// by its digit sum (4, 5, 7 or 10), and so none can follow another.
inline std::optional<std::int64_t> KarmicDebtIn(const Chain& chain) {
    for (const std::int64_t n : chain) {
        if (n >= KarmicDebtNumbers.front() && n <= KarmicDebtNumbers.back() &&
            std::find(KarmicDebtNumbers.begin(), KarmicDebtNumbers.end(), n) !=
                KarmicDebtNumbers.end()) {
            return n;
        }
    }
    return std::nullopt;
}

// Whether a byte separates the words of a name: ASCII whitespace (space, tab, line feed, vertical
// tab, form feed, carriage return) or a hyphen. No byte of a character outside ASCII is one.
constexpr bool IsNameWhitespace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool SeparatesWords(char c) {
    return IsNameWhitespace(c) || c == '-';
}

// The words of a name whose characters are ASCII letters where they count: a to z are read as
// A to Z; whitespace and hyphens separate words (SeparatesWords); inside a word every other
// character (an apostrophe, a full stop, a digit, anything outside ASCII) is dropped, so O'NEIL
// is the one word ONEIL and MARY-ANN the two words MARY and ANN.
struct NameWords {
    std::string letters;  // the words, of A to Z only, joined by single spaces
    std::string ignored;  // every character that is neither a letter nor whitespace, in order

    // The words, each a view into `letters`.
    std::vector<std::string_view> Words() const;
};
// Splits `name` into `words`, whose memory is used again: one after another, many names need
// none.
void SplitWords(std::string_view name, NameWords& words);

// Calls `f` with each word of `letters` (NameWords::letters: words joined by single spaces),
// without a string or a list of its own, as the name numbers are worked out for many names.
template <class F>
void ForEachWord(std::string_view letters, F f) {
    while (!letters.empty()) {
        const std::size_t space = std::min(letters.find(' '), letters.size());
        f(letters.substr(0, space));
        letters.remove_prefix(std::min(space + 1, letters.size()));
    }
}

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

struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    friend bool operator==(const Date&, const Date&) = default;
};

// The first and the last day of the calendar that the profile reads dates in.
inline constexpr Date FirstDate{1, 1, 1};
inline constexpr Date LastDate{9999, 12, 31};

// Whether the calendar has the date: FirstDate to LastDate, the months' real lengths, and
// 29 February only in leap years.
bool DateExists(const Date& date);

// A date written YYYY-MM-DD (four, two and two digits) that exists in the calendar (DateExists).
// Nothing for any other text.
std::optional<Date> ParseDate(std::string_view text);

// What every front end tells of a text that ParseDate does not take:
// "'<text>' is not a date of the form YYYY-MM-DD."
std::string DateErrorMessage(std::string_view text);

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
