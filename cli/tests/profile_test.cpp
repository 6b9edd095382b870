// The profile command in-process: its JSON and human forms, worked out by hand from the letter
// values (Chaldean A1 B2 C3 D4 E5 F8 G3 H5 I1 J1 K2 L3 M4 N5 O7 P8 Q1 R2 S3 T4 U6 V6 W6 X5 Y1
// Z7), dates given and wrong, names outside ASCII, the letter-by-letter table and the meanings.
#include "profile.h"

#include <gtest/gtest.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "command_run.h"
#include "commands.h"
#include "orvane/meanings.h"

namespace orvane::cli {
namespace {

using testing::CommandRun;
using testing::IcuWithoutData;
using testing::RunProfile;

ProfileOptions Options(bool json) {
    ProfileOptions options;
    options.json = json;
    return options;
}

TEST(Profile, JsonHasEveryNumberWithItsChainAndTheKarmicDebts) {
    // JOHN 1+7+5+5 = 18, SMITH 3+4+1+4+5 = 17: expression 35 -> 8, soul urge O7 I1 = 8,
    // personality 27 -> 9. 1984-12-14: 12 -> 3, 14 -> 5, 1984 -> 22, 30 -> 3; birthday 14 -> 5
    // (karmic debt); maturity 8 + 3 = 11, a master number.
    const CommandRun run = RunProfile("John Smith\t1984-12-14\n", Options(true));
    EXPECT_EQ(run.status, ExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              R"({"name":"John Smith","letters":"JOHN SMITH","ignored":"","system":"chaldean",)"
              R"("expression":{"value":8,"chain":[35,8]},"soulUrge":{"value":8,"chain":[8]},)"
              R"("personality":{"value":9,"chain":[27,9]},)"
              R"("lifePath":{"value":3,"chain":[30,3],)"
              R"("parts":{"month":[12,3],"day":[14,5],"year":[1984,22]}},)"
              R"("birthday":{"value":5,"chain":[14,5]},"maturity":{"value":11,"chain":[11]},)"
              R"("karmicDebt":[{"number":"birthday","value":14}]})"
              "\n");
}

TEST(Profile, BatchLinesTakeTheirOwnDateTheDefaultOrNoneAndReportBadDates) {
    ProfileOptions options = Options(true);
    options.born = Date{2000, 7, 7};  // 7, 7, 2000 -> 2: life path 16 -> 7, karmic debt
    const CommandRun run = RunProfile(
        "Zo\u00eb Dvo\u0159\u00e1k\n"  // the default date; transliterated: ZOE DVORAK
        "O'Neil-Smith\t1984-02-30\n"   // no such date
        "Ann\t\n"                      // a tab and no date
        "Lynn\t1989-09-29\r\n",        // its own date
        options);
    EXPECT_EQ(run.status, ExitFailed);  // the other lines are still answered
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> json;
    for (std::string line; std::getline(lines, line);) {
        json.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(json.size(), 4u);

    // ZOE 7+7+5 = 19, DVORAK 4+6+7+2+1+2 = 22: 41 -> 5; vowels O7 E5 O7 A1 = 20 -> 2.
    EXPECT_EQ(json[0]["name"], "Zo\u00eb Dvo\u0159\u00e1k");
    EXPECT_EQ(json[0]["letters"], "ZOE DVORAK");
    EXPECT_EQ(json[0]["expression"]["chain"], nlohmann::json({41, 5}));
    EXPECT_EQ(json[0]["soulUrge"]["chain"], nlohmann::json({20, 2}));
    EXPECT_EQ(json[0]["personality"]["chain"], nlohmann::json({21, 3}));
    EXPECT_EQ(json[0]["lifePath"]["chain"], nlohmann::json({16, 7}));
    EXPECT_EQ(json[0]["maturity"]["chain"], nlohmann::json({12, 3}));  // 5 + 7
    EXPECT_EQ(json[0]["karmicDebt"],
              nlohmann::json::parse(R"([{"number":"lifePath","value":16}])"));

    EXPECT_EQ(json[1], nlohmann::json::parse(
                           R"({"name":"O'Neil-Smith",)"
                           R"("error":"'1984-02-30' is not a date of the form YYYY-MM-DD."})"));
    EXPECT_EQ(json[2]["error"], "'' is not a date of the form YYYY-MM-DD.");
    // LYNN: L3 Y1 N5 N5 = 14, the Y a vowel; 9, 29 -> 11, 1989 -> 27 -> 9: 29 -> 11; maturity
    // 5 + 11 = 16: three karmic debts, in the order of the numbers.
    EXPECT_EQ(json[3]["expression"]["chain"], nlohmann::json({14, 5}));
    EXPECT_EQ(json[3]["soulUrge"]["chain"], nlohmann::json({1}));
    EXPECT_EQ(json[3]["personality"]["chain"], nlohmann::json({13, 4}));
    EXPECT_EQ(json[3]["lifePath"]["chain"], nlohmann::json({29, 11}));
    EXPECT_EQ(json[3]["maturity"]["chain"], nlohmann::json({16, 7}));
    EXPECT_EQ(json[3]["karmicDebt"], nlohmann::json::parse(R"([{"number":"expression","value":14},)"
                                                           R"({"number":"personality","value":13},)"
                                                           R"({"number":"maturity","value":16}])"));

    EXPECT_EQ(run.err,
              "orvane-cli: O'Neil-Smith: '1984-02-30' is not a date of the form YYYY-MM-DD.\n"
              "orvane-cli: Ann: '' is not a date of the form YYYY-MM-DD.\n");
}

TEST(Profile, WithoutADateTheDateNumbersAreAbsent) {
    const CommandRun run = RunProfile("\xff Ann \n", Options(true));
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_FALSE(json.contains("lifePath"));
    EXPECT_FALSE(json.contains("birthday"));
    EXPECT_FALSE(json.contains("maturity"));
    EXPECT_EQ(json["karmicDebt"], nlohmann::json::array());
    EXPECT_EQ(json["letters"], "ANN");
}

TEST(Profile, HumanFormShowsEachNumberWithItsWorking) {
    ProfileOptions options = Options(false);
    options.born = Date{1984, 12, 14};
    EXPECT_EQ(RunProfile("John Smith\n", options).out,
              "Name        John Smith\n"
              "Letters     JOHN SMITH\n"
              "Expression  8   35 \u2192 8\n"
              "Soul urge   8   8\n"
              "Personality 9   27 \u2192 9\n"
              "Life path   3   12 \u2192 3, 14 \u2192 5, 1984 \u2192 22; 3 + 5 + 22 = 30 \u2192 3\n"
              "Birthday    5   14 \u2192 5 (karmic debt 14)\n"
              "Maturity    11  8 + 3 = 11 (master)\n");

    // Each word reduced first. The karmic debts of SMITH's consonants (16) and ONEIL's vowels
    // (13) are the words', not the numbers': a number's chain starts with the sum of its words.
    options.born.reset();
    options.rules.reduceWords = true;
    EXPECT_EQ(RunProfile("John Smith\nO'Neil\n", options).out,
              "Name        John Smith\n"
              "Letters     JOHN SMITH\n"
              "Expression  8   JOHN 18 \u2192 9, SMITH 17 \u2192 8; 9 + 8 = 17 \u2192 8\n"
              "Soul urge   8   JOHN 7, SMITH 1; 7 + 1 = 8\n"
              "Personality 9   JOHN 11, SMITH 16 \u2192 7; 11 + 7 = 18 \u2192 9\n"
              "\n"
              "Name        O'Neil\n"
              "Letters     ONEIL\n"
              "Ignored     '\n"
              "Expression  3   ONEIL 21 \u2192 3\n"
              "Soul urge   4   ONEIL 13 \u2192 4\n"
              "Personality 8   ONEIL 8\n");
}

TEST(Profile, ExplainShowsEachWordSpeltThenEachLetterUnderItsWord) {
    ProfileOptions options = Options(false);
    options.explain = true;
    // Il'ya, zhang san and 42: the apostrophe, the hyphen and the digits count nothing, and ICU's
    // space makes ZHANG and SAN two words of the one typed word. ILYA I1 L3 Y1 A1 (the Y a
    // consonant beside the A), ZHANG Z7 H5 A1 N5 G3, SAN S3 A1 N5: 6 + 21 + 9 = 36; vowels
    // I1 A1, A1, A1 make 4; consonants 4 + 20 + 8 = 32. An ASCII name never reaches ICU: SY S3
    // Y1 (a vowel, with no vowel beside it in its word) and ANN A1 N5 N5 make 15; vowels 2;
    // consonants 13, a karmic debt.
    EXPECT_EQ(RunProfile("\u0418\u043b\u044c\u044f \u5f20\u4e09-42\nSy-Ann\n", options).out,
              "Name        \u0418\u043b\u044c\u044f \u5f20\u4e09-42\n"
              "Letters     ILYA ZHANG SAN\n"
              "Ignored     '-42\n"
              "Expression  9   36 \u2192 9\n"
              "Soul urge   4   4\n"
              "Personality 5   32 \u2192 5\n"
              "\n"
              "\u0418\u043b\u044c\u044f   \u2192 IL'YA\n"
              "\u5f20\u4e09     \u2192 ZHANG SAN\n"
              "42     \u2192 42\n"
              "\n"
              "Typed  Letter  Value  Kind\n"
              "\u0418\u043b\u044c\u044f   I       1      vowel\n"
              "       L       3      consonant\n"
              "       Y       1      consonant\n"
              "       A       1      vowel\n"
              "\u5f20\u4e09     Z       7      consonant\n"
              "       H       5      consonant\n"
              "       A       1      vowel\n"
              "       N       5      consonant\n"
              "       G       3      consonant\n"
              "       S       3      consonant\n"
              "       A       1      vowel\n"
              "       N       5      consonant\n"
              "\n"
              "Name        Sy-Ann\n"
              "Letters     SY ANN\n"
              "Ignored     -\n"
              "Expression  6   15 \u2192 6\n"
              "Soul urge   2   2\n"
              "Personality 4   13 \u2192 4 (karmic debt 13)\n"
              "\n"
              "Sy     \u2192 SY\n"
              "Ann    \u2192 ANN\n"
              "\n"
              "Typed  Letter  Value  Kind\n"
              "Sy     S       3      consonant\n"
              "       Y       1      vowel\n"
              "Ann    A       1      vowel\n"
              "       N       5      consonant\n"
              "       N       5      consonant\n");
}

// LYNN FRY with every Y a consonant: L3 Y1 N5 N5 and F8 R2 Y1 make 25 -> 7, no vowels; born
// 1984-12-14: life path 30 -> 3, birthday 14 -> 5 (karmic debt), maturity 7 + 3 = 10 -> 1.
ProfileOptions LynnFryOptions(bool json) {
    ProfileOptions options = Options(json);
    options.rules.y = YRule::Consonant;
    options.born = Date{1984, 12, 14};
    options.meanings = true;
    return options;
}

TEST(Profile, MeaningsFollowEachNumberInTheWorkingsColumn) {
    // The texts are the table's; which value's text goes where is what is checked here.
    const auto line = [](const NumberMeaning* meaning) {
        return "                " + std::string(meaning->title) + ": " +
               std::string(meaning->text) + "\n";
    };
    EXPECT_EQ(RunProfile("Lynn Fry\n", LynnFryOptions(false)).out,
              "Name        Lynn Fry\n"
              "Letters     LYNN FRY\n"
              "Expression  7   25 \u2192 7\n" +
                  line(ValueMeaning(7)) +
                  "Soul urge   0   0\n"  // 0 has no meaning
                  "Personality 7   25 \u2192 7\n" +
                  line(ValueMeaning(7)) +
                  "Life path   3   12 \u2192 3, 14 \u2192 5, 1984 \u2192 22; 3 + 5 + 22 = 30 "
                  "\u2192 3\n" +
                  line(ValueMeaning(3)) + "Birthday    5   14 \u2192 5 (karmic debt 14)\n" +
                  line(ValueMeaning(5)) + line(KarmicDebtMeaning(14)) +
                  "Maturity    1   7 + 3 = 10 \u2192 1\n" + line(ValueMeaning(1)));
}

TEST(Profile, JsonMeaningsAreMembersAddedAfterTheOthers) {
    const std::string lines = "Lynn Fry\n";
    const auto with = nlohmann::ordered_json::parse(RunProfile(lines, LynnFryOptions(true)).out);
    ProfileOptions options = LynnFryOptions(true);
    options.meanings = false;
    const auto without = nlohmann::ordered_json::parse(RunProfile(lines, options).out);

    // One literal, so that a change to the table is seen and meant.
    EXPECT_EQ(with["birthday"]["meaning"],
              nlohmann::ordered_json::parse(
                  R"({"title":"The traveller","text":"Five seeks change. It stands for freedom, )"
                  R"(curiosity and quick adaptation, and asks that the taste for new things leave )"
                  R"(room for commitments kept."})"));
    EXPECT_EQ(with["karmicDebt"][0]["meaning"]["title"], "Karmic debt 14");
    EXPECT_EQ(with["karmicDebt"][0]["meaning"]["text"], KarmicDebtMeaning(14)->text);
    EXPECT_EQ(with["expression"]["meaning"]["title"], ValueMeaning(7)->title);
    EXPECT_EQ(with["lifePath"]["meaning"]["title"], ValueMeaning(3)->title);
    EXPECT_EQ(with["maturity"]["meaning"]["text"], ValueMeaning(1)->text);
    EXPECT_FALSE(with["soulUrge"].contains("meaning"));  // 0

    // Take the meanings away and what is left is the line without them, in its order.
    auto stripped = with;
    for (auto& [key, member] : stripped.items()) {
        if (member.is_object() && member.contains("meaning")) {
            EXPECT_EQ(std::prev(member.end()).key(), "meaning") << key;
            member.erase("meaning");
        }
    }
    for (auto& debt : stripped["karmicDebt"]) {
        debt.erase("meaning");
    }
    EXPECT_EQ(stripped.dump(), without.dump());
}

TEST(Profile, JsonMeaningsStayWholeAcrossTheOutputBuffersEdge) {
    // About 1.6 kB a line: the buffer of 64 kB fills in the middle of several of them.
    std::string lines;
    for (int i = 0; i < 200; ++i) {
        lines += "Lynn Fry\n";
    }
    const CommandRun run = RunProfile(lines, LynnFryOptions(true));
    EXPECT_EQ(run.status, ExitOk);
    std::istringstream answers(run.out);
    std::string first, answer;
    std::getline(answers, first);
    EXPECT_TRUE(nlohmann::json::parse(first).contains("maturity"));
    int count = 1;
    for (; std::getline(answers, answer); ++count) {
        ASSERT_EQ(answer, first) << "line " << count + 1;
    }
    EXPECT_EQ(count, 200);
}

// SYDNEY S3 Y1 D4 N5 E5 Y1 = 19, CARTER C3 A1 R2 T4 E5 R2 = 17: 36 -> 9. The first Y of
// SYDNEY is a vowel (S and D beside it), the second, after the E, a consonant: vowels Y1 E5 A1
// E5 = 12 -> 3, consonants S3 D4 N5 Y1 C3 R2 T4 R2 = 24 -> 6. Value 1: Y Y A, 2: R R, 3: S C,
// 4: D T, 5: N E E; none carries 6 to 9, and 1 and 5 are carried three times each.
TEST(Profile, ChartShowsTheCountsTheLessonsAndThePassion) {
    ProfileOptions options = Options(false);
    options.chart = true;
    EXPECT_EQ(RunProfile("Sydney Carter\n", options).out,
              "Name        Sydney Carter\n"
              "Letters     SYDNEY CARTER\n"
              "Expression  9   36 \u2192 9\n"
              "Soul urge   3   12 \u2192 3\n"
              "Personality 6   24 \u2192 6\n"
              "Letters by value 1: 3  2: 2  3: 2  4: 2  5: 3  6: 0  7: 0  8: 0  9: 0\n"
              "Karmic lessons   6, 7, 8 and 9\n"
              "Hidden passion   1 and 5\n");
    options.json = true;
    EXPECT_EQ(RunProfile("Sydney Carter\n", options).out,
              R"({"name":"Sydney Carter","letters":"SYDNEY CARTER","ignored":"",)"
              R"("system":"chaldean","expression":{"value":9,"chain":[36,9]},)"
              R"("soulUrge":{"value":3,"chain":[12,3]},"personality":{"value":6,"chain":[24,6]},)"
              R"("karmicDebt":[],)"
              R"("chart":{"counts":[3,2,2,2,3,0,0,0,0],"karmicLessons":[6,7,8,9],)"
              R"("hiddenPassion":[1,5]}})"
              "\n");
}

// John Smith born 1984-12-14, read on 2026-12-17 (the README's rules, each added up by hand):
// m 12 -> 3, d 14 -> 5, y 1984 -> 22 -> 4; the life path 30 -> 3 makes the first stages end at
// 36 - 3 = 33. Personal year 3 + 5 + (2026 -> 10 -> 1) = 9, month 9 + 12 = 21 -> 3, day
// 3 + 17 = 20 -> 2; universal 2026 -> 10 -> 1, 1 + 12 = 13 -> 4, 4 + 17 = 21 -> 3. The 42nd
// birthday was three days before. Pinnacles 3 + 5 = 8, 5 + 4 = 9, 8 + 9 = 17 -> 8, 3 + 4 = 7;
// challenges |3 - 5| = 2, |5 - 4| = 1, |2 - 1| = 1, |3 - 4| = 1; period cycles 12 -> 3,
// 14 -> 5, 1984 -> 22 (a master, kept), the second 27 years long.
ProfileOptions JohnSmithCycles(bool json) {
    ProfileOptions options = Options(json);
    options.born = Date{1984, 12, 14};
    options.cycles = true;
    options.on = Date{2026, 12, 17};
    return options;
}

// --cycles reads the years ahead on --on's day, and without it on the day the command is given.
TEST(Profile, CyclesAreReadOnTheDayGivenOrTheCommandsDay) {
    const struct {
        const char* label;
        bool cycles;
        std::optional<Date> on;
        Date today;
        nlohmann::json day, age;  // null: no years ahead
    } cases[] = {
        {"no day given: the command's", true, std::nullopt, {2026, 12, 17}, "2026-12-17", 42},
        {"the command's day at a year's end", true, std::nullopt, {2026, 12, 31}, "2026-12-31", 42},
        {"the command's day a birthday", true, std::nullopt, {2027, 12, 14}, "2027-12-14", 43},
        {"a day given, not the command's",
         true,
         Date{2000, 1, 1},
         {2026, 12, 17},
         "2000-01-01",
         15},
        {"no years ahead asked", false, std::nullopt, {2026, 12, 17}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProfileOptions options = Options(true);
        options.born = Date{1984, 12, 14};
        options.cycles = c.cycles;
        options.on = c.on;
        const CommandRun run = RunProfile("John Smith\n", options, LatinSpelling(), c.today);
        EXPECT_EQ(run.status, ExitOk);
        const auto json = nlohmann::json::parse(run.out);
        ASSERT_EQ(json.contains("cycles"), !c.day.is_null());
        if (json.contains("cycles")) {
            EXPECT_EQ(json["cycles"]["on"], c.day);
            EXPECT_EQ(json["cycles"]["age"], c.age);
        }
    }
}

// Both forms show every line of the table with the chart and the years ahead: the human form
// each by its caption at the start of a line, the JSON each by its key. A row added to the
// table that either form forgot fails here.
TEST(Profile, BothFormsShowEveryLine) {
    const auto options = [](bool json) {
        ProfileOptions withAll = JohnSmithCycles(json);
        withAll.chart = true;
        withAll.grid = true;
        return withAll;
    };
    std::string human = "\n";
    human += RunProfile("John Smith\n", options(false)).out;
    const std::string json = RunProfile("John Smith\n", options(true)).out;
    for (const ReadingLineField& field : ReadingLines) {
        SCOPED_TRACE(field.caption);
        std::string caption = "\n";
        caption += field.caption;
        caption += ' ';
        std::string key = "\"";
        key += field.key;
        key += "\":";
        EXPECT_NE(human.find(caption), std::string::npos);
        EXPECT_NE(json.find(key), std::string::npos);
    }
}

// The grid's member, worked out by hand from each date's digits, zeros left out, on the square
// 4 9 2 / 3 5 7 / 8 1 6: the last member, as the table has it before the years ahead.
TEST(Profile, GridJsonHasTheDigitsCountedAndTheLinesByKey) {
    const struct {
        const char* label;
        std::string input, grid;
    } cases[] = {
        // 1, 4, 1, 2, 1, 9, 8, 4.
        {"1984-12-14", "John Smith\t1984-12-14\n",
         R"("grid":{"counts":[3,1,0,2,0,0,0,1,1],"missing":[3,5,6,7],"complete":["4-9-2"],)"
         R"("empty":["3-5-7"]}})"},
        // Three ones, on the lines 8-1-6 and 9-5-1 alone.
        {"the calendar's first day", "Ann\t0001-01-01\n",
         R"("grid":{"counts":[3,0,0,0,0,0,0,0,0],"missing":[2,3,4,5,6,7,8,9],"complete":[],)"
         R"("empty":["4-9-2","3-5-7","4-3-8","2-7-6","4-5-6","2-5-8"]}})"},
        // 3, 1, 1, 2, 9, 9, 9, 9.
        {"the calendar's last day", "Ann\t9999-12-31\n",
         R"("grid":{"counts":[2,1,1,0,0,0,0,0,4],"missing":[4,5,6,7,8],"complete":[],)"
         R"("empty":["4-5-6"]}})"},
        // 2, 9, 2, 2, 2, 4.
        {"a leap day", "Ann\t2024-02-29\n",
         R"("grid":{"counts":[0,4,0,1,0,0,0,0,1],"missing":[1,3,5,6,7,8],"complete":["4-9-2"],)"
         R"("empty":["3-5-7","8-1-6"]}})"},
    };
    ProfileOptions options = Options(true);
    options.grid = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CommandRun run = RunProfile(c.input, options);
        EXPECT_EQ(run.status, ExitOk);
        const std::size_t grid = run.out.find(R"(,"grid":)");
        ASSERT_NE(grid, std::string::npos) << run.out;
        EXPECT_EQ(run.out.substr(grid + 1), c.grid + "\n");
    }
}

TEST(Profile, GridNeedsABirthDateAndComesBeforeTheYearsAhead) {
    ProfileOptions options = JohnSmithCycles(true);
    options.grid = true;
    const std::string withDate = RunProfile("John Smith\n", options).out;
    EXPECT_LT(withDate.find(R"(,"grid":{"counts":[3,1,0,2,0,0,0,1,1],)"),
              withDate.find(R"(,"cycles":)"));
    options.born.reset();
    const CommandRun without = RunProfile("John Smith\n", options);
    EXPECT_EQ(without.status, ExitOk);
    EXPECT_NE(without.out.find(R"("karmicDebt":[])"), std::string::npos) << without.out;
    EXPECT_EQ(without.out.find(R"("grid")"), std::string::npos) << without.out;
}

TEST(Profile, GridWithMeaningsGivesEachMissingDigitAndLineItsMeaning) {
    ProfileOptions options = Options(true);
    options.grid = true;
    options.meanings = true;
    const std::string out = RunProfile("Ann\t2024-02-29\n", options).out;
    const auto json = nlohmann::json::parse(out);
    const auto& grid = json.at("grid");
    ASSERT_EQ(grid.at("missing").size(), 6U);
    EXPECT_EQ(grid["missing"][1]["digit"], 3);
    EXPECT_EQ(grid["missing"][1]["meaning"]["title"], "Memory and imagination");
    EXPECT_EQ(
        grid["complete"],
        nlohmann::json::parse(
            R"([{"line":"4-9-2","meaning":{"title":"The mental plane","text":"The row of )"
            R"(the mind: ideas, memory and the wish to understand. Full, it gives a quick )"
            R"(and retentive intellect; empty, thought follows feeling and experience."}}])"));
    ASSERT_EQ(grid.at("empty").size(), 2U);
    EXPECT_EQ(grid["empty"][1]["line"], "8-1-6");
    EXPECT_EQ(grid["empty"][1]["meaning"]["title"], "The practical plane");
    EXPECT_EQ(grid["counts"], nlohmann::json::parse("[0,4,0,1,0,0,0,0,1]"));
}

