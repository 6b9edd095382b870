// What a Book holds: its clock and schema steps, and, once a file backs it, the SQLite
// connection with the statements prepared on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/book/book.h"
#include "sqlite_handles.h"

namespace orvane::book {

struct OwnedStep {
    int version;
    std::string sql;
};

struct Handles {
    Database db;
    // Declared after the connection, so finalized before it closes.
    Statement upsert, idOfKey, byId, byKey, order, everyone, update, remove, restore, dataVersion;
};

// Prepares every statement of `handles` on its connection; SQLITE_OK or the first failure.
int PrepareStatements(Handles& handles);

struct Book::Connection {
    Clock clock;
    std::vector<OwnedStep> steps;
    std::unique_ptr<Handles> open;                              // none while no file backs the book
    std::optional<std::pair<std::int64_t, std::int64_t>> seen;  // data_version, total changes

    Result<std::monostate, BookError> Attach(const std::filesystem::path& path, bool create);
    // Whether a file backs the book, opening it when one has come (made by another process, or
    // now with `create`).
    Result<bool, BookError> Ready(const std::filesystem::path& path, bool create);
    Result<KeepOutcome, BookError> KeepOne(const std::filesystem::path& path, const Entry& tidy,
                                           KeepChanges changes, std::string_view stamp);
    // Whether the book changed since the last check (data_version and total changes in `seen`),
    // and whether another connection did.
    Result<std::pair<bool, bool>, BookError> Check(const std::filesystem::path& path);
    Result<std::optional<Person>, BookError> FindOne(const std::filesystem::path& path,
                                                     Statement& statement);

    sqlite3* db() const { return open->db.get(); }
};

}  // namespace orvane::book
