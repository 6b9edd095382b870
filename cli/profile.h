// Orvane: the companion's profile command: the core numbers of a person, from the name (in any
// script) and, when known, the birth date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command_io.h"
#include "latin_spelling.h"
#include "orvane/date.h"
#include "orvane/name_rules.h"

namespace orvane::cli {

struct ProfileOptions {
    NameRules rules;
    std::optional<Date> born;  // for names given without a date of their own
    bool json = false;
    bool explain = false;    // the letter-by-letter table, in the human form
    bool meanings = false;   // what each number and karmic debt stands for (meanings.h)
    bool chart = false;      // the inclusion chart, the karmic lessons and the hidden passion
    std::optional<Date> on;  // the years ahead on this day, for the names with a birth date
};

// The profile of one name (single) or of every line of `in` (batch): a line holds a name, or a
// name, a tab and its date. A name outside ASCII is spelt by `spelling` first.
int ProfileOne(const std::string& name, const ProfileOptions& options, Streams io,
               LatinSpelling spelling = LatinSpelling());
int ProfileLines(const ProfileOptions& options, Streams io,
                 LatinSpelling spelling = LatinSpelling());

}  // namespace orvane::cli
