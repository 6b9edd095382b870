/*
 * Compares two people, from two arguments or from each line of the input, and puts the pairing
 * rule into words. A line is split at its tabs into PairFields; CompareWriter reads each side into
 * pair_.people, has Compare fill pair_.comparison from them, and writes both profiles and the
 * comparison as JSON or as text. One writer serves a whole run, so pair_ is reused from line to
 * line and holds only the latest pair. PairRuleText stands apart from this path and works from the
 * rule alone.
 */
#include "compare.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "command_runs.h"
#include "orvane/compatibility.h"
#include "orvane/name_words.h"

namespace orvane::cli {

namespace {

// The two people of a pair as the input gives them.
struct PairFields {
    // Views into the line or the arguments, which must outlive the pair's reading and writing.
    std::array<std::string_view, 2> names;
    std::array<std::optional<std::string_view>, 2> dates;  // none: not given, or given empty
};

// Whom a message about one side of a pair is about.
constexpr std::array<std::string_view, 2> Sides = {"First person: ", "Second person: "};

// The fields of `line` between its tabs, the first of them in `fields`; how many there are.
std::size_t SplitAtTabs(std::string_view line, std::array<std::string_view, 4>& fields) {
    std::size_t count = 0;
    while (true) {
        const std::size_t tab = line.find('\t');
        // Fields past the fourth are not kept but still counted, so that the message can give the
        // true number. An empty line counts as one field, and a tab at the end adds an empty one.
        if (count < fields.size()) {
            fields[count] = line.substr(0, tab);
        }
        ++count;
        if (tab == std::string_view::npos) {
            return count;
        }
        line.remove_prefix(tab + 1);
    }
}

// An empty field stands for no date, so a line can date one person only: NAME, nothing, NAME, DATE
// still has four fields.
std::optional<std::string_view> DateField(std::string_view field) {
    return field.empty() ? std::nullopt : std::optional(field);
}

// The form of a line, in the words of the message about a line of another form.
std::string FieldsMessage(std::size_t count) {
    return "Expected 2 fields between tabs (NAME, NAME) or 4 (NAME, DATE, NAME, DATE), found " +
           std::to_string(count) + ".";
}

class CompareWriter {
public:
    // `options` is kept by reference and must outlive the writer. Members are initialised in the
    // order of their declaration, so personOptions_ has to stay declared before person_, which is
    // built from it.
    CompareWriter(const CompareOptions& options, LatinSpelling spelling, OutputBuffer& out,
                  std::ostream& err)
        : options_(options),
          personOptions_(ProfileOptionsFrom(options)),
          out_(out),
          err_(err),
          person_(personOptions_, std::nullopt, std::move(spelling), out) {}

    // Writes the comparison of one pair; false when it could not be worked out. `input` is what a
    // message names: the line, or the two names as a line would give them.
    bool Write(std::string_view input, const PairFields& fields, bool batch) {
        // Both sides must be read before Compare uses them. The first side that fails ends the
        // pair, so when both are bad only the first person is named.
        for (std::size_t side = 0; side < 2; ++side) {
            if (const std::string message = Read(side, fields); !message.empty()) {
                return AnswerError(out_, err_, options_.json, "line", input,
                                   std::string(Sides[side]) + message);
            }
        }
        Compare(pair_.people[0], pair_.people[1], pair_.comparison);
        if (options_.json) {
            WriteJson(fields);
        } else {
            WriteHuman(fields, batch);
        }
        return true;
    }

    bool WriteLine(std::string_view line) {
        std::array<std::string_view, 4> fields;
        // The two forms order their fields differently: with four, the names are fields 0 and 2
        // and the dates 1 and 3. With two, both dates are none.
        switch (const std::size_t count = SplitAtTabs(line, fields)) {
            case 2:
                return Write(line, {{fields[0], fields[1]}, {}}, true);
            case 4:
                return Write(line,
                             {{fields[0], fields[2]}, {DateField(fields[1]), DateField(fields[3])}},
                             true);
            default:
                return AnswerError(out_, err_, options_.json, "line", line, FieldsMessage(count));
        }
    }

private:
    // Reads one side of the pair into its reading; why it could not be read, or nothing.
    std::string Read(std::size_t side, const PairFields& fields) {
        const std::string_view name = fields.names[side];
        // True for an empty name as well, since all_of holds for an empty range.
        if (std::all_of(name.begin(), name.end(), IsNameWhitespace)) {
            return "The name is empty.";
        }
        // The date from the line and the one from the options are both passed on; for CompareOne,
        // which gives no dates in its fields, only the option can supply one.
        const auto born = BirthDate(fields.dates[side], options_.born[side]);
        if (!born) {
            return born.error();
        }
        if (!person_.Read(name, born.value(), pair_.people[side])) {
            return person_.SpellingFailure();
        }
        return {};
    }

