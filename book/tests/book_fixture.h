// What the book's tests share: a fresh folder for each test, a clock that stands still until
// moved, the bytes and modes of files, and SQLite itself for looking into a file beside the book.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvane/book/book.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane::book {

// How GoogleTest shows an error that differs from the expected one.
inline void PrintTo(const BookError& error, std::ostream* out) {
    *out << "kind " << static_cast<int>(error.kind) << ": " << error.message;
}

}  // namespace orvane::book

namespace orvane::book::test {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        static int made = 0;
        const fs::path base = fs::temp_directory_path();
        for (int attempt = 0; attempt < 1000; ++attempt) {
            path_ = base / ("orvane-book-test-" + std::to_string(Process()) + "-" +
                            std::to_string(made++));
            std::error_code error;
            if (fs::create_directory(path_, error)) {
                return;
            }
        }
        ADD_FAILURE() << "no temporary folder could be made under " << base;
    }
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

private:
    static long Process() {
#ifdef _WIN32
        return 0;
#else
        return static_cast<long>(::getpid());
#endif
    }
    fs::path path_;
};

// 14 November 2023, 22:13:20 UTC, moved on by hand.
struct StillClock {
    std::int64_t now = 1'700'000'000;
    Book::Clock clock() {
        return [this] { return now; };
    }
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "<missing>";
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

#ifndef _WIN32
// The permission bits of a file or folder; -1 when there is none.
inline int ModeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}
#endif

// A plain SQLite connection to a file, for what the book itself does not show.
class RawFile {
public:
    explicit RawFile(const fs::path& path) {
        EXPECT_EQ(sqlite3_open_v2(path.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK)
            << path;
    }
    ~RawFile() { sqlite3_close(db_); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    void Exec(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    // The first column of the first row `sql` answers, as text; "<none>" for no row.
    std::string Query(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
        std::string answer = "<none>";
        if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
        return answer;
    }

private:
    sqlite3* db_ = nullptr;
};

// Opens a book that must open; the test fails otherwise.
inline Book OpenBook(const fs::path& path, StillClock& clock, bool create = true) {
    auto book = Book::Open(path, create, clock.clock());
    if (!book) {
        throw std::runtime_error(book.error().message);  // the test fails with the message
    }
    return std::move(book).value();
}

// How messages name a file: '/tmp/.../people.sqlite'.
inline std::string InQuotes(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

inline std::vector<std::string> NamesOf(const std::vector<Person>& people) {
    std::vector<std::string> names;
    for (const Person& person : people) {
        std::string name = person.entry.name;
        if (person.entry.born) {
            name += ' ';
            name += DateText(person.entry.born);
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace orvane::book::test
