// The floor for `orvane-cli people import` and `people export`: the least a program does to put
// the rows of a CSV file into the book's own table (SchemaSteps), or to write them back out.
//
//   orvane_book_floor import CSV BOOK   (BOOK must not exist yet)
//   orvane_book_floor export BOOK CSV
//
// import reads the file whole, splits each line after the header on commas (the bench's files
// hold no quotes), and inserts each row with one prepared statement in one transaction into a
// new file in WAL mode with synchronous=NORMAL, under the unique index of the book's key; the key
// is the name with a to z raised, the stamps one fixed time. export reads every row with one
// prepared statement in the key's order and writes them as CSV lines under the header.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/book/book.h"

namespace {

int Fail(sqlite3* db, const char* what) {
    std::fprintf(stderr, "orvane_book_floor: %s: %s\n", what,
                 db != nullptr ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return 1;
}

std::string KeyOf(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

int Import(const char* csvPath, const char* bookPath) {
    std::ifstream file(csvPath, std::ios::binary);
    const std::string csv{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file && !file.eof()) {
        std::fprintf(stderr, "orvane_book_floor: %s: cannot read\n", csvPath);
        return 1;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(bookPath, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        return Fail(db, bookPath);
    }
    // The book's own table, step by step, as a new book is made.
    for (const orvane::book::SchemaStep& step : orvane::book::SchemaSteps()) {
        if (sqlite3_exec(db, std::string(step.sql).c_str(), nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            return Fail(db, bookPath);
        }
    }
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO people (name, name_key, in_use, born, note, added, "
                           "changed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)",
                           -1, &insert, nullptr) != SQLITE_OK) {
        return Fail(db, bookPath);
    }
    sqlite3_bind_text(insert, 6, "2027-01-04T12:00:00Z", -1, SQLITE_STATIC);

    const std::string_view all(csv);
    std::size_t at = all.find('\n');  // past the header
    at = at == std::string_view::npos ? all.size() : at + 1;
    std::vector<std::string_view> fields;
    while (at < all.size()) {
        std::size_t end = all.find('\n', at);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        std::string_view line = all.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        fields.clear();
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            fields.push_back(line.substr(from, comma - from));
            if (comma == std::string_view::npos) {
                break;
            }
            from = comma + 1;
        }
        if (fields.size() != 4) {
            std::fprintf(stderr, "orvane_book_floor: %s: a row without 4 fields\n", csvPath);
            sqlite3_finalize(insert);
            sqlite3_close(db);
            return 1;
        }
        const std::string key = KeyOf(fields[0]);
        sqlite3_bind_text(insert, 1, fields[0].data(), static_cast<int>(fields[0].size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        for (int i = 1; i < 4; ++i) {
            sqlite3_bind_text(insert, i + 2, fields[i].data(), static_cast<int>(fields[i].size()),
                              SQLITE_STATIC);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            return Fail(db, bookPath);
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail(db, bookPath);
    }
    return sqlite3_close(db) == SQLITE_OK ? 0 : Fail(db, bookPath);
}

int Export(const char* bookPath, const char* csvPath) {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(bookPath, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT name, in_use, born, note FROM people ORDER BY name_key, born",
                           -1, &select, nullptr) != SQLITE_OK) {
        return Fail(db, bookPath);
    }
    std::FILE* out = std::fopen(csvPath, "wb");
    if (out == nullptr) {
        std::perror(csvPath);
        sqlite3_finalize(select);
        sqlite3_close(db);
        return 1;
    }
    std::fputs("name,in_use,born,note\r\n", out);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        for (int i = 0; i < 4; ++i) {
            if (const unsigned char* text = sqlite3_column_text(select, i); text != nullptr) {
                std::fwrite(text, 1, static_cast<std::size_t>(sqlite3_column_bytes(select, i)),
                            out);
            }
            std::fputs(i < 3 ? "," : "\r\n", out);
        }
    }
    sqlite3_finalize(select);
    const bool written = std::fclose(out) == 0;
    if (step != SQLITE_DONE) {
        return Fail(db, bookPath);
    }
    if (!written) {
        std::perror(csvPath);
    }
    sqlite3_close(db);
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "import") == 0) {
        return Import(argv[2], argv[3]);
    }
    if (argc == 4 && std::strcmp(argv[1], "export") == 0) {
        return Export(argv[2], argv[3]);
    }
    std::fprintf(stderr, "usage: orvane_book_floor import CSV BOOK | export BOOK CSV\n");
    return 2;
}
