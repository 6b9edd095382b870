// End-to-end runs of orvane-cli: arguments, standard input, output, exit status. The program is
// started through the system's shell with files for its standard streams, so that the same tests
// run wherever it does, under Windows too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "orvane/version.h"

#if defined(__linux__)
#include <sys/resource.h>  // a child's peak memory, for the one test that measures it
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

using namespace orvane::cli::testing;

// A run that is bad usage: status 2, nothing written, `err` and the pointer to --help.
void ExpectBadUsage(const std::vector<std::string>& args, const std::string& err) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, err + "Run with --help for more information.\n");
}

TEST(CliName, JsonKeepsEverySpace) {
    const CliRun run = RunCli({"name", "--json", " john", "smith "});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, R"({"name":" JOHN SMITH ","system":"chaldean","eachLetter":" 1755 34145  ",)"
                       R"("doubleDigitEachName":"  18 17 ","singleDigitEachName":"  9 8 ",)"
                       R"("doubleDigitAllNames":"17","singleDigitFinal":"8"})"
                       "\n");
}

TEST(CliName, HumanOutputShowsCaptionsAndBracketedTexts) {
    const CliRun run = RunCli({"name", "--system", "pythagorean", "John", "Smith"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Each Letter Represented by a Digit: [1685 14928 ]\n"
              "Double Digit Each Name:             [ 20 24]\n"
              "Single Digit Each Name:             [ 2 6]\n"
              "Double Digit for All Names:         [8]\n"
              "Single Digit Final:                 [8]\n");
    // An explicitly empty name is the empty text, not a request to read standard input.
    EXPECT_EQ(Lines(RunCli({"name", ""}, "JOHN\n").out)[0],
              "Each Letter Represented by a Digit: [ ]");
}

TEST(CliName, BatchReadsLinesWithAnyEndingAndAnyBytes) {
    // CR LF, an empty line, a Latin-1 name, a last line without a line end, and letters outside
    // ASCII, which take their capitals as the window's name field gives them and add nothing.
    const CliRun run = RunCli({"name", "--json"}, "john\r\n\nJ\xc9N\nzo\u00eb stra\u00dfe\nO'NEIL");
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    const char* names[] = {"JOHN", "", "J\xef\xbf\xbdN", "ZO\u00cb STRA\u00dfE", "O'NEIL"};
    const char* finals[] = {"9", " ", "6", "2", "3"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto json = nlohmann::json::parse(lines[i]);  // throws on invalid JSON
        EXPECT_EQ(json["name"], names[i]);
        EXPECT_EQ(json["singleDigitFinal"], finals[i]);
    }
    EXPECT_EQ(RunCli({"name"}, "").out, "");
}

TEST(CliName, TransliterateReadsLettersOutsideAsciiAsTheirAsciiLetters) {
    // ZOE DVORAK: 775 and 467212, 19 and 22, 1 and 4; without it, only Z, O, D, V, O and K
    // count: 14 and 19, 5 and 1, 6.
    EXPECT_EQ(RunCli({"name", "--json", "--transliterate", "Zo\u00eb", "Dvo\u0159\u00e1k"}).out,
              R"({"name":"ZOE DVORAK","system":"chaldean","eachLetter":"775 467212 ",)"
              R"("doubleDigitEachName":" 19 22","singleDigitEachName":" 1 4",)"
              R"("doubleDigitAllNames":"5","singleDigitFinal":"5"})"
              "\n");
    EXPECT_EQ(Lines(RunCli({"name", "Zo\u00eb Dvo\u0159\u00e1k"}).out)[4],
              "Single Digit Final:                 [6]");
}

TEST(CliName, TransliterateSpellsEachWordAsAWhole) {
    // YULIYA Y1 U6 L3 I1 Y1 A1 = 13 -> 4, SHCHUKINA S3 H5 C3 H5 U6 K2 I1 N5 A1 = 31 -> 4, read
    // from standard input as the lines of a batch.
    EXPECT_EQ(RunCli({"name", "--json", "--transliterate"},
                     "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430\n")
                  .out,
              R"({"name":"YULIYA SHCHUKINA","system":"chaldean","eachLetter":"163111 353562151 ",)"
              R"("doubleDigitEachName":" 13 31","singleDigitEachName":" 4 4",)"
              R"("doubleDigitAllNames":"8","singleDigitFinal":"8"})"
              "\n");
}

TEST(CliProfile, ANameInCyrillicExplained) {
    // Worked out from YULIYA SHCHUKINA: 13 + 31 = 44 -> 8; vowels U6 I1 A1 and U6 I1 A1 make 16,
    // a karmic debt, -> 7; consonants Y1 L3 Y1 and S3 H5 C3 H5 K2 N5 make 28 -> 10 -> 1. Both
    // Ys of YULIYA stand beside a vowel, so they are consonants.
    const CliRun run = RunCli(
        {"profile", "--explain", "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Name        \u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430\n"
              "Letters     YULIYA SHCHUKINA\n"
              "Expression  8   44 \u2192 8\n"
              "Soul urge   7   16 \u2192 7 (karmic debt 16)\n"
              "Personality 1   28 \u2192 10 \u2192 1\n"
              "\n"
              "\u042e\u043b\u0438\u044f    \u2192 YULIYA\n"
              "\u0429\u0443\u043a\u0438\u043d\u0430  \u2192 SHCHUKINA\n"
              "\n"
              "Typed   Letter  Value  Kind\n"
              "\u042e\u043b\u0438\u044f    Y       1      consonant\n"
              "        U       6      vowel\n"
              "        L       3      consonant\n"
              "        I       1      vowel\n"
              "        Y       1      consonant\n"
              "        A       1      vowel\n"
              "\u0429\u0443\u043a\u0438\u043d\u0430  S       3      consonant\n"
              "        H       5      consonant\n"
              "        C       3      consonant\n"
              "        H       5      consonant\n"
              "        U       6      vowel\n"
              "        K       2      consonant\n"
              "        I       1      vowel\n"
              "        N       5      consonant\n"
              "        A       1      vowel\n");
}

TEST(CliProfile, ArgumentsAndTheirOutput) {
    const CliRun run = RunCli({"profile", "--born", "1984-12-14", "John", "Smith"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out)[7], "Maturity    11  8 + 3 = 11 (master)");
    // Pythagorean, masters reduced: J1 O6 H8 N5 S1 M4 I9 T2 H8, consonants 29 -> 11 -> 2.
    const CliRun json = RunCli({"profile", "--json", "--system", "pythagorean", "--no-masters",
                                "--y", "consonant", "John Smith"});
    EXPECT_EQ(nlohmann::json::parse(json.out)["personality"]["chain"], nlohmann::json({29, 11, 2}));
    // ANN A1 N5 N5: expression 11, with its meaning.
    const auto meanings =
        nlohmann::json::parse(RunCli({"profile", "--meanings", "--json", "Ann"}).out);
    EXPECT_EQ(meanings["expression"]["meaning"]["title"], "The illuminator (master number)");
    EXPECT_NE(RunCli({"profile", "--help"}).out.find("--meanings"), std::string::npos);
}

TEST(CliProfile, BadUsageExitsWithTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"profile", "--y", "sometimes", "Ann"},
             {"profile", "--born", "1984-13-01", "Ann"},
             {"profile", "--json", "--explain", "Ann"},
         }) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_NE(run.err, "") << args[1];
        EXPECT_TRUE(run.err.starts_with("orvane-cli: ")) << run.err;
    }
    EXPECT_NE(RunCli({"profile", "--born", "1984-13-01", "Ann"})
                  .err.find("'1984-13-01' is not a date of the form YYYY-MM-DD."),
              std::string::npos);
    EXPECT_EQ(RunCli({"profile", "--born", "1984-13-01", "Ann"}).err,
              "orvane-cli: --born: '1984-13-01' is not a date of the form YYYY-MM-DD.\n"
              "Run with --help for more information.\n");
}

