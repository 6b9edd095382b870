/*
 * Turns a list of people into CSV or JSON text and reads such text back into rows. Writing goes
 * through WritePeople, which picks the writer by format; reading goes through ReadPeopleFile,
 * which picks the reader from the bytes alone. Both readers check texts with TextFault before
 * AddRow, which either keeps the row or records one refusal with its line, so a bad row does not
 * stop the rows after it.
 */
#include "orvane/book/exchange.h"

#include <nlohmann/json.hpp>

#include "exchange_rows.h"
#include "orvane/utf8.h"

namespace orvane::book {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A cell as RFC 4180 writes it, with the formula guard in front where it starts like one.
void AppendCsvCell(std::string& csv, std::string_view cell) {
    // A leading ' counts as a formula start too, so 'x is written as ''x and the reader, which
    // takes one ' off, gets 'x back.
    const bool guarded =
        !cell.empty() && rows::FormulaStarts.find(cell[0]) != std::string_view::npos;
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted) {
        csv += '"';
    }
    // The guard goes inside the quotes, since the reader unquotes a cell before it looks for the
    // guard: =A,"b" becomes "'=A,""b""".
    if (guarded) {
        csv += '\'';
    }
    if (quoted) {
        for (const char c : cell) {
            if (c == '"') {
                csv += '"';
            }
            csv += c;
        }
        csv += '"';
    } else {
        csv += cell;
    }
}

}  // namespace

std::string WriteCsv(std::span<const Person> people) {
    // ReadCsv matches these header names exactly, so a change here needs the same change in its
    // ColumnNames.
    std::string csv = "name,in_use,born,note\r\n";
    for (const Person& person : people) {
        AppendCsvCell(csv, person.entry.name);
        csv += ',';
        AppendCsvCell(csv, person.entry.inUse);
        csv += ',';
        AppendCsvCell(csv, DateText(person.entry.born));
        csv += ',';
        AppendCsvCell(csv, person.entry.note);
        csv += "\r\n";
    }
    return csv;
}

std::string WriteJson(std::span<const Person> people) {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const Person& person : people) {
        const Entry& entry = person.entry;
        Json element;
        element["name"] = entry.name;
        // ReadJson takes null as an empty text, so this reads back as the same entry.
        element["inUse"] = entry.inUse.empty() ? Json(nullptr) : Json(entry.inUse);
        element["born"] = entry.born ? Json(DateText(entry.born)) : Json(nullptr);
        element["note"] = entry.note;
        list.push_back(std::move(element));
    }
    Json file;
    file["orvanePeople"] = 1;
    file["people"] = std::move(list);
    // The book keeps what it is given; a byte that is no UTF-8 is written as U+FFFD rather than
    // making the file unreadable.
    return file.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string WritePeople(std::span<const Person> people, FileFormat format) {
    return format == FileFormat::Json ? WriteJson(people) : WriteCsv(people);
}

Result<ReadPeople, std::string> ReadPeopleFile(std::string_view bytes) {
    // Left in place, the mark would become part of the first CSV header name, and "name" would not
    // match.
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    // Whitespace is only looked past, not removed, so the readers still count lines from the
    // file's start. Empty input goes to ReadCsv, which refuses it for lacking a name column.
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && bytes[first] == '{') {
        return rows::ReadJson(bytes);
    }
    return rows::ReadCsv(bytes);
}

namespace rows {

std::string_view TextFault(std::string_view text) {
    // Tested before the ASCII shortcut, because NUL is itself an ASCII character.
    if (text.find('\0') != std::string_view::npos) {
        return HoldsNul;
    }
    if (IsAscii(text)) {
        return {};
    }
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = CharacterAt(text, at);
        if (!CodePointOf(character)) {
            return NotUtf8;
        }
        at += character.size();
    }
    return {};
}

void AddRow(ReadPeople& read, std::size_t line, const Texts& texts) {
    // The tidied name serves only this test; the row keeps the name as given.
    if (TidyName(texts.name).empty()) {
        read.refused.push_back({line, std::string(EmptyName)});
        return;
    }
    std::optional<Date> born;
    if (!texts.born.empty()) {
        born = ParseDate(texts.born);
        if (!born) {
            read.refused.push_back({line, DateErrorMessage(texts.born)});
            return;
        }
    }
    // The texts are views into the reader's own storage, which ReadCsv reuses for the next record,
    // so the entry takes copies.
    read.rows.push_back({line, Entry{std::string(texts.name), std::string(texts.inUse), born,
                                     std::string(texts.note)}});
}

}  // namespace rows

}  // namespace orvane::book
