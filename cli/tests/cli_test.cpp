// End-to-end runs of orvane-cli: arguments, standard input, output, exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "orvane/version.h"

namespace {

struct CliRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
    long maxRssKb = 0;  // peak memory of the run
};

std::string TempFile(const std::string& content) {
    char name[] = "/tmp/orvane-cli-test-XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(name, std::ios::binary) << content;
    return name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

enum class Output { File, Closed, Full };

// Runs orvane-cli with standard input from the file `in`.
CliRun RunCliOnFile(const std::vector<std::string>& args, const std::string& in,
                    Output output = Output::File) {
    const std::string out = TempFile(""), err = TempFile("");
    const pid_t pid = fork();
    if (pid == 0) {
        const int inFd = open(in.c_str(), O_RDONLY);
        const int outFd = open(out.c_str(), O_WRONLY | O_TRUNC);
        const int errFd = open(err.c_str(), O_WRONLY | O_TRUNC);
        dup2(inFd, 0);
        dup2(errFd, 2);
        if (output == Output::Closed) {
            close(1);
        } else if (output == Output::Full) {
            dup2(open("/dev/full", O_WRONLY), 1);
        } else {
            dup2(outFd, 1);
        }
        std::vector<char*> argv{const_cast<char*>(ORVANE_CLI)};
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(ORVANE_CLI, argv.data());
        _exit(127);
    }
    int wstatus = 0;
    rusage usage{};
    wait4(pid, &wstatus, 0, &usage);
    CliRun run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    run.maxRssKb = usage.ru_maxrss;
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
              Output output = Output::File) {
    const std::string in = TempFile(input);
    CliRun run = RunCliOnFile(args, in, output);
    std::remove(in.c_str());
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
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

TEST(CliProfile, ArgumentsAndTheirOutput) {
    const CliRun run = RunCli({"profile", "--born", "1984-12-14", "John", "Smith"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out)[7], "Maturity    11  8 + 3 = 11 (master)");
    // Pythagorean, masters reduced: J1 O6 H8 N5 S1 M4 I9 T2 H8, consonants 29 -> 11 -> 2.
    const CliRun json = RunCli({"profile", "--json", "--system", "pythagorean", "--no-masters",
                                "--y", "consonant", "John Smith"});
    EXPECT_EQ(nlohmann::json::parse(json.out)["personality"]["chain"],
              nlohmann::json({29, 11, 2}));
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
    }
    EXPECT_NE(RunCli({"profile", "--born", "1984-13-01", "Ann"})
                  .err.find("'1984-13-01' is not a date of the form YYYY-MM-DD."),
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
    EXPECT_EQ(single.err, "'a' is not a valid integer value.\n");

    // The batch goes on after a bad line; the character is named as it was typed.
    const CliRun batch = RunCli({"birthdate", "--json"}, "12\xc3\xa9\n7\n1 2\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err,
              "'\xc3\xa9' is not a valid integer value.\n"
              "' ' is not a valid integer value.\n");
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
    EXPECT_EQ(RunCli({"birthdate"}, "").status, 0);
}

TEST(CliStreaming, AClosedOutputEndsQuietlyWithAFailure) {
    const CliRun run = RunCli({"birthdate"}, std::string(100000, '7') + "\n7\n", Output::Closed);
    EXPECT_EQ(run.status, 1);  // exited normally, not killed by a signal
}

TEST(CliStreaming, AFailedReadOrWriteIsNamedAndFailsTheRun) {
    // Standard input that cannot be read: a folder.
    const CliRun unreadable = RunCliOnFile({"name"}, "/");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "orvane-cli: standard input: Is a directory\n");

    const CliRun full = RunCli({"birthdate"}, "12141984\n", Output::Full);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "orvane-cli: standard output: No space left on device\n");
}

TEST(CliStreaming, MemoryFollowsTheLongestLineNotTheInput) {
    // 18 MB of short lines, written straight to a file so that this process stays small (a
    // forked child's peak memory counts what it shared with its parent).
    const std::string in = TempFile("");
    {
        std::ofstream file(in, std::ios::binary);
        for (int i = 0; i < 400'000; ++i) {
            file << "JOHN JACOB SMITHERS\n12141984 does not matter\n";
        }
    }
    const CliRun run = RunCliOnFile({"name", "--json"}, in);
    std::remove(in.c_str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 800'000);
#if defined(ORVANE_SANITIZE)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: no bound to check";
#endif
    EXPECT_LT(run.maxRssKb, 12 * 1024);
}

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