TEST(CliProfile, TheDayOfTheYearsAheadIsCheckedAsUsage) {
    // --on without --cycles, and days that are none: 30 February, digits short of the form, a
    // year past the calendar's last.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"profile", "--on", "2026-12-17", "Ann"}, "orvane-cli: --on requires --cycles\n"},
        {{"profile", "--cycles", "--on", "2026-02-30", "Ann"},
         "orvane-cli: --on: '2026-02-30' is not a date of the form YYYY-MM-DD.\n"},
        {{"profile", "--cycles", "--on", "2026-2-3", "Ann"},
         "orvane-cli: --on: '2026-2-3' is not a date of the form YYYY-MM-DD.\n"},
        {{"profile", "--cycles", "--on", "10000-01-01", "Ann"},
         "orvane-cli: --on: '10000-01-01' is not a date of the form YYYY-MM-DD.\n"},
    };
    for (const auto& c : cases) {
        ExpectBadUsage(c.args, c.err);
    }
}

// Which day the command is given on is the in-process tests' (profile_test.cpp); here, what
// holds on any day: without --on the years ahead are read on one day, a day of the calendar,
// and --on that day reads the same.
TEST(CliProfile, CyclesAreReadForOneDayUnlessADayIsGiven) {
    const std::vector<std::string> args = {"profile", "--json",     "--cycles",
                                           "--born",  "1984-12-14", "John Smith"};
    const CliRun byDefault = RunCli(args);
    EXPECT_EQ(byDefault.status, 0);
    EXPECT_EQ(byDefault.err, "");
    const auto cycles = nlohmann::json::parse(byDefault.out)["cycles"];
    ASSERT_TRUE(cycles["on"].is_string()) << byDefault.out;
    const std::string day = cycles["on"];
    ASSERT_EQ(day.size(), 10u) << day;
    std::vector<std::string> onThatDay = args;
    onThatDay.insert(onThatDay.begin() + 3, {"--on", day});
    const CliRun given = RunCli(onThatDay);
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(byDefault.out, given.out);
}

