#include "commands.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <string_view>

#include "line_reader.h"
#include "orvane/birthdate.h"
#include "orvane/capitals.h"
#include "orvane/name_reduction.h"
#include "orvane/utf8.h"
#include "output_buffer.h"

namespace orvane::cli {

namespace {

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

// Writes out what is left, reports a failed read or write, and gives the exit status.
int Finish(bool allReduced, bool readFailed, OutputBuffer& out, Streams io) {
    const bool written = out.Flush();
    if (readFailed) {
        io.err << "orvane-cli: standard input: " << io.in.FailureText() << '\n';
    }
    if (!written) {
        if (const std::string why = io.out.FailureText(); !why.empty()) {
            io.err << "orvane-cli: standard output: " << why << '\n';
        }
    }
    return allReduced && !readFailed && written ? ExitOk : ExitFailed;
}

// Calls `write` with every line of the input and finishes; `write` returns false for a line
// that could not be reduced. Stops early when output can no longer be written.
template <class Write>
int ForEachLine(Streams io, OutputBuffer& out, Write write) {
    LineReader reader(io.in, [&out] { out.Flush(); });
    bool allReduced = true;
    while (!out.Failed()) {
        const auto line = reader.Next();
        if (!line) {
            break;
        }
        allReduced = write(*line) && allReduced;
    }
    return Finish(allReduced, reader.Failed(), out, io);
}

class NameWriter {
public:
    NameWriter(std::size_t system, bool json, OutputBuffer& out, std::ostream& err)
        : system_(system), json_(json), out_(out), err_(err) {
        for (std::size_t i = 0; i < NameResultCaptions.size(); ++i) {
            captions_[i] = PaddedCaption(NameResultCaptions[i]);
        }
        table_.FillLetters();
        table_.Apply(system);
    }

    // Writes the results of the name typed, which it raises to capitals in place. Returns
    // false when the name could not be reduced.
    bool Write(std::span<char> typed, bool batch) {
        RaiseAsciiLetters(typed);
        const std::string_view name(typed.data(), typed.size());
        const auto error = CalculateFirstLevelNumbersForName(name, table_, results_);
        if (error) {
            err_ << WithFullStop(error->Message()) << '\n';
        }
        if (json_) {
            JsonLine line(out_);
            line.Field("name").Append('"');
            WriteCapitals(name);
            out_.Append('"');
            line.String("system", LetterSystems[system_].id);
            if (error) {
                line.String("error", WithFullStop(error->Message()));
            } else {
                line.Digits("eachLetter", results_.oneToOne);
                line.Digits("doubleDigitEachName", results_.ddEachName);
                line.Digits("singleDigitEachName", results_.sdEachName);
                line.Digits("doubleDigitAllNames", results_.ddAll);
                line.Digits("singleDigitFinal", results_.finalDigit);
            }
            line.End();
        } else if (!error) {
            if (batch) {
                out_.Append(written_ ? "\n" : "");
                out_.Append(nameCaption_);
                out_.Append('[');
                WriteCapitals(name);
                out_.Append("]\n");
            }
            const std::string* texts[] = {&results_.oneToOne, &results_.ddEachName,
                                          &results_.sdEachName, &results_.ddAll,
                                          &results_.finalDigit};
            for (std::size_t i = 0; i < std::size(texts); ++i) {
                out_.Append(captions_[i]);
                out_.Append('[');
                out_.Append(*texts[i]);
                out_.Append("]\n");
            }
        }
        written_ = true;
        return !error;
    }

private:
    // The name in capitals (ToCapitals, which gives the same for the name raised in place as
    // for the name typed), a piece at a time so that a long name needs no copy of its own.
    void WriteCapitals(std::string_view name) {
        if (std::all_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            // Raised, a name of ASCII alone is its own capitals: no copy to make.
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
    OutputBuffer& out_;
    std::ostream& err_;
    LetterTable table_;
    NameResults results_;
    std::string capitals_;
    bool written_ = false;
    const std::string nameCaption_ = PaddedCaption("Name");
    std::array<std::string, NameResultCaptions.size()> captions_;
};

// Returns false when the text is no birthdate.
bool WriteBirthdate(std::string_view text, bool json, bool batch, OutputBuffer& out,
                    std::ostream& err) {
    const auto result = ReduceBirthdate(text);
    if (!result) {
        const std::string message = WithFullStop(result.error().error.Message());
        err << message << '\n';
        if (json) {
            JsonLine line(out);
            line.String("text", text);
            line.String("error", message);
            line.End();
        } else if (batch) {
            out.Append('\n');  // one output line per input line, for tools that pair them up
        }
        return false;
    }
    const BirthdateResults& r = result.value();
    if (json) {
        JsonLine line(out);
        line.String("text", text);
        line.Number("primary", r.primary);
        line.Number("secondary", r.secondary);
        line.Number("final", r.final);
        line.Bool("finalShown", r.finalShown);
        line.End();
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

int NameOne(std::string name, std::size_t system, bool json, Streams io) {
    OutputBuffer out(io.out);
    NameWriter writer(system, json, out, io.err);
    const bool reduced = writer.Write(name, false);
    return Finish(reduced, false, out, io);
}

int NameLines(std::size_t system, bool json, Streams io) {
    OutputBuffer out(io.out);
    NameWriter writer(system, json, out, io.err);
    return ForEachLine(io, out, [&](std::span<char> line) { return writer.Write(line, true); });
}

int BirthdateOne(const std::string& text, bool json, Streams io) {
    OutputBuffer out(io.out);
    const bool reduced = WriteBirthdate(text, json, false, out, io.err);
    return Finish(reduced, false, out, io);
}

int BirthdateLines(bool json, Streams io) {
    OutputBuffer out(io.out);
    return ForEachLine(io, out, [&](std::span<char> line) {
        return WriteBirthdate(std::string_view(line.data(), line.size()), json, true, out, io.err);
    });
}

}  // namespace orvane::cli
