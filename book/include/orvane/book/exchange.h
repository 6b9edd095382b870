// Orvane: the book of people in files, for a backup and to bring people back: CSV and JSON.
//
// CSV: RFC 4180, UTF-8, a header row naming the columns name, in_use, born, note (written in
// that order; read in any order, `name` needed, unknown columns ignored), fields quoted where
// they hold a comma, a quote or a line break, CR LF between records. A cell that a spreadsheet
// would run as a formula is written with one more ' in front: one whose first character is =, +,
// -, @, a tab, a CR or '. On reading, a cell that begins with ' followed by one of those loses
// that first '. So an export opened in a spreadsheet runs nothing, and reading it back gives
// every text exactly. A byte-order mark, and LF or CR LF, are taken on reading.
//
// JSON: {"orvanePeople":1,"people":[{"name":"...","inUse":"..." or null,"born":"..." or null,
// "note":"..."},...]}.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/book/book.h"
#include "orvane/book/person.h"
#include "orvane/conversion.h"

namespace orvane::book {

enum class FileFormat { Csv, Json };

std::string WriteCsv(std::span<const Person> people);
std::string WriteJson(std::span<const Person> people);
std::string WritePeople(std::span<const Person> people, FileFormat format);

// A row that cannot be imported: where it starts in the file (lines from 1) and why, as a
// sentence ("The name is empty.", "'1984-13-01' is not a date of the form YYYY-MM-DD.", "The row
// has 3 fields where the header has 4.", "The row is not valid UTF-8.", "The row holds a NUL
// character.").
struct RefusedRow {
    std::size_t line = 0;
    std::string why;
    friend bool operator==(const RefusedRow&, const RefusedRow&) = default;
};

// What a file holds: the rows to import, in order, and those refused.
struct ReadPeople {
    FileFormat format = FileFormat::Csv;
    std::vector<ImportRow> rows;
    std::vector<RefusedRow> refused;
};

// Reads a file of people, CSV or JSON told apart by the content (JSON starts with "{" after any
// byte-order mark and whitespace). A file that is neither (no header with a `name` column, JSON
// that does not parse or is of another shape) is an error that says why, and nothing is read.
// Never throws; any size and nesting of input is answered in time in proportion to its size.
Result<ReadPeople, std::string> ReadPeopleFile(std::string_view bytes);

}  // namespace orvane::book
