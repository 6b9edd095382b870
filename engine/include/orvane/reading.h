// Orvane: a person's reading: what the profile tells of a person, worked out once, in the order
// and the words a person reads it. orvane-cli (both its forms), the window's Copy, the report and
// the profile window render this one value by looping over ReadingLines; adding a line to the
// reading is adding a row there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/birth_grid.h"
#include "orvane/chain.h"
#include "orvane/cycles.h"
#include "orvane/date.h"
#include "orvane/meanings.h"
#include "orvane/name_rules.h"
#include "orvane/profile.h"

namespace orvane {

// The parts of a reading, in their order. A front end shows a section whole or not at all.
enum class ReadingSection : std::size_t {
    Numbers,  // the core numbers
    Chart,    // the inclusion chart with the lessons and the passion read from it
    Grid,     // the birth-date grid: with a birth date only
    Cycles,   // the years ahead, on a day: with a birth date only
};

struct ReadingSectionField {
    ReadingSection section;
    std::string_view key;      // its member in orvane-cli's JSON; empty: the person's own members
    std::string_view caption;  // its heading
};

inline constexpr auto ReadingSections = std::to_array<ReadingSectionField>({
    {ReadingSection::Numbers, "", "Core numbers"},
    {ReadingSection::Chart, "chart", "Inclusion chart"},
    {ReadingSection::Grid, "grid", "Birth-date grid"},
    {ReadingSection::Cycles, "cycles", "Years ahead"},
});

// What a line shows, and so how a front end sets it out.
enum class LineKind {
    CoreNumber,  // a value with its working, its marks, its meaning and a karmic debt's meaning
    Counts,      // how many letters carry each value 1 to 9 (ReadingLine::values, 9 of them)
    Values,      // a few values, or none (ReadingLine::values), each with a meaning where the
                 // field has valueMeaning
    Square,      // how often each digit 1 to 9 occurs (ReadingLine::values, 9 of them), set out
                 // as LoShuSquare draws the digits
    Planes,      // a few lines of the square, or none (ReadingLine::planes)
    Period,      // a value with its chain and meaning: the personal and universal numbers
    Stage,       // a value with its meaning and the ages it spans; the rows of one kind of stage
                 // follow one another and share their key
};

// One line of the reading, as the table gives it.
struct ReadingLineField {
    ReadingSection section;
    LineKind kind;
    std::string_view key;      // its member in orvane-cli's JSON
    std::string_view caption;  // its label wherever a person reads it
    // The core number a CoreNumber line shows.
    CoreNumber number = CoreNumber::Expression;
    // What a Counts line's picture shows, in a sentence or two.
    std::string_view about = {};
    // The values a Values line reads from the inclusion chart, or from the birth-date grid.
    std::vector<int> (*chartValues)(const InclusionChart&) = nullptr;
    const std::vector<int>& (*gridValues)(const BirthGrid&) = nullptr;
    // What each value of a Values line means, where it means something of its own.
    const NumberMeaning* (*valueMeaning)(std::int64_t) = nullptr;
    // The lines of the square a Planes line reads from the birth-date grid.
    const std::vector<const GridLine*>& (*planes)(const BirthGrid&) = nullptr;
    // The number a Period line shows, the stage a Stage line shows.
    const Chain& (*period)(const Cycles&) = nullptr;
    const Stage& (*stage)(const Cycles&) = nullptr;
    // Whether orvane-cli's JSON gives the line's chain (a challenge's is its value alone).
    bool chained = true;
    // The stages of a kind together: "Pinnacles".
    std::string_view group = {};
    // A line that a front end short of room may show briefly: the universal numbers, the same
    // for everyone.
    bool aside = false;
    // Where the value's meaning is found.
    const NumberMeaning* (*meaningOf)(std::int64_t) = ValueMeaning;
};

namespace detail {
template <const Chain Cycles::*Number>
constexpr const Chain& PeriodOf(const Cycles& cycles) {
    return cycles.*Number;
}
template <auto Kind, std::size_t I>
constexpr const Stage& StageOf(const Cycles& cycles) {
    return (cycles.*Kind)[I];
}

constexpr ReadingLineField ChartValues(std::string_view key, std::string_view caption,
                                       std::vector<int> (*values)(const InclusionChart&)) {
    ReadingLineField field{ReadingSection::Chart, LineKind::Values, key, caption};
    field.chartValues = values;
    return field;
}

constexpr ReadingLineField GridPlanes(
    std::string_view key, std::string_view caption,
    const std::vector<const GridLine*>& (*planes)(const BirthGrid&)) {
    ReadingLineField field{ReadingSection::Grid, LineKind::Planes, key, caption};
    field.planes = planes;
    return field;
}

constexpr ReadingLineField GridDigits(std::string_view key, std::string_view caption,
                                      const std::vector<int>& (*values)(const BirthGrid&)) {
    ReadingLineField field{ReadingSection::Grid, LineKind::Values, key, caption};
    field.gridValues = values;
    field.valueMeaning = MissingDigitMeaning;
    return field;
}

constexpr ReadingLineField Period(std::string_view key, std::string_view caption,
                                  const Chain& (*number)(const Cycles&), bool aside = false) {
    ReadingLineField field{ReadingSection::Cycles, LineKind::Period, key, caption};
    field.period = number;
    field.meaningOf = PeriodMeaning;
    field.aside = aside;
    return field;
}

constexpr ReadingLineField StageLine(std::string_view key, std::string_view group,
                                     std::string_view caption, const Stage& (*stage)(const Cycles&),
                                     const NumberMeaning* (*meaningOf)(std::int64_t) = ValueMeaning,
                                     bool chained = true) {
    ReadingLineField field{ReadingSection::Cycles, LineKind::Stage, key, caption};
    field.stage = stage;
    field.meaningOf = meaningOf;
    field.chained = chained;
    field.group = group;
    return field;
}
}  // namespace detail

inline constexpr auto ReadingLines = std::to_array<ReadingLineField>({
    {ReadingSection::Numbers, LineKind::CoreNumber, "expression", "Expression",
     CoreNumber::Expression},
    {ReadingSection::Numbers, LineKind::CoreNumber, "soulUrge", "Soul urge", CoreNumber::SoulUrge},
    {ReadingSection::Numbers, LineKind::CoreNumber, "personality", "Personality",
     CoreNumber::Personality},
    {ReadingSection::Numbers, LineKind::CoreNumber, "lifePath", "Life path", CoreNumber::LifePath},
    {ReadingSection::Numbers, LineKind::CoreNumber, "birthday", "Birthday", CoreNumber::Birthday},
    {ReadingSection::Numbers, LineKind::CoreNumber, "maturity", "Maturity", CoreNumber::Maturity},
    {ReadingSection::Chart,
     LineKind::Counts,
     "counts",
     "Letters by value",
     {},
     "How many letters of the name carry each value. A shaded square is a value that no letter "
     "carries."},
    detail::ChartValues("karmicLessons", "Karmic lessons",
                        [](const InclusionChart& chart) { return chart.MissingValues(); }),
    detail::ChartValues("hiddenPassion", "Hidden passion",
                        [](const InclusionChart& chart) { return chart.MostFrequentValues(); }),
    {ReadingSection::Grid,
     LineKind::Square,
     "counts",
     "Digits of the birth date",
     {},
     "How often each digit of the birth date occurs, on the square whose rows, columns and "
     "diagonals add up to 15. A shaded cell is a digit the date lacks."},
    detail::GridDigits(
        "missing", "Missing digits",
        [](const BirthGrid& grid) -> const std::vector<int>& { return grid.missing; }),
    detail::GridPlanes(
        "complete", "Complete lines",
        [](const BirthGrid& grid) -> const std::vector<const GridLine*>& { return grid.complete; }),
    detail::GridPlanes(
        "empty", "Empty lines",
        [](const BirthGrid& grid) -> const std::vector<const GridLine*>& { return grid.empty; }),
    detail::Period("personalYear", "Personal year", detail::PeriodOf<&Cycles::personalYear>),
    detail::Period("personalMonth", "Personal month", detail::PeriodOf<&Cycles::personalMonth>),
    detail::Period("personalDay", "Personal day", detail::PeriodOf<&Cycles::personalDay>),
    detail::Period("universalYear", "Universal year", detail::PeriodOf<&Cycles::universalYear>,
                   true),
    detail::Period("universalMonth", "Universal month", detail::PeriodOf<&Cycles::universalMonth>,
                   true),
    detail::Period("universalDay", "Universal day", detail::PeriodOf<&Cycles::universalDay>, true),
    detail::StageLine("pinnacles", "Pinnacles", "First pinnacle",
                      detail::StageOf<&Cycles::pinnacles, 0>),
    detail::StageLine("pinnacles", "Pinnacles", "Second pinnacle",
                      detail::StageOf<&Cycles::pinnacles, 1>),
    detail::StageLine("pinnacles", "Pinnacles", "Third pinnacle",
                      detail::StageOf<&Cycles::pinnacles, 2>),
    detail::StageLine("pinnacles", "Pinnacles", "Fourth pinnacle",
                      detail::StageOf<&Cycles::pinnacles, 3>),
    detail::StageLine("challenges", "Challenges", "First challenge",
                      detail::StageOf<&Cycles::challenges, 0>, ChallengeMeaning, false),
    detail::StageLine("challenges", "Challenges", "Second challenge",
                      detail::StageOf<&Cycles::challenges, 1>, ChallengeMeaning, false),
    detail::StageLine("challenges", "Challenges", "Main challenge",
                      detail::StageOf<&Cycles::challenges, 2>, ChallengeMeaning, false),
    detail::StageLine("challenges", "Challenges", "Fourth challenge",
                      detail::StageOf<&Cycles::challenges, 3>, ChallengeMeaning, false),
    detail::StageLine("periodCycles", "Period cycles", "First period cycle",
                      detail::StageOf<&Cycles::periodCycles, 0>),
    detail::StageLine("periodCycles", "Period cycles", "Second period cycle",
                      detail::StageOf<&Cycles::periodCycles, 1>),
    detail::StageLine("periodCycles", "Period cycles", "Third period cycle",
                      detail::StageOf<&Cycles::periodCycles, 2>),
});

constexpr const ReadingSectionField& SectionOf(const ReadingLineField& line) {
    return ReadingSections[static_cast<std::size_t>(line.section)];
}

namespace detail {
// The first row of ReadingLines with `key` (in `section`, when one is named);
// ReadingLines.size() when none has it.
constexpr std::size_t FindLine(std::string_view key,
                               std::optional<ReadingSection> section = std::nullopt) {
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        if (ReadingLines[i].key == key && (!section || ReadingLines[i].section == *section)) {
            return i;
        }
    }
    return ReadingLines.size();
}
// Never defined, and no constant: a LineIndex that reaches it does not compile.
void NoLineHasThisKey();
}  // namespace detail

