// Orvane: the companion's profile command: the core numbers of a person, from the name (in any
// script) and, when known, the birth date.
#pragma once

#include <string>

#include "command_io.h"
#include "latin_spelling.h"
#include "person.h"

namespace orvane::cli {

// The profile of one name (single) or of every line of `in` (batch): a line holds a name, or a
// name, a tab and its date. A name outside ASCII is spelt by `spelling` first. `today` is the
// day the command is given, the years ahead's day unless the options name one.
int ProfileOne(const std::string& name, const ProfileOptions& options, const Date& today,
               Streams io, LatinSpelling spelling = LatinSpelling());
int ProfileLines(const ProfileOptions& options, const Date& today, Streams io,
                 LatinSpelling spelling = LatinSpelling());

}  // namespace orvane::cli