TEST(Profile, GridHumanFormIsTheSquareThenTheLines) {
    ProfileOptions options = Options(false);
    options.grid = true;
    const std::string out = RunProfile("John Smith\t1984-12-14\n", options).out;
    const std::string grid =
        "Digits of the birth date 4: 2  9: 1  2: 1\n"
        "                         3: 0  5: 0  7: 0\n"
        "                         8: 1  1: 3  6: 0\n"
        "Missing digits           3, 5, 6 and 7\n"
        "Complete lines           4-9-2 (The mental plane)\n"
        "Empty lines              3-5-7 (The emotional plane)\n";
    ASSERT_GE(out.size(), grid.size());
    EXPECT_EQ(out.substr(out.size() - grid.size()), grid) << out;
    options.meanings = true;
    const std::string meanings = RunProfile("Ann\t0001-01-01\n", options).out;
    EXPECT_NE(meanings.find("Missing digits           2, 3, 4, 5, 6, 7, 8 and 9\n"
                            "                             Feeling for others: Without a two"),
              std::string::npos)
        << meanings;
    EXPECT_NE(meanings.find("\nComplete lines           none\n"
                            "Empty lines              4-9-2 (The mental plane)\n"
                            "                             The row of the mind: "),
              std::string::npos)
        << meanings;
}

