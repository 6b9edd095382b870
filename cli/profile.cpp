#include "profile.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "command_runs.h"
#include "latin_spelling.h"
#include "orvane/letter_table.h"
#include "output_buffer.h"

namespace orvane::cli {

namespace {

// The numbers of a profile, in the order they are shown and their karmic debts listed: the key
// that JSON gives each, and the label of the human form.
struct NumberName {
    std::string_view key;
    std::string_view label;
};
constexpr std::array<NumberName, 6> NumberNames{{
    {"expression", "Expression"},
    {"soulUrge", "Soul urge"},
    {"personality", "Personality"},
    {"lifePath", "Life path"},
    {"birthday", "Birthday"},
    {"maturity", "Maturity"},
}};
constexpr std::size_t LifePathIndex = 3;

// The labels of the human form, and the numbers after them, start in these columns.
constexpr std::size_t LabelWidth = 12;
constexpr std::size_t ValueWidth = 4;

constexpr std::string_view Arrow = " \u2192 ";

// Pads `text` with spaces to `columns` characters, or by one space when it is that long already;
// a character outside ASCII takes one column.
void PadTo(std::string& text, std::size_t columns) {
    const auto characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    text.append(columns > characters ? columns - characters : 1, ' ');
}

// Everything worked out for one person.
struct Profile {
    NameWords words;
    NameNumbers names;
    std::optional<LifePath> lifePath;
    Chain birthday, maturity;

    // The chain of each number, in the order of NumberNames; nothing for the date numbers
    // when there is no date.
    std::array<const Chain*, NumberNames.size()> Chains() const {
        const bool dated = lifePath.has_value();
        return {&names.expression.chain,     &names.soulUrge.chain,
                &names.personality.chain,    dated ? &lifePath->chain : nullptr,
                dated ? &birthday : nullptr, dated ? &maturity : nullptr};
    }
};

std::string ChainText(const Chain& chain) {
    std::string text;
    for (const std::int64_t n : chain) {
        text += (text.empty() ? "" : std::string(Arrow)) + std::to_string(n);
    }
    return text;
}

// "a + b + c = <chain>"; nothing when the sum is the one term as it stands.
std::string SumText(const std::vector<std::int64_t>& terms, const Chain& chain) {
    if (terms.size() == 1 && chain.size() == 1) {
        return {};
    }
    std::string text;
    for (const std::int64_t term : terms) {
        text += (text.empty() ? "" : " + ") + std::to_string(term);
    }
    return text + " = " + ChainText(chain);
}

class ProfileWriter {
public:
    ProfileWriter(const ProfileOptions& options, OutputBuffer& out, std::ostream& err)
        : options_(options), out_(out), err_(err) {}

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
        SplitWords(*latin, profile_.words);
        profile_.names = CalculateNameNumbers(profile_.words, options_.rules);
        const bool masters = options_.rules.keepMasters;
        profile_.lifePath.reset();
        if (date) {
            profile_.lifePath = CalculateLifePath(*date, masters);
            profile_.birthday = CalculateBirthday(*date, masters);
            profile_.maturity = CalculateMaturity(profile_.names.expression.Value(),
                                                  profile_.lifePath->Value(), masters);
        }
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
        err_ << name << ": " << message << '\n';
        return false;
    }

    // The numbers of a profile and its karmic debts, the end of its JSON line: short, and
    // bounded (NumbersRoom), so written into room made ahead.
    static constexpr std::size_t NumbersRoom = 2048;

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

        OutputBuffer::Room room = out_.MakeRoom(NumbersRoom);
        room.Put(",\"system\":\"");
        room.Put(LetterSystems[options_.rules.system].id);
        room.Put('"');
        const auto chains = profile_.Chains();
        for (std::size_t i = 0; i < NumberNames.size(); ++i) {
            if (!chains[i]) {
                continue;
            }
            room.Put(",\"");
            room.Put(NumberNames[i].key);
            room.Put("\":{\"value\":");
            room.PutDecimal(chains[i]->back());
            room.Put(",\"chain\":");
            PutChain(room, *chains[i]);
            if (i == LifePathIndex) {
                room.Put(",\"parts\":{\"month\":");
                PutChain(room, profile_.lifePath->month);
                room.Put(",\"day\":");
                PutChain(room, profile_.lifePath->day);
                room.Put(",\"year\":");
                PutChain(room, profile_.lifePath->year);
                room.Put('}');
            }
            room.Put('}');
        }
        room.Put(",\"karmicDebt\":[");
        bool first = true;
        for (std::size_t i = 0; i < NumberNames.size(); ++i) {
            if (!chains[i]) {
                continue;
            }
            if (const auto debt = KarmicDebtIn(*chains[i])) {
                room.Put(first ? "{\"number\":\"" : ",{\"number\":\"");
                first = false;
                room.Put(NumberNames[i].key);
                room.Put("\",\"value\":");
                room.PutDecimal(*debt);
                room.Put('}');
            }
        }
        room.Put("]}\n");
        out_.Commit(room);
    }

