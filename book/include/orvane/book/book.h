// Orvane: the book of people, one SQLite file per user that the window and orvane-cli share.
//
// Kept as trusted desktop programs keep their SQLite files: WAL journal, synchronous=NORMAL, a
// busy timeout so that two Orvane processes can write at once, every change one transaction
// (BEGIN IMMEDIATE, rolled back unless committed), the schema version in PRAGMA user_version with
// its steps as data, and a copy of the file beside it (FILE.bak) before a step runs on a file of
// an older version. On POSIX systems the folder the book makes is 0700 and the file 0600 (names
// and birth dates are personal data); nothing here writes a name, a date or a note anywhere but
// into the file.
//
// A file that is not a book (garbage, cut short, written by a newer Orvane) is never repaired,
// overwritten or deleted: opening it answers an error that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/book/person.h"
#include "orvane/conversion.h"

struct sqlite3;

namespace orvane::book {

// Why the book could not do what was asked. `message` is a whole sentence for the user that
// names the file (never a person's name, date or note).
struct BookError {
    enum class Kind {
        NotABook,      // garbage or a file cut short: left as it is
        Newer,         // a schema version this build does not know: left as it is
        CannotOpen,    // a folder that cannot be made, a file that cannot be read or made
        Full,          // the disk is full: nothing already kept is lost
        ReadOnly,      // the file or its folder cannot be written
        AlreadyKept,   // an edit would make the person someone the book holds already
        NoSuchPerson,  // an id the book does not hold
        Failed,        // any other failure of SQLite, with its words
    };
    Kind kind = Kind::Failed;
    std::string message;

    friend bool operator==(const BookError&, const BookError&) = default;
};

// One step of the schema: the SQL that takes a book of version `version - 1` to `version`.
struct SchemaStep {
    int version;
    std::string_view sql;
};
// The steps of this build, in order; the last one's version is the version this build writes.
std::span<const SchemaStep> SchemaSteps();

// Where the user's book is: on Windows %APPDATA%\Orvane\people.sqlite; elsewhere
// $XDG_DATA_HOME/orvane/people.sqlite, with ~/.local/share for an unset or relative
// XDG_DATA_HOME. Nothing when neither the variable nor HOME (APPDATA on Windows) gives a place.
std::optional<std::filesystem::path> DefaultBookPath();

// What Keep did.
enum class KeepOutcome { Added, Updated, Unchanged };
struct Kept {
    std::int64_t id = 0;
    KeepOutcome outcome = KeepOutcome::Added;
};

// What Keep sets on a person who is in the book already; the name as first kept stays, and so
// does whatever is not set here.
struct KeepChanges {
    bool inUse = false;
    bool note = false;
};

// One row of an import: its entry, and the line of the file where it starts.
struct ImportRow {
    std::size_t line = 0;
    Entry entry;
};
struct ImportCounts {
    std::size_t added = 0, updated = 0, unchanged = 0;
    friend bool operator==(const ImportCounts&, const ImportCounts&) = default;
};

class Book {
public:
    // Seconds since 1970, UTC: the clock that stamps `added` and `changed`.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SystemClock();

    // Opens the book at `path`. With `create`, a book that is not there yet is made (its folder
    // too, 0700, where missing); without it, a missing file is an empty book that no file
    // backs, and the first change makes it. Only a missing file is made: an existing one is read
    // as a book or refused.
    static Result<Book, BookError> Open(const std::filesystem::path& path, bool create,
                                        Clock clock = &SystemClock);
    // The same with schema steps of the caller's (a test's migration path).
    static Result<Book, BookError> Open(const std::filesystem::path& path, bool create, Clock clock,
                                        std::span<const SchemaStep> steps);

    Book(Book&&) noexcept;
    Book& operator=(Book&&) noexcept;
    ~Book();

    const std::filesystem::path& Path() const { return path_; }

    // Everyone, ordered by the capitals of the name in byte order, then the birth date (none
    // first), then the id.
    Result<std::vector<Person>, BookError> All();
    // The person with the id, or the person with the key; nothing when the book has none.
    Result<std::optional<Person>, BookError> Find(std::int64_t id);
    Result<std::optional<Person>, BookError> Find(const PersonKey& key);
    // Whatever another process (or this one) changed since the last call: a cheap check that a
    // window makes before it reads the book again. True the first time.
    Result<bool, BookError> ChangedSinceLastCheck();
    // The same check for the changes of others alone (another process, another Book on the
    // file): what this Book changed since the last check is taken as seen, for a caller that
    // tells of its own changes itself. True the first time.
    Result<bool, BookError> ChangedElsewhereSinceLastCheck();

    // Keeps `entry` (its name and name in use tidied first): adds them, or, when their key is
    // in the book, sets what `changes` names to the entry's and counts it Updated when that
    // changed anything. An entry whose tidied name is empty is refused (Failed).
    Result<Kept, BookError> Keep(const Entry& entry, KeepChanges changes);
    // Replaces everything of the person `id` with `entry` (tidied): both names, the date, the
    // note. AlreadyKept when the new key is another person's.
    Result<Person, BookError> Update(std::int64_t id, const Entry& entry);
    // Takes the people out, all or none (NoSuchPerson names the first id the book lacks), and
    // gives them back as they were, for an undo.
    Result<std::vector<Person>, BookError> Remove(std::span<const std::int64_t> ids);
    // Puts people taken out by Remove back as they were, ids and times too (an undo); all or
    // none: AlreadyKept when one of their keys or ids is in the book again.
    Result<std::monostate, BookError> Restore(std::span<const Person> people);
    // Keeps each row in order as Keep does with both the name in use and the note set, in one
    // transaction: all rows, or, on a failure, none.
    Result<ImportCounts, BookError> Import(std::span<const ImportRow> rows);

private:
    struct Connection;  // the SQLite connection and its prepared statements
    Book(std::filesystem::path path, std::unique_ptr<Connection> connection);
    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace orvane::book