// The position of a line in ReadingLines, by its key, worked out by the compiler: a key that no
// line has is a build that fails, not a read past the array.
consteval std::size_t LineIndex(std::string_view key,
                                std::optional<ReadingSection> section = std::nullopt) {
    const std::size_t i = detail::FindLine(key, section);
    if (i == ReadingLines.size()) {
        detail::NoLineHasThisKey();
    }
    return i;
}

// A line named by its key where the code names one: Reading::Line("karmicLessons"). A key is
// a member of its section's object, so two sections may share one; the key alone names the
// first, and {ReadingSection::Grid, "counts"} the other.
struct LineKey {
    // Implicit, so that the key is written as it reads; consteval, so that it is checked.
    template <std::size_t Size>
    consteval LineKey(const char (&key)[Size])  // NOLINT(google-explicit-constructor)
        : index(LineIndex(std::string_view(key, Size - 1))) {}
    template <std::size_t Size>
    consteval LineKey(ReadingSection section, const char (&key)[Size])
        : index(LineIndex(std::string_view(key, Size - 1), section)) {}
    std::size_t index;
};

// The lines of each section in ReadingLines, which lists them section by section: the first
// and one past the last.
struct LineRange {
    std::size_t first = 0, last = 0;
};
inline constexpr std::array<LineRange, ReadingSections.size()> SectionLines = [] {
    std::array<LineRange, ReadingSections.size()> ranges{};
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        LineRange& range = ranges[static_cast<std::size_t>(ReadingLines[i].section)];
        if (i == 0 || ReadingLines[i - 1].section != ReadingLines[i].section) {
            range.first = i;
        }
        range.last = i + 1;
    }
    return ranges;
}();

