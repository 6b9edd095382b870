/*
 * Gives the commands one form of error message and one way to end.
 */
#include "command_runs.h"

#include <ostream>

namespace orvane::cli {

void ReportError(std::ostream& err, std::string_view what, std::string_view message) {
    err << ProgramName << ": " << what << ": " << message << '\n';
}

int Finish(bool allAnswered, bool readFailed, OutputBuffer& out, Streams io) {
    // Flushing comes first, as its outcome decides both the message and the status. A failed write
    // whose FailureText is empty is not reported, yet still gives ExitFailed.
    const bool written = out.Flush();
    if (readFailed) {
        ReportError(io.err, "standard input", io.in.FailureText());
    }
    if (!written) {
        if (const std::string why = io.out.FailureText(); !why.empty()) {
            ReportError(io.err, "standard output", why);
        }
    }
    return allAnswered && !readFailed && written ? ExitOk : ExitFailed;
}

}  // namespace orvane::cli