    void WriteJson(const PairFields& fields) {
        out_.Append("{\"people\":[");
        person_.WriteJson(fields.names[0], pair_.people[0]);
        out_.Append(',');
        person_.WriteJson(fields.names[1], pair_.people[1]);

        OutputBuffer::Room room = out_.MakeRoom();
        room.Put("],\"pairs\":[");
        // A flag rather than the position decides the comma, because unpaired numbers are skipped:
        // when the first number has no pair, the next one written must still open without a comma.
        bool first = true;
        for (const NumberPair& pair : pair_.comparison.numbers) {
            if (!pair.paired) {
                continue;
            }
            room.Put(first ? "{\"number\":\"" : ",{\"number\":\"");
            first = false;
            room.Put(ReadingLines[pair.line].key);
            room.Put("\",\"values\":[");
            PutNumbers(room, pair.values);
            room.Put("],\"roots\":[");
            PutNumbers(room, pair.roots);
            const RelationField& relation = RelationFieldOf(pair.relation);
            room.Put("],\"relation\":\"");
            room.Put(relation.key);
            room.Put('"');
            if (options_.meanings) {
                PutMeaning(room, relation.title, relation.text);
            }
            room.Put('}');
        }
        room.Put(']');
        // Each relation gets its count, also when it is 0, so the keys are the same for every
        // pair.
        for (const RelationField& relation : Relations) {
            room.Put(",\"");
            room.Put(relation.key);
            room.Put("\":");
            room.PutDecimal(pair_.comparison.Count(relation.relation));
        }
        room.Put("}\n");
        out_.Commit(room);
    }

    // Both profiles, then a line a core number: its caption, the two values, and how their roots
    // meet or why there is no pair; then the counts.
    void WriteHuman(const PairFields& fields, bool batch) {
        // The empty line goes between comparisons only. An error does not set written_, so failed
        // lines before the first comparison do not cause one.
        if (batch && written_) {
            out_.Append('\n');
        }
        written_ = true;
        for (std::size_t side = 0; side < 2; ++side) {
            person_.WriteHuman(fields.names[side], pair_.people[side]);
            out_.Append('\n');
        }
        std::string line(fields.names[0]);
        line += " and ";
        line += fields.names[1];
        WriteLabelled(out_, "Compared", line);
        // The first value starts at LabelWidth, the second ValueWidth further on, and the relation
        // after both. A value that was not given shows as "-", which keeps the columns in place.
        constexpr std::size_t relationColumn = LabelWidth + 2 * ValueWidth;
        for (const NumberPair& pair : pair_.comparison.numbers) {
            line = ReadingLines[pair.line].caption;
            for (std::size_t side = 0; side < 2; ++side) {
                PadTo(line, LabelWidth + side * ValueWidth);
                const bool given = pair_.people[side].lines[pair.line].given;
                line += given ? std::to_string(pair.values[side]) : "-";
            }
            PadTo(line, relationColumn);
            const RelationField& relation = RelationFieldOf(pair.relation);
            if (!pair.paired) {
                line += NoPairText(pair);
            } else {
                line += relation.key;
                line += InBrackets(RootsText(pair));
            }
            line += '\n';
            if (pair.paired && options_.meanings) {
                // The meaning takes a line of its own, indented to stand under the relation.
                line.append(relationColumn, ' ');
                line += TitledText(relation.title, relation.text);
                line += '\n';
            }
            out_.Append(line);
        }
        WriteLabelled(out_, CountsCaption, CountsText(pair_.comparison));
    }

    const CompareOptions& options_;
    const ProfileOptions personOptions_;  // a person of the pair is read as a profile is
    OutputBuffer& out_;
    std::ostream& err_;
    PersonWriter person_;
    PairReading pair_;
    bool written_ = false;
};

// "1 5 7": a family's roots.
std::string FamilyText(const std::array<int, 3>& family) {
    std::string text;
    for (const int root : family) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(root);
    }
    return text;
}

}  // namespace

