// The command-line companion's line reading and output on any bytes: CR without LF, NUL bytes,
// invalid UTF-8, very long lines, input that arrives a few bytes at a time. Every input line gets
// exactly one answer, and a JSON answer is byte for byte the line that nlohmann-json writes of
// the engine's results for that line.
//
// Input: byte 0 picks the command (bits 0 and 1: name, birthdate, profile, profile with each
// word reduced, masters reduced too and the meanings), the form (bit 2: JSON), the system (bit 3)
// and how many bytes each read hands out (bits 4 to 7, plus 1); the rest is standard input. A
// profile's JSON answers are checked for their keys.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "../tests/json_reference.h"
#include "commands.h"
#include "orvane/letter_systems.h"
#include "profile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace reference = orvane::cli::reference;
    if (size == 0) {
        return 0;
    }
    const unsigned command = data[0] & 3u;
    const bool birthdate = command == 1;
    const bool profile = command >= 2;
    const bool json = data[0] & 4;
    const std::size_t system = (data[0] >> 3 & 1u) % orvane::LetterSystems.size();
    const std::size_t step = (data[0] >> 4) + 1u;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    orvane::cli::TextInput in(input, step);
    orvane::cli::TextOutput out;
    std::ostringstream err;
    const orvane::cli::Streams io{in, out, err};
    orvane::cli::ProfileOptions options;
    options.rules.system = system;
    options.rules.reduceWords = command == 3;
    options.rules.keepMasters = command == 2;
    options.meanings = command == 3;
    options.json = json;
    const int status = profile     ? orvane::cli::ProfileLines(options, io)
                       : birthdate ? orvane::cli::BirthdateLines(json, io)
                                   : orvane::cli::NameLines(system, json, io);
    if (status != orvane::cli::ExitOk && status != orvane::cli::ExitFailed) {
        Fail("unexpected exit status");
    }
    if (profile) {
        if (json) {
            std::size_t count = 0;
            std::istringstream answers(out.text);
            for (std::string answer; std::getline(answers, answer); ++count) {
                const auto line = nlohmann::json::parse(answer, nullptr, false);
                if (line.is_discarded() || !line.contains("name") ||
                    line.contains("error") == line.contains("expression")) {
                    Fail("a profile answer is no JSON object with its keys");
                }
            }
            if (count != reference::Lines(input).size()) {
                Fail("not one profile answer per input line");
            }
        }
        return 0;
    }

    std::string expected;
    std::size_t answerLines = 0;
    for (const std::string& line : reference::Lines(input)) {
        if (json) {
            expected +=
                birthdate ? reference::BirthdateLine(line) : reference::NameLine(line, system);
        }
        answerLines += birthdate || json ? 1 : 6;
    }
    if (json && out.text != expected) {
        Fail("a JSON answer differs from the reference");
    }
    if (!json) {
        // The human form of names: six lines each, with an empty line between two names.
        const auto lines =
            static_cast<std::size_t>(std::count(out.text.begin(), out.text.end(), '\n'));
        const std::size_t names = birthdate ? 0 : answerLines / 6;
        if (lines != answerLines + (names > 1 ? names - 1 : 0)) {
            Fail("not one answer per input line");
        }
    }
    return 0;
}
