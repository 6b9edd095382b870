// Whole profiles, their working as orvane-cli writes it, their marks and inclusion charts, each
// added up by hand from the letter values:
// Chaldean A1 B2 C3 D4 E5 F8 G3 H5 I1 J1 K2 L3 M4 N5 O7 P8 Q1 R2 S3 T4 U6 V6 W6 X5 Y1 Z7,
// Pythagorean A1 to I9, J1 to R9, S1 to Z8.
#include "orvane/profile.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "orvane/meanings.h"
#include "words_of.h"

namespace orvane {
namespace {

struct Expected {
    std::int64_t value;
    std::string working;
};

// Chaldean SYDNEY S3 Y1 D4 N5 E5 Y1 = 19 and CARTER C3 A1 R2 T4 E5 R2 = 17, Pythagorean
// S1 Y7 D4 N5 E5 Y7 = 29 and C3 A1 R9 T2 E5 R9 = 29. Under the auto rule SYDNEY's first Y is a
// vowel and its second, after the E, a consonant. 1975-03-16: 3, 16 -> 7, 1975 -> 22.
// 1990-11-29: 11, 29 -> 11, 1990 -> 19 -> 10 -> 1.
TEST(CalculateProfile, EveryNumberAndItsWorking) {
    const struct {
        const char* label;
        std::string name;
        std::optional<Date> date;
        NameRules rules;
        // In the order of CoreNumberFields, which lists the date numbers last: with a date only.
        std::vector<Expected> numbers;
    } cases[] = {
        {"chaldean, karmic debts 16 and 14 on the way",
         "Sydney Carter",
         Date{1975, 3, 16},
         {},
         {{9, "36 \u2192 9"},  // vowels Y1 E5 A1 E5, consonants S3 D4 N5 Y1 C3 R2 T4 R2
          {3, "12 \u2192 3"},
          {6, "24 \u2192 6"},
          {5, "3, 16 \u2192 7, 1975 \u2192 22; 3 + 7 + 22 = 32 \u2192 5"},
          {7, "16 \u2192 7"},
          {5, "9 + 5 = 14 \u2192 5"}}},
        // The year's karmic debt 19 stays in the parts: the life path's chain is 23 -> 5.
        {"pythagorean, karmic debt 13, master parts and a master birthday",
         "Sydney Carter",
         Date{1990, 11, 29},
         {.system = Pythagorean},
         {{4, "58 \u2192 13 \u2192 4"},  // vowels Y7 E5 A1 E5
          {9, "18 \u2192 9"},
          {4, "40 \u2192 4"},
          {5, "11, 29 \u2192 11, 1990 \u2192 19 \u2192 10 \u2192 1; 11 + 11 + 1 = 23 \u2192 5"},
          {11, "29 \u2192 11"},
          {9, "4 + 5 = 9"}}},
        // After a dated profile: the reused profile must forget the date.
        {"y a vowel, karmic debt 13, no date",
         "Sydney Carter",
         std::nullopt,
         {.y = YRule::Vowel},
         {{9, "36 \u2192 9"},
          {4, "13 \u2192 4"},  // Y1 E5 Y1 A1 E5
          {5, "23 \u2192 5"}}},
        {"y a consonant, a master soul urge",
         "Sydney Carter",
         std::nullopt,
         {.y = YRule::Consonant},
         {{9, "36 \u2192 9"},
          {11, "11"},  // E5 A1 E5
          {7, "25 \u2192 7"}}},
        {"y a consonant, masters reduced",
         "Sydney Carter",
         Date{1975, 3, 16},
         {.y = YRule::Consonant, .keepMasters = false},
         {{9, "36 \u2192 9"},
          {2, "11 \u2192 2"},
          {7, "25 \u2192 7"},
          {5, "3, 16 \u2192 7, 1975 \u2192 22 \u2192 4; 3 + 7 + 4 = 14 \u2192 5"},
          {7, "16 \u2192 7"},
          {5, "9 + 5 = 14 \u2192 5"}}},
        // The words' karmic debts (SYDNEY's 19, its consonants' 13) stay in the words' chains.
        {"words reduced first",
         "Sydney Carter",
         std::nullopt,
         {.reduceWords = true},
         {{9, "SYDNEY 19 \u2192 10 \u2192 1, CARTER 17 \u2192 8; 1 + 8 = 9"},
          {3, "SYDNEY 6, CARTER 6; 6 + 6 = 12 \u2192 3"},
          {6, "SYDNEY 13 \u2192 4, CARTER 11; 4 + 11 = 15 \u2192 6"}}},
        {"words reduced first, masters too",
         "Sydney Carter",
         std::nullopt,
         {.keepMasters = false, .reduceWords = true},
         {{9, "SYDNEY 19 \u2192 10 \u2192 1, CARTER 17 \u2192 8; 1 + 8 = 9"},
          {3, "SYDNEY 6, CARTER 6; 6 + 6 = 12 \u2192 3"},
          {6, "SYDNEY 13 \u2192 4, CARTER 11 \u2192 2; 4 + 2 = 6"}}},
        // One word's reduced value is the sum as it stands: no "5 = 5".
        {"one word reduced first",
         "Lynn",
         std::nullopt,
         {.reduceWords = true},
         {{5, "LYNN 14 \u2192 5"},  // L3 Y1 N5 N5, the Y a vowel
          {1, "LYNN 1"},
          {4, "LYNN 13 \u2192 4"}}},
        // LYNN 3+1+5+5 = 14, FRY F8 R2 Y1 = 11.
        {"no vowels",
         "Lynn Fry",
         std::nullopt,
         {.y = YRule::Consonant},
         {{7, "25 \u2192 7"}, {0, "0"}, {7, "25 \u2192 7"}}},
        // LYNN L3 Y7 N5 N5 = 20, FRY F6 R9 Y7 = 22, a master word.
        {"no vowels, pythagorean, words reduced first",
         "Lynn Fry",
         std::nullopt,
         {.system = Pythagorean, .y = YRule::Consonant, .reduceWords = true},
         {{6, "LYNN 20 \u2192 2, FRY 22; 2 + 22 = 24 \u2192 6"},
          {0, "LYNN 0, FRY 0; 0 + 0 = 0"},
          {6, "LYNN 20 \u2192 2, FRY 22; 2 + 22 = 24 \u2192 6"}}},
        // No words to reduce, so the working is the chain. 2000-07-07: 7, 7, 2000 -> 2.
        {"no letters",
         "- 42 -",
         Date{2000, 7, 7},
         {.reduceWords = true},
         {{0, "0"},
          {0, "0"},
          {0, "0"},
          {7, "7, 7, 2000 \u2192 2; 7 + 7 + 2 = 16 \u2192 7"},
          {7, "7"},
          {7, "0 + 7 = 7"}}},
    };
    Profile profile;  // one for all, as when many names are profiled one after another
    for (const auto& c : cases) {
        CalculateProfile(c.name, c.date, c.rules, profile);
        for (const CoreNumberField& field : CoreNumberFields) {
            SCOPED_TRACE(std::string(c.label) + ", number " +
                         std::to_string(static_cast<int>(field.number)));
            const auto i = static_cast<std::size_t>(field.number);
            const Chain* chain = ChainOf(profile, field);
            if (i >= c.numbers.size()) {
                EXPECT_EQ(chain, nullptr);
                continue;
            }
            ASSERT_NE(chain, nullptr);
            EXPECT_EQ(chain->back(), c.numbers[i].value);
            EXPECT_EQ(Working(profile, field.number), c.numbers[i].working);
        }
    }
}

// AL A1 L3, BO B2 O7, CY C3 Y1 (a vowel), DI D4 I1, ED E5 D4.
TEST(Working, AWordLimitLeavesOutTheRestOfTheWordsAndCountsThem) {
    Profile profile;
    CalculateProfile("Al Bo Cy Di Ed", std::nullopt, {.reduceWords = true}, profile);
    const std::string all = "AL 4, BO 9, CY 4, DI 5, ED 9; 4 + 9 + 4 + 5 + 9 = 31 \u2192 4";
    const struct {
        CoreNumber number;
        std::size_t limit;
        std::string working;
    } cases[] = {
        {CoreNumber::Expression, 5, all},
        {CoreNumber::Expression, 6, all},
        {CoreNumber::Expression, 4,
         "AL 4, BO 9, CY 4, DI 5, \u2026 1 more word; 4 + 9 + 4 + 5 + \u2026 = 31 \u2192 4"},
        {CoreNumber::Expression, 2,
         "AL 4, BO 9, \u2026 3 more words; 4 + 9 + \u2026 = 31 \u2192 4"},
        {CoreNumber::Expression, 1, "AL 4, \u2026 4 more words; 4 + \u2026 = 31 \u2192 4"},
        {CoreNumber::Expression, 0, "\u2026 5 more words; \u2026 = 31 \u2192 4"},
        {CoreNumber::Personality, 3,
         "AL 3, BO 2, CY 3, \u2026 2 more words; 3 + 2 + 3 + \u2026 = 16 \u2192 7"},
    };
    EXPECT_EQ(Working(profile, CoreNumber::Expression), all);
    for (const auto& c : cases) {
        SCOPED_TRACE("number " + std::to_string(static_cast<int>(c.number)) + " limit " +
                     std::to_string(c.limit));
        EXPECT_EQ(Working(profile, c.number, c.limit), c.working);
    }

    // Without the words reduced the working has no words to leave out.
    CalculateProfile("Al Bo Cy Di Ed", std::nullopt, {}, profile);
    EXPECT_EQ(Working(profile, CoreNumber::Expression, 1), "31 \u2192 4");
}

// No chain is marked both: a karmic debt is above 9 and no master, so it is always reduced
// further, to 4, 5, 7 or 10 and then 1, and a chain that holds one ends in one of those.
TEST(Marks, NameTheMasterValueOrTheKarmicDebtOnTheWay) {
    const struct {
        std::int64_t sum;
        bool keepMasters;
        std::string marks;
    } cases[] = {
        {0, true, ""},
        {7, true, ""},
        {11, true, "master"},
        {11, false, ""},         // 11 -> 2: a master on the way is no mark
        {29, true, "master"},    // 29 -> 11
        {29, false, ""},         // 29 -> 11 -> 2
        {1984, true, "master"},  // 1984 -> 22
        {58, true, "karmic debt 13"},
        {14, true, "karmic debt 14"},   // the sum itself
        {88, true, "karmic debt 16"},   // 88 -> 16 -> 7
        {199, true, "karmic debt 19"},  // 199 -> 19 -> 10 -> 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sum) + (c.keepMasters ? ", masters kept" : ""));
        EXPECT_EQ(Marks(Reduce(c.sum, c.keepMasters)), c.marks);
    }
}

TEST(InclusionChart, CountsTheLettersOfEachValue) {
    const struct {
        const char* label;
        std::string name;
        std::size_t system;
        std::array<std::int64_t, 9> counts;
        std::vector<int> missing, mostFrequent;
    } cases[] = {
        // S3 Y1 D4 N5 E5 Y1, C3 A1 R2 T4 E5 R2: 1 and 5 three times each.
        {"chaldean, a tie",
         "Sydney Carter",
         Chaldean,
         {3, 2, 2, 2, 3, 0, 0, 0, 0},
         {6, 7, 8, 9},
         {1, 5}},
        // S1 Y7 D4 N5 E5 Y7, C3 A1 R9 T2 E5 R9.
        {"pythagorean", "Sydney Carter", Pythagorean, {2, 1, 1, 1, 3, 0, 2, 0, 2}, {6, 8}, {5}},
        // No Chaldean letter is worth 9.
        {"chaldean, every letter",
         "abcdefghijklmnopqrstuvwxyz",
         Chaldean,
         {5, 3, 4, 3, 4, 3, 2, 2, 0},
         {9},
         {1}},
        {"pythagorean, every letter",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         Pythagorean,
         {3, 3, 3, 3, 3, 3, 3, 3, 2},
         {},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no letters", "- 42 -", Chaldean, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const InclusionChart chart = CalculateInclusionChart(WordsOf(c.name), c.system);
        EXPECT_EQ(chart.counts, c.counts);
        EXPECT_EQ(chart.MissingValues(), c.missing);
        EXPECT_EQ(chart.MostFrequentValues(), c.mostFrequent);
    }
}

// What the compiler checks of the meanings is that each number has one; their wording is
// checked here: a title, and two or three whole sentences.
TEST(Meanings, EachHasATitleAndTwoOrThreeSentences) {
    std::vector<NumberMeaning> meanings(ValueMeanings.begin(), ValueMeanings.end());
    meanings.insert(meanings.end(), KarmicDebtMeanings.begin(), KarmicDebtMeanings.end());
    meanings.insert(meanings.end(), PeriodMeanings.begin(), PeriodMeanings.end());
    meanings.insert(meanings.end(), ChallengeMeanings.begin(), ChallengeMeanings.end());
    for (const NumberMeaning& meaning : meanings) {
        SCOPED_TRACE(testing::Message() << meaning.number << ' ' << meaning.title);
        EXPECT_FALSE(meaning.title.empty());
        const std::string_view text = meaning.text;
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << text;
        EXPECT_EQ(text.back(), '.') << text;
        EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
        std::size_t sentences = 1;
        for (std::size_t at = text.find(". "); at != std::string_view::npos;
             at = text.find(". ", at + 1)) {
            ++sentences;
        }
        EXPECT_TRUE(sentences == 2 || sentences == 3) << sentences << " sentences: " << text;
    }
}

}  // namespace
}  // namespace orvane