TEST(CliCompare, TwoNamesAsArgumentsWithTheirDates) {
    const CliRun run = RunCli(
        {"compare", "--born1", "1984-12-14", "--born2", "2000-01-01", "John Smith", "Ann Lee"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "Name        John Smith");
    EXPECT_EQ(lines[9], "Name        Ann Lee");
    EXPECT_EQ(lines[18], "Compared    John Smith and Ann Lee");
    EXPECT_EQ(lines[24], "Maturity    11  1   challenging (roots 2 and 1)");
    EXPECT_EQ(lines[25], "In all      Natural 2, neutral 3, challenging 1");
}

TEST(CliCompare, TheOptionsReadBothPeople) {
    // Pythagorean, each word reduced first, masters reduced: JOHN J1 O6 H8 N5 = 20 -> 2, SMITH
    // S1 M4 I9 T2 H8 = 24 -> 6: 8; ANN A1 N5 N5 = 11 -> 2, LEE L3 E5 E5 = 13 -> 4: 6. Vowels
    // 6 + 9 = 15 -> 6 and 1 + (10 -> 1) = 2; consonants (14 -> 5) + (15 -> 6) = 11 -> 2 and
    // (10 -> 1) + 3 = 4.
    const CliRun run =
        RunCli({"compare", "--json", "--system", "pythagorean", "--reduce-words", "--no-masters",
                "--y", "consonant", "--meanings", "John Smith", "Ann Lee"});
    EXPECT_EQ(run.status, 0);
    auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["people"][0]["system"], "pythagorean");
    EXPECT_TRUE(json["people"][1]["expression"].contains("meaning"));
    for (auto& pair : json["pairs"]) {
        EXPECT_TRUE(pair.contains("meaning"));
        pair.erase("meaning");
    }
    EXPECT_EQ(json["pairs"],
              nlohmann::json::parse(R"([{"number":"expression","values":[8,6],"roots":[8,6],)"
                                    R"("relation":"neutral"},)"
                                    R"({"number":"soulUrge","values":[6,2],"roots":[6,2],)"
                                    R"("relation":"neutral"},)"
                                    R"({"number":"personality","values":[2,4],"roots":[2,4],)"
                                    R"("relation":"natural"}])"));
    EXPECT_EQ(json["natural"], 1);
    EXPECT_EQ(json["neutral"], 2);
    EXPECT_EQ(json["challenging"], 0);
}

