// orvane-cli's batch commands over large inputs, against a floor: orvane_io_floor reading the
// same input line by line and writing as many bytes as the command wrote. Each case runs the
// command and the floor in turn, standard input from a generated file and standard output to
// /dev/null, and reports the medians of the wall times, their ratio and the command's peak
// memory, then how the time grows with 10 times the names or a 10 times longer line (or word
// outside ASCII, which profile spells a piece at a time). Profile over names outside ASCII is
// also set against profile over as many ASCII names, which never reach ICU, and compare over
// pairs of dated names against profile over the same names a line each. A missed goal is
// reported, not an error: the exit status is non-zero only when a run fails.
// ORVANE_BENCH_RUNS sets the number of runs of each program.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_runs.h"
#include "generated_names.h"

namespace {

namespace fs = std::filesystem;
using namespace orvane::bench;
using Clock = std::chrono::steady_clock;

constexpr int DefaultRuns = 5;
// The goals: a million names, and a name on one line of about 20 MB, at most this many times
// the floor's time (the aim is 2)...
constexpr double RatioGoal = 2.5;
// ...that line in at most this much memory per byte of it, plus the slack...
constexpr double MemoryPerLineByte = 3.0;
constexpr double MemorySlackMb = 8.0;
// ...and 10 times the names, or a 10 times longer line, at most this many times as long.
constexpr double GrowthGoal = 12.0;
constexpr double Mb = 1e6;

constexpr int NameCount = 1'000'000;
constexpr int FewNameCount = 100'000;
constexpr int DateCount = 1'000'000;
constexpr int ForeignNameCount = 100'000;
// A word of random Cyrillic letters with no separator, of about this many bytes, and 10 times
// that.
constexpr int ForeignWordBytes = 200'000;
// profile --json over names with dates within this many times name --json over the same names,
// and names outside ASCII at this many a second or more.
constexpr double ProfileGoal = 2.0;
constexpr double ForeignNamesPerSecondGoal = 100'000;
// profile --json --cycles over those names within this many times profile --json over them:
// the years ahead are a few sums a person.
constexpr double CyclesGoal = 1.3;
// compare --json over pairs of dated names within this many times profile --json over the same
// names a line each: two people read as profile reads them, and a few pairs.
constexpr int PairCount = 1'000'000;
constexpr double CompareGoal = 2.5;

struct Input {
    std::string what;  // for the table
    std::string path;
    std::uint64_t lines = 0;
    std::uint64_t bytes = 0;
};

struct Inputs {
    Input names, fewNames, line, shortLine, dates;
    Input asciiNames, datedNames, foreignNames;  // for profile
    Input fewAsciiNames, foreignWord, longForeignWord;
    Input datedPairs, pairedPeople;  // for compare: the pairs, and their people a line each
};

enum class Goal { None, Ratio, RatioAndMemory };

struct Case {
    std::vector<std::string> args;
    Input Inputs::*input;
    Goal goal;
};

const Case Cases[] = {
    {{"name", "--json"}, &Inputs::names, Goal::Ratio},
    {{"name"}, &Inputs::names, Goal::Ratio},
    {{"birthdate", "--json"}, &Inputs::dates, Goal::None},
    {{"name", "--json"}, &Inputs::line, Goal::RatioAndMemory},
    {{"name"}, &Inputs::line, Goal::RatioAndMemory},
    {{"name", "--json"}, &Inputs::fewNames, Goal::None},  // the growth checks' smaller inputs
    {{"name", "--json"}, &Inputs::shortLine, Goal::None},
    {{"name", "--json"}, &Inputs::asciiNames, Goal::None},  // profile's yardstick
    {{"profile", "--json"}, &Inputs::datedNames, Goal::None},
    {{"profile", "--json"}, &Inputs::foreignNames, Goal::None},
    {{"profile", "--json"}, &Inputs::fewAsciiNames, Goal::None},  // their floor
    {{"profile", "--json"}, &Inputs::foreignWord, Goal::None},
    {{"profile", "--json"}, &Inputs::longForeignWord, Goal::None},
    {{"profile", "--json", "--cycles", "--on", "2026-12-17"}, &Inputs::datedNames, Goal::None},
    {{"profile", "--json"}, &Inputs::pairedPeople, Goal::None},
    {{"compare", "--json"}, &Inputs::datedPairs, Goal::None},
};
// Positions in Cases: profile against name over the same names, the names outside ASCII against
// as many ASCII names, profile with the years ahead against profile without them, and compare
// against profile over the same people.
constexpr int NameYardstick = 7, DatedProfile = 8, ForeignProfile = 9, AsciiProfile = 10,
              CyclesProfile = 13, PairedProfile = 14, ComparedPairs = 15;

// Positions in Cases: the same command over a smaller and a 10 times larger input.
struct Growth {
    int smaller, larger;
};
const Growth Growths[] = {{5, 0}, {6, 3}, {11, 12}};

// Writes the inputs into `dir`, streaming them, so that the bench stays small: a child's peak
// memory as the kernel reports it is at least what its parent had when it forked.
Inputs WriteInputs(const fs::path& dir) {
    Inputs in{{"", dir / "names", NameCount},
              {"", dir / "few-names", FewNameCount},
              {"", dir / "line", 1},
              {"", dir / "short-line", 1},
              {"", dir / "dates", DateCount},
              {"", dir / "ascii-names", NameCount},
              {"", dir / "dated-names", NameCount},
              {"", dir / "foreign-names", ForeignNameCount},
              {"", dir / "few-ascii-names", ForeignNameCount},
              {"", dir / "foreign-word", 1},
              {"", dir / "long-foreign-word", 1},
              {"", dir / "dated-pairs", PairCount},
              {"", dir / "paired-people", 2 * PairCount}};
    {
        std::ofstream names(in.names.path), fewNames(in.fewNames.path), line(in.line.path),
            shortLine(in.shortLine.path);
        std::mt19937_64 random(20261215);
        for (int i = 0; i < NameCount; ++i) {
            const std::string name = RandomName(random);
            names << name << '\n';
            line << (i == 0 ? "" : " ") << name;
            if (i < FewNameCount) {
                fewNames << name << '\n';
                shortLine << (i == 0 ? "" : " ") << name;
            }
        }
        line << '\n';
        shortLine << '\n';
        std::ofstream ascii(in.asciiNames.path), dated(in.datedNames.path),
            fewAscii(in.fewAsciiNames.path);
        for (int i = 0; i < NameCount;) {
            const std::string name = RandomName(random);
            if (std::all_of(name.begin(), name.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                char date[16];
                std::snprintf(
                    date, sizeof date, "\t%04d-%02d-%02d\n", static_cast<int>(1930 + random() % 90),
                    static_cast<int>(1 + random() % 12), static_cast<int>(1 + random() % 28));
                ascii << name << '\n';
                dated << name << date;
                if (i < ForeignNameCount) {
                    fewAscii << name << '\n';
                }
                ++i;
            }
        }
        std::ofstream foreign(in.foreignNames.path);
        for (int i = 0; i < ForeignNameCount; ++i) {
            foreign << ForeignFirstNames[random() % std::size(ForeignFirstNames)] << ' '
                    << ForeignSurnames[random() % std::size(ForeignSurnames)] << '\n';
        }
        // Small Cyrillic letters, U+0430 to U+044F (D0 B0 to D1 8F in UTF-8), two bytes each.
        std::ofstream word(in.foreignWord.path), longWord(in.longForeignWord.path);
        for (int i = 0; i < 10 * ForeignWordBytes / 2; ++i) {
            const auto letter = static_cast<unsigned>(0x430 + random() % 32);
            const char bytes[] = {static_cast<char>(0xC0 | letter >> 6),
                                  static_cast<char>(0x80 | (letter & 0x3F))};
            longWord.write(bytes, 2);
            if (i < ForeignWordBytes / 2) {
                word.write(bytes, 2);
            }
        }
        word << '\n';
        longWord << '\n';
        std::ofstream dates(in.dates.path);
        for (int i = 0; i < DateCount; ++i) {
            char date[16];
            std::snprintf(date, sizeof date, "%02d%02d%04d\n", static_cast<int>(1 + random() % 12),
                          static_cast<int>(1 + random() % 28),
                          static_cast<int>(1930 + random() % 90));
            dates << date;
        }
        std::ofstream pairs(in.datedPairs.path), people(in.pairedPeople.path);
        for (int i = 0; i < PairCount; ++i) {
            const std::string first = RandomAsciiName(random) + '\t' + RandomDate(random);
            const std::string second = RandomAsciiName(random) + '\t' + RandomDate(random);
            pairs << first << '\t' << second << '\n';
            people << first << '\n' << second << '\n';
        }
        if (!names || !fewNames || !line || !shortLine || !dates || !ascii || !dated || !foreign ||
            !fewAscii || !word || !longWord || !pairs || !people) {
            throw std::runtime_error("could not write the inputs in " + dir.string());
        }
    }
    for (Input* input : {&in.names, &in.fewNames, &in.line, &in.shortLine, &in.dates,
                         &in.asciiNames, &in.datedNames, &in.foreignNames, &in.fewAsciiNames,
                         &in.foreignWord, &in.longForeignWord, &in.datedPairs, &in.pairedPeople}) {
        input->bytes = fs::file_size(input->path);
    }
    in.asciiNames.what = Count(NameCount) + " ASCII names";
    in.datedNames.what = "the same with dates";
    in.datedPairs.what = Count(PairCount) + " pairs with dates";
    in.pairedPeople.what = "their " + Count(2 * PairCount) + " people";
    in.foreignNames.what = Count(ForeignNameCount) + " names outside ASCII";
    in.fewAsciiNames.what = Count(ForeignNameCount) + " ASCII names";
    in.names.what = Count(NameCount) + " names";
    in.fewNames.what = Count(FewNameCount) + " names";
    in.dates.what = Count(DateCount) + " dates";
    for (Input* line : {&in.line, &in.shortLine, &in.foreignWord, &in.longForeignWord}) {
        char what[48];
        std::snprintf(
            what, sizeof what, "%.1f MB %s", static_cast<double>(line->bytes) / Mb,
            line == &in.foreignWord || line == &in.longForeignWord ? "Cyrillic word" : "line");
        line->what = what;
    }
    return in;
}

struct Run {
    double ms;
    double peakMb;
};

// Runs `args` with standard input from `input`, standard output to `output` and standard error
// to `errors`; throws when it cannot start or exits other than with 0. fork and exec rather than
// posix_spawn: a child started through vfork is charged its parent's peak memory.
Run RunOnce(const std::vector<std::string>& args, const std::string& input,
            const std::string& output, const std::string& errors) {
    const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    const auto start = Clock::now();
    const pid_t pid = in < 0 || out < 0 || err < 0 ? -1 : fork();
    if (pid == 0) {
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool waited = pid > 0 && wait4(pid, &status, 0, &usage) == pid;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    for (const int fd : {in, out, err}) {
        if (fd >= 0) {
            close(fd);
        }
    }

    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string what = args[0];
        for (std::size_t i = 1; i < args.size(); ++i) {
            what += ' ' + args[i];
        }
        what += " < " + input;
        what += !waited             ? ": could not start"
                : WIFEXITED(status) ? ": exit status " + std::to_string(WEXITSTATUS(status))
                                    : ": killed by signal " + std::to_string(WTERMSIG(status));
        std::ifstream said(errors);
        std::string line;
        for (int n = 0; n < 5 && std::getline(said, line); ++n) {
            what += "\n  " + line;
        }
        throw std::runtime_error(what);
    }
    return {ms, static_cast<double>(usage.ru_maxrss) * 1024 / Mb};
}

struct Measured {
    double cliMs, floorMs, peakMb;
    std::uintmax_t outputBytes;
};

// One run of the command to learn how much it writes, then the command and the floor in turn.
Measured Measure(const Case& c, const Input& input, const fs::path& dir, int runs) {
    std::vector<std::string> cli{ORVANE_CLI};
    cli.insert(cli.end(), c.args.begin(), c.args.end());
    const std::string written = dir / "output", errors = dir / "errors";
    RunOnce(cli, input.path, written, errors);
    Measured m{0, 0, 0, fs::file_size(written)};
    fs::remove(written);

    const std::vector<std::string> floor{ORVANE_IO_FLOOR, std::to_string(m.outputBytes),
                                         std::to_string(input.lines)};
    std::vector<double> cliMs, floorMs;
    for (int run = 0; run < runs; ++run) {
        const Run r = RunOnce(cli, input.path, "/dev/null", errors);
        cliMs.push_back(r.ms);
        m.peakMb = std::max(m.peakMb, r.peakMb);
        floorMs.push_back(RunOnce(floor, input.path, "/dev/null", errors).ms);
    }
    m.cliMs = orvane::bench::Median(cliMs);
    m.floorMs = orvane::bench::Median(floorMs);
    return m;
}

std::string Label(const Case& c, const Inputs& inputs) {
    std::string label;
    for (const std::string& arg : c.args) {
        label += arg + ' ';
    }
    return label + "over " + (inputs.*c.input).what;
}

int Bench(const fs::path& dir) {
    const int runs = orvane::bench::Runs(DefaultRuns);
    const Inputs inputs = WriteInputs(dir);
    std::printf(
        "orvane-cli against the floor (reading the same lines, writing as many bytes),\n"
        "medians of %d runs each, output to /dev/null; names average %.1f bytes a line\n\n",
        runs, static_cast<double>(inputs.names.bytes) / NameCount);
    std::printf("%-48s %9s %9s %7s %8s %8s  %s\n", "case", "CLI ms", "floor ms", "ratio", "out MB",
                "peak MB", "goal");

    std::vector<Measured> measured;
    std::vector<std::string> missed;
    for (const Case& c : Cases) {
        const Input& input = inputs.*c.input;
        const Measured m = Measure(c, input, dir, runs);
        measured.push_back(m);
        const double ratio = m.cliMs / m.floorMs;
        std::string goal = "-";
        if (c.goal != Goal::None) {
            char text[96];
            const double memoryGoal = MemoryPerLineByte * input.bytes / Mb + MemorySlackMb;
            bool met = ratio <= RatioGoal;
            if (c.goal == Goal::Ratio) {
                std::snprintf(text, sizeof text, "ratio <= %.1f", RatioGoal);
            } else {
                met = met && m.peakMb <= memoryGoal;
                std::snprintf(text, sizeof text, "ratio <= %.1f, peak <= %.1f MB", RatioGoal,
                              memoryGoal);
            }
            goal = text + std::string(met ? ": PASS" : ": FAIL");
            if (!met) {
                missed.push_back(Label(c, inputs) + ": " + text);
            }
        }
        std::printf("%-48s %9.1f %9.1f %7.2f %8.1f %8.1f  %s\n", Label(c, inputs).c_str(), m.cliMs,
                    m.floorMs, ratio, static_cast<double>(m.outputBytes) / Mb, m.peakMb,
                    goal.c_str());
        std::fflush(stdout);
    }

    std::printf("\n%-66s %9s %9s %7s  %s\n", "growth", "CLI x", "floor x", "input x", "goal");
    for (const Growth& g : Growths) {
        const Case &smaller = Cases[g.smaller], &larger = Cases[g.larger];
        const Input &from = inputs.*smaller.input, &to = inputs.*larger.input;
        const std::string label = Label(smaller, inputs) + " -> " + to.what;
        const double cli = measured[g.larger].cliMs / measured[g.smaller].cliMs;
        const double floor = measured[g.larger].floorMs / measured[g.smaller].floorMs;
        const bool met = cli <= GrowthGoal;
        char goal[32];
        std::snprintf(goal, sizeof goal, "time x <= %.0f", GrowthGoal);
        std::printf("%-66s %9.2f %9.2f %7.2f  %s: %s\n", label.c_str(), cli, floor,
                    static_cast<double>(to.bytes) / from.bytes, goal, met ? "PASS" : "FAIL");
        if (!met) {
            missed.push_back(label + ": " + goal);
        }
    }

    // A case against profile --json over the same people: within `goal` times its time.
    const auto AgainstProfile = [&](int command, int yardstick, double goal) {
        const double ratio = measured[command].cliMs / measured[yardstick].cliMs;
        const bool met = ratio <= goal;
        std::printf(
            "%-52s %9.2f  x profile --json over the same names (%.1f ms against %.1f ms) "
            "<= %.1f: %s\n",
            Label(Cases[command], inputs).c_str(), ratio, measured[command].cliMs,
            measured[yardstick].cliMs, goal, met ? "PASS" : "FAIL");
        if (!met) {
            char text[48];
            std::snprintf(text, sizeof text, ": within %.1f x profile --json", goal);
            missed.push_back(Label(Cases[command], inputs) + text);
        }
    };

    std::printf("\nprofile\n");
    {
        const double ratio = measured[DatedProfile].cliMs / measured[NameYardstick].cliMs;
        const bool met = ratio <= ProfileGoal;
        std::printf("%-52s %9.2f  x name --json over the same names <= %.0f: %s\n",
                    Label(Cases[DatedProfile], inputs).c_str(), ratio, ProfileGoal,
                    met ? "PASS" : "FAIL");
        if (!met) {
            missed.push_back(Label(Cases[DatedProfile], inputs) + ": within 2x name --json");
        }
        const double perSecond = ForeignNameCount / (measured[ForeignProfile].cliMs / 1000);
        const double asciiPerSecond = ForeignNameCount / (measured[AsciiProfile].cliMs / 1000);
        const bool fast = perSecond >= ForeignNamesPerSecondGoal;
        std::printf("%-52s %9.0f  names a second >= %.0f: %s\n",
                    Label(Cases[ForeignProfile], inputs).c_str(), perSecond,
                    ForeignNamesPerSecondGoal, fast ? "PASS" : "FAIL");
        std::printf("%-52s %9.0f  names a second, the floor: %.2f x the time\n",
                    Label(Cases[AsciiProfile], inputs).c_str(), asciiPerSecond,
                    measured[ForeignProfile].cliMs / measured[AsciiProfile].cliMs);
        if (!fast) {
            missed.push_back(Label(Cases[ForeignProfile], inputs) + ": names a second");
        }
        AgainstProfile(CyclesProfile, DatedProfile, CyclesGoal);
    }

    std::printf("\ncompare\n");
    AgainstProfile(ComparedPairs, PairedProfile, CompareGoal);

    std::printf("\n");
    orvane::bench::ReportGoals(missed);
    return 0;
}

}  // namespace

int main() {
    return orvane::bench::InTemporaryFolder("orvane_cli_bench", Bench);
}