TEST(Profile, CyclesJsonFollowsEverythingElse) {
    const CommandRun run = RunProfile("John Smith\n", JohnSmithCycles(true));
    EXPECT_EQ(run.status, ExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        R"({"name":"John Smith","letters":"JOHN SMITH","ignored":"","system":"chaldean",)"
        R"("expression":{"value":8,"chain":[35,8]},"soulUrge":{"value":8,"chain":[8]},)"
        R"("personality":{"value":9,"chain":[27,9]},)"
        R"("lifePath":{"value":3,"chain":[30,3],)"
        R"("parts":{"month":[12,3],"day":[14,5],"year":[1984,22]}},)"
        R"("birthday":{"value":5,"chain":[14,5]},"maturity":{"value":11,"chain":[11]},)"
        R"("karmicDebt":[{"number":"birthday","value":14}],)"
        R"("cycles":{"on":"2026-12-17","age":42,"personalYear":{"value":9,"chain":[9]},)"
        R"("personalMonth":{"value":3,"chain":[21,3]},"personalDay":{"value":2,"chain":[20,2]},)"
        R"("universalYear":{"value":1,"chain":[2026,10,1]},)"
        R"("universalMonth":{"value":4,"chain":[13,4]},"universalDay":{"value":3,"chain":[21,3]},)"
        R"("pinnacles":[{"value":8,"chain":[8],"fromAge":0,"toAge":33,"current":false},)"
        R"({"value":9,"chain":[9],"fromAge":34,"toAge":42,"current":true},)"
        R"({"value":8,"chain":[17,8],"fromAge":43,"toAge":51,"current":false},)"
        R"({"value":7,"chain":[7],"fromAge":52,"toAge":null,"current":false}],)"
        R"("challenges":[{"value":2,"fromAge":0,"toAge":33,"current":false},)"
        R"({"value":1,"fromAge":34,"toAge":42,"current":true},)"
        R"({"value":1,"fromAge":43,"toAge":51,"current":false},)"
        R"({"value":1,"fromAge":52,"toAge":null,"current":false}],)"
        R"("periodCycles":[{"value":3,"chain":[12,3],"fromAge":0,"toAge":33,"current":false},)"
        R"({"value":5,"chain":[14,5],"fromAge":34,"toAge":60,"current":true},)"
        R"({"value":22,"chain":[1984,22],"fromAge":61,"toAge":null,"current":false}]}})"
        "\n");
}

