#include "commands.h"

#include <algorithm>
#include <array>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "orvane/birthdate.h"
#include "orvane/capitals.h"
#include "orvane/name_reduction.h"

namespace orvane::cli {

namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a text is written as U+FFFD, so every line stays valid JSON.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The captions of plain output, "Name" and the five results', each followed by ": " and padded
// to one width, ready for "[text]".
std::string PaddedCaption(std::string_view caption) {
    std::size_t width = 0;
    for (const std::string_view c : NameResultCaptions) {
        width = std::max(width, c.size());
    }
    std::string padded = std::string(caption) + ": ";
    padded.resize(width + 2, ' ');
    return padded;
}

// Calls `f` with every line of `in`, without its LF or CR LF; a last line without a line end
// counts too. Stops early when output can no longer be written.
template <class F>
bool ForEachLine(Streams io, F f) {
    std::string line;
    while (std::getline(io.in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        f(line);
        if (!io.out) {
            return false;
        }
    }
    return true;
}

int Finish(bool allReduced, bool outputOk, Streams io) {
    io.out.flush();
    if (!outputOk || !io.out) {
        return ExitFailed;
    }
    return allReduced ? ExitOk : ExitFailed;
}

class NameWriter {
public:
    NameWriter(std::size_t system, bool json, Streams io) : system_(system), json_(json), io_(io) {
        for (std::size_t i = 0; i < NameResultCaptions.size(); ++i) {
            captions_[i] = PaddedCaption(NameResultCaptions[i]);
        }
        table_.FillLetters();
        table_.Apply(system);
    }

    // Returns false when the name could not be reduced.
    bool Write(const std::string& typed, bool batch) {
        std::string name = ToCapitals(typed);
        const auto error = CalculateFirstLevelNumbersForName(name, table_, results_);
        if (error) {
            io_.err << WithFullStop(error->Message()) << '\n';
        }
        if (json_) {
            Json line;
            line["name"] = std::move(name);
            line["system"] = std::string(LetterSystems[system_].id);
            if (error) {
                line["error"] = WithFullStop(error->Message());
            } else {
                line["eachLetter"] = std::move(results_.oneToOne);
                line["doubleDigitEachName"] = std::move(results_.ddEachName);
                line["singleDigitEachName"] = std::move(results_.sdEachName);
                line["doubleDigitAllNames"] = std::move(results_.ddAll);
                line["singleDigitFinal"] = std::move(results_.finalDigit);
            }
            io_.out << Dump(line) << '\n';
        } else if (!error) {
            if (batch) {
                io_.out << (written_ ? "\n" : "") << nameCaption_ << '[' << name << "]\n";
            }
            const std::string* texts[] = {&results_.oneToOne, &results_.ddEachName,
                                          &results_.sdEachName, &results_.ddAll,
                                          &results_.finalDigit};
            for (std::size_t i = 0; i < std::size(texts); ++i) {
                io_.out << captions_[i] << '[' << *texts[i] << "]\n";
            }
        }
        written_ = true;
        return !error;
    }

private:
    std::size_t system_;
    bool json_;
    Streams io_;
    LetterTable table_;
    NameResults results_;
    bool written_ = false;
    const std::string nameCaption_ = PaddedCaption("Name");
    std::array<std::string, NameResultCaptions.size()> captions_;
};

// Returns false when the text is no birthdate.
bool WriteBirthdate(const std::string& text, bool json, bool batch, Streams io) {
    const auto result = ReduceBirthdate(text);
    if (!result) {
        const std::string message = WithFullStop(result.error().error.Message());
        io.err << message << '\n';
        if (json) {
            Json line;
            line["text"] = text;
            line["error"] = message;
            io.out << Dump(line) << '\n';
        } else if (batch) {
            io.out << '\n';  // one output line per input line, for tools that pair them up
        }
        return false;
    }
    const BirthdateResults& r = result.value();
    if (json) {
        Json line;
        line["text"] = text;
        line["primary"] = r.primary;
        line["secondary"] = r.secondary;
        line["final"] = r.final;
        line["finalShown"] = r.finalShown;
        io.out << Dump(line) << '\n';
    } else {
        io.out << r.primary << " / " << r.secondary;
        if (r.finalShown) {
            io.out << " / " << r.final;
        }
        io.out << '\n';
    }
    return true;
}

}  // namespace

int NameOne(const std::string& name, std::size_t system, bool json, Streams io) {
    NameWriter writer(system, json, io);
    const bool reduced = writer.Write(name, false);
    return Finish(reduced, true, io);
}

int NameLines(std::size_t system, bool json, Streams io) {
    NameWriter writer(system, json, io);
    bool allReduced = true;
    const bool outputOk = ForEachLine(
        io, [&](std::string& line) { allReduced = writer.Write(line, true) && allReduced; });
    return Finish(allReduced, outputOk, io);
}

int BirthdateOne(const std::string& text, bool json, Streams io) {
    const bool reduced = WriteBirthdate(text, json, false, io);
    return Finish(reduced, true, io);
}

int BirthdateLines(bool json, Streams io) {
    bool allReduced = true;
    const bool outputOk = ForEachLine(io, [&](const std::string& line) {
        allReduced = WriteBirthdate(line, json, true, io) && allReduced;
    });
    return Finish(allReduced, outputOk, io);
}

}  // namespace orvane::cli
