// Orvane: what every command of the companion is handed, its streams, and what it answers, its
// exit status.
#pragma once

#include <iosfwd>

#include "byte_streams.h"

namespace orvane::cli {

struct Streams {
    Input& in;
    Output& out;
    std::ostream& err;  // messages: inputs that could not be reduced, failed reads and writes
};

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;  // an input could not be reduced, or reading or writing failed
inline constexpr int ExitUsage = 2;

}  // namespace orvane::cli