TEST(Profile, CyclesHumanFormFollowsTheNumbersInAColumnOfTheirOwn) {
    // The stages' years are 1984 plus their ages.
    EXPECT_EQ(RunProfile("John Smith\n", JohnSmithCycles(false)).out,
              "Name        John Smith\n"
              "Letters     JOHN SMITH\n"
              "Expression  8   35 \u2192 8\n"
              "Soul urge   8   8\n"
              "Personality 9   27 \u2192 9\n"
              "Life path   3   12 \u2192 3, 14 \u2192 5, 1984 \u2192 22; 3 + 5 + 22 = 30 \u2192 3\n"
              "Birthday    5   14 \u2192 5 (karmic debt 14)\n"
              "Maturity    11  8 + 3 = 11 (master)\n"
              "Years ahead         2026-12-17, age 42\n"
              "Personal year       9   9\n"
              "Personal month      3   21 \u2192 3\n"
              "Personal day        2   20 \u2192 2\n"
              "Universal year      1   2026 \u2192 10 \u2192 1\n"
              "Universal month     4   13 \u2192 4\n"
              "Universal day       3   21 \u2192 3\n"
              "First pinnacle      8   8; ages 0\u201333, 1984\u20132017\n"
              "Second pinnacle     9   9; ages 34\u201342, 2018\u20132026 (now)\n"
              "Third pinnacle      8   17 \u2192 8; ages 43\u201351, 2027\u20132035\n"
              "Fourth pinnacle     7   7; ages 52 on, 2036 on\n"
              "First challenge     2   2; ages 0\u201333, 1984\u20132017\n"
              "Second challenge    1   1; ages 34\u201342, 2018\u20132026 (now)\n"
              "Main challenge      1   1; ages 43\u201351, 2027\u20132035\n"
              "Fourth challenge    1   1; ages 52 on, 2036 on\n"
              "First period cycle  3   12 \u2192 3; ages 0\u201333, 1984\u20132017\n"
              "Second period cycle 5   14 \u2192 5; ages 34\u201360, 2018\u20132044 (now)\n"
              "Third period cycle  22  1984 \u2192 22; ages 61 on, 2045 on\n");
}

