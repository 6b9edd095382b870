// Opening the book's file: making a new one, refusing what is no book, and taking an older
// one through the schema's steps.
#include <random>
#include <string>
#include <utility>

#include "book_connection.h"
#include "book_errors.h"
#include "book_file.h"

namespace fs = std::filesystem;

namespace orvane::book {

namespace {

// Copies the book aside before a step changes it, with the pages its write-ahead log holds
// that the file has not taken yet. Called with the write lock held, so no one adds to the log
// meanwhile.
std::error_code BackUp(const fs::path& path) {
    std::error_code ignored;
    for (const char* suffix : {".bak-wal", ".bak-shm"}) {
        fs::remove(Beside(path, suffix), ignored);
    }
    if (const std::error_code error = CopyOwnerOnly(path, Beside(path, ".bak"))) {
        return error;
    }
    const fs::path log = Beside(path, "-wal");
    if (fs::exists(log, ignored) && fs::file_size(log, ignored) > 0) {
        return CopyOwnerOnly(log, Beside(path, ".bak-wal"));
    }
    return {};
}

// Takes a book of an older version through the missing steps, all in one transaction.
Result<std::monostate, BookError> Migrate(const fs::path& path, const Database& db,
                                          const std::vector<OwnedStep>& steps) {
    const int last = steps.empty() ? 0 : steps.back().version;
    Transaction transaction(db);
    if (transaction.began() != SQLITE_OK) {
        return ErrorOf(path, db.get(), transaction.began());
    }
    // Another process may have taken the steps while this one waited for the lock.
    std::int64_t version = 0;
    if (const int code = db.QueryInt("PRAGMA user_version", version); code != SQLITE_OK) {
        return ErrorOf(path, db.get(), code);
    }
    if (version > last) {
        return NewerError(path, version, last);
    }
    if (version == last) {
        return std::monostate{};
    }
    if (version > 0) {
        if (const std::error_code error = BackUp(path)) {
            return ErrorOf(Beside(path, ".bak"), error);
        }
    }
    for (const OwnedStep& step : steps) {
        if (step.version > version) {
            if (const int code = db.Exec(step.sql.c_str()); code != SQLITE_OK) {
                return ErrorOf(path, db.get(), code);
            }
        }
    }
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(last);
    if (const int code = db.Exec(setVersion.c_str()); code != SQLITE_OK) {
        return ErrorOf(path, db.get(), code);
    }
    if (const int code = transaction.Commit(); code != SQLITE_OK) {
        return ErrorOf(path, db.get(), code);
    }
    return std::monostate{};
}

// Opens `file` with SQLite, which may not make it: only a file that is there already is opened.
// Errors name `path`.
Result<Database, BookError> OpenDatabase(const fs::path& file, const fs::path& path) {
    sqlite3* handle = nullptr;
    const int opened =
        sqlite3_open_v2(PathText(file).c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    Database db(handle);
    if (opened != SQLITE_OK) {
        return ErrorOf(path, handle, opened);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 10'000);
    return db;
}

// Reads what the file holds, and only once it is known to be a book this build keeps, sets the
// journal and takes the steps the book lacks.
Result<std::monostate, BookError> TakeSteps(const fs::path& path, const Database& db,
                                            const std::vector<OwnedStep>& steps) {
    std::int64_t version = 0, objects = 0;
    for (const auto& [sql, value] : {std::pair{"PRAGMA user_version", &version},
                                     std::pair{"SELECT count(*) FROM sqlite_schema", &objects}}) {
        if (const int code = db.QueryInt(sql, *value); code != SQLITE_OK) {
            return ErrorOf(path, db.get(), code);
        }
    }
    const int last = steps.empty() ? 0 : steps.back().version;
    if (version > last) {
        return NewerError(path, version, last);
    }
    if (version == 0 && objects > 0) {
        return NotABookError(path);  // some other program's database
    }
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
        if (const int code = db.Exec(pragma); code != SQLITE_OK) {
            return ErrorOf(path, db.get(), code);
        }
    }
    return version < last ? Migrate(path, db, steps) : std::monostate{};
}

// A new book is made whole beside its place and then linked into it, so that the path never
// holds a file half made, and of two Orvanes making it at once the first one's stays.
Result<std::monostate, BookError> MakeBook(const fs::path& path,
                                           const std::vector<OwnedStep>& steps) {
    std::random_device random;
    fs::path draft;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = Beside(path, (".new-" + std::to_string(random())).c_str());
        error = CreateOwnerOnly(draft);
        if (error != std::errc::file_exists) {
            break;
        }
    }
    if (error) {
        return ErrorOf(path, error);
    }
    Result<std::monostate, BookError> made = std::monostate{};
    {
        auto db = OpenDatabase(draft, path);
        made = db ? TakeSteps(path, db.value(), steps) : db.error();
    }  // closed, so its log is in the file and gone
    if (made) {
        error = LinkNew(draft, path);
        if (error && error != std::errc::file_exists) {
            made = ErrorOf(path, error);
        }
    }
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(Beside(draft, suffix), ignored);
    }
    return made;
}

}  // namespace

Result<std::monostate, BookError> Book::Connection::Attach(const fs::path& path, bool create) {
    std::error_code error;
    FileLook look = LookAt(path, error);
    if (look == FileLook::Missing && !error) {
        if (!create) {
            return std::monostate{};
        }
        if (const std::error_code folder = MakeFolders(path.parent_path())) {
            return ErrorOf(path, folder);
        }
        if (auto made = MakeBook(path, steps); !made) {
            return made.error();
        }
        look = LookAt(path, error);
    }
    if (error) {
        return CannotOpenError(path, error);
    }
    if (look == FileLook::Missing) {
        return ErrorOf(path, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    if (look != FileLook::Database) {
        return NotABookError(path);
    }
    auto handles = std::make_unique<Handles>();
    auto db = OpenDatabase(path, path);
    if (!db) {
        return db.error();
    }
    handles->db = std::move(db).value();
    if (auto ready = TakeSteps(path, handles->db, steps); !ready) {
        return ready.error();
    }
    if (const int code = PrepareStatements(*handles); code != SQLITE_OK) {
        return ErrorOf(path, handles->db.get(), code);
    }
    open = std::move(handles);
    return std::monostate{};
}

Result<bool, BookError> Book::Connection::Ready(const fs::path& path, bool create) {
    if (!open) {
        if (auto attached = Attach(path, create); !attached) {
            return attached.error();
        }
    }
    return open != nullptr;
}

Result<Book, BookError> Book::Open(const fs::path& path, bool create, Clock clock) {
    return Open(path, create, std::move(clock), SchemaSteps());
}

Result<Book, BookError> Book::Open(const fs::path& path, bool create, Clock clock,
                                   std::span<const SchemaStep> steps) {
    auto connection = std::make_unique<Connection>();
    connection->clock = std::move(clock);
    for (const SchemaStep& step : steps) {
        connection->steps.push_back({step.version, std::string(step.sql)});
    }
    if (auto attached = connection->Attach(path, create); !attached) {
        return attached.error();
    }
    return Book(path, std::move(connection));
}

}  // namespace orvane::book
