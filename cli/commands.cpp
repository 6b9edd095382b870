#include "commands.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <string_view>
#include <utility>

#include "command_runs.h"
#include "latin_spelling.h"
#include "orvane/birthdate.h"
#include "orvane/capitals.h"
#include "orvane/letter_table.h"
#include "orvane/name_reduction.h"
#include "orvane/utf8.h"
#include "output_buffer.h"

namespace orvane::cli {

namespace {

// The captions of plain output, "Name" and the five results', each followed by ": " and padded
// to one width, ready for "[text]".
std::string PaddedCaption(std::string_view caption) {
    std::size_t width = 0;
    for (const NameResultField& field : NameResultFields) {
        width = std::max(width, field.caption.size());
    }
    std::string padded = std::string(caption) + ": ";
    padded.resize(width + 2, ' ');
    return padded;
}

// The input with a to z raised to A to Z as it is read (RaiseAsciiLetters): the letters of a
// name count as capitals, and raising a whole block at once costs less than line by line.
class RaisedInput final : public Input {
public:
    explicit RaisedInput(Input& input) : input_(input) {}
    std::optional<std::size_t> ReadSome(char* buffer, std::size_t size) override {
        const auto count = input_.ReadSome(buffer, size);
        if (count) {
            RaiseAsciiLetters(std::span(buffer, *count));
        }
        return count;
    }
    std::string FailureText() const override { return input_.FailureText(); }

private:
    Input& input_;
};

class NameWriter {
public:
    NameWriter(std::size_t system, bool json, std::optional<LatinSpelling> spelling,
               OutputBuffer& out, std::ostream& err)
        : system_(system), json_(json), spelling_(std::move(spelling)), out_(out), err_(err) {
        // "]\n" closes the text before, and the caption and "[" open the next (the first
        // result text has a text before it only where the name is shown).
        nameCaption_ = PaddedCaption("Name") + "[";
        for (std::size_t i = 0; i < NameResultFields.size(); ++i) {
            openings_[i] = "]\n" + PaddedCaption(NameResultFields[i].caption) + "[";
        }
        table_.FillLetters();
        table_.Apply(system);
    }

    // Writes the results of a name whose letters are raised already (RaiseAsciiLetters).
    // Returns false when the name could not be reduced.
    bool Write(std::string_view name, bool batch) {
        std::string message;  // why the name could not be reduced
        if (spelling_) {
            if (const auto latin = spelling_->Of(name)) {
                latin_.assign(*latin);
                RaiseAsciiLetters(latin_);
                name = latin_;
            } else {
                message = spelling_->FailureText();
            }
        }
        if (message.empty()) {
            if (const auto error = CalculateFirstLevelNumbersForName(name, table_, results_)) {
                message = WithFullStop(error->Message());
            }
        }
        const bool error = !message.empty();
        if (error) {
            ReportError(err_, ToCapitals(name), message);  // as the JSON names it
        }
        // Each line is its fixed text with the texts in between; the result texts hold only
        // digits and spaces, which JSON takes as they are.
        if (json_) {
            out_.Append("{\"name\":\"");
            WriteCapitals(name);
            out_.Append("\",\"system\":\"");
            out_.Append(LetterSystems[system_].id);
            if (error) {
                out_.Append("\",\"error\":");
                out_.AppendJsonString(message);
                out_.Append("}\n");
            } else {
                for (const NameResultField& field : NameResultFields) {
                    out_.Append("\",\"");
                    out_.Append(field.key);
                    out_.Append("\":\"");
                    out_.Append(results_.*field.text);
                }
                out_.Append("\"}\n");
            }
        } else if (!error) {
            if (batch) {
                out_.Append(written_ ? "\n" : "");
                out_.Append(nameCaption_);
                WriteCapitals(name);
            }
            for (std::size_t i = 0; i < NameResultFields.size(); ++i) {
                const std::string_view opening = openings_[i];
                out_.Append(i == 0 && !batch ? opening.substr(2) : opening);
                out_.Append(results_.*NameResultFields[i].text);
            }
            out_.Append("]\n");
        }
        written_ = true;
        return !error;
    }

private:
    // The name in capitals (ToCapitals, which gives the same for the name raised in place as
    // for the name typed), a piece at a time so that a long name needs no copy of its own.
    void WriteCapitals(std::string_view name) {
        // Raised, a name of ASCII alone is its own capitals: no copy to make.
        if (IsAscii(name)) {
            WriteEscaped(name);
            return;
        }
        constexpr std::size_t piece = 64 * 1024;
        while (!name.empty()) {
            const std::size_t length = CutBefore(name, piece);
            capitals_.clear();
            AppendCapitals(capitals_, name.substr(0, length));
            WriteEscaped(capitals_);
            name.remove_prefix(length);
        }
    }

