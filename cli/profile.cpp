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
#include "output_buffer.h"

namespace orvane::cli {

namespace {

// The labels of the human form, and the numbers after them, start in these columns.
constexpr std::size_t LabelWidth = 12;
constexpr std::size_t ValueWidth = 4;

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
        : options_(options), out_(out), err_(err), spelling_(std::move(spelling)) {}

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
        CalculateProfile(*latin, date, options_.rules, profile_);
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

    static void PutChain(OutputBuffer::Room& room, const Chain& chain) {
        room.Put('[');
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (i > 0) {
                room.Put(',');
            }
            room.PutDecimal(chain[i]);
        }
        room.Put(']');
    }

    void WriteJson(std::string_view name) {
        out_.Append("{\"name\":");
        out_.AppendJsonString(name);
        out_.Append(",\"letters\":\"");
        out_.Append(profile_.words.letters);  // A to Z and spaces: nothing to escape
        out_.Append("\",\"ignored\":");
        out_.AppendJsonString(profile_.words.ignored);

        // The numbers and karmic debts: many short pieces.
        OutputBuffer::Room room = out_.MakeRoom();
        room.Put(",\"system\":\"");
        room.Put(LetterSystems[options_.rules.system].id);
        room.Put('"');
        for (const CoreNumberField& field : CoreNumberFields) {
            const Chain* chain = ChainOf(profile_, field);
            if (!chain) {
                continue;
            }
            room.Put(",\"");
            room.Put(field.key);
            room.Put("\":{\"value\":");
            room.PutDecimal(chain->back());
            room.Put(",\"chain\":");
            PutChain(room, *chain);
            if (field.number == CoreNumber::LifePath) {
                room.Put(",\"parts\":{\"month\":");
                PutChain(room, profile_.lifePath->month);
                room.Put(",\"day\":");
                PutChain(room, profile_.lifePath->day);
                room.Put(",\"year\":");
                PutChain(room, profile_.lifePath->year);
                room.Put('}');
            }
            if (options_.meanings) {
                PutMeaning(room, ValueMeaning(chain->back()));
            }
            room.Put('}');
        }
        room.Put(",\"karmicDebt\":[");
        bool first = true;
        for (const CoreNumberField& field : CoreNumberFields) {
            const Chain* chain = ChainOf(profile_, field);
            if (!chain) {
                continue;
            }
            if (const auto debt = KarmicDebtIn(*chain)) {
                room.Put(first ? "{\"number\":\"" : ",{\"number\":\"");
                first = false;
                room.Put(field.key);
                room.Put("\",\"value\":");
                room.PutDecimal(*debt);
                if (options_.meanings) {
                    PutMeaning(room, KarmicDebtMeaning(*debt));
                }
                room.Put('}');
            }
        }
        room.Put("]}\n");
        out_.Commit(room);
    }

    void WriteLine(std::string_view label, std::string_view value, std::string_view rest) {
        std::string line(label);
        PadTo(line, LabelWidth);
        line += value;
        if (!rest.empty()) {
            PadTo(line, LabelWidth + ValueWidth);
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
        WriteLine("Name", name, "");
        WriteLine("Letters", profile_.words.letters, "");
        if (!profile_.words.ignored.empty()) {
            WriteLine("Ignored", profile_.words.ignored, "");
        }
        for (const CoreNumberField& field : CoreNumberFields) {
            const Chain* chain = ChainOf(profile_, field);
            if (!chain) {
                continue;
            }
            std::string working = Working(profile_, field.number);
            if (const std::string marks = Marks(*chain); !marks.empty()) {
                working += " (" + marks + ")";
            }
            WriteLine(field.caption, std::to_string(chain->back()), working);
            if (options_.meanings) {
                WriteMeaning(ValueMeaning(chain->back()));
                if (const auto debt = KarmicDebtIn(*chain)) {
                    WriteMeaning(KarmicDebtMeaning(*debt));
                }
            }
        }
        if (options_.explain) {
            WriteExplanation(name);
        }
    }

    // "<title>: <text>" on a line of its own, in the column of the working above it.
    void WriteMeaning(const NumberMeaning* meaning) {
        if (meaning != nullptr) {
            WriteLine("", "", std::string(meaning->title) + ": " + std::string(meaning->text));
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
    Profile profile_;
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
