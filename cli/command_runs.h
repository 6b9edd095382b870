// Orvane: what every command of the companion does around its answers: the lines of the input
// one by one, and the exit status at the end.
#pragma once

#include <iosfwd>
#include <string_view>

#include "command_io.h"
#include "line_reader.h"
#include "output_buffer.h"

namespace orvane::cli {

// The program's name, as its messages begin and its usage shows it.
inline constexpr std::string_view ProgramName = "orvane-cli";

// Writes one error to `err` in the one form of every message: "orvane-cli: <what>: <message>",
// where `what` is what the message is about: the input (the argument, or the line read),
// "standard input" or "standard output".
void ReportError(std::ostream& err, std::string_view what, std::string_view message);

// Writes out what is left, reports a failed read or write, and gives the exit status.
int Finish(bool allAnswered, bool readFailed, OutputBuffer& out, Streams io);

// Calls `write` with every line of the input and finishes; `write` returns false for a line
// that could not be answered. Stops early when output can no longer be written.
template <class Write>
int ForEachLine(Streams io, OutputBuffer& out, Write write) {
    LineReader reader(io.in, [&out] { out.Flush(); });
    bool allAnswered = true;
    while (!out.Failed()) {
        const auto line = reader.Next();
        if (!line) {
            break;
        }
        allAnswered = write(*line) && allAnswered;
    }
    return Finish(allAnswered, reader.Failed(), out, io);
}

}  // namespace orvane::cli
