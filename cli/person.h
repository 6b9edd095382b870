// Orvane: a person as the commands that read people (profile, compare) read and write one: the
// name spelt in ASCII and read with its date, then written as profile's JSON object or lines.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "latin_spelling.h"
#include "orvane/conversion.h"
#include "orvane/date.h"
#include "orvane/meanings.h"
#include "orvane/name_rules.h"
#include "orvane/reading.h"
#include "output_buffer.h"

namespace orvane::cli {

// What every command that reads people is given alike: the rules that read a name and the form
// of the answer.
struct ReadingOptions {
    NameRules rules;
    bool json = false;
    bool meanings = false;  // what each number and karmic debt stands for (meanings.h)
};

// What a person's profile adds.
struct ProfileOptions : ReadingOptions {
    std::optional<Date> born;  // for names given without a date of their own
    bool explain = false;      // the letter-by-letter table, in the human form
    bool chart = false;        // the inclusion chart, the karmic lessons and the hidden passion
    bool grid = false;         // the birth-date grid, for the names with a birth date
    // The years ahead, for the names with a birth date: on `on`, or without it on the day the
    // command is given.
    bool cycles = false;
    std::optional<Date> on;
};

// The day `options` read the years ahead on, when they read them; `today`: the command's day.
std::optional<Date> YearsAheadDay(const ProfileOptions& options, const Date& today);

// A profile's options with `options` and nothing of a profile's own: what a person is read with
// where no profile is asked for.
inline ProfileOptions ProfileOptionsFrom(const ReadingOptions& options) {
    ProfileOptions profile;
    static_cast<ReadingOptions&>(profile) = options;
    return profile;
}

// The labels of the human form, and the numbers after them, start in these columns.
inline constexpr std::size_t LabelWidth = 12;
inline constexpr std::size_t ValueWidth = 4;

// Pads `text` with spaces to `columns` columns (one a character, outside ASCII too), or by one
// space when it is that wide already.
void PadTo(std::string& text, std::size_t columns);

// A line of the human form: `label`, then `value` in the column after `labelWidth`, and `rest`,
// when there is any, one value's width further on.
void WriteLabelled(OutputBuffer& out, std::string_view label, std::string_view value,
                   std::string_view rest = {}, std::size_t labelWidth = LabelWidth);

// Numbers (a chain's, a line's values) between commas, without the brackets, so that they go out
// with the pieces around them. Inline, as the pieces of a person's JSON are (person.cpp).
template <class Numbers>
inline void PutNumbers(OutputBuffer::Room& room, const Numbers& numbers) {
    bool first = true;
    for (const auto n : numbers) {
        if (!first) {
            room.Put(',');
        }
        first = false;
        room.PutDecimal(n);
    }
}

// `"meaning":{"title":...,"text":...}` after a comma: the member of anything that has a meaning.
void PutMeaning(OutputBuffer::Room& room, std::string_view title, std::string_view text);

// The birth date a person is read with: `text` when there is one, `otherwise` when not; the
// message that says why, when the text is no date.
Result<std::optional<Date>, std::string> BirthDate(std::optional<std::string_view> text,
                                                   const std::optional<Date>& otherwise);

// Answers an input that could not be answered: the message on `err` in the one form, and in the
// JSON `{"<member>":<input>,"error":<message>}`. Returns false, as the input was not answered.
bool AnswerError(OutputBuffer& out, std::ostream& err, bool json, std::string_view member,
                 std::string_view input, std::string_view message);

// Reads people and writes each as profile writes it, with the options' rules and sections
// (their `born` is the caller's: the date of a person is handed to Read), and the years ahead on
// `on` when there is one.
class PersonWriter {
public:
    PersonWriter(const ProfileOptions& options, const std::optional<Date>& on,
                 LatinSpelling spelling, OutputBuffer& out);

    // Works out the reading of `name` (as typed, in any script) born on `born` into `reading`,
    // whose memory is used again; false when the name could not be spelt in ASCII, and
    // SpellingFailure() says why.
    bool Read(std::string_view name, const std::optional<Date>& born, Reading& reading);
    const std::string& SpellingFailure() const { return spelling_.FailureText(); }

    // The person as profile --json writes it: one object, without a line end.
    void WriteJson(std::string_view name, const Reading& reading);
    // The person as profile writes it: its lines, and the letter table when asked for.
    void WriteHuman(std::string_view name, const Reading& reading);

private:
    void WriteHumanLine(const ReadingLineField& field, const ReadingLine& line);
    void WriteMeaning(const NumberMeaning* meaning, std::size_t labelWidth = LabelWidth);
    void WriteExplanation(std::string_view name);

    const ProfileOptions& options_;
    OutputBuffer& out_;
    LatinSpelling spelling_;
    const std::optional<Date> on_;
    const std::string onText_;  // the day of the years ahead, as the JSON gives it
};

}  // namespace orvane::cli
