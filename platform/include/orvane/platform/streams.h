// Orvane: the standard streams and the open files that the command-line companion reads and
// writes, so that it behaves byte for byte the same on every system.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/platform/failures.h"

namespace orvane::platform {

// Makes the standard streams carry bytes exactly as written and read. On Windows they leave text
// mode, which would turn every LF into CR LF and end the input at a Ctrl-Z byte. On POSIX systems
// a reader that goes away (`orvane-cli ... | head -1`) makes writes fail instead of killing the
// process with SIGPIPE; the commands then stop with a non-zero status.
void PrepareStandardStreams();

// The arguments after the program's name, in UTF-8. On Windows they come from the wide command
// line, which holds every character as typed, where argv holds them in the ANSI code page
// ("Dvořák" would arrive as "Dvor?k"); elsewhere they are argv's bytes as they are.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The descriptors of the standard streams.
int StandardInput();
int StandardOutput();

// How one read or write went: how many bytes it moved, or the code of its failure: an Errno
// from the calls on descriptors, a SystemError from the system's own calls.
template <class Code>
struct Transfer {
    std::size_t count = 0;
    Code error{};  // 0 when it succeeded
};

// Reads up to `size` (at least 1) bytes of the open file `descriptor` into `buffer`: what is at
// hand, waiting only while nothing is; a count of 0 at its end.
Transfer<Errno> ReadSome(int descriptor, char* buffer, std::size_t size);

// Writes all of `bytes` to the open file `descriptor`: nothing, or the code of the failure.
std::optional<Errno> WriteAll(int descriptor, std::string_view bytes);

// The one loop under every write of whole texts, the one above among them: hands `writeSome` what
// is left of `bytes` until all of it is written. `writeSome` writes a first part of what it is
// given and answers how many bytes, or the code of its failure. A short write is followed by one
// of the rest, as is a write that a signal interrupted before it wrote anything (EINTR; on
// Windows nothing is interrupted so). A write that takes nothing without naming a failure fails
// with `nothingWritten`. Answers nothing when all was written, else the code of the failure, of
// the kind that `writeSome` answers.
std::optional<Errno> WriteAll(std::string_view bytes,
                              const std::function<Transfer<Errno>(std::string_view)>& writeSome,
                              Errno nothingWritten);
std::optional<SystemError> WriteAll(
    std::string_view bytes, const std::function<Transfer<SystemError>(std::string_view)>& writeSome,
    SystemError nothingWritten);

}  // namespace orvane::platform
