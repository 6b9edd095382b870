// The command-line companion's line reading and output on any bytes: CR without LF, NUL bytes,
// invalid UTF-8, very long lines. Every input line gets exactly one output line, every JSON line
// parses, and its results are the engine's for that line.
//
// Input: byte 0 picks the command (bit 0: birthdate), the form (bit 1: JSON) and the system
// (bit 2); the rest is standard input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "orvane/birthdate.h"
#include "orvane/capitals.h"
#include "orvane/name_reduction.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The lines as the companion reads them: LF ends a line, a CR before it is dropped, and a last
// line without LF counts.
std::vector<std::string> Lines(const std::string& input) {
    std::vector<std::string> lines;
    std::istringstream stream(input);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool birthdate = data[0] & 1;
    const bool json = data[0] & 2;
    const std::size_t system = (data[0] >> 2 & 1u) % orvane::LetterSystems.size();
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::istringstream in(input);
    std::ostringstream out, err;
    const orvane::cli::Streams io{in, out, err};
    const int status = birthdate ? orvane::cli::BirthdateLines(json, io)
                                 : orvane::cli::NameLines(system, json, io);
    if (status != orvane::cli::ExitOk && status != orvane::cli::ExitFailed) {
        Fail("unexpected exit status");
    }

    const std::vector<std::string> lines = Lines(input);
    const std::vector<std::string> written = Lines(out.str());
    if (birthdate || json) {
        if (written.size() != lines.size()) {
            Fail("not one output line per input line");
        }
    }
    if (!json) {
        return 0;
    }
    orvane::LetterTable table;
    table.FillLetters();
    table.Apply(system);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = nlohmann::json::parse(written[i], nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            Fail("an output line is no JSON object");
        }
        if (birthdate) {
            const auto result = orvane::ReduceBirthdate(lines[i]);
            if (result.ok() != line.contains("primary") ||
                (result.ok() && line["primary"] != result.value().primary)) {
                Fail("birthdate line differs from the engine");
            }
        } else {
            orvane::NameResults results;
            orvane::CalculateFirstLevelNumbersForName(orvane::ToCapitals(lines[i]), table, results);
            if (line["singleDigitFinal"] != results.finalDigit ||
                line["eachLetter"] != results.oneToOne) {
                Fail("name line differs from the engine");
            }
        }
    }
    return 0;
}
