// The compare command in-process: its JSON and human forms, each value worked out by hand from
// the letter values (Chaldean A1 B2 E5 H5 I1 J1 L3 M4 N5 O7 R2 S3 T4 K2 Y1; Pythagorean where a
// case says so) and the families 1 5 7, 2 4 8 and 3 6 9 written out again here: two roots of one
// family are natural, one of 1 5 7 and one of 2 4 8 challenging, any other two neutral. Lines
// that cannot be read, names of a million letters, and the people written as profile writes them.
#include "compare.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "json_reference.h"
#include "orvane/compatibility.h"
#include "orvane/meanings.h"
#include "profile.h"

namespace orvane::cli {
namespace {

using testing::CommandRun;
using testing::IcuWithoutData;

using testing::RunCompare;
using testing::RunProfile;

CompareOptions Options(bool json) {
    CompareOptions options;
    options.json = json;
    return options;
}

using reference::Lines;

// John Smith (1984-12-14): expression JOHN 18 + SMITH 17 = 35 -> 8, soul urge O7 I1 = 8,
// personality 27 -> 9; life path 12 -> 3, 14 -> 5, 1984 -> 22, 30 -> 3; birthday 14 -> 5;
// maturity 8 + 3 = 11. Ann Lee (2000-01-01): A1 N5 N5 L3 E5 E5 = 24 -> 6; vowels A E E = 11,
// a master; consonants N N L = 13 -> 4; life path 1 + 1 + (2000 -> 2) = 4; birthday 1; maturity
// 6 + 4 = 10 -> 1. The roots: 8 and 6 neutral, 8 and 11 -> 2 natural, 9 and 4 neutral, 3 and 4
// neutral, 5 and 1 natural, 11 -> 2 and 1 challenging.
const std::string JohnAndAnn = "John Smith\t1984-12-14\tAnn Lee\t2000-01-01\n";

TEST(Compare, JsonIsBothPeopleThenThePairsAndTheCounts) {
    const CommandRun run = RunCompare(JohnAndAnn, Options(true));
    EXPECT_EQ(run.status, ExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        R"({"people":[{"name":"John Smith","letters":"JOHN SMITH","ignored":"",)"
        R"("system":"chaldean","expression":{"value":8,"chain":[35,8]},)"
        R"("soulUrge":{"value":8,"chain":[8]},"personality":{"value":9,"chain":[27,9]},)"
        R"("lifePath":{"value":3,"chain":[30,3],)"
        R"("parts":{"month":[12,3],"day":[14,5],"year":[1984,22]}},)"
        R"("birthday":{"value":5,"chain":[14,5]},"maturity":{"value":11,"chain":[11]},)"
        R"("karmicDebt":[{"number":"birthday","value":14}]},)"
        R"({"name":"Ann Lee","letters":"ANN LEE","ignored":"","system":"chaldean",)"
        R"("expression":{"value":6,"chain":[24,6]},"soulUrge":{"value":11,"chain":[11]},)"
        R"("personality":{"value":4,"chain":[13,4]},)"
        R"("lifePath":{"value":4,"chain":[4],"parts":{"month":[1],"day":[1],"year":[2000,2]}},)"
        R"("birthday":{"value":1,"chain":[1]},"maturity":{"value":1,"chain":[10,1]},)"
        R"("karmicDebt":[{"number":"personality","value":13}]}],)"
        R"("pairs":[{"number":"expression","values":[8,6],"roots":[8,6],"relation":"neutral"},)"
        R"({"number":"soulUrge","values":[8,11],"roots":[8,2],"relation":"natural"},)"
        R"({"number":"personality","values":[9,4],"roots":[9,4],"relation":"neutral"},)"
        R"({"number":"lifePath","values":[3,4],"roots":[3,4],"relation":"neutral"},)"
        R"({"number":"birthday","values":[5,1],"roots":[5,1],"relation":"natural"},)"
        R"({"number":"maturity","values":[11,1],"roots":[2,1],"relation":"challenging"}],)"
        R"("natural":2,"neutral":3,"challenging":1})"
        "\n");
}

// Only the numbers both have make pairs, each read by the options given to both.
TEST(Compare, PairsByTheRulesAndTheOptions) {
    const auto options = [](std::size_t system, YRule y, bool keepMasters) {
        CompareOptions o = Options(true);
        o.rules.system = system;
        o.rules.y = y;
        o.rules.keepMasters = keepMasters;
        return o;
    };
    const CompareOptions chaldean = options(0, YRule::Auto, true);
    const struct {
        const char* label;
        std::string line;
        CompareOptions options;
        const char* pairs;  // the "pairs" member and the counts
    } cases[] = {
        {"one letter each: 1 and 2 are challenging; A has no consonant, B no vowel", "A\tB\n",
         chaldean,
         R"([{"number":"expression","values":[1,2],"roots":[1,2],"relation":"challenging"}],)"
         R"("natural":0,"neutral":0,"challenging":1)"},
        {"a date on one side only: the name numbers alone", "John Smith\t1984-12-14\tAnn Lee\t\n",
         chaldean,
         R"([{"number":"expression","values":[8,6],"roots":[8,6],"relation":"neutral"},)"
         R"({"number":"soulUrge","values":[8,11],"roots":[8,2],"relation":"natural"},)"
         R"({"number":"personality","values":[9,4],"roots":[9,4],"relation":"neutral"}],)"
         R"("natural":1,"neutral":2,"challenging":0)"},
        // BRR TSK: B2 R2 R2 T4 S3 K2 = 15 -> 6, all consonants; 6 and 6 natural, 6 and 4 neutral.
        {"a name without vowels: no soul urge pair", "Brr Tsk\tAnn Lee\n", chaldean,
         R"([{"number":"expression","values":[6,6],"roots":[6,6],"relation":"natural"},)"
         R"({"number":"personality","values":[6,4],"roots":[6,4],"relation":"neutral"}],)"
         R"("natural":1,"neutral":1,"challenging":0)"},
        // JOHN J1 O6 H8 N5 = 20, SMITH S1 M4 I9 T2 H8 = 24: 44 -> 8; vowels O6 I9 = 15 -> 6;
        // consonants 29 -> 11. ANN LEE A1 N5 N5 L3 E5 E5 = 24 -> 6; vowels 11; consonants 13 -> 4.
        {"Pythagorean for both", "John Smith\tAnn Lee\n", options(1, YRule::Auto, true),
         R"([{"number":"expression","values":[8,6],"roots":[8,6],"relation":"neutral"},)"
         R"({"number":"soulUrge","values":[6,11],"roots":[6,2],"relation":"neutral"},)"
         R"({"number":"personality","values":[11,4],"roots":[2,4],"relation":"natural"}],)"
         R"("natural":1,"neutral":2,"challenging":0)"},
        // John's maturity 11 -> 2 and Ann's soul urge 11 -> 2: the values are their roots.
        {"masters reduced", JohnAndAnn, options(0, YRule::Auto, false),
         R"([{"number":"expression","values":[8,6],"roots":[8,6],"relation":"neutral"},)"
         R"({"number":"soulUrge","values":[8,2],"roots":[8,2],"relation":"natural"},)"
         R"({"number":"personality","values":[9,4],"roots":[9,4],"relation":"neutral"},)"
         R"({"number":"lifePath","values":[3,4],"roots":[3,4],"relation":"neutral"},)"
         R"({"number":"birthday","values":[5,1],"roots":[5,1],"relation":"natural"},)"
         R"({"number":"maturity","values":[2,1],"roots":[2,1],"relation":"challenging"}],)"
         R"("natural":2,"neutral":3,"challenging":1)"},
        // LYNN L3 Y1 N5 N5 = 14 -> 5. Its Y a vowel: vowels 1, consonants 13 -> 4; against ANN
        // (11, vowels 1, consonants 10 -> 1): 5 and 2 challenging, 1 and 1 natural, 4 and 1
        // challenging. Its Y a consonant: no vowels, consonants 14 -> 5, and 5 and 1 natural.
        {"Y by its neighbours", "Lynn\tAnn\n", chaldean,
         R"([{"number":"expression","values":[5,11],"roots":[5,2],"relation":"challenging"},)"
         R"({"number":"soulUrge","values":[1,1],"roots":[1,1],"relation":"natural"},)"
         R"({"number":"personality","values":[4,1],"roots":[4,1],"relation":"challenging"}],)"
         R"("natural":1,"neutral":0,"challenging":2)"},
        {"Y a consonant", "Lynn\tAnn\n", options(0, YRule::Consonant, true),
         R"([{"number":"expression","values":[5,11],"roots":[5,2],"relation":"challenging"},)"
         R"({"number":"personality","values":[5,1],"roots":[5,1],"relation":"natural"}],)"
         R"("natural":1,"neutral":0,"challenging":1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CommandRun run = RunCompare(c.line, c.options);
        EXPECT_EQ(run.status, ExitOk);
        const std::size_t pairs = run.out.find(R"(],"pairs":)");
        ASSERT_NE(pairs, std::string::npos) << run.out;
        EXPECT_EQ(run.out.substr(pairs + 10), std::string(c.pairs) + "}\n");
    }
}

// The two people of a pair are the two lines profile --json writes of them, byte for byte,
// whatever the options.
TEST(Compare, PeopleAreWrittenAsProfileWritesThem) {
    const std::string first = "Zo\u00eb Dvo\u0159\u00e1k\t2000-07-07", second = "O'Neil-Smith\t";
    for (const int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        CompareOptions compare = Options(true);
        compare.meanings = variant == 1;
        compare.rules.reduceWords = variant == 2;
        compare.rules.system = variant == 2 ? 1 : 0;
        compare.rules.keepMasters = variant != 2;
        compare.born[1] = Date{1989, 9, 29};  // the second person's, as its date is empty
        const ProfileOptions profile = ProfileOptionsFrom(compare);

        const CommandRun pair = RunCompare(first + '\t' + second + '\n', compare);
        const std::vector<std::string> people =
            Lines(RunProfile(first + "\nO'Neil-Smith\t1989-09-29\n", profile).out);
        ASSERT_EQ(people.size(), 2u);
        EXPECT_EQ(pair.out.substr(0, pair.out.find(R"(],"pairs":)")),
                  R"({"people":[)" + people[0] + ',' + people[1]);
    }
}

TEST(Compare, JsonMeaningsFollowEachPair) {
    CompareOptions options = Options(true);
    options.meanings = true;
    const auto json = nlohmann::ordered_json::parse(RunCompare("Brr Tsk\tAnn Lee\n", options).out);
    // One literal, so that a change to the table is seen and meant.
    EXPECT_EQ(json["pairs"][0],
              nlohmann::ordered_json::parse(
                  R"({"number":"expression","values":[6,6],"roots":[6,6],"relation":"natural",)"
                  R"("meaning":{"title":"Easy understanding","text":"The two numbers belong to )"
                  R"(one family and keep the same rhythm. Each grasps the other's way without )"
                  R"(long explanations; the care is that ease never turns into taking each other )"
                  R"(for granted."}})"));
    const RelationField& neutral = RelationFieldOf(Relation::Neutral);
    EXPECT_EQ(json["pairs"][1]["meaning"]["title"], neutral.title);
    EXPECT_EQ(json["pairs"][1]["meaning"]["text"], neutral.text);
    EXPECT_EQ(json["people"][1]["expression"]["meaning"]["title"], ValueMeaning(6)->title);
}

TEST(Compare, HumanFormIsBothProfilesThenALineANumber) {
    EXPECT_EQ(RunCompare(JohnAndAnn, Options(false)).out,
              "Name        John Smith\n"
              "Letters     JOHN SMITH\n"
              "Expression  8   35 \u2192 8\n"
              "Soul urge   8   8\n"
              "Personality 9   27 \u2192 9\n"
              "Life path   3   12 \u2192 3, 14 \u2192 5, 1984 \u2192 22; 3 + 5 + 22 = 30 \u2192 3\n"
              "Birthday    5   14 \u2192 5 (karmic debt 14)\n"
              "Maturity    11  8 + 3 = 11 (master)\n"
              "\n"
              "Name        Ann Lee\n"
              "Letters     ANN LEE\n"
              "Expression  6   24 \u2192 6\n"
              "Soul urge   11  11 (master)\n"
              "Personality 4   13 \u2192 4 (karmic debt 13)\n"
              "Life path   4   1, 1, 2000 \u2192 2; 1 + 1 + 2 = 4\n"
              "Birthday    1   1\n"
              "Maturity    1   6 + 4 = 10 \u2192 1\n"
              "\n"
              "Compared    John Smith and Ann Lee\n"
              "Expression  8   6   neutral\n"
              "Soul urge   8   11  natural (roots 8 and 2)\n"
              "Personality 9   4   neutral\n"
              "Life path   3   4   neutral\n"
              "Birthday    5   1   natural\n"
              "Maturity    11  1   challenging (roots 2 and 1)\n"
              "In all      Natural 2, neutral 3, challenging 1\n");
}

TEST(Compare, HumanFormSaysWhyANumberHasNoPairAndGivesTheMeanings) {
    // Brr Tsk has no vowels and no date; Ann Lee's date comes from the options.
    CompareOptions options = Options(false);
    options.meanings = true;
    options.born[1] = Date{2000, 1, 1};
    const std::string out = RunCompare("Brr Tsk\tAnn Lee\n", options).out;
    const auto meaning = [](Relation relation) {
        const RelationField& field = RelationFieldOf(relation);
        return "                    " + std::string(field.title) + ": " + std::string(field.text) +
               "\n";
    };
    const std::size_t compared = out.find("Compared");
    ASSERT_NE(compared, std::string::npos) << out;
    EXPECT_EQ(out.substr(compared),
              "Compared    Brr Tsk and Ann Lee\n"
              "Expression  6   6   natural\n" +
                  meaning(Relation::Natural) +
                  "Soul urge   0   11  no pair. Brr Tsk: The name has no vowels.\n"
                  "Personality 6   4   neutral\n" +
                  meaning(Relation::Neutral) +
                  "Life path   -   4   no pair. Brr Tsk: Needs the birth date.\n"
                  "Birthday    -   1   no pair. Brr Tsk: Needs the birth date.\n"
                  "Maturity    -   1   no pair. Brr Tsk: Needs the birth date.\n"
                  "In all      Natural 1, neutral 1, challenging 0\n");
    // Each profile with its meanings, as profile --meanings writes them.
    EXPECT_NE(out.find("Expression  6   24 \u2192 6\n                " +
                       std::string(ValueMeaning(6)->title)),
              std::string::npos);
}

TEST(Compare, DatesOfTheOptionsServeThePeopleWithoutTheirOwn) {
    CompareOptions options = Options(true);
    options.born = {Date{1984, 12, 14}, Date{2000, 1, 1}};
    // Two names; empty dates; a date of its own on each side (2000-01-01 for John, whose life
    // path becomes 4 and birthday 1, as Ann's: 4 and 4 natural, 1 and 1 natural; maturity 8 + 4
    // = 12 -> 3 and 1 neutral).
    const CommandRun run = RunCompare(
        "John Smith\tAnn Lee\nJohn Smith\t\tAnn Lee\t\nJohn Smith\t2000-01-01\tAnn Lee\t\n",
        options);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(lines[0].find(R"("natural":2,"neutral":3,"challenging":1})"), std::string::npos);
    const auto own = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(own["pairs"][3], nlohmann::json::parse(R"({"number":"lifePath","values":[4,4],)"
                                                     R"("roots":[4,4],"relation":"natural"})"));
    EXPECT_EQ(own["pairs"][5]["values"], nlohmann::json({3, 1}));
    EXPECT_EQ(own["natural"], 3);
}

// Every line that cannot be read gets one JSON line, its message in the one form, and nothing in
// the human form; the lines around it are answered and the run fails at the end.
TEST(Compare, LinesThatCannotBeReadAreAnsweredWithTheirError) {
    const std::string fields =
        "Expected 2 fields between tabs (NAME, NAME) or 4 (NAME, DATE, NAME, DATE), found ";
    const std::string icu = "ICU cannot make the transliterator to ASCII: U_MISSING_RESOURCE_ERROR";
    const struct {
        const char* label;
        std::string line, error;
    } cases[] = {
        {"one field", "John Smith", fields + "1."},
        {"an empty line", "", fields + "1."},
        {"three fields", "John\t1984-12-14\tAnn", fields + "3."},
        {"five fields", "John\t1984-12-14\tAnn\t2000-01-01\t", fields + "5."},
        {"two tabs in a row between two names", "John\t\tAnn", fields + "3."},
        {"two tabs in a row where the second name goes", "John\t1984-12-14\t\tAnn",
         "Second person: The name is empty."},
        {"an empty first name", "\tAnn", "First person: The name is empty."},
        {"an empty second name", "John\t", "Second person: The name is empty."},
        {"a name of spaces", " \t\t Ann\t", "First person: The name is empty."},
        {"no such first date", "John\t1984-02-30\tAnn\t",
         "First person: '1984-02-30' is not a date of the form YYYY-MM-DD."},
        {"no such second date", "John\t\tAnn\t2000-13-01",
         "Second person: '2000-13-01' is not a date of the form YYYY-MM-DD."},
        {"a date in another form", "John\t14/12/1984\tAnn\t2000-1-1",
         "First person: '14/12/1984' is not a date of the form YYYY-MM-DD."},
        {"a name the transliteration fails on", "John\tZo\u00eb", "Second person: " + icu},
    };
    std::string input = JohnAndAnn;
    std::string expectedJson, expectedErr;
    for (const auto& c : cases) {
        input += c.line + "\n" + JohnAndAnn;
        expectedJson +=
            nlohmann::ordered_json({{"line", c.line}, {"error", c.error}}).dump() + "\n";
        expectedErr += "orvane-cli: " + c.line + ": " + c.error + "\n";
    }
    for (const bool json : {true, false}) {
        SCOPED_TRACE(json ? "json" : "human");
        const CommandRun run = RunCompare(input, Options(json), LatinSpelling(&IcuWithoutData));
        EXPECT_EQ(run.status, ExitFailed);
        EXPECT_EQ(run.err, expectedErr);
        const CommandRun good = RunCompare(JohnAndAnn, Options(json));
        if (json) {
            const std::vector<std::string> lines = Lines(run.out);
            ASSERT_EQ(lines.size(), 2 * std::size(cases) + 1);
            std::string errors;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i % 2 == 0) {
                    EXPECT_EQ(lines[i] + "\n", good.out) << i;
                } else {
                    errors += lines[i] + "\n";
                }
            }
            EXPECT_EQ(errors, expectedJson);
        } else {
            // Only the good pairs, a blank line between them.
            std::string pairs = good.out;
            for (std::size_t i = 0; i < std::size(cases); ++i) {
                pairs += "\n" + good.out;
            }
            EXPECT_EQ(run.out, pairs);
        }
    }
}

