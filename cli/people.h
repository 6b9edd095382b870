// Orvane: the companion's people commands: the book of people kept from the command line, listed,
// taken out, written to a file for a backup and read back from one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "command_io.h"
#include "orvane/date.h"

namespace orvane::cli {

// The book a command works on: --book's FILE, in UTF-8 as the arguments are; nothing for the
// user's own book (book::DefaultBookPath()).
using BookArgument = std::optional<std::string>;

// A person as `people add` is given them; a name in use or a note not given leaves the one a
// person already kept has.
struct PersonArguments {
    std::string name;
    std::optional<Date> born;
    std::optional<std::string> inUse;
    std::optional<std::string> note;
};

// Keeps the person (adds them, or updates the one with their name's capitals and date) and
// writes their id.
int PeopleAdd(const BookArgument& book, const PersonArguments& person, Streams io);
// Everyone in the book, or those `search` finds (book::Search), a line each: NAME<TAB>DATE, the
// lines that profile reads, or with `json` a JSON object.
int PeopleList(const BookArgument& book, bool json, const std::optional<std::string>& search,
               Streams io);
// Takes the people with the ids out, all or, when the book lacks one, none.
int PeopleRemove(const BookArgument& book, std::span<const std::int64_t> ids, Streams io);
// Writes everyone as CSV, or JSON with `json`, to `file` (UTF-8), replaced whole, or to standard
// output.
int PeopleExport(const BookArgument& book, bool json, const std::optional<std::string>& file,
                 Streams io);
// Keeps every row of a CSV or JSON file of people (`-` for standard input) in one transaction,
// names each row it refuses, and writes the counts.
int PeopleImport(const BookArgument& book, const std::string& file, Streams io);

}  // namespace orvane::cli