// Whether a stage opens or closes the rows of its kind (one array in the JSON, one band in a
// picture); no for every other line.
struct StagePlace {
    bool opens = false, closes = false;
};
inline constexpr std::array<StagePlace, ReadingLines.size()> StagePlaces = [] {
    std::array<StagePlace, ReadingLines.size()> places{};
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& field = ReadingLines[i];
        if (field.kind == LineKind::Stage) {
            const auto sameKind = [&](std::size_t other) {
                return other < ReadingLines.size() && ReadingLines[other].key == field.key;
            };
            places[i] = {i == 0 || !sameKind(i - 1), !sameKind(i + 1)};
        }
    }
    return places;
}();

namespace detail {
constexpr bool ReadingTablesInOrder() {
    for (std::size_t i = 0; i < ReadingSections.size(); ++i) {
        if (static_cast<std::size_t>(ReadingSections[i].section) != i) {
            return false;
        }
    }
    std::size_t core = 0;
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& line = ReadingLines[i];
        // The rows of one kind of stage share their key; every other row has its own in its
        // section.
        const bool sharesKey = line.kind == LineKind::Stage && i > 0 &&
                               ReadingLines[i - 1].kind == LineKind::Stage &&
                               ReadingLines[i - 1].key == line.key;
        if (line.key.empty() || line.caption.empty() ||
            (FindLine(line.key, line.section) != i) != sharesKey ||
            (i > 0 && line.section < ReadingLines[i - 1].section)) {
            return false;
        }
        // (Whether each line has the function its kind reads is a test's: a function's address
        // is no constant to the sanitizers' builds.)
        if ((line.kind == LineKind::Stage) != !line.group.empty() ||
            ((line.kind == LineKind::Period || line.kind == LineKind::Stage) !=
             (line.section == ReadingSection::Cycles))) {
            return false;
        }
        // The core numbers, and nothing else, make the first section.
        if ((line.kind == LineKind::CoreNumber) != (line.section == ReadingSection::Numbers) ||
            (line.kind == LineKind::CoreNumber && line.number != CoreNumberFields[core++].number)) {
            return false;
        }
    }
    return core == CoreNumberFields.size();
}
}  // namespace detail

