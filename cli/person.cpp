#include "person.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "command_runs.h"
#include "orvane/capitals.h"
#include "orvane/letter_table.h"
#include "orvane/profile.h"

namespace orvane::cli {

namespace {

// A section whose captions are longer than LabelWidth has its values one column after its
// longest caption.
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

// The pieces of a person's JSON are inline, as the calls of a person's JSON are many and short:
// a Room handed to a call that stays one keeps its place in memory, and loads and stores it at
// every piece.

// The member "meaning" of a number or a karmic debt, when it has one.
inline void PutNumberMeaning(OutputBuffer::Room& room, const NumberMeaning* meaning) {
    if (meaning != nullptr) {
        PutMeaning(room, meaning->title, meaning->text);
    }
}

inline void PutChain(OutputBuffer::Room& room, const Chain& chain) {
    room.Put('[');
    PutNumbers(room, chain);
    room.Put(']');
}

// Whether the person's JSON has a section.
inline bool Shows(const ProfileOptions& options, ReadingSection section, const Reading& reading) {
    switch (section) {
        case ReadingSection::Numbers:
            return true;
        case ReadingSection::Chart:
            return options.chart;
        case ReadingSection::Grid:
            return reading.grid.has_value();
        case ReadingSection::Cycles:
            return reading.on.has_value();
    }
    return false;
}

// The members that open a section's object, before its lines; whether there are any.
inline bool PutSectionHead(OutputBuffer::Room& room, ReadingSection section, const Reading& reading,
                           std::string_view onText) {
    if (section != ReadingSection::Cycles) {
        return false;
    }
    room.Put("\"on\":\"");
    room.Put(onText);  // the reading's day is the options' for everyone
    room.Put("\",\"age\":");
    if (const auto& age = reading.cycles.age) {
        room.PutDecimal(*age);
    } else {
        room.Put("null");
    }
    return true;
}

// One line as a member, `"key":...`, after a comma unless it comes first in its object; a
// stage as an element of its kind's array, the array's key and comma written already.
inline void PutLineJson(OutputBuffer::Room& room, const ProfileOptions& options,
                        const ReadingLineField& field, const ReadingLine& line,
                        const Reading& reading, bool first) {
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
            if (options.meanings) {
                PutNumberMeaning(room, line.meaning);
            }
            room.Put('}');
            return;
        case LineKind::CoreNumber:
            room.Put("{\"value\":");
            room.PutDecimal(line.value);
            room.Put(",\"chain\":");
            PutChain(room, line.chain);
            if (field.number == CoreNumber::LifePath) {
                const LifePath& path = *reading.profile.lifePath;
                room.Put(",\"parts\":{\"month\":");
                PutChain(room, path.month);
                room.Put(",\"day\":");
                PutChain(room, path.day);
                room.Put(",\"year\":");
                PutChain(room, path.year);
                room.Put('}');
            }
            if (options.meanings) {
                PutNumberMeaning(room, line.meaning);
            }
            room.Put('}');
            return;
        case LineKind::Values:
            if (options.meanings && field.valueMeaning != nullptr) {
                // With their meanings, the values are objects: {"digit":3,"meaning":{...}}.
                room.Put('[');
                for (std::size_t v = 0; v < line.values.size(); ++v) {
                    room.Put(v == 0 ? "{\"digit\":" : ",{\"digit\":");
                    room.PutDecimal(line.values[v]);
                    PutNumberMeaning(room, field.valueMeaning(line.values[v]));
                    room.Put('}');
                }
                room.Put(']');
                return;
            }
            [[fallthrough]];
        case LineKind::Counts:
        case LineKind::Square:
            room.Put('[');
            PutNumbers(room, line.values);
            room.Put(']');
            return;
        case LineKind::Planes:
            // By their keys; with their meanings, objects: {"line":"4-9-2","meaning":{...}}.
            room.Put('[');
            for (std::size_t p = 0; p < line.planes.size(); ++p) {
                const GridLine& plane = *line.planes[p];
                if (p > 0) {
                    room.Put(',');
                }
                if (options.meanings) {
                    room.Put("{\"line\":\"");
                    room.Put(plane.key);
                    room.Put('"');
                    PutMeaning(room, plane.name, plane.meaning);
                    room.Put('}');
                } else {
                    room.Put('"');
                    room.Put(plane.key);  // digits and dashes: nothing to escape
                    room.Put('"');
                }
            }
            room.Put(']');
            return;
    }
}

// The karmic debts that the core numbers met, each with the number's key.
inline void PutKarmicDebts(OutputBuffer::Room& room, const ProfileOptions& options,
                           const Reading& reading) {
    room.Put(",\"karmicDebt\":[");
    bool first = true;
    const LineRange numbers = SectionLines[static_cast<std::size_t>(ReadingSection::Numbers)];
    for (std::size_t i = numbers.first; i < numbers.last; ++i) {
        // A line has a karmic debt's meaning exactly when its chain meets one.
        if (const NumberMeaning* debt = reading.lines[i].debt) {
            room.Put(first ? "{\"number\":\"" : ",{\"number\":\"");
            first = false;
            room.Put(ReadingLines[i].key);
            room.Put("\",\"value\":");
            room.PutDecimal(debt->number);
            if (options.meanings) {
                PutNumberMeaning(room, debt);
            }
            room.Put('}');
        }
    }
    room.Put(']');
}

}  // namespace

