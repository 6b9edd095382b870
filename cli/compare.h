// Orvane: the companion's compare command: two people side by side, each read as profile reads a
// person, and how the roots of the core numbers both have meet.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "command_io.h"
#include "latin_spelling.h"
#include "orvane/compatibility.h"
#include "orvane/date.h"
#include "person.h"

namespace orvane::cli {

struct CompareOptions : ReadingOptions {
    // The birth dates of the first and the second person of a pair that comes without them.
    std::array<std::optional<Date>, 2> born;
};

// The comparison of `first` and `second` (single), or of the pair on every line of `in` (batch):
// NAME<TAB>NAME, or NAME<TAB>DATE<TAB>NAME<TAB>DATE where a date may be empty. A name outside
// ASCII is spelt by `spelling` first.
int CompareOne(const std::string& first, const std::string& second, const CompareOptions& options,
               Streams io, LatinSpelling spelling = LatinSpelling());
int CompareLines(const CompareOptions& options, Streams io,
                 LatinSpelling spelling = LatinSpelling());

// The pairing rule in words, as compare's help gives it: "The roots make three families, 1 5 7,
// 2 4 8 and 3 6 9: two roots of one family are natural, one of 1 5 7 and one of 2 4 8
// challenging, any other two neutral".
std::string PairRuleText(const PairingRule& rule = PairRule);

}  // namespace orvane::cli