TEST(CliCompare, PairsFromStandardInputTakeTheOptionsDates) {
    const CliRun run = RunCli({"compare", "--json", "--born2", "2000-01-01"},
                              "John Smith\t1984-12-14\tAnn Lee\t\r\nJohn Smith\tAnn Lee\n");
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["pairs"].size(), 6u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["pairs"].size(), 3u);  // John without a date
}

TEST(CliCompare, BadUsageExitsWithTwoAndAnEmptyNameWithOne) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"compare", "John Smith"}, "orvane-cli: FIRST requires SECOND\n"},
        {{"compare", "John", "Ann", "Lee"},
         "orvane-cli: The following argument was not expected: Lee\n"},
        {{"compare", "--born1", "1984-02-30", "John", "Ann"},
         "orvane-cli: --born1: '1984-02-30' is not a date of the form YYYY-MM-DD.\n"},
        {{"compare", "--born2", "2000-1-1", "John", "Ann"},
         "orvane-cli: --born2: '2000-1-1' is not a date of the form YYYY-MM-DD.\n"},
        {{"compare", "--explain", "John", "Ann"},
         "orvane-cli: The following argument was not expected: --explain\n"},
    };
    for (const auto& c : cases) {
        ExpectBadUsage(c.args, c.err);
    }
    const CliRun empty = RunCli({"compare", "--json", "John", " "});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, R"({"line":"John\t ","error":"Second person: The name is empty."})"
                         "\n");
    EXPECT_EQ(empty.err, "orvane-cli: John\t : Second person: The name is empty.\n");
    EXPECT_NE(RunCli({"compare", "--help"}).out.find("NAME<TAB>DATE<TAB>NAME<TAB>DATE"),
              std::string::npos);
}

TEST(CliBirthdate, ReducesArgumentAndLines) {
    EXPECT_EQ(RunCli({"birthdate", "12141984"}).out, "30 / 3\n");
    EXPECT_EQ(RunCli({"birthdate", "09291989"}).out, "47 / 11 / 2\n");
    EXPECT_EQ(RunCli({"birthdate", ""}).out, "0 / 0\n");
    EXPECT_EQ(RunCli({"birthdate", "--json", "12141984"}).out,
              R"({"text":"12141984","primary":30,"secondary":3,"final":0,"finalShown":false})"
              "\n");
    const CliRun batch = RunCli({"birthdate"}, "919\r\n1" + std::string(22, '9') + "\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, "19 / 10 / 1\n199 / 19 / 10\n");
}

TEST(CliBirthdate, ANonDigitIsNamedAndFailsTheRunAtTheEnd) {
    const CliRun single = RunCli({"birthdate", "12a4"});
    EXPECT_EQ(single.status, 1);
    EXPECT_EQ(single.out, "");
    EXPECT_EQ(single.err, "orvane-cli: 12a4: 'a' is not a valid integer value.\n");

    // The batch goes on after a bad line; the character is named as it was typed.
    const CliRun batch = RunCli({"birthdate", "--json"}, "12\xc3\xa9\n7\n1 2\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err,
              "orvane-cli: 12\xc3\xa9: '\xc3\xa9' is not a valid integer value.\n"
              "orvane-cli: 1 2: ' ' is not a valid integer value.\n");
    const auto lines = Lines(batch.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"text":"12)"
                        "\xc3\xa9"
                        R"(","error":"')"
                        "\xc3\xa9"
                        R"(' is not a valid integer value."})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["primary"], 7);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["error"], "' ' is not a valid integer value.");

    // Human batch output keeps one line per input line.
    EXPECT_EQ(RunCli({"birthdate"}, "1x\n12\n").out, "\n3 / 3\n");
}

