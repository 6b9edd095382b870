/*
 * Turns a calculated Reading into plain text, ready to show. ReadingText builds the whole text:
 * the headings first, then the lines section by section, with the layout chosen by the kind of
 * each line. The smaller functions each make one piece, such as a date, a list or a titled line,
 * and most of them feed ReadingText. They work from their arguments and constant tables, keep no
 * state between calls and return new strings, so they can be called in any order.
 */
#include "orvane/letter_systems.h"
#include "orvane/reading.h"

namespace orvane {

std::string RulesText(const NameRules& rules) {
    std::string text(LetterSystems[rules.system].caption);
    text += ", ";
    text += YRuleOf(rules.y).words;
    text += rules.keepMasters ? ", master numbers kept" : ", master numbers reduced";
    text += rules.reduceWords ? ", each word reduced first" : ", words added whole";
    return text;
}

std::string DateText(const Date& date) {
    // Ten characters are written and the length is passed to the string below, so no closing zero
    // is needed.
    char text[11];
    // Four, two and two digits: DateExists dates have no more.
    const auto digits = [&](std::size_t at, int n, int count) {
        // Filled from the right, so a short number gets leading zeros: 987 in four places becomes
        // 0987.
        for (int i = count - 1; i >= 0; --i) {
            text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
    };
    digits(0, date.year, 4);
    text[4] = '-';
    digits(5, date.month, 2);
    text[7] = '-';
    digits(8, date.day, 2);
    return std::string(text, 10);
}

std::string ValueList(const std::vector<int>& values) {
    if (values.empty()) {
        return "none";
    }
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            // The last value is joined by "and", those before it by commas: 1, 4, 7 gives "1, 4
            // and 7", and 3, 5 gives "3 and 5".
            text += i + 1 == values.size() ? " and " : ", ";
        }
        text += std::to_string(values[i]);
    }
    return text;
}

std::string HeadingText(const Reading& reading, Heading heading) {
    switch (heading) {
        case Heading::Name:
            return reading.name;
        case Heading::Ignored:
            return reading.ignored;
        case Heading::Born:
            return reading.born ? DateText(*reading.born) : std::string("not given");
        case Heading::Rules:
            return RulesText(reading.rules);
    }
    // Reached only by a value that has no case above.
    return {};
}

// An empty text still gets its caption here; leaving out an empty Ignored heading is up to
// ReadingText.
std::string HeadingLine(const Reading& reading, Heading heading) {
    return TitledText(HeadingCaption(heading), HeadingText(reading, heading));
}

std::string TitledText(std::string_view title, std::string_view text) {
    std::string line(title);
    line += ": ";
    line += text;
    return line;
}

std::string TitledText(const NumberMeaning& meaning) {
    return TitledText(meaning.title, meaning.text);
}

std::string MeaningParagraph(std::string_view title, std::string_view text) {
    std::string paragraph(title);
    paragraph += ParagraphTitleEnd;
    paragraph += text;
    return paragraph;
}

std::string MeaningParagraph(const NumberMeaning& meaning) {
    return MeaningParagraph(meaning.title, meaning.text);
}

// The leading space belongs to the result, so callers can append it unconditionally: empty words
// add nothing, not even a space.
std::string InBrackets(std::string_view words) {
    if (words.empty()) {
        return {};
    }
    std::string text = " (";
    text += words;
    text += ')';
    return text;
}

// For the current line, NowWord takes the place of the line's own marks; the two are not combined.
std::string MarksAfter(const ReadingLine& line) {
    return InBrackets(line.current ? NowWord : std::string_view(line.marks));
}

// 28 and 36 give "28–36"; 28 without an end gives "28 on". The brackets around the choice are
// needed because + binds tighter than ?:.
std::string RangeText(int from, const std::optional<int>& to) {
    return std::to_string(from) + (to ? "\u2013" + std::to_string(*to) : " on");
}

// A missing age is read as a day before the birth date. The result is empty when the reading has
// no day.
std::string OnText(const Reading& reading) {
    if (!reading.on) {
        return {};
    }
    const std::optional<int>& age = reading.cycles.age;
    return DateText(*reading.on) +
           (age ? ", age " + std::to_string(*age) : std::string(", before the birth date"));
}

// Needs reading.on to be set, since OnText has no words without it.
std::string OnSentence(const Reading& reading) {
    return "Read on " + OnText(reading) + ".";
}

std::string ValuesText(const ReadingLineField& field, const ReadingLine& line) {
    return TitledText(field.caption, ValueList(line.values));
}

// Joined in the same way as ValueList, but from the keys of the planes, whose pointers must not be
// null.
std::string PlaneList(const ReadingLine& line) {
    if (line.planes.empty()) {
        return "none";
    }
    std::string text;
    for (std::size_t i = 0; i < line.planes.size(); ++i) {
        if (i > 0) {
            text += i + 1 == line.planes.size() ? " and " : ", ";
        }
        text += line.planes[i]->key;
    }
    return text;
}

std::string PlanesText(const ReadingLineField& field, const ReadingLine& line) {
    return TitledText(field.caption, PlaneList(line));
}

