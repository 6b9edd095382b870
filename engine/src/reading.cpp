/*
 * Fills a Reading, line by line, from a request that says which sections and texts are wanted.
 * MakeReading calculates the profile, chart, grid and cycles first, then clears the lines of a
 * section and hands them to the Read functions, which only copy or word what is already
 * calculated. The same Reading is meant to be passed in again, so results of the call before are
 * either reset or knowingly kept.
 */
#include "orvane/reading.h"

#include "orvane/cycles.h"
#include "orvane/name_words.h"
#include "orvane/utf8.h"

namespace orvane {

namespace {

constexpr std::string_view Ellipsis = "\u2026";

constexpr std::size_t Section(ReadingSection section) {
    return static_cast<std::size_t>(section);
}

// `text` cut to `limit` characters (CharacterAt's), with "…" in place of the rest.
void AssignShown(std::string& shown, std::string_view text, std::size_t limit) {
    // The position moves by whole characters, so a character of several bytes is never cut in two.
    // "Amelia" with a limit of 3 becomes "Ame…": the ellipsis comes on top of the limit.
    std::size_t position = 0;
    for (std::size_t count = 0; position < text.size() && count < limit; ++count) {
        position += CharacterAt(text, position).size();
    }
    shown.assign(text.substr(0, position));
    if (position < text.size()) {
        shown += Ellipsis;
    }
}

std::string_view TrimmedName(std::string_view name) {
    // The test for empty comes first because front and back need at least one character; a name of
    // whitespace alone ends up empty.
    while (!name.empty() && IsNameWhitespace(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && IsNameWhitespace(name.back())) {
        name.remove_suffix(1);
    }
    return name;
}

// Why a name number is 0: no letter of its kind.
std::string_view NoLettersNote(CoreNumber number) {
    switch (number) {
        case CoreNumber::SoulUrge:
            return "The name has no vowels.";
        case CoreNumber::Personality:
            return "The name has no consonants.";
        default:
            return "The name has no letters.";
    }
}

void ReadCoreNumber(const ReadingRequest& request, const Reading& reading,
                    const ReadingLineField& field, ReadingLine& line) {
    const Chain* chain =
        ChainOf(reading.profile, CoreNumberFields[static_cast<std::size_t>(field.number)]);
    // Without a chain the line stays as Clear left it, not given, and the note says why: the error
    // in the birth date if there is one, otherwise that the date is needed.
    if (chain == nullptr) {
        line.note = request.bornError.empty() ? "Needs the birth date." : request.bornError;
        return;
    }
    line.given = true;
    line.value = chain->back();
    line.chain = *chain;
    line.meaning = field.meaningOf(line.value);
    // A number without a meaning is explained by its missing letters, but the line still counts as
    // given and keeps its value and chain.
    if (line.meaning == nullptr) {
        line.note = NoLettersNote(field.number);
    }
    // The whole chain is searched, as a debt can sit in a step before the final value.
    if (const auto debt = KarmicDebtIn(*chain)) {
        line.debt = KarmicDebtMeaning(*debt);
    }
    if (request.texts) {
        AssignShown(line.working, Working(reading.profile, field.number, request.wordLimit),
                    request.workingLimit);
        line.marks = Marks(*chain);
    }
}

}  // namespace

// The Read functions set only the fields their kind of line uses, so a field left out here would
// show what an earlier reading put there. Clearing the texts and lists in place lets their memory
// be used again.
void ReadingLine::Clear() {
    given = false;
    value = 0;
    chain = {};
    working.clear();
    marks.clear();
    meaning = nullptr;
    debt = nullptr;
    note.clear();
    values.clear();
    planes.clear();
    fromAge = 0;
    toAge.reset();
    years = {};
    current = false;
    span.clear();
}

namespace {

void ReadChart(const ReadingLineField& field, const InclusionChart& chart, ReadingLine& line) {
    line.given = true;
    switch (field.kind) {
        case LineKind::Counts:
            for (const std::int64_t count : chart.counts) {
                line.values.push_back(static_cast<int>(count));
            }
            return;
        case LineKind::Values:
            line.values = field.chartValues(chart);
            return;
        default:
            break;
    }
}

void ReadGrid(const ReadingLineField& field, const BirthGrid& grid, ReadingLine& line) {
    line.given = true;
    switch (field.kind) {
        case LineKind::Square:
            line.values.assign(grid.counts.begin(), grid.counts.end());
            return;
        case LineKind::Values:
            line.values = field.gridValues(grid);
            return;
        case LineKind::Planes:
            line.planes = field.planes(grid);
            return;
        default:
            break;
    }
}

// "ages 0–33, 1984–2017"; "ages 52 on, 2036 on" for the last stage.
void AssignSpanText(std::string& text, const ReadingLine& line) {
    text = "ages " + RangeText(line.fromAge, line.toAge) + ", " +
           RangeText(line.years.fromYear, line.years.toYear);
}

void ReadCycle(const ReadingRequest& request, const Reading& reading, const ReadingLineField& field,
               ReadingLine& line) {
    const Cycles& cycles = reading.cycles;
    line.given = true;
    // A period has only a chain; ages, years and the current mark exist for stages alone.
    if (field.kind == LineKind::Period) {
        line.chain = field.period(cycles);
    } else {
        const Stage& stage = field.stage(cycles);
        line.chain = stage.chain;
        line.fromAge = stage.fromAge;
        line.toAge = stage.toAge;
        line.current = stage.current;
        // The birth date is present here: cycle lines are read only when reading.on is set, and
        // that needs both dates.
        line.years = StageYears(*reading.born, stage);
    }
    line.value = line.chain.back();
    line.meaning = field.meaningOf(line.value);
    if (request.texts) {
        AppendChainText(line.working, line.chain);  // cleared with the line
        if (field.kind == LineKind::Stage) {
            AssignSpanText(line.span, line);
        }
    }
}

}  // namespace

// The numbers are calculated from request.letters; request.name serves only for hasName and the
// name shown. The profile must come before the chart and the ignored characters, which are taken
// from its words.
void MakeReading(const ReadingRequest& request, Reading& reading) {
    const std::string_view name = TrimmedName(request.name);
    reading.hasName = !name.empty();
    reading.born = request.born;
    reading.rules = request.rules;
    CalculateProfile(request.letters, request.born, request.rules, reading.profile);
    reading.name.clear();
    reading.ignored.clear();
    if (request.texts) {
        AssignShown(reading.name, name, request.nameLimit);
        AssignShown(reading.ignored, reading.profile.words.ignored, request.nameLimit);
    }
    reading.chart = {};
    if (request.chart) {
        reading.chart = CalculateInclusionChart(reading.profile.words, request.rules.system);
    }
    reading.grid.reset();
    if (request.grid && request.born) {
        reading.grid = CalculateBirthGrid(*request.born);
    }
    // The years ahead hang on the dates and the masters alone: a reading used again for another
    // name keeps them while those hold, as the window's does at each key typed in the name.
    // Without a day, or without a birth date, there are none whatever the rest.
    YearsInputs years;
    if (request.on && request.born) {
        // The texts flag belongs to the inputs because cycle lines made without texts have no
        // working or span; asking for texts later must make them anew.
        years = {request.born, request.on, request.rules.keepMasters, request.texts};
    }
    // The comparison has to come before the new inputs replace the old ones.
    const bool keepYears = reading.years == years;
    reading.years = years;
    if (!keepYears) {
        // The old cycles are not cleared, so whether they count is told by reading.on.
        reading.on.reset();
        if (request.on && request.born) {
            reading.on = request.on;
            reading.cycles = CalculateCycles(*request.born, *request.on, request.rules.keepMasters);
        }
    }
    // Clears each line of a section and then reads it. One index serves both the field
    // descriptions and the lines, so the two must keep the same order; range.last is one past the
    // end.
    const auto lines = [&](ReadingSection section, auto read) {
        const LineRange range = SectionLines[static_cast<std::size_t>(section)];
        for (std::size_t i = range.first; i < range.last; ++i) {
            reading.lines[i].Clear();
            read(ReadingLines[i], reading.lines[i]);
        }
    };
    lines(ReadingSection::Numbers, [&](const ReadingLineField& field, ReadingLine& line) {
        ReadCoreNumber(request, reading, field, line);
    });
    // A section left out has its lines clear already when it was left out before: a million
    // names with the numbers alone touch no other line.
    const bool chartBefore =
        reading.lines[SectionLines[Section(ReadingSection::Chart)].first].given;
    // When the chart was there before and is no longer wanted, this still runs, and the lines are
    // only cleared.
    if (request.chart || chartBefore) {
        lines(ReadingSection::Chart, [&](const ReadingLineField& field, ReadingLine& line) {
            if (request.chart) {
                ReadChart(field, reading.chart, line);
            }
        });
    }
    // The first line stands for its section, since ReadGrid marks every line it reads as given. It
    // must be looked at before the lines are cleared.
    const bool gridBefore = reading.lines[SectionLines[Section(ReadingSection::Grid)].first].given;
    if (reading.grid || gridBefore) {
        lines(ReadingSection::Grid, [&](const ReadingLineField& field, ReadingLine& line) {
            if (reading.grid) {
                ReadGrid(field, *reading.grid, line);
            }
        });
    }
    // Kept years skip the clearing as well, so their lines stand untouched. If the inputs changed
    // and no day is set, the lines are cleared and stay not given.
    if (!keepYears) {
        lines(ReadingSection::Cycles, [&](const ReadingLineField& field, ReadingLine& line) {
            if (reading.on) {
                ReadCycle(request, reading, field, line);
            }
        });
    }
}

}  // namespace orvane
