// Worked cases of the core numbers, each added up by hand from the letter values:
// Chaldean A1 B2 C3 D4 E5 F8 G3 H5 I1 J1 K2 L3 M4 N5 O7 P8 Q1 R2 S3 T4 U6 V6 W6 X5 Y1 Z7,
// Pythagorean A1 to I9, J1 to R9, S1 to Z8.
#include "orvane/core_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words_of.h"

namespace orvane {
namespace {

TEST(CalculateNameNumbers, AddsTheLettersOfEachKind) {
    const struct {
        const char* label;
        std::string name;
        NameRules rules;
        Chain expression, soulUrge, personality;
    } cases[] = {
        // J1 O7 H5 N5 = 18, S3 M4 I1 T4 H5 = 17; vowels O7 I1; consonants 27.
        {"chaldean", "John Smith", {}, {35, 8}, {8}, {27, 9}},
        // J1 O6 H8 N5 = 20, S1 M4 I9 T2 H8 = 24; vowels O6 I9; consonants 29, a master.
        {"pythagorean", "John Smith", {Pythagorean}, {44, 8}, {15, 6}, {29, 11}},
        {"pythagorean, masters reduced",
         "John Smith",
         {Pythagorean, YRule::Auto, false},
         {44, 8},
         {15, 6},
         {29, 11, 2}},
        // S3 Y1 D4 N5 E5 Y1 = 19, karmic debt; the first Y a vowel, the second a consonant.
        {"y auto", "Sydney", {}, {19, 10, 1}, {6}, {13, 4}},
        {"y vowel", "Sydney", {Chaldean, YRule::Vowel}, {19, 10, 1}, {7}, {12, 3}},
        {"y consonant", "Sydney", {Chaldean, YRule::Consonant}, {19, 10, 1}, {5}, {14, 5}},
        {"no consonants", "Aeiou", {}, {20, 2}, {20, 2}, {0}},
        {"no letters", "- 42 -", {}, {0}, {0}, {0}},
    };
    for (const auto& c : cases) {
        const NameNumbers numbers = CalculateNameNumbers(WordsOf(c.name), c.rules);
        EXPECT_EQ(numbers.expression.chain, c.expression) << c.label;
        EXPECT_EQ(numbers.soulUrge.chain, c.soulUrge) << c.label;
        EXPECT_EQ(numbers.personality.chain, c.personality) << c.label;
        EXPECT_TRUE(numbers.expression.words.empty()) << c.label;
    }
}

TEST(CalculateNameNumbers, ReducesEachWordFirstWhenAsked) {
    NameRules rules;
    rules.reduceWords = true;
    const NameNumbers john = CalculateNameNumbers(WordsOf("John Smith"), rules);
    // JOHN 18 -> 9 and SMITH 17 -> 8 make 17; JOHN's consonants make 11, a master, and
    // SMITH's 16, whose karmic debt belongs to the word, not to the number.
    EXPECT_EQ(john.expression.words, (std::vector<Chain>{{18, 9}, {17, 8}}));
    EXPECT_EQ(john.expression.chain, (Chain{17, 8}));
    EXPECT_EQ(john.soulUrge.words, (std::vector<Chain>{{7}, {1}}));
    EXPECT_EQ(john.soulUrge.chain, (Chain{8}));
    EXPECT_EQ(john.personality.words, (std::vector<Chain>{{11}, {16, 7}}));
    EXPECT_EQ(john.personality.chain, (Chain{18, 9}));

    rules.keepMasters = false;
    EXPECT_EQ(CalculateNameNumbers(WordsOf("John Smith"), rules).personality.chain,
              (Chain{9}));  // JOHN's 11 -> 2, and 2 + 7

    // MARY-ANN is two words, and MARY's Y a vowel (A1 Y1); a word without vowels counts 0.
    rules.keepMasters = true;
    const NameNumbers lynn = CalculateNameNumbers(WordsOf("Lynn Mary-Ann"), rules);
    EXPECT_EQ(lynn.soulUrge.words, (std::vector<Chain>{{1}, {2}, {1}}));
    const NameNumbers brr = CalculateNameNumbers(WordsOf("Brr Ann"), rules);
    EXPECT_EQ(brr.soulUrge.words, (std::vector<Chain>{{0}, {1}}));
}

TEST(DateNumbers, LifePathBirthdayAndMaturity) {
    const struct {
        Date date;
        bool masters;
        Chain month, day, year, lifePath, birthday;
    } cases[] = {
        {{1984, 12, 14}, true, {12, 3}, {14, 5}, {1984, 22}, {30, 3}, {14, 5}},
        {{1984, 12, 14}, false, {12, 3}, {14, 5}, {1984, 22, 4}, {12, 3}, {14, 5}},
        {{1989, 9, 29}, true, {9}, {29, 11}, {1989, 27, 9}, {29, 11}, {29, 11}},
        {{1989, 9, 29}, false, {9}, {29, 11, 2}, {1989, 27, 9}, {20, 2}, {29, 11, 2}},
        {{2000, 7, 7}, true, {7}, {7}, {2000, 2}, {16, 7}, {7}},  // karmic debt 16
        {{1, 11, 22}, true, {11}, {22}, {1}, {34, 7}, {22}},
    };
    for (const auto& c : cases) {
        const LifePath path = CalculateLifePath(c.date, c.masters);
        EXPECT_EQ(path.month, c.month) << c.date.year;
        EXPECT_EQ(path.day, c.day) << c.date.year;
        EXPECT_EQ(path.year, c.year) << c.date.year;
        EXPECT_EQ(path.chain, c.lifePath) << c.date.year;
        EXPECT_EQ(CalculateBirthday(c.date, c.masters), c.birthday) << c.date.year;
    }
    EXPECT_EQ(CalculateMaturity(8, 3, true), (Chain{11}));
    EXPECT_EQ(CalculateMaturity(8, 3, false), (Chain{11, 2}));
    EXPECT_EQ(CalculateMaturity(4, 22, true), (Chain{26, 8}));
}

}  // namespace
}  // namespace orvane
