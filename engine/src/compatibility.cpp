/*
 * Pairs the Numbers lines of two readings and words the outcome. Compare fills the pairs and the
 * tally of relations, and the text functions only read them, so it has to run first. A line that
 * lacks a value on either side stays unpaired and carries a note where the others have a relation.
 */
#include "orvane/compatibility.h"

namespace orvane {

namespace {

// Why one side has no value to pair, after its name; nothing when it has one.
void AddMissing(std::string& note, const Reading& person, const ReadingLine& line) {
    // A value of 0 counts as absent, matching the test Compare makes for a pair.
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

// A caption or a title inside a sentence: "natural", "no pair". The captions are ASCII.
std::string InSentence(std::string_view caption) {
    std::string text(caption);
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') {
        text.front() = static_cast<char>(text.front() - 'A' + 'a');
    }
    return text;
}

}  // namespace

void Compare(const Reading& first, const Reading& second, Comparison& comparison) {
    // The caller's object may hold an earlier result, and the loop only adds to the counts, so
    // they restart at zero.
    comparison.counts = {};
    const LineRange numbers = SectionLines[static_cast<std::size_t>(ReadingSection::Numbers)];
    for (std::size_t i = numbers.first; i < numbers.last; ++i) {
        // Pairs are indexed from 0, while pair.line keeps the index in the whole reading, by which
        // ComparisonText finds the caption.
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
            // Only a placeholder, left out of the counts: readers have to test paired before using
            // the relation.
            pair.relation = Relation::Neutral;
            AddMissing(pair.note, first, a);
            AddMissing(pair.note, second, b);
        }
    }
}

std::string CountsText(const Comparison& comparison) {
    std::string text;
    for (const RelationField& field : Relations) {
        // The first caption keeps its capital; the later ones follow a comma and are lowered.
        if (!text.empty()) {
            text += ", ";
            text += InSentence(field.caption);
        } else {
            text += field.caption;
        }
        text += ' ';
        text += std::to_string(comparison.Count(field.relation));
    }
    return text;
}

std::string NoPairText(const NumberPair& number) {
    return MeaningParagraph(InSentence(NoPairTitle), number.note);
}

std::string PairNames(const PairReading& pair) {
    return pair.people[0].name + " and " + pair.people[1].name;
}

std::string PairHeading(const PairReading& pair) {
    return PairNames(pair) + " side by side";
}

std::string RootsText(const NumberPair& number) {
    // Values that are all their own roots would only be repeated. One that differs is enough to
    // show both: 12 and 4 give "roots 3 and 4".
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
        const std::string_view caption = ReadingLines[number.line].caption;
        if (!number.paired) {
            text += TitledText(caption, NoPairText(number)) + "\n";
            continue;
        }
        const RelationField& relation = RelationFieldOf(number.relation);
        text += TitledText(
            caption, std::to_string(number.values[0]) + " and " + std::to_string(number.values[1]));
        text += InBrackets(RootsText(number));
        text += ", ";
        text += relation.key;
        text += "\n  " + MeaningParagraph(relation.title, relation.text) + "\n";
    }
    text += '\n';
    text += TitledText(CountsCaption, CountsText(pair.comparison)) + "\n";
    return text;
}

std::string PairText(const PairReading& pair) {
    std::string text = ReadingText(pair.people[0]);
    const std::string second = ReadingText(pair.people[1]);
    // With no second reading there is nothing to compare, so the first stands alone, without the
    // blank line that would separate them.
    if (second.empty()) {
        return text;
    }
    text += "\n" + second + "\n" + ComparisonText(pair);
    return text;
}

}  // namespace orvane
