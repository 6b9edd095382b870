// The command-line companion's line reading and output on any bytes: CR without LF, NUL bytes,
// invalid UTF-8, very long lines, input that arrives a few bytes at a time. Every input line gets
// exactly one answer, and a JSON answer is byte for byte the line that nlohmann-json writes of
// the engine's results for that line.
//
// Input: byte 0 picks the command (bits 0 and 1: name, birthdate, profile or compare, and those
// two with each word reduced, masters reduced too and the meanings), the form (bit 2: JSON), the
// system (bit 3) and how many bytes each read hands out (bits 4 to 7, plus 1). Profile and
// compare take more bytes, as many as there are: byte 1 asks for compare rather than profile
// (bit 3), the Y rule (bits 5 and 6: auto, vowel, consonant, auto), for a profile the chart
// (bit 0), the years ahead (bit 1) and the birth-date grid (bit 7), and a birth date for the
// people without one (bit 2; in a comparison, the first person's, and bit 4 the second's); bytes 2
// to 4, 5 to 7 and, in a comparison, 8 to 10 are the day of the years ahead and those birth dates,
// each a count of days from 0001-01-01, so any day of the calendar. The rest is standard input,
// where a profile's line may bring its own date after a tab, and a comparison's line is two names,
// or a name, a date, a name and a date, between tabs. A profile's JSON answers are checked for
// their keys, and the years ahead for stages that follow one another from age 0 with the one that
// holds the age marked. A comparison's JSON answers are checked against the lines themselves: an
// error exactly for a line that is no pair, and otherwise the two people byte for byte as profile
// writes each of them, and the pairs that both people's values make, with their roots, their
// relation by the families 1 5 7, 2 4 8 and 3 6 9, and their counts.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/json_reference.h"
#include "commands.h"
#include "compare.h"
#include "orvane/letter_systems.h"
#include "orvane/name_words.h"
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

// The options of profile and compare beyond the command byte, read from `bytes` (missing bytes
// count 0): whether to compare, and the options of each.
struct PeopleOptions {
    bool compare = false;
    orvane::cli::ProfileOptions profile;
    orvane::cli::CompareOptions pairs;
};

PeopleOptions ReadPeopleOptions(std::string_view bytes) {
    const auto byte = [&](std::size_t i) -> std::uint32_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const auto day = [&](std::size_t at) {
        return DayOf(byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2));
    };
    PeopleOptions options;
    options.compare = byte(0) & 8u;
    const orvane::YRule y = orvane::YRuleNames[(byte(0) >> 5 & 3u) % 3].rule;
    options.profile.rules.y = y;
    options.pairs.rules.y = y;
    options.profile.chart = byte(0) & 1u;
    options.profile.grid = byte(0) & 128u;
    if (byte(0) & 2u) {
        options.profile.cycles = true;
        options.profile.on = day(1);
    }
    if (byte(0) & 4u) {
        options.profile.born = day(4);
        options.pairs.born[0] = day(4);
    }
    if (byte(0) & 16u) {
        options.pairs.born[1] = day(7);
    }
    return options;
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

// The root of a value 1 or more: its digits added until one is left.
std::int64_t RootOf(std::int64_t value) {
    return 1 + (value - 1) % 9;
}

// How two roots meet: natural in one family of 1 5 7, 2 4 8 and 3 6 9, challenging for 1 5 7
// with 2 4 8, neutral otherwise.
std::string RelationOf(std::int64_t first, std::int64_t second) {
    constexpr std::string_view families = "-abcbacabc";  // the family of each root 1 to 9
    const char a = families[static_cast<std::size_t>(first)];
    const char b = families[static_cast<std::size_t>(second)];
    if (a == b) {
        return "natural";
    }
    return (a == 'a' && b == 'b') || (a == 'b' && b == 'a') ? "challenging" : "neutral";
}

// A person as profile --json writes it, without the line end.
std::string ProfileJson(const std::string& name, const std::optional<orvane::Date>& born,
                        const orvane::cli::ReadingOptions& reading) {
    orvane::cli::ProfileOptions options = orvane::cli::ProfileOptionsFrom(reading);
    options.born = born;
    orvane::cli::TextInput in("");
    orvane::cli::TextOutput out;
    std::ostringstream err;
    if (orvane::cli::ProfileOne(name, options, {}, {in, out, err}) != orvane::cli::ExitOk) {
        Fail("profile could not read a person that compare read");
    }
    out.text.pop_back();
    return out.text;
}