// The month itself is the in-process tests' (calendar_test.cpp); here, the arguments.
TEST(CliCalendar, AMonthIsWrittenForTheBirthDateAndMonthGiven) {
    const CliRun run = RunCli({"calendar", "--json", "--month", "2026-12", "--born", "1984-12-14"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["born"], "1984-12-14");
    EXPECT_EQ(json["month"], "2026-12");
    EXPECT_EQ(json["days"][16],
              nlohmann::json::parse(R"({"date":"2026-12-17","personalDay":2,"universalDay":3})"));
    // Without --json, the grid; without --month, some month of the calendar.
    EXPECT_TRUE(RunCli({"calendar", "--born", "1984-12-14", "--month", "2026-12"})
                    .out.starts_with("             December 2026\n"));
    const auto byDefault =
        nlohmann::json::parse(RunCli({"calendar", "--json", "--born", "1984-12-14"}).out);
    const std::string month = byDefault["month"];
    EXPECT_EQ(month.size(), 7u) << month;
    EXPECT_EQ(byDefault["days"][0]["date"], month + "-01");
    EXPECT_NE(RunCli({"calendar", "--help"}).out.find("Monday"), std::string::npos);
}

TEST(CliCalendar, BadUsageExitsWithTwo) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"calendar"}, "orvane-cli: --born is required\n"},
        {{"calendar", "--month", "2026-12"}, "orvane-cli: --born is required\n"},
        {{"calendar", "--born", "1984-02-30"},
         "orvane-cli: --born: '1984-02-30' is not a date of the form YYYY-MM-DD.\n"},
        {{"calendar", "--born", "1984-12"},
         "orvane-cli: --born: '1984-12' is not a date of the form YYYY-MM-DD.\n"},
        {{"calendar", "--born", "1984-12-14", "--month", "2026-13"},
         "orvane-cli: --month: '2026-13' is not a month of the form YYYY-MM.\n"},
        {{"calendar", "--born", "1984-12-14", "--month", "10000-01"},
         "orvane-cli: --month: '10000-01' is not a month of the form YYYY-MM.\n"},
        {{"calendar", "--born", "1984-12-14", "--month", "2026-1"},
         "orvane-cli: --month: '2026-1' is not a month of the form YYYY-MM.\n"},
        {{"calendar", "--born", "1984-12-14", "--month", "0000-12"},
         "orvane-cli: --month: '0000-12' is not a month of the form YYYY-MM.\n"},
        {{"calendar", "--born", "1984-12-14", "--month", "2026-12-17"},
         "orvane-cli: --month: '2026-12-17' is not a month of the form YYYY-MM.\n"},
        {{"calendar", "--born", "1984-12-14", "--month", ""},
         "orvane-cli: --month: '' is not a month of the form YYYY-MM.\n"},
    };
    for (const auto& c : cases) {
        ExpectBadUsage(c.args, c.err);
    }
}

TEST(CliUsage, BadUsageExitsWithTwoAndHelpAndVersionWithZero) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{},
                                               {"frobnicate"},
                                               {"name", "--system", "roman", "A"},
                                               {"birthdate", "1", "2"},
                                               {"name", "--bogus"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << (args.empty() ? "(no arguments)" : args[0]);
        EXPECT_NE(run.err, "");
        EXPECT_TRUE(run.err.starts_with("orvane-cli: ")) << run.err;
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, ORVANE_VERSION "\n");
    const CliRun help = RunCli({"name", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--system"), std::string::npos);
}

// Any bytes at all: NUL, CR without LF, invalid UTF-8. One valid JSON line per input line.
TEST(CliStreaming, BinaryInput) {
    std::string input;
    std::uint32_t state = 12345;
    for (int i = 0; i < 200'000; ++i) {
        state = state * 1103515245u + 12345u;
        input += static_cast<char>(state >> 24);
    }
    const auto lineCount = std::count(input.begin(), input.end(), '\n') + (input.back() != '\n');
    const CliRun names = RunCli({"name", "--json"}, input);
    EXPECT_EQ(names.status, 0);
    const auto lines = Lines(names.out);
    ASSERT_EQ(static_cast<long>(lines.size()), lineCount);
    for (const auto& line : lines) {
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
    }
    const CliRun birthdates = RunCli({"birthdate", "--json"}, input);
    EXPECT_EQ(birthdates.status, 1);
    EXPECT_EQ(static_cast<long>(Lines(birthdates.out).size()), lineCount);
    // Most of these lines are no pair, some are pairs of odd names: one JSON line each.
    const CliRun pairs = RunCli({"compare", "--json"}, input);
    EXPECT_EQ(pairs.status, 1);
    const auto pairLines = Lines(pairs.out);
    ASSERT_EQ(static_cast<long>(pairLines.size()), lineCount);
    for (const auto& line : pairLines) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(json.contains("people") != json.contains("error")) << line;
    }
    EXPECT_EQ(RunCli({"birthdate"}, "").status, 0);
}

