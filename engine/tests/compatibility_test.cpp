// Two people side by side, each value added up by hand from the Chaldean letter values
// (A1 B2 E5 H5 I1 J1 K2 L3 M4 N5 O7 R2 S3 T4) and the families 1 5 7, 2 4 8 and 3 6 9 written
// out here again: roots of one family are natural, of 1-5-7 and 2-4-8 challenging, any other
// pair neutral.
#include "orvane/compatibility.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

Reading Read(std::string_view name, std::optional<Date> born, bool keepMasters = true) {
    NameRules rules;
    rules.keepMasters = keepMasters;
    ReadingRequest request{name, name, born, rules};
    Reading reading;
    MakeReading(request, reading);
    return reading;
}

PairReading ReadPair(std::string_view first, std::optional<Date> firstBorn, std::string_view second,
                     std::optional<Date> secondBorn, bool keepMasters = true) {
    PairReading pair{{Read(first, firstBorn, keepMasters), Read(second, secondBorn, keepMasters)},
                     {}};
    Compare(pair.people[0], pair.people[1], pair.comparison);
    return pair;
}

constexpr Date JohnBorn{1984, 12, 14};
constexpr Date AnnBorn{2000, 1, 1};

struct ExpectedPair {
    bool paired;
    std::array<std::int64_t, 2> values, roots;
    Relation relation;
    std::string note;
};

void ExpectPairs(const Comparison& comparison, const std::vector<ExpectedPair>& expected) {
    ASSERT_EQ(comparison.numbers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const NumberPair& got = comparison.numbers[i];
        SCOPED_TRACE(std::string(ReadingLines[got.line].caption));
        EXPECT_EQ(got.line, i);  // the core numbers open the reading, in its order
        EXPECT_EQ(got.paired, expected[i].paired);
        EXPECT_EQ(got.values, expected[i].values);
        EXPECT_EQ(got.roots, expected[i].roots);
        if (expected[i].paired) {
            EXPECT_EQ(got.relation, expected[i].relation);
        }
        EXPECT_EQ(got.note, expected[i].note);
    }
}

constexpr Relation Natural = Relation::Natural, Neutral = Relation::Neutral,
                   Challenging = Relation::Challenging;

