// The JSON lines that orvane-cli must write, built with nlohmann-json from the engine's results:
// the reference that the companion's own writer is compared with, byte for byte.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/birthdate.h"
#include "orvane/capitals.h"
#include "orvane/letter_systems.h"
#include "orvane/name_reduction.h"

namespace orvane::cli::reference {

// A JSON string of any bytes: ill-formed UTF-8 becomes U+FFFD.
inline std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The lines of an input as std::getline splits it at LF, with a CR at the end of each dropped.
inline std::vector<std::string> Lines(const std::string& input) {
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

inline std::string NameLine(std::string_view typed, std::size_t system) {
    LetterTable table;
    table.FillLetters();
    table.Apply(system);
    const std::string name = ToCapitals(typed);
    NameResults results;
    const auto error = CalculateFirstLevelNumbersForName(name, table, results);
    nlohmann::ordered_json line;
    line["name"] = name;
    line["system"] = std::string(LetterSystems[system].id);
    if (error) {
        line["error"] = WithFullStop(error->Message());
    } else {
        line["eachLetter"] = results.oneToOne;
        line["doubleDigitEachName"] = results.ddEachName;
        line["singleDigitEachName"] = results.sdEachName;
        line["doubleDigitAllNames"] = results.ddAll;
        line["singleDigitFinal"] = results.finalDigit;
    }
    return Dump(line) + "\n";
}

inline std::string BirthdateLine(std::string_view text) {
    const auto result = ReduceBirthdate(text);
    nlohmann::ordered_json line;
    line["text"] = std::string(text);
    if (!result) {
        line["error"] = WithFullStop(result.error().error.Message());
    } else {
        line["primary"] = result.value().primary;
        line["secondary"] = result.value().secondary;
        line["final"] = result.value().final;
        line["finalShown"] = result.value().finalShown;
    }
    return Dump(line) + "\n";
}

}  // namespace orvane::cli::reference
