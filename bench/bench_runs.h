// Orvane benchmarks: what every bench that runs programs does around its measurements.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane::bench {

// The middle of the values, or the mean of the two in the middle.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// How many runs a case is measured over: ORVANE_BENCH_RUNS, or `otherwise` without it.
inline int Runs(int otherwise) {
    const char* text = std::getenv("ORVANE_BENCH_RUNS");
    if (text == nullptr) {
        return otherwise;
    }
    const int runs = std::atoi(text);
    if (runs < 1) {
        throw std::runtime_error("ORVANE_BENCH_RUNS must be a whole number of 1 or more");
    }
    return runs;
}

// Runs `bench` in a folder of its own under TMPDIR (or /tmp), removed afterwards, and answers
// what it answers; a failure it throws is named as `program: what` and answered as 1.
inline int InTemporaryFolder(const char* program,
                             const std::function<int(const std::filesystem::path&)>& bench) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + program + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror(pattern.c_str());
        return 1;
    }
    const std::filesystem::path dir = pattern;
    int status = 1;
    try {
        status = bench(dir);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    }
    std::filesystem::remove_all(dir);
    return status;
}

// The closing lines of a bench: each goal missed, or that all were met.
inline void ReportGoals(const std::vector<std::string>& missed) {
    for (const std::string& goal : missed) {
        std::printf("goal missed: %s\n", goal.c_str());
    }
    if (missed.empty()) {
        std::printf("all goals met\n");
    }
}

}  // namespace orvane::bench