TEST(Compare, ANameOfAMillionLettersOnEitherSide) {
    // A million A's: expression and soul urge 1,000,000 -> 1, no consonants. ANN: 11, soul urge
    // 1, personality 10 -> 1. 1 and 11 -> 2 challenging, 1 and 1 natural.
    const std::string long_(1'000'000, 'A');
    for (const bool longFirst : {true, false}) {
        SCOPED_TRACE(longFirst ? "first" : "second");
        const std::string line = longFirst ? long_ + "\tAnn\n" : "Ann\t" + long_ + "\n";
        const CommandRun run = RunCompare(line, Options(true));
        EXPECT_EQ(run.status, ExitOk);
        const auto json = nlohmann::json::parse(run.out);
        const std::size_t side = longFirst ? 0 : 1;
        EXPECT_EQ(json["people"][side]["name"], long_);
        EXPECT_EQ(json["people"][side]["expression"]["chain"], nlohmann::json({1'000'000, 1}));
        const nlohmann::json values = longFirst ? nlohmann::json({1, 11}) : nlohmann::json({11, 1});
        EXPECT_EQ(json["pairs"][0]["values"], values);
        EXPECT_EQ(json["pairs"][0]["relation"], "challenging");
        EXPECT_EQ(json["pairs"][1]["relation"], "natural");
        EXPECT_EQ(json["pairs"].size(), 2u);

        // And as an error: a million letters beside a bad date, named whole.
        const std::string bad =
            longFirst ? long_ + "\t1984-02-30\tAnn\t" : "Ann\t\t" + long_ + "\tx";
        const CommandRun failed = RunCompare(bad + "\n", Options(true));
        EXPECT_EQ(failed.status, ExitFailed);
        EXPECT_EQ(nlohmann::json::parse(failed.out)["line"], bad);
    }
}

