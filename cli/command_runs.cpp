#include "command_runs.h"

#include <ostream>

namespace orvane::cli {

int Finish(bool allAnswered, bool readFailed, OutputBuffer& out, Streams io) {
    const bool written = out.Flush();
    if (readFailed) {
        io.err << "orvane-cli: standard input: " << io.in.FailureText() << '\n';
    }
    if (!written) {
        if (const std::string why = io.out.FailureText(); !why.empty()) {
            io.err << "orvane-cli: standard output: " << why << '\n';
        }
    }
    return allAnswered && !readFailed && written ? ExitOk : ExitFailed;
}

}  // namespace orvane::cli