static_assert(detail::ReadingTablesInOrder(),
              "the reading's sections and lines in their order, each line with its own key in its "
              "section, and "
              "the core numbers in CoreNumberFields' order, one line each");

// Whose reading, by which rules, and how much of it.
struct ReadingRequest {
    std::string_view name;  // as typed, in UTF-8
    // What the numbers are read from: the name in ASCII where it counts (see SplitWords); the
    // name itself, or its Latin spelling.
    std::string_view letters;
    std::optional<Date> born;
    NameRules rules;
    // Without `born`, why the date numbers have none when a date was given that is no date;
    // empty when none was given.
    std::string_view bornError = {};
    // The inclusion chart with its lines; without it they are left empty.
    bool chart = true;
    // The birth-date grid with its lines; without it, or without `born`, they are left empty.
    bool grid = false;
    // The texts of the lines (working, marks); without them only the numbers are worked out, for
    // a front end that writes numbers alone.
    bool texts = true;
    // A window cannot show a name of a million characters or the working of a million words:
    // the characters of the name shown, the words of a working and the characters of a working.
    std::size_t nameLimit = std::numeric_limits<std::size_t>::max();
    std::size_t wordLimit = std::numeric_limits<std::size_t>::max();
    std::size_t workingLimit = std::numeric_limits<std::size_t>::max();
    // The day the years ahead are read for; none: they are left out. With a birth date only.
    std::optional<Date> on = {};
};

// One line worked out.
struct ReadingLine {
    bool given = false;  // false: it has no value, and `note` says why
    std::int64_t value = 0;
    Chain chain;
    std::string working;  // how the value was reached, as orvane-cli writes it (Working)
    std::string marks;    // "master", "karmic debt 13", or empty (Marks)
    const NumberMeaning* meaning = nullptr;  // of the value; none for 0
    const NumberMeaning* debt = nullptr;     // of the karmic debt met on the way
    std::string note;         // why there is no value, or no meaning: "Needs the birth date."
    std::vector<int> values;  // a Counts, Square or Values line's values
    std::vector<const GridLine*> planes;  // a Planes line's lines, in GridLines' order
    // A Stage line's ages and years, and whether the age on the day is among them.
    int fromAge = 0;
    std::optional<int> toAge;
    YearSpan years;
    bool current = false;
    std::string span;  // "ages 0–33, 1984–2017", "ages 52 on, 2036 on"

    // Back to a line with nothing, its texts' memory kept.
    void Clear();

    friend bool operator==(const ReadingLine&, const ReadingLine&) = default;
};

// What the years ahead are worked out from.
struct YearsInputs {
    std::optional<Date> born, on;
    bool keepMasters = true;
    bool texts = true;

    friend bool operator==(const YearsInputs&, const YearsInputs&) = default;
};

