// What the in-process tests of the commands share: a command run over a text, and ICU without
// its data.
#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "command_io.h"
#include "compare.h"
#include "latin_spelling.h"
#include "profile.h"

namespace orvane::cli::testing {

// What a command answered: its exit status, standard output and standard error.
struct CommandRun {
    int status;
    std::string out, err;
};

// `command` run with `input` as standard input.
template <class Command>
CommandRun RunCommand(const std::string& input, Command command) {
    TextInput in(input);
    TextOutput out;
    std::ostringstream err;
    const int status = command(Streams{in, out, err});
    return {status, out.text, err.str()};
}

// The day a command is given on where a test does not say: no day of the tests' own.
inline constexpr Date CommandDay{2031, 7, 9};

inline CommandRun RunProfile(const std::string& input, const ProfileOptions& options,
                             LatinSpelling spelling = LatinSpelling(),
                             const Date& today = CommandDay) {
    return RunCommand(
        input, [&](Streams io) { return ProfileLines(options, today, io, std::move(spelling)); });
}

inline CommandRun RunCompare(const std::string& input, const CompareOptions& options,
                             LatinSpelling spelling = LatinSpelling()) {
    return RunCommand(input,
                      [&](Streams io) { return CompareLines(options, io, std::move(spelling)); });
}

// ICU without its data, as a program linked with ICU's code alone would find it.
inline Result<Transliterator, std::string> IcuWithoutData() {
    return std::string("ICU cannot make the transliterator to ASCII: U_MISSING_RESOURCE_ERROR");
}

}  // namespace orvane::cli::testing
