// Reading a JSON file of people. nlohmann-json reads the values; a scan of the bytes of our own
// finds how deep the file nests before it is parsed, and the line where each person starts, which
// nlohmann-json does not tell.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exchange_rows.h"
#include "orvane/bounds.h"

namespace orvane::book::rows {

namespace {

using Json = nlohmann::json;

// Far more than a file of people needs (three), and little enough that nothing that reads the
// values runs out of stack.
constexpr std::size_t DeepestNesting = 100;

constexpr std::string_view TooDeep =
    "The file nests its JSON more than 100 deep, so it is not a file of people.";
constexpr std::string_view NotPeople =
    "The file's JSON has no \"orvanePeople\": 1, so it is not a file of people.";
constexpr std::string_view NoPeopleArray = "The file's JSON has no \"people\" array.";

std::string OnLine(std::size_t line, std::string_view what) {
    return "Line " + std::to_string(line) + ": " + std::string(what);
}

struct Layout {
    bool tooDeep = false;
    // The line where each element of the top-level "people" array starts (of the last such
    // array, as nlohmann-json keeps the last of two members of one name).
    std::vector<std::size_t> peopleLines;
};

bool IsPeopleKey(std::string_view quoted) {
    if (quoted == "\"people\"") {
        return true;
    }
    // An escape can spell it too: "peo\u0070le".
    if (quoted.find('\\') == std::string_view::npos) {
        return false;
    }
    const Json key = Json::parse(quoted.begin(), quoted.end(), nullptr, false);
    return key.is_string() && key.get_ref<const std::string&>() == "people";
}

// One pass over the bytes, strings skipped. Only what nlohmann-json then parses is relied on, so
// the scan need not check the syntax.
Layout Scan(std::string_view text) {
    Layout layout;
    std::vector<char> open;  // the { and [ not yet closed
    std::size_t line = 1;
    bool keyNext = false;      // in the top-level object, where a member's name comes next
    std::string_view key;      // the name of the top-level member being read
    bool inPeople = false;     // in the top-level "people" array
    bool elementNext = false;  // there, where an element starts next
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (elementNext && c != ']') {
            layout.peopleLines.push_back(line);
            elementNext = false;
        }
        switch (c) {
            case '"': {
                std::size_t end = at + 1;
                while ((end = text.find_first_of("\"\\", end)) != std::string_view::npos &&
                       text[end] == '\\') {
                    end += 2;
                }
                if (end == std::string_view::npos) {
                    return layout;  // not JSON: nlohmann-json says where
                }
                if (open.size() == 1 && keyNext) {
                    key = text.substr(at, end + 1 - at);
                    keyNext = false;
                }
                at = end;
                break;
            }
            case '{':
            case '[':
                open.push_back(c);
                if (open.size() > DeepestNesting) {
                    layout.tooDeep = true;
                    return layout;
                }
                if (open.size() == 1) {
                    keyNext = c == '{';
                } else if (open.size() == 2 && c == '[' && open[0] == '{' && IsPeopleKey(key)) {
                    layout.peopleLines.clear();
                    inPeople = true;
                    elementNext = true;
                }
                break;
            case '}':
            case ']':
                if (open.size() == 2) {
                    inPeople = false;
                }
                if (!open.empty()) {
                    open.pop_back();
                }
                break;
            case ',':
                keyNext = open.size() == 1;
                elementNext = inPeople && open.size() == 2;
                break;
            default:
                break;
        }
    }
    return layout;
}

std::size_t LineAt(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    return 1 + std::count(before.begin(), before.end(), '\n');
}

}  // namespace

Result<ReadPeople, std::string> ReadJson(std::string_view text) {
    const Layout layout = Scan(text);
    if (layout.tooDeep) {
        return std::string(TooDeep);
    }
    Json file;
    try {
        file = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // byte counts from 1 (the text holds a {, so at least one is read) and names the byte
        // that could not be read.
        return OnLine(LineAt(text, error.byte - 1),
                      "the file's JSON cannot be read there, so nothing is read.");
    } catch (const Json::exception&) {
        return std::string("The file's JSON holds a number too large to read, so nothing is read.");
    }
    // ReadPeopleFile sends only a text whose first byte past whitespace is {, so what parses is
    // an object.
    const auto version = file.find("orvanePeople");
    if (version == file.end() || !version->is_number() || *version != 1) {
        return std::string(NotPeople);
    }
    const auto people = file.find("people");
    if (people == file.end() || !people->is_array()) {
        return std::string(NoPeopleArray);
    }

    ReadPeople read;
    read.format = FileFormat::Json;
    for (std::size_t i = 0; i < people->size(); ++i) {
        // The scan and nlohmann-json read the same text, so they find the same elements.
        CheckBound(i < layout.peopleLines.size(), "the line of each person in a JSON file");
        const std::size_t line = layout.peopleLines[i];
        const Json& element = (*people)[i];
        if (!element.is_object()) {
            return OnLine(line, "an element of \"people\" is not an object.");
        }
        std::array<std::string_view, 4> texts;
        std::string_view fault;
        const char* const members[] = {"name", "inUse", "born", "note"};
        for (std::size_t m = 0; m < texts.size(); ++m) {
            const auto member = element.find(members[m]);
            if (member == element.end() || member->is_null()) {
                continue;
            }
            if (!member->is_string()) {
                return OnLine(line,
                              "\"" + std::string(members[m]) + "\" is neither a text nor null.");
            }
            texts[m] = member->get_ref<const std::string&>();
            if (fault.empty()) {
                fault = TextFault(texts[m]);
            }
        }
        if (!fault.empty()) {
            read.refused.push_back({line, std::string(fault)});
            continue;
        }
        AddRow(read, line, {texts[0], texts[1], texts[2], texts[3]});
    }
    return read;
}

}  // namespace orvane::book::rows
