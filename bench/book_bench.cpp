// orvane-cli's book of people over 100,000 people, against a floor: orvane_book_floor, which
// puts the same CSV rows into a SQLite table of the book's columns and key with one prepared
// statement in one transaction, and writes them back out as CSV lines from one prepared
// statement. Each run starts from a fresh folder: `people import` of the file into an empty book
// (found through XDG_DATA_HOME, as a user's is) and the floor's import into a new file, then
// `people export` of that book to a CSV file and the floor's export of the same book. Reports the
// medians of the wall times and their ratio; a missed goal is reported, not an error: the exit
// status is non-zero only when a run fails or the two exports differ or lack someone.
// ORVANE_BENCH_RUNS sets the number of runs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_runs.h"
#include "people_csv.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using orvane::bench::Count;

constexpr int DefaultRuns = 5;
constexpr int PeopleCount = 100'000;
// Import and export within this many times the floor's time.
constexpr double RatioGoal = 2.0;

// The book a run's orvane-cli keeps, below the XDG_DATA_HOME it is given.
const fs::path BookInData = fs::path("orvane") / "people.sqlite";

// Runs `args` with standard output and standard error to files, and, when `data` is given, with
// XDG_DATA_HOME and HOME there, so that orvane-cli finds its book in the run's folder and never
// the user's; gives the wall time in milliseconds. Throws when the program cannot start or exits
// other than with 0.
double RunOnce(const std::vector<std::string>& args, const fs::path& data, const fs::path& dir) {
    const std::string output = dir / "output", errors = dir / "errors";
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    const auto start = Clock::now();
    const pid_t pid = out < 0 || err < 0 ? -1 : fork();
    if (pid == 0) {
        if (!data.empty()) {
            setenv("XDG_DATA_HOME", data.c_str(), 1);
            setenv("HOME", data.c_str(), 1);
        }
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    const bool waited = pid > 0 && waitpid(pid, &status, 0) == pid;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    for (const int fd : {out, err}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string what = args[0];
        for (std::size_t i = 1; i < args.size(); ++i) {
            what += ' ' + args[i];
        }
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
    return ms;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// orvane-cli's export holds the header and every person, a line each, as the floor's does: the
// same bytes, since the bench's rows need no quoting and hold no formula.
void CheckExport(const fs::path& cli, const fs::path& floor) {
    const std::string exported = Contents(cli);
    const auto lines = std::count(exported.begin(), exported.end(), '\n');
    if (lines != PeopleCount + 1) {
        throw std::runtime_error(cli.string() + ": " + std::to_string(lines) +
                                 " lines where the header and " + Count(PeopleCount) +
                                 " people make " + Count(PeopleCount + 1));
    }
    if (exported != Contents(floor)) {
        throw std::runtime_error(cli.string() + " differs from the floor's " + floor.string());
    }
}

struct Times {
    std::vector<double> cli, floor;
};

// One run in a folder of its own, left empty again; a warm-up run is not counted.
void Run(const fs::path& dir, const fs::path& csv, Times& import, Times& exported, bool counted) {
    const fs::path data = dir / "data";
    fs::create_directory(dir);
    fs::create_directory(data);
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(data, fs::perms::owner_all);
    const fs::path book = data / BookInData, floorBook = dir / "floor.sqlite";
    const fs::path cliCsv = dir / "cli.csv", floorCsv = dir / "floor.csv";

    const double cliImport = RunOnce({ORVANE_CLI, "people", "import", csv}, data, dir);
    const double floorImport = RunOnce({ORVANE_BOOK_FLOOR, "import", csv, floorBook}, {}, dir);
    const double cliExport = RunOnce({ORVANE_CLI, "people", "export", cliCsv}, data, dir);
    const double floorExport = RunOnce({ORVANE_BOOK_FLOOR, "export", book, floorCsv}, {}, dir);
    CheckExport(cliCsv, floorCsv);
    if (counted) {
        import.cli.push_back(cliImport);
        import.floor.push_back(floorImport);
        exported.cli.push_back(cliExport);
        exported.floor.push_back(floorExport);
    }
    fs::remove_all(dir);
}

int Bench(const fs::path& dir) {
    const int runs = orvane::bench::Runs(DefaultRuns);
    const fs::path csv = dir / "people.csv";
    const auto bytes = orvane::bench::WritePeopleCsv(csv, PeopleCount);
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf(
        "orvane-cli people against the floor (SQLite alone: one prepared statement, one\n"
        "transaction), %s people in %.1f MB of CSV, a fresh book each run, medians of %d runs;\n"
        "load average %.1f %.1f %.1f\n\n",
        Count(PeopleCount).c_str(), static_cast<double>(bytes) / 1e6, runs, load[0], load[1],
        load[2]);

    Times import, exported;
    for (int run = 0; run <= runs; ++run) {
        Run(dir / ("run-" + std::to_string(run)), csv, import, exported, run > 0);
    }

    std::printf("%-40s %9s %9s %7s  %s\n", "case", "CLI ms", "floor ms", "ratio", "goal");
    std::vector<std::string> missed;
    for (const auto& [what, times] : {std::pair{"people import, CSV into an empty book", &import},
                                      std::pair{"people export, CSV to a file", &exported}}) {
        const double cli = orvane::bench::Median(times->cli),
                     floor = orvane::bench::Median(times->floor);
        const bool met = cli <= RatioGoal * floor;
        char goal[32];
        std::snprintf(goal, sizeof goal, "ratio <= %.1f", RatioGoal);
        std::printf("%-40s %9.1f %9.1f %7.2f  %s: %s\n", what, cli, floor, cli / floor, goal,
                    met ? "PASS" : "FAIL");
        if (!met) {
            missed.push_back(what + std::string(": ") + goal);
        }
    }
    std::printf("\n");
    orvane::bench::ReportGoals(missed);
    return 0;
}

}  // namespace

int main() {
    return orvane::bench::InTemporaryFolder("orvane_book_bench", Bench);
}
