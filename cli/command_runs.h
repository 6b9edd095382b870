// Orvane: what every command of the companion does around its answers: the lines of the input
// one by one, and the exit status at the end.
#pragma once

#include "commands.h"
#include "line_reader.h"
#include "output_buffer.h"

namespace orvane::cli {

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
