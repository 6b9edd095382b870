#include "orvane/book/book.h"

namespace orvane::book {

namespace {

// born is '' for no date rather than NULL, so that the one person without a date under a name is
// as unique as the dated ones. AUTOINCREMENT: an id taken out is never given to someone new, so
// that putting the person back (an undo) finds their id free.
constexpr SchemaStep Steps[] = {
    {1, R"(CREATE TABLE people (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL,
    in_use TEXT NOT NULL DEFAULT '',
    born TEXT NOT NULL DEFAULT '',
    note TEXT NOT NULL DEFAULT '',
    added TEXT NOT NULL,
    changed TEXT NOT NULL,
    UNIQUE (name_key, born)
);)"},
};

}  // namespace

std::span<const SchemaStep> SchemaSteps() {
    return Steps;
}

}  // namespace orvane::book
