#include "orvane/cycles.h"

#include <span>

#include "orvane/bounds.h"
#include "orvane/core_numbers.h"
#include "orvane/digit_sum.h"

namespace orvane {

namespace {

// The first stage of each kind ends at 36 less the root of the life path; then the second and
// third pinnacles (and challenges) last 9 years each, the second period cycle 27.
constexpr int FirstStageEndsAt(std::int64_t lifePathRoot) {
    return 36 - static_cast<int>(lifePathRoot);
}
constexpr int PinnacleYears = 9;
constexpr int MiddlePeriodYears = 27;

// Gives each stage its ages, the last one running on, and marks the one that holds `age`.
void SetAges(std::span<Stage> stages, int firstEndsAt, int middleYears, std::optional<int> age) {
    int from = 0;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        Stage& stage = stages[i];
        stage.fromAge = from;
        stage.toAge.reset();
        if (i + 1 < stages.size()) {
            stage.toAge = i == 0 ? firstEndsAt : from + middleYears - 1;
            from = *stage.toAge + 1;
        }
        stage.current = age && *age >= stage.fromAge && (!stage.toAge || *age <= *stage.toAge);
    }
}

std::int64_t Difference(std::int64_t a, std::int64_t b) {
    return a > b ? a - b : b - a;
}

}  // namespace

std::optional<int> AgeOn(const Date& born, const Date& on) {
    CheckBound(DateExists(born) && DateExists(on), "the dates of an age exist in the calendar");
    const auto before = [](int month, int day, int otherMonth, int otherDay) {
        return month < otherMonth || (month == otherMonth && day < otherDay);
    };
    if (on.year < born.year ||
        (on.year == born.year && before(on.month, on.day, born.month, born.day))) {
        return std::nullopt;
    }
    // 29 February needs no rule of its own: in a common year 28 February comes before it and
    // 1 March after it.
    return on.year - born.year - (before(on.month, on.day, born.month, born.day) ? 1 : 0);
}

Cycles CalculateCycles(const Date& born, const Date& on, bool keepMasters) {
    CheckBound(DateExists(born) && DateExists(on), "the dates of the cycles exist in the calendar");
    Cycles cycles;
    cycles.on = on;
    cycles.age = AgeOn(born, on);

    const std::int64_t m = Root(born.month), d = Root(born.day), y = Root(born.year);

    cycles.personalYear = Reduce(m + d + Root(on.year), false);
    cycles.personalMonth = Reduce(cycles.personalYear.back() + on.month, false);
    cycles.personalDay = Reduce(cycles.personalMonth.back() + on.day, false);
    cycles.universalYear = Reduce(on.year, false);
    cycles.universalMonth = Reduce(cycles.universalYear.back() + on.month, false);
    cycles.universalDay = Reduce(cycles.universalMonth.back() + on.day, false);

    // The period cycles are the life path's three parts, as the core numbers reduce them.
    const LifePath path = CalculateLifePath(born, keepMasters);
    const int firstEndsAt = FirstStageEndsAt(Root(path.Value()));

    auto& p = cycles.pinnacles;
    p[0].chain = Reduce(m + d, keepMasters);
    p[1].chain = Reduce(d + y, keepMasters);
    p[2].chain = Reduce(p[0].Value() + p[1].Value(), keepMasters);
    p[3].chain = Reduce(m + y, keepMasters);
    SetAges(p, firstEndsAt, PinnacleYears, cycles.age);

    // Roots are 1 to 9, so each challenge is 0 to 8, one digit already.
    auto& c = cycles.challenges;
    c[0].chain = {Difference(m, d)};
    c[1].chain = {Difference(d, y)};
    c[2].chain = {Difference(c[0].Value(), c[1].Value())};
    c[3].chain = {Difference(m, y)};
    SetAges(c, firstEndsAt, PinnacleYears, cycles.age);

    cycles.periodCycles[0].chain = path.month;
    cycles.periodCycles[1].chain = path.day;
    cycles.periodCycles[2].chain = path.year;
    SetAges(cycles.periodCycles, firstEndsAt, MiddlePeriodYears, cycles.age);
    return cycles;
}

}  // namespace orvane