struct Reading {
    bool hasName = false;  // false: the name has nothing but whitespace; nothing else is read
    std::string name;      // as typed, cut to the request's nameLimit characters and "…"
    std::string ignored;   // what counts nothing, cut the same way
    std::optional<Date> born;
    NameRules rules;
    Profile profile;  // the numbers and the letters they come from
    InclusionChart chart;
    std::optional<BirthGrid> grid;  // with a birth date, when asked for
    std::optional<Date> on;         // the day the years ahead are read for; none without them
    Cycles cycles;                  // with `on` only
    // What the years were last worked out from (nothing without them): a reading used again
    // keeps them while it holds.
    std::optional<YearsInputs> years;
    std::array<ReadingLine, ReadingLines.size()> lines;  // one per ReadingLines row

    const ReadingLine& Line(LineKey key) const { return lines[key.index]; }
};

// Works the reading out into `reading`, whose memory is used again: many readings one after
// another need none.
void MakeReading(const ReadingRequest& request, Reading& reading);

// "Chaldean, Y by its neighbours, master numbers kept, words added whole": the rules in a line.
std::string RulesText(const NameRules& rules);
// "1984-12-14", the form orvane-cli takes.
std::string DateText(const Date& date);
// "2", "2 and 9", "2, 5 and 9"; "none" for no value.
std::string ValueList(const std::vector<int>& values);

// How a reading is worded, once for every front end (each sets the words out in its own way).

// The lines above the numbers: whose reading, and by which rules.
enum class Heading : std::size_t { Name, Ignored, Born, Rules };

struct HeadingField {
    Heading heading;
    std::string_view caption;
};

inline constexpr auto ReadingHeadings = std::to_array<HeadingField>({
    {Heading::Name, "Name"},
    {Heading::Ignored, "Ignored"},
    {Heading::Born, "Born"},
    {Heading::Rules, "Rules"},
});

constexpr std::string_view HeadingCaption(Heading heading) {
    return ReadingHeadings[static_cast<std::size_t>(heading)].caption;
}

// What a heading says of a reading with a name: the name, what of it counts nothing (empty
// when nothing: a front end leaves the line out), the birth date or "not given", the rules.
std::string HeadingText(const Reading& reading, Heading heading);
// "Born: 1984-12-14": a heading with its caption.
std::string HeadingLine(const Reading& reading, Heading heading);

// "Karmic debt 14: Fourteen on the way...": a title and its text in one line, after others.
std::string TitledText(std::string_view title, std::string_view text);
std::string TitledText(const NumberMeaning& meaning);
// "The achiever. Eight governs...": a meaning set as a paragraph of its own, the title first.
std::string MeaningParagraph(std::string_view title, std::string_view text);
std::string MeaningParagraph(const NumberMeaning& meaning);
// What ends the title of a MeaningParagraph, for a front end that sets the title apart.
inline constexpr std::string_view ParagraphTitleEnd = ". ";

// The word that says a stage is the one the day falls in.
inline constexpr std::string_view NowWord = "now";
// What follows a line's value or span in brackets: its marks (" (karmic debt 14)"), or that its
// stage is now (" (now)"); empty when neither.
std::string MarksAfter(const ReadingLine& line);
// " (roots 8 and 2)": words in brackets after what they qualify; empty for no words.
std::string InBrackets(std::string_view words);

// "0–33", or "52 on" for a range without an end: the ages or the years of a stage.
std::string RangeText(int from, const std::optional<int>& to);
// "2026-12-17, age 42", or "2026-12-17, before the birth date": the day of the years ahead.
std::string OnText(const Reading& reading);
// "Read on 2026-12-17, age 42.": the same as a sentence under the years' heading.
std::string OnSentence(const Reading& reading);
// "Karmic lessons: 2, 6 and 9": a Values line as a sentence.
std::string ValuesText(const ReadingLineField& field, const ReadingLine& line);
// "4-9-2 and 8-1-6", "none": a Planes line's lines by their keys.
std::string PlaneList(const ReadingLine& line);
// "Complete lines: 4-9-2 and 8-1-6": a Planes line as a sentence.
std::string PlanesText(const ReadingLineField& field, const ReadingLine& line);
// The three rows of a Square line, as LoShuSquare draws them: "4: 2  9: 1  2: 1".
std::array<std::string, 3> SquareRows(const ReadingLine& line);
// The meanings of a Values line's values, for a field with valueMeaning: none otherwise.
std::vector<const NumberMeaning*> MeaningsOfValues(const ReadingLineField& field,
                                                   const ReadingLine& line);

// The whole reading as plain text, lines ended by "\n": the window's Copy. Empty without a name.
std::string ReadingText(const Reading& reading);

}  // namespace orvane
