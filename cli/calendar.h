// Orvane: the companion's calendar command: a month of a person's personal days.
#pragma once

#include <optional>

#include "command_io.h"
#include "orvane/date.h"
#include "orvane/month_days.h"

namespace orvane::cli {

struct CalendarOptions {
    Date born;
    std::optional<CalendarMonth> month;  // none: the month of the day the command is given
    bool json = false;
};

// The month of a person born on `options.born`: a grid of its weeks from Monday, each day with
// its personal day, or one line of JSON. `today` is the day the command is given. The dates and
// the month exist: the arguments are checked as they are parsed.
int Calendar(const CalendarOptions& options, const Date& today, Streams io);

}  // namespace orvane::cli
