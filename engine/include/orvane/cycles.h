// Orvane: the years ahead of a person, as they stand on a given day: the personal and universal
// numbers of that year, month and day, and the stages of a life (pinnacles, challenges, period
// cycles), each with the ages it spans. Schools differ on the details; this is one common reading.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "orvane/chain.h"
#include "orvane/date.h"

namespace orvane {

// One stage of a life: its number and the ages it spans, both ends included.
struct Stage {
    Chain chain;  // a challenge is one digit already: a chain of one
    int fromAge = 0;
    std::optional<int> toAge;  // none for the last stage: it runs on
    bool current = false;      // the stage whose ages hold the age on the day

    std::int64_t Value() const { return chain.back(); }

    friend bool operator==(const Stage&, const Stage&) = default;
};

struct Cycles {
    Date on;                                         // the day the reading is for
    std::optional<int> age;                          // none when that day is before the birth date
    Chain personalYear, personalMonth, personalDay;  // never a master number
    Chain universalYear, universalMonth, universalDay;  // the same for everyone
    std::array<Stage, 4> pinnacles, challenges;         // the third challenge is the main one
    std::array<Stage, 3> periodCycles;                  // of the birth month, day and year
};

// The birthdays passed by `on` (T equal to the birth date is age 0); a 29 February birthday
// passes on 1 March in common years. None when `on` is before `born`. Both dates exist
// (DateExists).
std::optional<int> AgeOn(const Date& born, const Date& on);

// Everything of the years ahead for a person born on `born`, read on `on`. Both dates exist
// (DateExists): the front ends read dates with ParseDate, so any other is a mistake in the code
// and stops the program. `keepMasters` as for the core numbers: it keeps 11, 22 and 33 in the
// pinnacles and period cycles; the personal and universal numbers are reduced to one digit
// either way.
Cycles CalculateCycles(const Date& born, const Date& on, bool keepMasters);

// The calendar years a stage spans: the birth year plus its first and its last age (born 1984,
// ages 0 to 33: 1984 to 2017). A stage of someone born near the calendar's end may run past
// LastDate's year.
struct YearSpan {
    int fromYear = 0;
    std::optional<int> toYear;  // none for the last stage

    friend bool operator==(const YearSpan&, const YearSpan&) = default;
};

inline YearSpan StageYears(const Date& born, const Stage& stage) {
    YearSpan span{born.year + stage.fromAge, std::nullopt};
    if (stage.toAge) {
        span.toYear = born.year + *stage.toAge;
    }
    return span;
}

}  // namespace orvane