std::array<std::string, 3> SquareRows(const ReadingLine& line) {
    std::array<std::string, 3> rows;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const int digit = LoShuSquare[row][column];
            if (column > 0) {
                rows[row] += "  ";
            }
            // The count of digit d stands at index d - 1, so digit 4 reads values[3]. With fewer
            // than nine values, at() throws.
            rows[row] += std::to_string(digit) + ": " +
                         std::to_string(line.values.at(static_cast<std::size_t>(digit - 1)));
        }
    }
    return rows;
}

// Values without a meaning are skipped, so the result can be shorter than the values. Order and
// repeats are kept, and the pointers own nothing.
std::vector<const NumberMeaning*> MeaningsOfValues(const ReadingLineField& field,
                                                   const ReadingLine& line) {
    std::vector<const NumberMeaning*> meanings;
    if (field.valueMeaning != nullptr) {
        for (const int value : line.values) {
            if (const NumberMeaning* meaning = field.valueMeaning(value)) {
                meanings.push_back(meaning);
            }
        }
    }
    return meanings;
}

std::string ReadingText(const Reading& reading) {
    if (!reading.hasName) {
        return {};
    }
    std::string text;
    for (const HeadingField& heading : ReadingHeadings) {
        const std::string said = HeadingText(reading, heading.heading);
        // Only the Ignored heading disappears when empty; the others keep their caption.
        if (!said.empty() || heading.heading != Heading::Ignored) {
            text += TitledText(heading.caption, said) + "\n";
        }
    }
    // ReadingLines[i] describes reading.lines[i], so both must keep the same order.
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& field = ReadingLines[i];
        const ReadingLine& line = reading.lines[i];
        // A core number that is not given goes on, because its note is printed instead.
        if (!line.given && field.kind != LineKind::CoreNumber) {
            continue;  // a section left out
        }
        // Compared with the previous field of the table, not with the last line printed, so the
        // fields of a section must stand together.
        if (i == 0 || field.section != ReadingLines[i - 1].section) {
            if (field.section != ReadingSection::Numbers) {
                text += "\n";
                text += SectionOf(field).caption;
                if (field.section == ReadingSection::Cycles) {
                    text += " on " + OnText(reading);
                }
                text += ":\n";
            }
        }
        switch (field.kind) {
            case LineKind::CoreNumber:
                text += "\n";
                if (!line.given) {
                    text += TitledText(field.caption, line.note) + "\n";
                    break;
                }
                text += TitledText(field.caption, std::to_string(line.value)) + MarksAfter(line);
                text += "\n  " + line.working + "\n";
                // Without a meaning, the note fills this line.
                text += "  " +
                        (line.meaning != nullptr ? MeaningParagraph(*line.meaning) : line.note) +
                        "\n";
                if (line.debt != nullptr) {
                    text += "  " + TitledText(*line.debt) + "\n";
                }
                break;
            case LineKind::Counts:
                // Three rows of three, as the chart is drawn.
                for (std::size_t row = 0; row < 3; ++row) {
                    text += " ";
                    for (std::size_t column = 0; column < 3; ++column) {
                        // Row 1, column 2 gives 1 * 3 + 2 + 1 = 6.
                        const std::size_t value = row * 3 + column + 1;
                        const std::string count = std::to_string(line.values.at(value - 1));
                        text += ' ';
                        text += std::to_string(value);
                        text += ": ";
                        // Pads counts to three places so the columns line up: 7 gets two spaces,
                        // 12 gets one. The size check keeps the unsigned subtraction from wrapping
                        // for longer counts.
                        text.append(count.size() < 3 ? 3 - count.size() : 0, ' ');
                        text += count;
                    }
                    text += "\n";
                }
                break;
            case LineKind::Values:
                text += ValuesText(field, line) + "\n";
                for (const NumberMeaning* meaning : MeaningsOfValues(field, line)) {
                    text += "  " + MeaningParagraph(*meaning) + "\n";
                }
                break;
            case LineKind::Square:
                for (const std::string& row : SquareRows(line)) {
                    text += "  " + row + "\n";
                }
                break;
            case LineKind::Planes:
                text += PlanesText(field, line) + "\n";
                for (const GridLine* plane : line.planes) {
                    text += "  " + MeaningParagraph(plane->name, plane->meaning) + "\n";
                }
                break;
            case LineKind::Period:
            case LineKind::Stage:
                text += TitledText(field.caption, std::to_string(line.value));
                // A period and a stage share this layout; only a stage adds its span and marks.
                if (field.kind == LineKind::Stage) {
                    text += ", " + line.span + MarksAfter(line);
                }
                // A chain of one number has no steps to show, so its working is left out.
                if (line.chain.size() > 1) {
                    text += ' ';
                    text += InBrackets(line.working);
                }
                text += "\n";
                if (line.meaning != nullptr) {
                    text += "  " + MeaningParagraph(*line.meaning) + "\n";
                }
                break;
        }
    }
    return text;
}

}  // namespace orvane
