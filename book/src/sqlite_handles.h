// The SQLite handles the book holds: a connection, a statement prepared once and bound for each
// row, a write transaction that rolls back unless it was committed, and a read transaction.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::book {

class Database {
public:
    Database() = default;
    explicit Database(sqlite3* db) : db_(db) {}
    Database(Database&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    Database& operator=(Database&& other) noexcept;
    ~Database() { sqlite3_close_v2(db_); }

    sqlite3* get() const { return db_; }
    // Runs SQL that returns no rows (one statement or several).
    int Exec(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // The one integer that `sql` answers (a PRAGMA's value, a count), or the error's code.
    int QueryInt(const char* sql, std::int64_t& value) const;

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement() = default;
    Statement(Statement&& other) noexcept : s_(other.s_) { other.s_ = nullptr; }
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s_); }

    int Prepare(sqlite3* db, std::string_view sql);

    // Parameters count from 1, columns from 0, as SQLite's own.
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(s_, index, value); }
    int Step() { return sqlite3_step(s_); }
    // Ready for the next row, and no longer holding a read of the file open.
    void Reset() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        return text ? std::string(text, sqlite3_column_bytes(s_, column)) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(s_, column); }

private:
    sqlite3_stmt* s_ = nullptr;
};

// Resets a statement when it goes, whichever way its use ends.
class StatementUse {
public:
    explicit StatementUse(Statement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    Statement& statement_;
};

// BEGIN IMMEDIATE: the write lock is taken at once (waiting out another writer up to the busy
// timeout), so nothing read inside is changed by anyone else before the commit.
class Transaction {
public:
    explicit Transaction(const Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // SQLITE_OK when the transaction began.
    int began() const { return began_; }
    int Commit();

private:
    sqlite3* db_;
    int began_;
    bool committed_ = false;
};

// BEGIN (deferred): every statement inside reads the file as it was at the first, whatever
// other connections commit meanwhile. Ended when it goes; it writes nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(const Database& database);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // SQLITE_OK when the transaction began.
    int began() const { return began_; }

private:
    sqlite3* db_;
    int began_;
};

}  // namespace orvane::book