#if !defined(_WIN32)
// Closing a standard stream, a folder as standard input and /dev/full are POSIX and Linux
// things; on Windows these faults have no simple counterpart to set up.
TEST(CliStreaming, AClosedOutputEndsQuietlyWithAFailure) {
    const CliRun run = RunCli({"birthdate"}, std::string(100000, '7') + "\n7\n", ">&-");
    EXPECT_EQ(run.status, 1);  // exited normally, not killed by a signal
}
#endif

#if defined(__linux__)
TEST(CliStreaming, AFailedReadOrWriteIsNamedAndFailsTheRun) {
    // Standard input that cannot be read: a folder.
    const CliRun unreadable = RunCliOnFile({"name"}, "/");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "orvane-cli: standard input: Is a directory\n");

    const CliRun full = RunCli({"birthdate"}, "12141984\n", "> /dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "orvane-cli: standard output: No space left on device\n");
}

// The peak memory of one run of orvane-cli, as the kernel counts it for that child alone.
long PeakMemoryKb(const std::vector<std::string>& args, const fs::path& in) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen(in.c_str(), "rb", stdin);
        std::freopen("/dev/null", "wb", stdout);
        execl("/bin/sh", "sh", "-c", ("exec " + CliCommand(args)).c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

TEST(CliStreaming, MemoryFollowsTheLongestLineNotTheInput) {
    // 18 MB of short lines, written straight to a file so that this process stays small (a
    // forked child's peak memory counts what it shared with its parent).
    const TempFile in;
    {
        std::ofstream file(in.Path(), std::ios::binary);
        for (int i = 0; i < 400'000; ++i) {
            file << "JOHN JACOB SMITHERS\n12141984 does not matter\n";
        }
    }
    // Measured first, while this process is small.
    const long peakKb = PeakMemoryKb({"name", "--json"}, in.Path());
    EXPECT_GT(peakKb, 0);
    const CliRun run = RunCliOnFile({"name", "--json"}, in.Path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 800'000);
#if defined(ORVANE_SANITIZE)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: no bound to check";
#endif
    EXPECT_LT(peakKb, 12 * 1024);
}
#endif

TEST(CliStress, AHundredMegabyteLineWorks) {
    const std::string digits(100'000'000, '9');
    const CliRun birthdate = RunCli({"birthdate"}, digits + "\n12\n");
    EXPECT_EQ(birthdate.status, 0);
    EXPECT_EQ(birthdate.out, "900000000 / 9\n3 / 3\n");

    std::string name(100'000'000, 'A');
    for (std::size_t i = 5; i < name.size(); i += 6) {
        name[i] = ' ';
    }
    const CliRun run = RunCli({"name", "--json"}, name);
    EXPECT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["eachLetter"].get<std::string>().size(), name.size() + 1);
    // 16,666,666 words of five A's (value 1) and a last word of four: the single digits add up
    // to 83,333,334, whose digits add up to 30 and then to 3.
    EXPECT_EQ(json["doubleDigitAllNames"], "30");
    EXPECT_EQ(json["singleDigitFinal"], "3");
}

}  // namespace