// Builds one sentence: the families, then the pairs that meet in each relation, then the commonest
// relation for whatever is left. The number of families indexes CountWords, and at() throws for
// ten or more.
std::string PairRuleText(const PairingRule& rule) {
    constexpr std::array<std::string_view, 10> CountWords{"no",   "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight", "nine"};
    const std::size_t families = rule.families.size();
    std::string text = "The roots make ";
    text += CountWords.at(families);
    text += " families, ";
    for (std::size_t f = 0; f < families; ++f) {
        // Three families are joined as "A, B and C": nothing before the first, a comma before the
        // second, "and" before the last.
        text += f == 0 ? "" : f + 1 == families ? " and " : ", ";
        text += FamilyText(rule.families[f]);
    }
    text += ": ";
    // The relation that most pairs of two families meet in goes last, as any other two.
    std::array<int, Relations.size()> between{};
    // Visits each pair of different families once: for three families (0,1), (0,2) and (1,2). Only
    // the entries of `meet` above the diagonal count here; the diagonal tells how two roots of one
    // family meet.
    for (std::size_t f = 0; f < families; ++f) {
        for (std::size_t g = f + 1; g < families; ++g) {
            ++between[static_cast<std::size_t>(rule.meet[f][g])];
        }
    }
    // On a tie max_element gives the first, so the relation with the lower value becomes the one
    // named last. The result serves both as a relation's value and as a position in Relations, so
    // that table must be in the order of the values.
    const auto otherwise = static_cast<std::size_t>(
        std::max_element(between.begin(), between.end()) - between.begin());
    bool first = true;
    for (const RelationField& relation : Relations) {
        if (static_cast<std::size_t>(relation.relation) == otherwise) {
            continue;
        }
        std::vector<std::string> pairs;
        // Stays true only if each family meets itself in this relation; then a single phrase, "two
        // roots of one family", replaces one phrase per family.
        bool everyFamily = true;
        for (std::size_t f = 0; f < families; ++f) {
            everyFamily = everyFamily && rule.meet[f][f] == relation.relation;
        }
        for (std::size_t f = 0; f < families; ++f) {
            if (everyFamily) {
                pairs.emplace_back("two roots of one family");
                break;
            }
            if (rule.meet[f][f] == relation.relation) {
                pairs.push_back("two roots of " + FamilyText(rule.families[f]));
            }
        }
        for (std::size_t f = 0; f < families; ++f) {
            for (std::size_t g = f + 1; g < families; ++g) {
                if (rule.meet[f][g] == relation.relation) {
                    pairs.push_back("one of " + FamilyText(rule.families[f]) + " and one of " +
                                    FamilyText(rule.families[g]));
                }
            }
        }
        // A relation that no pair meets in is left out, and `first` stays as it was, so the next
        // one still opens the sentence.
        if (pairs.empty()) {
            continue;
        }
        text += first ? "" : ", ";
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            text += i == 0 ? "" : " or ";
            text += pairs[i];
        }
        // Only the first group carries the verb: "X are k1, Y k2, any other two k3".
        text += first ? " are " : " ";
        text += relation.key;
        first = false;
    }
    // When no group was written, all pairs share one relation and "any two are" says it alone.
    text += first ? "any two are " : ", any other two ";
    text += Relations[otherwise].key;
    return text;
}

int CompareOne(const std::string& first, const std::string& second, const CompareOptions& options,
               Streams io, LatinSpelling spelling) {
    OutputBuffer out(io.out);
    CompareWriter writer(options, std::move(spelling), out, io.err);
    // Joined by a tab so that a message names the pair as a line of the input would. The text is
    // not split again, so a tab within an argument stays part of that name.
    const std::string input = first + '\t' + second;
    const bool answered = writer.Write(input, {{first, second}, {}}, false);
    return Finish(answered, false, out, io);
}

int CompareLines(const CompareOptions& options, Streams io, LatinSpelling spelling) {
    OutputBuffer out(io.out);
    CompareWriter writer(options, std::move(spelling), out, io.err);
    return ForEachLine(io, out, [&](std::string_view line) { return writer.WriteLine(line); });
}

}  // namespace orvane::cli