TEST(Compare, BothWithDatesGiveSixPairsOfEveryRelation) {
    // John Smith (1984-12-14): expression JOHN 18 + SMITH 17 = 35 -> 8, soul urge O7 I1 = 8,
    // personality 27 -> 9, life path 12 -> 3, 14 -> 5, 1984 -> 22; 30 -> 3, birthday 14 -> 5,
    // maturity 8 + 3 = 11.
    // Ann Lee (2000-01-01): A1 N5 N5 L3 E5 E5 = 24 -> 6; vowels A E E = 11, a master kept;
    // consonants N N L = 13 -> 4; life path 1 + 1 + (2000 -> 2) = 4; birthday 1; maturity
    // 6 + 4 = 10 -> 1.
    const PairReading pair = ReadPair("John Smith", JohnBorn, "Ann Lee", AnnBorn);
    ExpectPairs(pair.comparison, {
                                     {true, {8, 6}, {8, 6}, Neutral, ""},
                                     {true, {8, 11}, {8, 2}, Natural, ""},
                                     {true, {9, 4}, {9, 4}, Neutral, ""},
                                     {true, {3, 4}, {3, 4}, Neutral, ""},
                                     {true, {5, 1}, {5, 1}, Natural, ""},
                                     {true, {11, 1}, {2, 1}, Challenging, ""},
                                 });
    EXPECT_EQ(pair.comparison.counts, (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(CountsText(pair.comparison), "Natural 2, neutral 3, challenging 1");

    // Read the other way round, each pair's values swap and its relation holds.
    const PairReading swapped = ReadPair("Ann Lee", AnnBorn, "John Smith", JohnBorn);
    for (std::size_t i = 0; i < pair.comparison.numbers.size(); ++i) {
        const NumberPair& a = pair.comparison.numbers[i];
        const NumberPair& b = swapped.comparison.numbers[i];
        EXPECT_EQ(a.values[0], b.values[1]);
        EXPECT_EQ(a.relation, b.relation);
    }
    EXPECT_EQ(swapped.comparison.counts, pair.comparison.counts);
}

TEST(Compare, ANumberOneSideLacksGivesNoPairAndSaysWhy) {
    // Without Ann's date: her life path, birthday and maturity are missing.
    const PairReading undated = ReadPair("John Smith", JohnBorn, "Ann Lee", std::nullopt);
    const std::string needsDate = "Ann Lee: Needs the birth date.";
    ExpectPairs(undated.comparison, {
                                        {true, {8, 6}, {8, 6}, Neutral, ""},
                                        {true, {8, 11}, {8, 2}, Natural, ""},
                                        {true, {9, 4}, {9, 4}, Neutral, ""},
                                        {false, {3, 0}, {3, 0}, Neutral, needsDate},
                                        {false, {5, 0}, {5, 0}, Neutral, needsDate},
                                        {false, {11, 0}, {2, 0}, Neutral, needsDate},
                                    });
    EXPECT_EQ(undated.comparison.counts, (std::array<int, 3>{1, 2, 0}));

    // Brr Tsk has no vowels: B2 R2 R2 T4 S3 K2 = 15 -> 6, soul urge 0, personality 15 -> 6.
    // Neither has a date.
    const PairReading voiceless = ReadPair("Brr Tsk", std::nullopt, "Ann Lee", std::nullopt);
    ExpectPairs(voiceless.comparison,
                {
                    {true, {6, 6}, {6, 6}, Natural, ""},
                    {false, {0, 11}, {0, 2}, Neutral, "Brr Tsk: The name has no vowels."},
                    {true, {6, 4}, {6, 4}, Neutral, ""},
                    {false,
                     {0, 0},
                     {0, 0},
                     Neutral,
                     "Brr Tsk: Needs the birth date. Ann Lee: Needs the birth date."},
                    {false,
                     {0, 0},
                     {0, 0},
                     Neutral,
                     "Brr Tsk: Needs the birth date. Ann Lee: Needs the birth date."},
                    {false,
                     {0, 0},
                     {0, 0},
                     Neutral,
                     "Brr Tsk: Needs the birth date. Ann Lee: Needs the birth date."},
                });
    EXPECT_EQ(CountsText(voiceless.comparison), "Natural 1, neutral 1, challenging 0");
}

TEST(Compare, MastersSwitchedOffChangeTheValuesNotTheRoots) {
    // Ann's soul urge 11 -> 2 and John's maturity 11 -> 2: the roots were 2 already.
    const PairReading pair = ReadPair("John Smith", JohnBorn, "Ann Lee", AnnBorn, false);
    EXPECT_EQ(pair.comparison.numbers[1].values, (std::array<std::int64_t, 2>{8, 2}));
    EXPECT_EQ(pair.comparison.numbers[5].values, (std::array<std::int64_t, 2>{2, 1}));
    EXPECT_EQ(pair.comparison.counts, (std::array<int, 3>{2, 3, 1}));
}

TEST(RelationOf, EveryPairOfRootsByTheFamilies) {
    // Written out by hand rather than read from the rule's table.
    const auto family = [](std::int64_t root) {
        switch (root) {
            case 1:
            case 5:
            case 7:
                return 'a';
            case 2:
            case 4:
            case 8:
                return 'b';
            default:
                return 'c';
        }
    };
    for (std::int64_t a = 1; a <= 9; ++a) {
        for (std::int64_t b = 1; b <= 9; ++b) {
            SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
            const char fa = family(a), fb = family(b);
            const Relation expected = fa == fb ? Natural
                                      : (fa == 'a' && fb == 'b') || (fa == 'b' && fb == 'a')
                                          ? Challenging
                                          : Neutral;
            EXPECT_EQ(RelationOf(a, b), expected);
        }
    }
}

TEST(ComparisonText, TheTwoSideBySideAndBothReadingsForCopy) {
    const PairReading pair = ReadPair("John Smith", JohnBorn, "Brr Tsk", std::nullopt);
    const auto meaning = [](Relation relation) {
        const RelationField& field = RelationFieldOf(relation);
        return "  " + std::string(field.title) + ". " + std::string(field.text) + "\n";
    };
    // John 8, 8, 9 against Brr Tsk 6, 0, 6.
    EXPECT_EQ(ComparisonText(pair),
              "John Smith and Brr Tsk side by side:\n"
              "\n"
              "Expression: 8 and 6, neutral\n" +
                  meaning(Neutral) +
                  "\n"
                  "Soul urge: no pair. Brr Tsk: The name has no vowels.\n"
                  "\n"
                  "Personality: 9 and 6, natural\n" +
                  meaning(Natural) +
                  "\n"
                  "Life path: no pair. Brr Tsk: Needs the birth date.\n"
                  "\n"
                  "Birthday: no pair. Brr Tsk: Needs the birth date.\n"
                  "\n"
                  "Maturity: no pair. Brr Tsk: Needs the birth date.\n"
                  "\n"
                  "In all: Natural 1, neutral 1, challenging 0\n");
    EXPECT_EQ(PairText(pair), ReadingText(pair.people[0]) + "\n" + ReadingText(pair.people[1]) +
                                  "\n" + ComparisonText(pair));

    // Without a second name there is nothing to compare: Copy gives the one reading.
    PairReading alone = ReadPair("John Smith", JohnBorn, "  ", std::nullopt);
    EXPECT_EQ(ComparisonText(alone), "");
    EXPECT_EQ(PairText(alone), ReadingText(alone.people[0]));
}

TEST(ComparisonText, TheHeadingNamesBothAndRootsShowWhereTheyAreNotTheValues) {
    const PairReading pair = ReadPair("John Smith", JohnBorn, "Ann Lee", AnnBorn);
    EXPECT_EQ(PairNames(pair), "John Smith and Ann Lee");
    EXPECT_EQ(PairHeading(pair), "John Smith and Ann Lee side by side");
    // Ann's soul urge 11 and John's maturity 11; the rest are single digits.
    const std::array<std::string_view, 6> roots{"", "roots 8 and 2", "", "", "", "roots 2 and 1"};
    for (std::size_t i = 0; i < roots.size(); ++i) {
        EXPECT_EQ(RootsText(pair.comparison.numbers[i]), roots[i]) << i;
    }
    // Without Ann's date John's maturity 11 has nothing to meet: no roots either.
    const PairReading undated = ReadPair("John Smith", JohnBorn, "Ann Lee", std::nullopt);
    EXPECT_EQ(RootsText(undated.comparison.numbers[5]), "");
}

TEST(ComparisonText, RootsShownWhereAValueIsAMasterNumber) {
    const PairReading pair = ReadPair("John Smith", JohnBorn, "Ann Lee", AnnBorn);
    const std::string text = ComparisonText(pair);
    EXPECT_NE(text.find("Soul urge: 8 and 11 (roots 8 and 2), natural\n"), std::string::npos);
    EXPECT_NE(text.find("Maturity: 11 and 1 (roots 2 and 1), challenging\n"), std::string::npos);
}

}  // namespace
}  // namespace orvane