// The years ahead need a birth date: a name without one, or with a date that is none, is
// answered as if they had not been asked for.
TEST(Profile, CyclesWithoutABirthDateChangeNothing) {
    const std::string lines = "Ann\nLynn Fry\t1984-02-30\n\xff Zo\u00eb\t\n";
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "human");
        ProfileOptions with = Options(json);
        with.cycles = true;
        with.on = Date{2026, 12, 17};
        const CommandRun withCycles = RunProfile(lines, with);
        const CommandRun without = RunProfile(lines, Options(json));
        EXPECT_EQ(withCycles.out, without.out);
        EXPECT_EQ(withCycles.err, without.err);
        EXPECT_EQ(withCycles.status, without.status);
        EXPECT_NE(without.out, "");
    }
}

TEST(Profile, CyclesBeforeTheBirthDateHaveNoAgeAndNoStageNow) {
    const struct {
        const char* label;
        Date on;
        nlohmann::json age;
        bool firstStagesNow;
        std::string humanHead;
    } cases[] = {
        {"the day before",
         {1984, 12, 13},
         nullptr,
         false,
         "Years ahead         1984-12-13, before the birth date\n"},
        {"the birth date itself",
         {1984, 12, 14},
         0,
         true,
         "Years ahead         1984-12-14, age 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProfileOptions options = JohnSmithCycles(true);
        options.on = c.on;
        const auto json = nlohmann::json::parse(RunProfile("John Smith\n", options).out);
        const nlohmann::json& cycles = json["cycles"];
        EXPECT_EQ(cycles["age"], c.age);
        for (const char* kind : {"pinnacles", "challenges", "periodCycles"}) {
            for (std::size_t i = 0; i < cycles[kind].size(); ++i) {
                EXPECT_EQ(cycles[kind][i]["current"], c.firstStagesNow && i == 0) << kind << i;
            }
        }
        // The ages and the years of the stages are the same on any day.
        EXPECT_EQ(cycles["pinnacles"][1]["fromAge"], 34);
        EXPECT_EQ(cycles["periodCycles"][2]["fromAge"], 61);

        options.json = false;
        const std::string human = RunProfile("John Smith\n", options).out;
        EXPECT_NE(human.find(c.humanHead), std::string::npos) << human;
        const std::size_t now = human.find("(now)");
        EXPECT_EQ(now == std::string::npos, !c.firstStagesNow) << human;
    }
}

TEST(Profile, CyclesMeaningsAreMembersAddedAfterTheOthers) {
    ProfileOptions options = JohnSmithCycles(true);
    const auto without = nlohmann::ordered_json::parse(RunProfile("John Smith\n", options).out);
    options.meanings = true;
    const auto with = nlohmann::ordered_json::parse(RunProfile("John Smith\n", options).out);
    const auto& cycles = with["cycles"];

    // Which table each kind of number reads its meaning from.
    EXPECT_EQ(cycles["personalYear"]["meaning"]["title"], PeriodMeaning(9)->title);
    EXPECT_EQ(cycles["universalMonth"]["meaning"]["text"], PeriodMeaning(4)->text);
    EXPECT_EQ(cycles["pinnacles"][2]["meaning"]["title"], ValueMeaning(8)->title);
    EXPECT_EQ(cycles["challenges"][0]["meaning"]["title"], ChallengeMeaning(2)->title);
    EXPECT_EQ(cycles["periodCycles"][2]["meaning"]["title"], ValueMeaning(22)->title);

    // Every number of the years ahead has a meaning, as the last member of its object; take
    // them away and what is left is the line without them.
    auto stripped = with;
    for (auto& [key, member] : stripped["cycles"].items()) {
        if (member.is_array()) {
            for (auto& stage : member) {
                EXPECT_EQ(std::prev(stage.end()).key(), "meaning") << key;
                stage.erase("meaning");
            }
        } else if (member.is_object()) {
            EXPECT_EQ(std::prev(member.end()).key(), "meaning") << key;
            member.erase("meaning");
        }
    }
    for (auto& [key, member] : stripped.items()) {
        if (member.is_object() && member.contains("meaning")) {
            member.erase("meaning");
        }
    }
    for (auto& debt : stripped["karmicDebt"]) {
        debt.erase("meaning");
    }
    EXPECT_EQ(stripped.dump(), without.dump());

    // In the human form, under the number, in the column of the working.
    options.json = false;
    EXPECT_NE(RunProfile("John Smith\n", options)
                  .out.find("Main challenge      1   1; ages 43\u201351, 2027\u20132035\n"
                            "                        " +
                            std::string(ChallengeMeaning(1)->title) + ": " +
                            std::string(ChallengeMeaning(1)->text) + "\n"),
              std::string::npos);
}

// When no name outside ASCII can be spelt, each is an error in the one form, every JSON line
// still gets its one answer, the names in ASCII are answered as ever, and the run fails.
TEST(Spelling, WithoutTheTransliteratorEachNameOutsideAsciiIsAnError) {
    const std::string input = "Zo\u00eb\nAnn\n\u0418\u0432\u0430\u043d\n";
    const std::string why = "ICU cannot make the transliterator to ASCII: U_MISSING_RESOURCE_ERROR";
    const std::string expectedErr = "orvane-cli: Zo\u00eb: " + why +
                                    "\n"
                                    "orvane-cli: \u0418\u0432\u0430\u043d: " +
                                    why + "\n";

    const CommandRun profile = RunProfile(input, Options(true), LatinSpelling(&IcuWithoutData));
    EXPECT_EQ(profile.status, ExitFailed);
    EXPECT_EQ(profile.err, expectedErr);
    std::istringstream profileLines(profile.out);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(profileLines, line);) {
        answers.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], nlohmann::json({{"name", "Zo\u00eb"}, {"error", why}}));
    EXPECT_EQ(answers[1]["expression"]["value"], 11);  // A1 N5 N5
    EXPECT_EQ(answers[2]["error"], why);

    // name --transliterate --json: the name as it reads it, in capitals.
    TextInput in(input);
    TextOutput out;
    std::ostringstream err;
    EXPECT_EQ(NameLines(0, true, {in, out, err}, LatinSpelling(&IcuWithoutData)), ExitFailed);
    EXPECT_EQ(err.str(), "orvane-cli: ZO\u00cb: " + why +
                             "\n"
                             "orvane-cli: \u0418\u0412\u0410\u041d: " +
                             why + "\n");
    EXPECT_EQ(out.text,
              "{\"name\":\"ZO\u00cb\",\"system\":\"chaldean\",\"error\":\"" + why +
                  "\"}\n"
                  "{\"name\":\"ANN\",\"system\":\"chaldean\",\"eachLetter\":\"155 \","
                  "\"doubleDigitEachName\":\" 11\",\"singleDigitEachName\":\" 2\","
                  "\"doubleDigitAllNames\":\" 2\",\"singleDigitFinal\":\"2\"}\n"
                  "{\"name\":\"\u0418\u0412\u0410\u041d\",\"system\":\"chaldean\",\"error\":\"" +
                  why + "\"}\n");
}

}  // namespace
}  // namespace orvane::cli