    void WriteEscaped(std::string_view text) {
        if (json_) {
            out_.AppendJsonText(text);
        } else {
            out_.Append(text);
        }
    }

    std::size_t system_;
    bool json_;
    std::optional<LatinSpelling> spelling_;  // for names outside ASCII, when they are spelt
    OutputBuffer& out_;
    std::ostream& err_;
    LetterTable table_;
    NameResults results_;
    std::string capitals_;
    std::string latin_;  // the name as spelt in ASCII, raised
    bool written_ = false;
    std::string nameCaption_;
    std::array<std::string, NameResultFields.size()> openings_;
};

// Returns false when the text is no birthdate.
bool WriteBirthdate(std::string_view text, bool json, bool batch, OutputBuffer& out,
                    std::ostream& err) {
    const auto result = ReduceBirthdate(text);
    if (!result) {
        const std::string message = WithFullStop(result.error().error.Message());
        ReportError(err, text, message);
        if (json) {
            out.Append("{\"text\":");
            out.AppendJsonString(text);
            out.Append(",\"error\":");
            out.AppendJsonString(message);
            out.Append("}\n");
        } else if (batch) {
            out.Append('\n');  // one output line per input line, for tools that pair them up
        }
        return false;
    }
    const BirthdateResults& r = result.value();
    if (json) {
        out.Append("{\"text\":");
        out.AppendJsonString(text);
        out.Append(",\"primary\":");
        out.AppendDecimal(r.primary);
        out.Append(",\"secondary\":");
        out.AppendDecimal(r.secondary);
        out.Append(",\"final\":");
        out.AppendDecimal(r.final);
        out.Append(r.finalShown ? std::string_view(",\"finalShown\":true}\n")
                                : std::string_view(",\"finalShown\":false}\n"));
    } else {
        out.AppendDecimal(r.primary);
        out.Append(" / ");
        out.AppendDecimal(r.secondary);
        if (r.finalShown) {
            out.Append(" / ");
            out.AppendDecimal(r.final);
        }
        out.Append('\n');
    }
    return true;
}

}  // namespace

int NameOne(std::string name, std::size_t system, bool json, Streams io,
            std::optional<LatinSpelling> spelling) {
    OutputBuffer out(io.out);
    NameWriter writer(system, json, std::move(spelling), out, io.err);
    RaiseAsciiLetters(name);
    const bool reduced = writer.Write(name, false);
    return Finish(reduced, false, out, io);
}

int NameLines(std::size_t system, bool json, Streams io, std::optional<LatinSpelling> spelling) {
    OutputBuffer out(io.out);
    NameWriter writer(system, json, std::move(spelling), out, io.err);
    RaisedInput raised(io.in);
    return ForEachLine({raised, io.out, io.err}, out,
                       [&](std::string_view line) { return writer.Write(line, true); });
}

int BirthdateOne(const std::string& text, bool json, Streams io) {
    OutputBuffer out(io.out);
    const bool reduced = WriteBirthdate(text, json, false, out, io.err);
    return Finish(reduced, false, out, io);
}

int BirthdateLines(bool json, Streams io) {
    OutputBuffer out(io.out);
    return ForEachLine(io, out, [&](std::string_view line) {
        return WriteBirthdate(line, json, true, out, io.err);
    });
}

}  // namespace orvane::cli
