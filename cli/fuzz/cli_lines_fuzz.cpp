// The command-line companion's line reading and output on any bytes: CR without LF, NUL bytes,
// invalid UTF-8, very long lines, input that arrives a few bytes at a time. Every input line gets
// exactly one answer, and a JSON answer is byte for byte the line that nlohmann-json writes of
// the engine's results for that line.
//
// Input: byte 0 picks the command (bits 0 and 1: name, birthdate, profile, profile with each
// word reduced, masters reduced too and the meanings), the form (bit 2: JSON), the system (bit 3)
// and how many bytes each read hands out (bits 4 to 7, plus 1). A profile takes seven bytes more,
// as many as there are: byte 1 asks for the chart (bit 0), the years ahead (bit 1) and a birth
// date for the lines without one (bit 2); bytes 2 to 4 and 5 to 7 are the day of the years ahead
// and that birth date, each a count of days from 0001-01-01, so any day of the calendar. The rest
// is standard input, where a line may bring its own date after a tab. A profile's JSON answers
// are checked for their keys, and the years ahead for stages that follow one another from age 0
// with the one that holds the age marked.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "../tests/json_reference.h"
#include "commands.h"
#include "orvane/letter_systems.h"
#include "orvane/reading.h"
#include "profile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The day `days` after 0001-01-01, counted round the calendar.
orvane::Date DayOf(std::uint32_t days) {
    using namespace std::chrono;
    const sys_days first{year{orvane::FirstDate.year} / orvane::FirstDate.month /
                         orvane::FirstDate.day};
    const sys_days last{year{orvane::LastDate.year} / orvane::LastDate.month /
                        orvane::LastDate.day};
    const auto count = static_cast<std::uint32_t>((last - first).count() + 1);
    const year_month_day day{first + std::chrono::days{days % count}};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

// The profile's options beyond the command byte, read from `bytes` (missing bytes count 0).
void ReadProfileOptions(std::string_view bytes, orvane::cli::ProfileOptions& options) {
    const auto byte = [&](std::size_t i) -> std::uint32_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const auto day = [&](std::size_t at) {
        return DayOf(byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2));
    };
    options.chart = byte(0) & 1u;
    if (byte(0) & 2u) {
        options.on = day(1);
    }
    if (byte(0) & 4u) {
        options.born = day(4);
    }
}

// The years ahead as the JSON gives them: the day, the age, and each kind of stage running from
// age 0 without a gap to a last stage without end, the one that holds the age marked current.
void CheckCycles(const nlohmann::json& cycles, const std::string& on) {
    if (cycles.value("on", "") != on || !cycles.contains("age") ||
        !(cycles["age"].is_null() || cycles["age"].is_number_unsigned())) {
        Fail("the years ahead without their day or age");
    }
    for (const char* number : {"personalYear", "personalMonth", "personalDay", "universalYear",
                               "universalMonth", "universalDay"}) {
        const nlohmann::json& period = cycles[number];
        if (!period.is_object() || period["value"] < 1 || period["value"] > 9) {
            Fail("a personal or universal number that is not one digit");
        }
    }
    const struct {
        const char* key;
        std::size_t count;
    } kinds[] = {{"pinnacles", 4}, {"challenges", 4}, {"periodCycles", 3}};
    for (const auto& kind : kinds) {
        const nlohmann::json& stages = cycles[kind.key];
        if (!stages.is_array() || stages.size() != kind.count) {
            Fail("a kind of stage without its number of stages");
        }
        std::int64_t from = 0;
        std::size_t current = 0;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const nlohmann::json& stage = stages[i];
            const bool last = i + 1 == stages.size();
            if (stage["fromAge"] != from || stage["toAge"].is_null() != last ||
                (!last && stage["toAge"] < from)) {
                Fail("stages that do not follow one another from age 0");
            }
            const bool holds = !cycles["age"].is_null() && cycles["age"] >= from &&
                               (last || cycles["age"] <= stage["toAge"]);
            if (stage["current"] != holds) {
                Fail("a stage marked current that does not hold the age, or the other way");
            }
            current += holds ? 1 : 0;
            from = last ? from : stage["toAge"].get<std::int64_t>() + 1;
        }
        if (current != (cycles["age"].is_null() ? 0u : 1u)) {
            Fail("not one current stage of each kind");
        }
    }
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
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    orvane::cli::ProfileOptions options;
    std::size_t optionBytes = 0;
    if (profile) {
        optionBytes = std::min<std::size_t>(rest.size(), 7);
        ReadProfileOptions(rest.substr(0, optionBytes), options);
    }
    const std::string input(rest.substr(optionBytes));
    orvane::cli::TextInput in(input, step);
    orvane::cli::TextOutput out;
    std::ostringstream err;
    const orvane::cli::Streams io{in, out, err};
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
                const bool answered = line.contains("expression");
                if (line.contains("chart") != (options.chart && answered) ||
                    line.contains("cycles") != (options.on && line.contains("lifePath"))) {
                    Fail("a profile answer with a section not asked for, or without one asked for");
                }
                if (line.contains("cycles")) {
                    CheckCycles(line["cycles"], orvane::DateText(*options.on));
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
