// Orvane: what the command-line companion needs from the operating system, in one place, so that
// it behaves byte for byte the same on every system.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvane::cli {

// Makes the standard streams carry bytes exactly as written and read. On Windows they leave text
// mode, which would turn every LF into CR LF and end the input at a Ctrl-Z byte. On POSIX systems
// a reader that goes away (`orvane-cli ... | head -1`) makes writes fail instead of killing the
// process with SIGPIPE; the commands then stop with a non-zero status.
void PrepareStandardStreams();

// The arguments after the program's name, in UTF-8. On Windows they come from the wide command
// line, which holds every character as typed, where argv holds them in the ANSI code page
// ("Dvořák" would arrive as "Dvor?k"); elsewhere they are argv's bytes as they are.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Reads up to `size` bytes of the open file `descriptor` (fewer when fewer are at hand): the
// count, 0 at its end, or -1 with errno set.
long ReadDescriptor(int descriptor, char* buffer, std::size_t size);
// Writes up to `size` bytes: the count written, or -1 with errno set.
long WriteDescriptor(int descriptor, const char* bytes, std::size_t size);

// The descriptors of the standard streams.
int StandardInput();
int StandardOutput();

}  // namespace orvane::cli
