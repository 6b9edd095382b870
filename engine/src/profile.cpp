/*
 * Calculates the numbers of a name and an optional birth date into a Profile, and writes their
 * working as text. CalculateProfile splits the name first, since the name numbers are calculated
 * from those words, and maturity comes last because it needs both the expression and the life
 * path. Working and Marks only read finished chains; the inclusion chart counts the letters of the
 * same words by value.
 */
#include "orvane/profile.h"

#include <algorithm>

#include "orvane/bounds.h"
#include "orvane/letter_table.h"

namespace orvane {

namespace {

// "a + b + c = <chain>"; nothing when the sum is the one term as it stands. `more` terms left
// out are written as "…" after the last term.
std::string SumText(const std::vector<std::int64_t>& terms, const Chain& chain,
                    std::size_t more = 0) {
    // A lone 5 would read "5 = 5"; a lone term that is reduced further still gets its sum.
    if (terms.size() == 1 && more == 0 && chain.size() == 1) {
        return {};
    }
    std::string text;
    for (const std::int64_t term : terms) {
        text += (text.empty() ? "" : " + ") + std::to_string(term);
    }
    if (more > 0) {
        text += text.empty() ? "\u2026" : " + \u2026";
    }
    return text + " = " + ChainText(chain);
}

// The working of a name number: its chain, or with words reduced first each word's.
std::string NameWorking(const Profile& profile, const NameNumber& number, std::size_t wordLimit) {
    if (number.words.empty()) {
        return ChainText(number.chain);
    }
    std::string text;
    std::vector<std::int64_t> terms;
    std::size_t i = 0;
    bool within = true;
    ForEachWord(profile.words.letters, [&](std::string_view word) {
        // Once the limit is reached nothing more is written, but i counts on. It also picks the
        // entry of number.words, which must therefore follow the order of the words in the
        // letters.
        within = within && i < wordLimit;
        if (within) {
            text += (i > 0 ? ", " : "") + std::string(word) + " " + ChainText(number.words[i]);
            terms.push_back(number.words[i].back());
        }
        ++i;
    });
    // Five words with a limit of three leave more at 2: the text ends in "… 2 more words" and the
    // sum gets a "…" as its last term.
    const std::size_t more = number.words.size() - terms.size();
    if (more > 0) {
        text += (text.empty() ? "\u2026 " : ", \u2026 ") + std::to_string(more) +
                (more == 1 ? " more word" : " more words");
    }
    const std::string sum = SumText(terms, number.chain, more);
    return sum.empty() ? text : text + "; " + sum;
}

}  // namespace

void CalculateProfile(std::string_view name, const std::optional<Date>& date,
                      const NameRules& rules, Profile& profile) {
    SplitWords(name, profile.words);
    profile.names = CalculateNameNumbers(profile.words, rules);
    // A profile is used again for other names, so an earlier life path must not remain. Birthday
    // and maturity are not reset without a date: they belong to this calculation only when
    // lifePath is set.
    profile.lifePath.reset();
    if (date) {
        const bool masters = rules.keepMasters;
        profile.lifePath = CalculateLifePath(*date, masters);
        profile.birthday = CalculateBirthday(*date, masters);
        profile.maturity =
            CalculateMaturity(profile.names.expression.Value(), profile.lifePath->Value(), masters);
    }
}

// The life path and maturity cases dereference lifePath, so they may be asked for only when the
// profile was calculated with a birth date.
std::string Working(const Profile& profile, CoreNumber number, std::size_t wordLimit) {
    switch (number) {
        case CoreNumber::Expression:
            return NameWorking(profile, profile.names.expression, wordLimit);
        case CoreNumber::SoulUrge:
            return NameWorking(profile, profile.names.soulUrge, wordLimit);
        case CoreNumber::Personality:
            return NameWorking(profile, profile.names.personality, wordLimit);
        case CoreNumber::LifePath: {
            const LifePath& path = *profile.lifePath;
            // Month, day and year are each reduced on their own, and the ends of the three chains
            // are the terms of the sum.
            return ChainText(path.month) + ", " + ChainText(path.day) + ", " +
                   ChainText(path.year) + "; " +
                   SumText({path.month.back(), path.day.back(), path.year.back()}, path.chain);
        }
        case CoreNumber::Birthday:
            return ChainText(profile.birthday);
        case CoreNumber::Maturity:
            return SumText({profile.names.expression.Value(), profile.lifePath->Value()},
                           profile.maturity);
    }
    return {};
}

std::string Marks(const Chain& chain) {
    std::string marks = IsMasterNumber(chain.back()) ? "master" : "";
    if (const auto debt = KarmicDebtIn(chain)) {
        // Both marks can apply at once; the comma is written only then.
        marks += (marks.empty() ? "" : ", ") + ("karmic debt " + std::to_string(*debt));
    }
    return marks;
}

std::vector<int> InclusionChart::MissingValues() const {
    std::vector<int> values;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) {
            // Position 0 counts the letters worth 1, hence i + 1.
            values.push_back(static_cast<int>(i + 1));
        }
    }
    return values;
}

std::vector<int> InclusionChart::MostFrequentValues() const {
    const std::int64_t most = *std::max_element(counts.begin(), counts.end());
    std::vector<int> values;
    // Without letters the highest count is 0, which every value would share; the test of most
    // leaves the list empty instead.
    for (std::size_t i = 0; most > 0 && i < counts.size(); ++i) {
        if (counts[i] == most) {
            values.push_back(static_cast<int>(i + 1));
        }
    }
    return values;
}

InclusionChart CalculateInclusionChart(const NameWords& words, std::size_t system) {
    InclusionChart chart;
    for (const char c : words.letters) {
        if (c != ' ') {
            const int value = LetterValue(system, c);
            // The check keeps value - 1 inside counts: LetterValue returns 0 for anything but a
            // capital letter.
            CheckBound(value >= 1 && value <= 9, "the words' letters are A to Z, worth 1 to 9");
            ++chart.counts[static_cast<std::size_t>(value - 1)];
        }
    }
    return chart;
}

}  // namespace orvane
