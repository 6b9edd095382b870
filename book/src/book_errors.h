// Every sentence the book answers a failure with, in one place. Each names the book's file and
// nothing a person gave (a name, a date, a note).
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "orvane/book/book.h"

namespace orvane::book {

BookError NotABookError(const std::filesystem::path& path);
BookError NewerError(const std::filesystem::path& path, std::int64_t found, int known);
BookError NoSuchPersonError(const std::filesystem::path& path, std::int64_t id);
BookError AlreadyKeptError();
// `line`: the line of an imported file where the entry starts.
BookError EmptyNameError(std::optional<std::size_t> line = std::nullopt);
BookError NoSuchDateError(std::optional<std::size_t> line = std::nullopt);

// What a SQLite call's result `code` on `db` (null when there is no connection) means for the
// user of the book at `path`.
BookError ErrorOf(const std::filesystem::path& path, sqlite3* db, int code);
// The same for a call on the file system that would have changed something.
BookError ErrorOf(const std::filesystem::path& path, std::error_code error);
// A file system's answer to a look at the file.
BookError CannotOpenError(const std::filesystem::path& path, std::error_code error);

}  // namespace orvane::book