    // The working of a name number: its chain, or with words reduced first each word's.
    std::string NameWorking(const NameNumber& number) const {
        if (number.words.empty()) {
            return ChainText(number.chain);
        }
        std::string text;
        std::vector<std::int64_t> terms;
        const std::vector<std::string_view> words = profile_.words.Words();
        for (std::size_t i = 0; i < number.words.size(); ++i) {
            text += (i > 0 ? ", " : "") + std::string(words[i]) + " " + ChainText(number.words[i]);
            terms.push_back(number.words[i].back());
        }
        const std::string sum = SumText(terms, number.chain);
        return sum.empty() ? text : text + "; " + sum;
    }

    std::string Working(std::size_t number) const {
        const LifePath* path = profile_.lifePath ? &*profile_.lifePath : nullptr;
        switch (number) {
            case 0:
                return NameWorking(profile_.names.expression);
            case 1:
                return NameWorking(profile_.names.soulUrge);
            case 2:
                return NameWorking(profile_.names.personality);
            case LifePathIndex:
                return ChainText(path->month) + ", " + ChainText(path->day) + ", " +
                       ChainText(path->year) + "; " +
                       SumText({path->month.back(), path->day.back(), path->year.back()},
                               path->chain);
            case 4:
                return ChainText(profile_.birthday);
            default:
                return SumText({profile_.names.expression.Value(), path->Value()},
                               profile_.maturity);
        }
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
        const auto chains = profile_.Chains();
        for (std::size_t i = 0; i < NumberNames.size(); ++i) {
            if (!chains[i]) {
                continue;
            }
            const Chain& chain = *chains[i];
            std::string working = Working(i);
            std::string marks = IsMasterNumber(chain.back()) ? "master" : "";
            if (const auto debt = KarmicDebtIn(chain)) {
                marks += (marks.empty() ? "" : ", ") + ("karmic debt " + std::to_string(*debt));
            }
            if (!marks.empty()) {
                working += " (" + marks + ")";
            }
            WriteLine(NumberNames[i].label, std::to_string(chain.back()), working);
        }
        if (options_.explain) {
            WriteExplanation(name);
        }
    }

    // One row a letter: the character typed (on its first letter), the letter, its value and
    // whether it is a vowel or a consonant. The characters that count nothing are the Ignored
    // line's.
    void WriteExplanation(std::string_view name) {
        out_.Append("\nTyped  Letter  Value  Kind\n");
        const std::vector<TransliteratedCharacter> characters = spelling_.Characters(name);
        // The letters come in the order of the words, so each letter of a character's latin
        // is the next letter of the words.
        std::size_t word = 0, position = 0;
        const std::vector<std::string_view> words = profile_.words.Words();
        for (const TransliteratedCharacter& character : characters) {
            bool first = true;
            for (const char c : character.latin) {
                const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                if (!letter) {
                    continue;
                }
                const std::string_view current = words[word];
                const char capital = current[position];
                std::string row = first ? character.typed : "";
                PadTo(row, 7);
                row += capital;
                PadTo(row, 15);
                row += std::to_string(LetterValue(options_.rules.system, capital));
                PadTo(row, 22);
                row += IsVowel(current, position, options_.rules.y) ? "vowel" : "consonant";
                out_.Append(row);
                out_.Append('\n');
                first = false;
                if (++position == current.size()) {
                    ++word;
                    position = 0;
                }
            }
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

std::string DateErrorMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a date of the form YYYY-MM-DD.";
    return message;
}

int ProfileOne(const std::string& name, const ProfileOptions& options, Streams io) {
    OutputBuffer out(io.out);
    ProfileWriter writer(options, out, io.err);
    const bool answered = writer.Write(name, std::nullopt, false);
    return Finish(answered, false, out, io);
}

int ProfileLines(const ProfileOptions& options, Streams io) {
    OutputBuffer out(io.out);
    ProfileWriter writer(options, out, io.err);
    return ForEachLine(io, out, [&](std::string_view line) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return writer.Write(line, std::nullopt, true);
        }
        return writer.Write(line.substr(0, tab), line.substr(tab + 1), true);
    });
}

}  // namespace orvane::cli