void PadTo(std::string& text, std::size_t columns) {
    const std::size_t taken = Columns(text);
    text.append(columns > taken ? columns - taken : 1, ' ');
}

void PutMeaning(OutputBuffer::Room& room, std::string_view title, std::string_view text) {
    room.Put(",\"meaning\":{\"title\":");
    room.PutJsonString(title);
    room.Put(",\"text\":");
    room.PutJsonString(text);
    room.Put('}');
}

Result<std::optional<Date>, std::string> BirthDate(std::optional<std::string_view> text,
                                                   const std::optional<Date>& otherwise) {
    if (!text) {
        return otherwise;
    }
    if (const auto date = ParseDate(*text)) {
        return std::optional<Date>(date);
    }
    return DateErrorMessage(*text);
}

bool AnswerError(OutputBuffer& out, std::ostream& err, bool json, std::string_view member,
                 std::string_view input, std::string_view message) {
    if (json) {
        out.Append("{\"");
        out.Append(member);
        out.Append("\":");
        out.AppendJsonString(input);
        out.Append(",\"error\":");
        out.AppendJsonString(message);
        out.Append("}\n");
    }
    ReportError(err, input, message);
    return false;
}

std::optional<Date> YearsAheadDay(const ProfileOptions& options, const Date& today) {
    if (!options.cycles) {
        return std::nullopt;
    }
    return options.on.value_or(today);
}

PersonWriter::PersonWriter(const ProfileOptions& options, const std::optional<Date>& on,
                           LatinSpelling spelling, OutputBuffer& out)
    : options_(options),
      out_(out),
      spelling_(std::move(spelling)),
      on_(on),
      onText_(on ? DateText(*on) : std::string()) {}

bool PersonWriter::Read(std::string_view name, const std::optional<Date>& born, Reading& reading) {
    const auto latin = spelling_.Of(name);
    if (!latin) {
        return false;
    }
    MakeReading(
        {
            .name = name,
            .letters = *latin,
            .born = born,
            .rules = options_.rules,
            .chart = options_.chart,
            .grid = options_.grid,
            .texts = !options_.json,
            .on = on_,
        },
        reading);
    return true;
}

void PersonWriter::WriteJson(std::string_view name, const Reading& reading) {
    const Profile& profile = reading.profile;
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
        if (!Shows(options_, section.section, reading)) {
            continue;
        }
        bool first = false;
        if (!section.key.empty()) {
            room.Put(",\"");
            room.Put(section.key);
            room.Put("\":{");
            first = !PutSectionHead(room, section.section, reading, onText_);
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
            PutLineJson(room, options_, field, reading.lines[i], reading, first);
            if (StagePlaces[i].closes) {
                room.Put(']');
            }
            first = false;
        }
        if (section.section == ReadingSection::Numbers) {
            PutKarmicDebts(room, options_, reading);
        }
        if (!section.key.empty()) {
            room.Put('}');
        }
    }
    room.Put('}');
    out_.Commit(room);
}

void WriteLabelled(OutputBuffer& out, std::string_view label, std::string_view value,
                   std::string_view rest, std::size_t labelWidth) {
    std::string line(label);
    PadTo(line, labelWidth);
    line += value;
    if (!rest.empty()) {
        PadTo(line, labelWidth + ValueWidth);
        line += rest;
    }
    out.Append(line);
    out.Append('\n');
}

