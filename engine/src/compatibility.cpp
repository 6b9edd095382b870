#include "orvane/compatibility.h"

namespace orvane {

namespace {

// Why one side has no value to pair, after its name; nothing when it has one.
void AddMissing(std::string& note, const Reading& person, const ReadingLine& line) {
    if (line.given && line.value != 0) {
        return;
    }
    if (!note.empty()) {
        note += ' ';
    }
    note += person.name;
    note += ": ";
    note += line.note;
}

}  // namespace

void Compare(const Reading& first, const Reading& second, Comparison& comparison) {
    comparison.counts = {};
    const LineRange numbers = SectionLines[static_cast<std::size_t>(ReadingSection::Numbers)];
    for (std::size_t i = numbers.first; i < numbers.last; ++i) {
        NumberPair& pair = comparison.numbers[i - numbers.first];
        const ReadingLine& a = first.lines[i];
        const ReadingLine& b = second.lines[i];
        pair.line = i;
        pair.values = {a.given ? a.value : 0, b.given ? b.value : 0};
        pair.roots = {Root(pair.values[0]), Root(pair.values[1])};
        pair.paired = pair.values[0] != 0 && pair.values[1] != 0;
        pair.note.clear();
        if (pair.paired) {
            pair.relation = RelationOf(pair.roots[0], pair.roots[1]);
            ++comparison.counts[static_cast<std::size_t>(pair.relation)];
        } else {
            pair.relation = Relation::Neutral;
            AddMissing(pair.note, first, a);
            AddMissing(pair.note, second, b);
        }
    }
}

std::string CountsText(const Comparison& comparison) {
    std::string text;
    for (const RelationField& field : Relations) {
        if (!text.empty()) {
            text += ", ";
            text += static_cast<char>(field.caption.front() - 'A' + 'a');  // the captions are ASCII
            text += field.caption.substr(1);
        } else {
            text += field.caption;
        }
        text += ' ';
        text += std::to_string(comparison.Count(field.relation));
    }
    return text;
}

std::string PairNames(const PairReading& pair) {
    return pair.people[0].name + " and " + pair.people[1].name;
}

std::string PairHeading(const PairReading& pair) {
    return PairNames(pair) + " side by side";
}

std::string RootsText(const NumberPair& number) {
    if (!number.paired || number.roots == number.values) {
        return {};
    }
    return "roots " + std::to_string(number.roots[0]) + " and " + std::to_string(number.roots[1]);
}

std::string ComparisonText(const PairReading& pair) {
    if (!pair.people[0].hasName || !pair.people[1].hasName) {
        return {};
    }
    std::string text = PairHeading(pair) + ":\n";
    for (const NumberPair& number : pair.comparison.numbers) {
        text += "\n";
        text += ReadingLines[number.line].caption;
        text += ": ";
        if (!number.paired) {
            text += "no pair. ";
            text += number.note;
            text += '\n';
            continue;
        }
        const RelationField& relation = RelationFieldOf(number.relation);
        text += std::to_string(number.values[0]) + " and " + std::to_string(number.values[1]);
        if (const std::string roots = RootsText(number); !roots.empty()) {
            text += " (" + roots + ")";
        }
        text += ", ";
        text += relation.key;
        text += "\n  ";
        text += relation.title;
        text += ". ";
        text += relation.text;
        text += "\n";
    }
    text += '\n';
    text += CountsCaption;
    text += ": ";
    text += CountsText(pair.comparison);
    text += '\n';
    return text;
}

std::string PairText(const PairReading& pair) {
    std::string text = ReadingText(pair.people[0]);
    const std::string second = ReadingText(pair.people[1]);
    if (second.empty()) {
        return text;
    }
    text += "\n" + second + "\n" + ComparisonText(pair);
    return text;
}

}  // namespace orvane
