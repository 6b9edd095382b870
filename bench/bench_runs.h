// Orvane benchmarks: what every bench that runs programs does around its measurements.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvane::bench {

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