void PersonWriter::WriteHuman(std::string_view name, const Reading& reading) {
    const Profile& profile = reading.profile;
    // The name and what of it counts nothing as typed, with the letters read between them.
    WriteLabelled(out_, HeadingCaption(Heading::Name), name, "");
    WriteLabelled(out_, "Letters", profile.words.letters, "");
    if (!profile.words.ignored.empty()) {
        WriteLabelled(out_, HeadingCaption(Heading::Ignored), profile.words.ignored, "");
    }
    for (const ReadingSectionField& section : ReadingSections) {
        if (!Shows(options_, section.section, reading)) {
            continue;
        }
        const auto s = static_cast<std::size_t>(section.section);
        if (section.section == ReadingSection::Cycles) {
            WriteLabelled(out_, section.caption, OnText(reading), "", LabelWidths[s]);
        }
        for (std::size_t i = SectionLines[s].first; i < SectionLines[s].last; ++i) {
            WriteHumanLine(ReadingLines[i], reading.lines[i]);
        }
    }
    if (options_.explain) {
        WriteExplanation(name);
    }
}

void PersonWriter::WriteHumanLine(const ReadingLineField& field, const ReadingLine& line) {
    if (!line.given) {
        return;
    }
    const std::size_t labelWidth = LabelWidths[static_cast<std::size_t>(field.section)];
    switch (field.kind) {
        case LineKind::CoreNumber: {
            const std::string working = line.working + MarksAfter(line);
            WriteLabelled(out_, field.caption, std::to_string(line.value), working, labelWidth);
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
            WriteLabelled(out_, field.caption, counts, "", labelWidth);
            return;
        }
        case LineKind::Values:
            WriteLabelled(out_, field.caption, ValueList(line.values), "", labelWidth);
            if (options_.meanings) {
                for (const NumberMeaning* meaning : MeaningsOfValues(field, line)) {
                    WriteLabelled(out_, "", "", TitledText(*meaning), labelWidth);
                }
            }
            return;
        case LineKind::Square: {
            const auto rows = SquareRows(line);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                WriteLabelled(out_, row == 0 ? field.caption : "", rows[row], "", labelWidth);
            }
            return;
        }
        case LineKind::Planes:
            if (line.planes.empty()) {
                WriteLabelled(out_, field.caption, PlaneList(line), "", labelWidth);
            }
            // One a line, its key in the column of the values and its name after it.
            for (std::size_t p = 0; p < line.planes.size(); ++p) {
                const GridLine& plane = *line.planes[p];
                std::string keyed(plane.key);
                keyed += InBrackets(plane.name);
                WriteLabelled(out_, p == 0 ? field.caption : "", keyed, "", labelWidth);
                if (options_.meanings) {
                    WriteLabelled(out_, "", "", plane.meaning, labelWidth);
                }
            }
            return;
        case LineKind::Period:
        case LineKind::Stage: {
            std::string rest = line.working;
            if (field.kind == LineKind::Stage) {
                rest += "; " + line.span + MarksAfter(line);
            }
            WriteLabelled(out_, field.caption, std::to_string(line.value), rest, labelWidth);
            if (options_.meanings) {
                WriteMeaning(line.meaning, labelWidth);
            }
            return;
        }
    }
}

// "<title>: <text>" on a line of its own, in the column of the working above it.
void PersonWriter::WriteMeaning(const NumberMeaning* meaning, std::size_t labelWidth) {
    if (meaning != nullptr) {
        WriteLabelled(out_, "", "", TitledText(*meaning), labelWidth);
    }
}

// Each typed word beside its spelling, then one row a letter: the letter, its value and
// whether it is a vowel or a consonant. A word is spelt as a whole (Щ gives SHCH, ευ gives
// EV), so a letter cannot be traced to one typed character, only to its word: the Typed
// column holds the typed word, on the row of the first letter it gives. The letters of each
// word are read from its spelling by the rules that read the name (SplitWords): as the
// words' spellings joined by the separators typed between them are the name's, the rows are
// the letters the numbers were worked out from, and a spelling with no letters gives none.
void PersonWriter::WriteExplanation(std::string_view name) {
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

}  // namespace orvane::cli