// One comparison's JSON answer against its line, split into fields here on its own.
void CheckComparison(const std::string& line, const std::string& answer,
                     const orvane::cli::CompareOptions& options) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            break;
        }
        start = tab + 1;
    }
    bool readable = fields.size() == 2 || fields.size() == 4;
    std::array<std::string, 2> names;
    std::array<std::optional<orvane::Date>, 2> born;
    for (std::size_t side = 0; readable && side < 2; ++side) {
        names[side] = fields[fields.size() == 2 ? side : 2 * side];
        const std::string date = fields.size() == 4 ? fields[2 * side + 1] : "";
        born[side] = date.empty() ? options.born[side] : orvane::ParseDate(date);
        readable = std::any_of(names[side].begin(), names[side].end(),
                               [](char c) { return !orvane::IsNameWhitespace(c); }) &&
                   (date.empty() || born[side]);
    }

    const auto json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object()) {
        Fail("a comparison's answer is no JSON object");
    }
    if (!readable) {
        const auto typed = nlohmann::json::parse(
            orvane::cli::reference::Dump(nlohmann::ordered_json(line)), nullptr, false);
        if (json.size() != 2 || json.value("line", nlohmann::json()) != typed ||
            !json["error"].is_string()) {
            Fail("a line that is no pair without its error, or with more");
        }
        return;
    }
    const std::string people = "{\"people\":[" + ProfileJson(names[0], born[0], options) + "," +
                               ProfileJson(names[1], born[1], options) + "],\"pairs\":[";
    if (answer.compare(0, people.size(), people) != 0) {
        Fail("the people of a comparison differ from what profile writes of them");
    }

    const nlohmann::json& pairs = json["pairs"];
    std::map<std::string, int> counts{{"natural", 0}, {"neutral", 0}, {"challenging", 0}};
    std::size_t at = 0;
    for (const char* key :
         {"expression", "soulUrge", "personality", "lifePath", "birthday", "maturity"}) {
        std::array<std::int64_t, 2> values{};
        for (std::size_t side = 0; side < 2; ++side) {
            const nlohmann::json& person = json["people"][side];
            values[side] = person.contains(key) ? person[key]["value"].get<std::int64_t>() : 0;
        }
        if (values[0] == 0 || values[1] == 0) {
            continue;
        }
        if (at == pairs.size()) {
            Fail("a comparison without the pair of a number both have");
        }
        const nlohmann::json& pair = pairs[at++];
        const std::array<std::int64_t, 2> roots{RootOf(values[0]), RootOf(values[1])};
        const std::string relation = RelationOf(roots[0], roots[1]);
        if (pair["number"] != key || pair["values"] != values || pair["roots"] != roots ||
            pair["relation"] != relation || pair.contains("meaning") != options.meanings) {
            Fail("a pair whose values, roots or relation are not its people's");
        }
        ++counts[relation];
    }
    if (at != pairs.size()) {
        Fail("a comparison with a pair of a number one of the two lacks");
    }
    for (const auto& [relation, count] : counts) {
        if (json.value(relation, -1) != count) {
            Fail("counts that are not the pairs'");
        }
    }
}

// One comparison answer per input line, each right for its line.
void CheckComparisons(const std::string& input, const std::string& answers,
                      const orvane::cli::CompareOptions& options) {
    const std::vector<std::string> lines = orvane::cli::reference::Lines(input);
    std::istringstream stream(answers);
    std::size_t count = 0;
    for (std::string answer; std::getline(stream, answer); ++count) {
        if (count == lines.size()) {
            Fail("more comparison answers than input lines");
        }
        CheckComparison(lines[count], answer, options);
    }
    if (count != lines.size()) {
        Fail("not one comparison answer per input line");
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
    PeopleOptions people;
    std::size_t optionBytes = 0;
    if (profile) {
        people = ReadPeopleOptions(rest.substr(0, 10));
        optionBytes = std::min<std::size_t>(rest.size(), people.compare ? 10 : 7);
    }
    const std::string input(rest.substr(optionBytes));
    orvane::cli::TextInput in(input, step);
    orvane::cli::TextOutput out;
    std::ostringstream err;
    const orvane::cli::Streams io{in, out, err};
    for (orvane::cli::ReadingOptions* reading :
         {static_cast<orvane::cli::ReadingOptions*>(&people.profile),
          static_cast<orvane::cli::ReadingOptions*>(&people.pairs)}) {
        reading->rules.system = system;
        reading->rules.reduceWords = command == 3;
        reading->rules.keepMasters = command == 2;
        reading->meanings = command == 3;
        reading->json = json;
    }
    const orvane::cli::ProfileOptions& options = people.profile;
    const int status = people.compare ? orvane::cli::CompareLines(people.pairs, io)
                       : profile      ? orvane::cli::ProfileLines(options, {}, io)
                       : birthdate    ? orvane::cli::BirthdateLines(json, io)
                                      : orvane::cli::NameLines(system, json, io);
    if (status != orvane::cli::ExitOk && status != orvane::cli::ExitFailed) {
        Fail("unexpected exit status");
    }
    if (people.compare) {
        if (json) {
            CheckComparisons(input, out.text, people.pairs);
        }
        return 0;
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
                    line.contains("cycles") != (options.cycles && line.contains("lifePath")) ||
                    line.contains("grid") != (options.grid && line.contains("lifePath"))) {
                    Fail("a profile answer with a section not asked for, or without one asked for");
                }
                if (line.contains("grid") &&
                    line["grid"].value("counts", nlohmann::json()).size() != 9) {
                    Fail("a grid without a count for each digit 1 to 9");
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
