/*
 * Turns failures into a BookError: a kind for the program and a sentence for the user. The two
 * ErrorOf functions sort SQLite codes and file system errors into the same kinds, and both go
 * through the small makers at the top, so a full disk or a read-only file reads the same wherever
 * it was met. The other functions word the book's own refusals, such as an empty name or an
 * unknown id.
 */
#include "book_errors.h"

#include <cerrno>
#include <string>

#include "book_file.h"

namespace orvane::book {

namespace {

using Kind = BookError::Kind;

std::string Named(const std::filesystem::path& path) {
    std::string named(1, '\'');
    named += PathText(path);
    named += '\'';
    return named;
}

// The words of the system or of SQLite inside a sentence: "permission denied".
std::string Inside(std::string words) {
    // Only a capital that no second capital follows is lowered, so "Permission denied" becomes
    // "permission denied" while "SQL logic error" keeps its abbreviation.
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z' &&
        (words.size() == 1 || words[1] < 'A' || words[1] > 'Z')) {
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    }
    // The callers add their own full stop, so "Access is denied." with a line break after it must
    // lose both.
    while (!words.empty() &&
           (words.back() == '.' || words.back() == '\n' || words.back() == '\r')) {
        words.pop_back();
    }
    return words;
}

enum class Cause { Full, ReadOnly, Other };

// What the system's own error number under a failure says.
Cause CauseOf(int systemError) {
#ifdef _WIN32
    // Windows system error numbers, named here because no Windows header is included.
    constexpr int AccessDenied = 5, WriteProtect = 19, HandleDiskFull = 39, DiskFull = 112;
    switch (systemError) {
        case HandleDiskFull:
        case DiskFull:
            return Cause::Full;
        case AccessDenied:
        case WriteProtect:
            return Cause::ReadOnly;
    }
#else
    // Zero, which ErrorOf passes when there is no connection, matches no case and comes out as
    // Other.
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return Cause::Full;
        case EACCES:
        case EPERM:
        case EROFS:
            return Cause::ReadOnly;
    }
#endif
    return Cause::Other;
}

BookError FullError(const std::filesystem::path& path) {
    return {Kind::Full, "The disk that holds " + Named(path) +
                            " is full; nothing already in the book was lost."};
}

BookError ReadOnlyError(const std::filesystem::path& path) {
    return {Kind::ReadOnly, Named(path) + " cannot be changed: it or its folder is read-only."};
}

BookError CannotOpenError(const std::filesystem::path& path, const std::string& words) {
    return {Kind::CannotOpen, Named(path) + " cannot be opened: " + Inside(words) + "."};
}

std::string OnLine(std::optional<std::size_t> line) {
    return line ? " on line " + std::to_string(*line) : std::string();
}

}  // namespace

BookError NotABookError(const std::filesystem::path& path) {
    return {Kind::NotABook, Named(path) + " is not a book of people; it was left as it is."};
}

BookError NewerError(const std::filesystem::path& path, std::int64_t found, int known) {
    return {Kind::Newer, Named(path) + " was written by a newer Orvane (book version " +
                             std::to_string(found) + "; this one knows " + std::to_string(known) +
                             "); it was left as it is."};
}

BookError NoSuchPersonError(const std::filesystem::path& path, std::int64_t id) {
    return {Kind::NoSuchPerson,
            Named(path) + " holds no person numbered " + std::to_string(id) + "."};
}

BookError AlreadyKeptError() {
    return {Kind::AlreadyKept, "That name and birth date are in the book already."};
}

BookError EmptyNameError(std::optional<std::size_t> line) {
    return {Kind::Failed, "The name" + OnLine(line) + " is empty."};
}

BookError NoSuchDateError(std::optional<std::size_t> line) {
    return {Kind::Failed, "The birth date" + OnLine(line) + " is not a day of the calendar."};
}

// Goes from the particular to the general: codes with a plain meaning first, then open and I/O
// failures by the system's error number, and whatever is left as Failed with SQLite's own words.
BookError ErrorOf(const std::filesystem::path& path, sqlite3* db, int code) {
    const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    // The low byte is the primary code, the rest tells the variant: 2067, a broken UNIQUE
    // constraint, gives 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
        case SQLITE_FULL:
            return FullError(path);
        case SQLITE_READONLY:
            return ReadOnlyError(path);
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return NotABookError(path);
        case SQLITE_CONSTRAINT:
            // Needs the full code, since 19 alone does not say which constraint broke. Update and
            // Restore can come here with a key that is taken; Keep and Import settle that inside
            // the upsert.
            if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) {
                return AlreadyKeptError();
            }
            break;
        case SQLITE_CANTOPEN:
        // Both codes say only that a file operation failed; the reason, if known, is in the
        // system's number.
        case SQLITE_IOERR:
            switch (CauseOf(systemError)) {
                case Cause::Full:
                    return FullError(path);
                case Cause::ReadOnly:
                    return ReadOnlyError(path);
                case Cause::Other:
                    break;
            }
            if ((code & 0xff) == SQLITE_CANTOPEN) {
                // A file SQLite could open only for reading, in write-ahead mode, needs a
                // shared-memory file beside it that it could not make.
                if (db != nullptr && sqlite3_db_readonly(db, "main") == 1) {
                    return ReadOnlyError(path);
                }
                return CannotOpenError(path, sqlite3_errstr(code));
            }
            break;
    }
    return {Kind::Failed,
            Named(path) + " could not be used: " + Inside(sqlite3_errstr(code)) + "."};
}

// Comparing with std::errc goes by meaning, so each platform's own numbers match.
BookError ErrorOf(const std::filesystem::path& path, std::error_code error) {
    if (error == std::errc::no_space_on_device) {
        return FullError(path);
    }
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
        error == std::errc::operation_not_permitted) {
        return ReadOnlyError(path);
    }
    return CannotOpenError(path, error);
}

// For a mere look at the file: denied permission stays CannotOpen here, where ErrorOf would say
// read-only.
BookError CannotOpenError(const std::filesystem::path& path, std::error_code error) {
    return CannotOpenError(path, error.message());
}

}  // namespace orvane::book
