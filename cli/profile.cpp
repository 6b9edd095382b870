#include "profile.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "command_runs.h"
#include "latin_spelling.h"
#include "orvane/capitals.h"
#include "orvane/letter_table.h"
#include "orvane/meanings.h"
#include "orvane/profile.h"
#include "orvane/reading.h"
#include "output_buffer.h"

namespace orvane::cli {

namespace {

// The labels of the human form, and the numbers after them, start in these columns; a section
// whose captions are longer has its values one column after its longest caption.
constexpr std::size_t LabelWidth = 12;
constexpr std::size_t ValueWidth = 4;
constexpr std::array<std::size_t, ReadingSections.size()> LabelWidths = [] {
    std::array<std::size_t, ReadingSections.size()> widths{};
    widths.fill(LabelWidth);
    for (const ReadingLineField& field : ReadingLines) {
        std::size_t& width = widths[static_cast<std::size_t>(field.section)];
        width = std::max(width, field.caption.size() + 1);  // the captions are ASCII
    }
    return widths;
}();

// The columns a text takes: one a character, outside ASCII too.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Pads `text` with spaces to `columns` columns, or by one space when it is that wide already.
void PadTo(std::string& text, std::size_t columns) {
    const std::size_t taken = Columns(text);
    text.append(columns > taken ? columns - taken : 1, ' ');
}

class ProfileWriter {
public:
    ProfileWriter(const ProfileOptions& options, LatinSpelling spelling, OutputBuffer& out,
                  std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          spelling_(std::move(spelling)),
          onText_(options.on ? DateText(*options.on) : std::string()) {}

    // Writes the profile of one person; false when it could not be worked out.
    bool Write(std::string_view name, std::optional<std::string_view> dateText, bool batch) {
        std::optional<Date> date = options_.born;
        if (dateText) {
            date = ParseDate(*dateText);
            if (!date) {
                return Fail(name, DateErrorMessage(*dateText));
            }
        }
        if (!Work(name, date)) {
            return Fail(name, spelling_.FailureText());
        }
        if (options_.json) {
            WriteJson(name);
        } else {
            WriteHuman(name, batch);
        }
        return true;
    }

private:
    bool Work(std::string_view name, const std::optional<Date>& date) {
        const auto latin = spelling_.Of(name);
        if (!latin) {
            return false;
        }
        ReadingRequest request{name, *latin, date, options_.rules};
        request.chart = options_.chart;
        request.texts = !options_.json;
        request.on = options_.on;
        MakeReading(request, reading_);
        return true;
    }

    bool Fail(std::string_view name, const std::string& message) {
        if (options_.json) {
            out_.Append("{\"name\":");
            out_.AppendJsonString(name);
            out_.Append(",\"error\":");
            out_.AppendJsonString(message);
            out_.Append("}\n");
        }
        ReportError(err_, name, message);
        return false;
    }

    // The member "meaning" of a number or a karmic debt, when it has one.
    static void PutMeaning(OutputBuffer::Room& room, const NumberMeaning* meaning) {
        if (meaning == nullptr) {
            return;
        }
        room.Put(",\"meaning\":{\"title\":");
        room.PutJsonString(meaning->title);
        room.Put(",\"text\":");
        room.PutJsonString(meaning->text);
        room.Put('}');
    }

    // Numbers (a chain's, a line's values) between commas, without the brackets, so that they
    // go out with the pieces around them.
    template <class Numbers>
    static void PutNumbers(OutputBuffer::Room& room, const Numbers& numbers) {
        bool first = true;
        for (const auto n : numbers) {
            if (!first) {
                room.Put(',');
            }
            first = false;
            room.PutDecimal(n);
        }
    }

    static void PutChain(OutputBuffer::Room& room, const Chain& chain) {
        room.Put('[');
        PutNumbers(room, chain);
        room.Put(']');
    }

    void WriteJson(std::string_view name) {
        const Profile& profile = reading_.profile;
        out_.Append("{\"name\":");
        out_.AppendJsonString(name);
        out_.Append(",\"letters\":\"");
        out_.Append(profile.words.letters);  // A to Z and spaces: nothing to escape
        out_.Append("\",\"ignored\":");
        out_.AppendJsonString(profile.words.ignored);

        // The numbers and karmic debts: many short pieces.
        OutputBuffer::Room room = out_.MakeRoom();
        room.Put(",\"system\":\"");
        room.Put(LetterSystems[options_.rules.system].id);
        room.Put('"');
        for (const ReadingSectionField& section : ReadingSections) {
            if (!Shows(section.section)) {
                continue;
            }
            bool first = false;
            if (!section.key.empty()) {
                room.Put(",\"");
                room.Put(section.key);
                room.Put("\":{");
                first = !PutSectionHead(room, section.section);
            }
            const LineRange lines = SectionLines[static_cast<std::size_t>(section.section)];
            for (std::size_t i = lines.first; i < lines.last; ++i) {
                const ReadingLineField& field = ReadingLines[i];
                if (StagePlaces[i].opens) {
                    if (first) {
                        room.Put('"');
                    } else {
                        room.Put(",\"");
                    }
                    room.Put(field.key);
                    room.Put("\":[");
                } else if (field.kind == LineKind::Stage) {
                    room.Put(',');
                }
                PutLineJson(room, field, reading_.lines[i], first);
                if (StagePlaces[i].closes) {
                    room.Put(']');
                }
                first = false;
            }
            if (section.section == ReadingSection::Numbers) {
                PutKarmicDebts(room);
            }
            if (!section.key.empty()) {
                room.Put('}');
            }
        }
        room.Put("}\n");
        out_.Commit(room);
    }

    bool Shows(ReadingSection section) const {
        switch (section) {
            case ReadingSection::Numbers:
                return true;
            case ReadingSection::Chart:
                return options_.chart;
            case ReadingSection::Cycles:
                return reading_.on.has_value();
        }
        return false;
    }

    // The members that open a section's object, before its lines; whether there are any.
    bool PutSectionHead(OutputBuffer::Room& room, ReadingSection section) const {
        if (section != ReadingSection::Cycles) {
            return false;
        }
        room.Put("\"on\":\"");
        room.Put(onText_);  // the reading's day is the options' for everyone
        room.Put("\",\"age\":");
        if (const auto& age = reading_.cycles.age) {
            room.PutDecimal(*age);
        } else {
            room.Put("null");
        }
        return true;
    }

    // One line as a member, `"key":...`, after a comma unless it comes first in its object; a
    // stage as an element of its kind's array, the array's key and comma written already.
    void PutLineJson(OutputBuffer::Room& room, const ReadingLineField& field,
                     const ReadingLine& line, bool first) const {
        if (!line.given) {
            return;
        }
        if (field.kind != LineKind::Stage) {
            if (first) {
                room.Put('"');
            } else {
                room.Put(",\"");
            }
            room.Put(field.key);
            room.Put("\":");
        }
        switch (field.kind) {
            case LineKind::Period:
            case LineKind::Stage:
                // Two hundred pieces a person with the years ahead: each literal whole, and
                // chosen by a branch, so that its length is known where it is copied.
                room.Put("{\"value\":");
                room.PutDecimal(line.value);
                if (field.chained) {
                    room.Put(",\"chain\":[");
                    PutNumbers(room, line.chain);
                    room.Put(']');
                }
                if (field.kind == LineKind::Stage) {
                    room.Put(",\"fromAge\":");
                    room.PutDecimal(line.fromAge);
                    if (line.toAge) {
                        room.Put(",\"toAge\":");
                        room.PutDecimal(*line.toAge);
                    } else {
                        room.Put(",\"toAge\":null");
                    }
                    if (line.current) {
                        room.Put(",\"current\":true");
                    } else {
                        room.Put(",\"current\":false");
                    }
                }
                if (options_.meanings) {
                    PutMeaning(room, line.meaning);
                }
                room.Put('}');
                return;
            case LineKind::CoreNumber:
                room.Put("{\"value\":");
                room.PutDecimal(line.value);
                room.Put(",\"chain\":");
                PutChain(room, line.chain);
                if (field.number == CoreNumber::LifePath) {
                    const LifePath& path = *reading_.profile.lifePath;
                    room.Put(",\"parts\":{\"month\":");
                    PutChain(room, path.month);
                    room.Put(",\"day\":");
                    PutChain(room, path.day);
                    room.Put(",\"year\":");
                    PutChain(room, path.year);
                    room.Put('}');
                }
                if (options_.meanings) {
                    PutMeaning(room, line.meaning);
                }
                room.Put('}');
                return;
            case LineKind::Counts:
            case LineKind::Values:
                room.Put('[');
                PutNumbers(room, line.values);
                room.Put(']');
                return;
        }
    }

    // The karmic debts that the core numbers met, each with the number's key.
    void PutKarmicDebts(OutputBuffer::Room& room) const {
        room.Put(",\"karmicDebt\":[");
        bool first = true;
        const LineRange numbers = SectionLines[static_cast<std::size_t>(ReadingSection::Numbers)];
        for (std::size_t i = numbers.first; i < numbers.last; ++i) {
            // A line has a karmic debt's meaning exactly when its chain meets one.
            if (const NumberMeaning* debt = reading_.lines[i].debt) {
                room.Put(first ? "{\"number\":\"" : ",{\"number\":\"");
                first = false;
                room.Put(ReadingLines[i].key);
                room.Put("\",\"value\":");
                room.PutDecimal(debt->number);
                if (options_.meanings) {
                    PutMeaning(room, debt);
                }
                room.Put('}');
            }
        }
        room.Put(']');
    }

    void WriteLine(std::string_view label, std::string_view value, std::string_view rest,
                   std::size_t labelWidth = LabelWidth) {
        std::string line(label);
        PadTo(line, labelWidth);
        line += value;
        if (!rest.empty()) {
            PadTo(line, labelWidth + ValueWidth);
            line += rest;
        }
        out_.Append(line);
        out_.Append('\n');
    }

    void WriteHuman(std::string_view name, bool batch) {
        if (batch && written_) {
            out_.Append('\n');
        }
        written_ = true;
        const Profile& profile = reading_.profile;
        WriteLine("Name", name, "");
        WriteLine("Letters", profile.words.letters, "");
        if (!profile.words.ignored.empty()) {
            WriteLine("Ignored", profile.words.ignored, "");
        }
        for (const ReadingSectionField& section : ReadingSections) {
            if (!Shows(section.section)) {
                continue;
            }
            const auto s = static_cast<std::size_t>(section.section);
            if (section.section == ReadingSection::Cycles) {
                WriteLine(section.caption, OnText(reading_), "", LabelWidths[s]);
            }
            for (std::size_t i = SectionLines[s].first; i < SectionLines[s].last; ++i) {
                WriteHumanLine(ReadingLines[i], reading_.lines[i]);
            }
        }
        if (options_.explain) {
            WriteExplanation(name);
        }
    }

    void WriteHumanLine(const ReadingLineField& field, const ReadingLine& line) {
        if (!line.given) {
            return;
        }
        const std::size_t labelWidth = LabelWidths[static_cast<std::size_t>(field.section)];
        switch (field.kind) {
            case LineKind::CoreNumber: {
                std::string working = line.working;
                if (!line.marks.empty()) {
                    working += " (" + line.marks + ")";
                }
                WriteLine(field.caption, std::to_string(line.value), working, labelWidth);
                if (options_.meanings) {
                    WriteMeaning(line.meaning);
                    WriteMeaning(line.debt);
                }
                return;
            }
            case LineKind::Counts: {
                std::string counts;
                for (std::size_t value = 1; value <= line.values.size(); ++value) {
                    counts += (value > 1 ? "  " : "") + std::to_string(value) + ": " +
                              std::to_string(line.values[value - 1]);
                }
                WriteLine(field.caption, counts, "", labelWidth);
                return;
            }
            case LineKind::Values:
                WriteLine(field.caption, ValueList(line.values), "", labelWidth);
                return;
            case LineKind::Period:
            case LineKind::Stage: {
                std::string rest = line.working;
                if (field.kind == LineKind::Stage) {
                    rest += "; " + line.span + (line.current ? " (now)" : "");
                }
                WriteLine(field.caption, std::to_string(line.value), rest, labelWidth);
                if (options_.meanings) {
                    WriteMeaning(line.meaning, labelWidth);
                }
                return;
            }
        }
    }

    // "<title>: <text>" on a line of its own, in the column of the working above it.
    void WriteMeaning(const NumberMeaning* meaning, std::size_t labelWidth = LabelWidth) {
        if (meaning != nullptr) {
            WriteLine("", "", TitledText(*meaning), labelWidth);
        }
    }

    // Each typed word beside its spelling, then one row a letter: the letter, its value and
    // whether it is a vowel or a consonant. A word is spelt as a whole (Щ gives SHCH, ευ gives
    // EV), so a letter cannot be traced to one typed character, only to its word: the Typed
    // column holds the typed word, on the row of the first letter it gives. The letters of each
    // word are read from its spelling by the rules that read the name (SplitWords): as the
    // words' spellings joined by the separators typed between them are the name's, the rows are
    // the letters the numbers were worked out from, and a spelling with no letters gives none.
    void WriteExplanation(std::string_view name) {
        const std::vector<TransliteratedWord> words = spelling_.Words(name);
        std::size_t width = Columns("Typed");
        for (const TransliteratedWord& word : words) {
            width = std::max(width, Columns(word.typed));
        }
        width += 2;

        out_.Append('\n');
        for (const TransliteratedWord& word : words) {
            std::string line = word.typed;
            PadTo(line, width);
            line += "\u2192 ";
            const std::size_t spelt = line.size();
            line += word.latin;
            RaiseAsciiLetters(std::span(line).subspan(spelt));
            out_.Append(line);
            out_.Append('\n');
        }

        std::string header = "Typed";
        PadTo(header, width);
        out_.Append('\n');
        out_.Append(header);
        out_.Append("Letter  Value  Kind\n");
        NameWords letters;
        for (const TransliteratedWord& word : words) {
            SplitWords(word.latin, letters);
            std::string_view typed = word.typed;
            ForEachWord(letters.letters, [&](std::string_view letterWord) {
                for (std::size_t i = 0; i < letterWord.size(); ++i) {
                    std::string row(typed);
                    typed = {};
                    PadTo(row, width);
                    row += letterWord[i];
                    PadTo(row, width + 8);
                    row += std::to_string(LetterValue(options_.rules.system, letterWord[i]));
                    PadTo(row, width + 15);
                    row += IsVowel(letterWord, i, options_.rules.y) ? "vowel" : "consonant";
                    out_.Append(row);
                    out_.Append('\n');
                }
            });
        }
    }

    const ProfileOptions& options_;
    OutputBuffer& out_;
    std::ostream& err_;
    LatinSpelling spelling_;
    Reading reading_;
    const std::string onText_;  // the day of the years ahead, as the JSON gives it
    bool written_ = false;
};

}  // namespace

int ProfileOne(const std::string& name, const ProfileOptions& options, Streams io,
               LatinSpelling spelling) {
    OutputBuffer out(io.out);
    ProfileWriter writer(options, std::move(spelling), out, io.err);
    const bool answered = writer.Write(name, std::nullopt, false);
    return Finish(answered, false, out, io);
}

int ProfileLines(const ProfileOptions& options, Streams io, LatinSpelling spelling) {
    OutputBuffer out(io.out);
    ProfileWriter writer(options, std::move(spelling), out, io.err);
    return ForEachLine(io, out, [&](std::string_view line) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return writer.Write(line, std::nullopt, true);
        }
        return writer.Write(line.substr(0, tab), line.substr(tab + 1), true);
    });
}

}  // namespace orvane::cli