TEST(Compare, OneFromArgumentsIsNamedByItsTwoNames) {
    TextInput in("");
    TextOutput out;
    std::ostringstream err;
    CompareOptions options = Options(true);
    options.born = {Date{1984, 12, 14}, Date{2000, 1, 1}};
    EXPECT_EQ(CompareOne("John Smith", "Ann Lee", options, {in, out, err}), ExitOk);
    EXPECT_EQ(out.text, RunCompare(JohnAndAnn, Options(true)).out);

    TextOutput failed;
    EXPECT_EQ(CompareOne("John Smith", "", options, {in, failed, err}), ExitFailed);
    EXPECT_EQ(failed.text, R"({"line":"John Smith\t","error":"Second person: The name is empty."})"
                           "\n");
    EXPECT_EQ(err.str(), "orvane-cli: John Smith\t: Second person: The name is empty.\n");
}

// The rule in compare's help is written from the table, so that another school's rule is that
// table changed and the help follows.
TEST(Compare, HelpWritesThePairingRuleFromItsTable) {
    constexpr Relation N = Relation::Natural, U = Relation::Neutral, C = Relation::Challenging;
    const struct {
        const char* label;
        PairingRule rule;
        std::string text;
    } cases[] = {
        {"the rule the program reads by", PairRule,
         "The roots make three families, 1 5 7, 2 4 8 and 3 6 9: two roots of one family are "
         "natural, one of 1 5 7 and one of 2 4 8 challenging, any other two neutral"},
        {"a school with no challenging pairs",
         {{{{1, 5, 7}, {2, 4, 8}, {3, 6, 9}}}, {{{N, U, U}, {U, N, U}, {U, U, N}}}},
         "The roots make three families, 1 5 7, 2 4 8 and 3 6 9: two roots of one family are "
         "natural, any other two neutral"},
        {"families that differ among themselves, in another order",
         {{{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}}, {{{N, C, U}, {C, N, U}, {U, U, C}}}},
         "The roots make three families, 1 4 7, 2 5 8 and 3 6 9: two roots of 1 4 7 or two "
         "roots of 2 5 8 are natural, two roots of 3 6 9 or one of 1 4 7 and one of 2 5 8 "
         "challenging, any other two neutral"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PairRuleText(c.rule), c.text);
    }
}

}  // namespace
}  // namespace orvane::cli
