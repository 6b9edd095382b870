/*
 * Carries out the longer operations of the SQLite handles. Transactions borrow the connection's
 * pointer, so the Database has to outlive them. Their destructors roll back only what began and is
 * still open, which they learn from SQLite's autocommit state.
 */
#include "sqlite_handles.h"

namespace orvane::book {

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

int Database::QueryInt(const char* sql, std::int64_t& value) const {
    Statement statement;
    if (const int code = statement.Prepare(db_, sql); code != SQLITE_OK) {
        return code;
    }
    const int code = statement.Step();
    if (code != SQLITE_ROW) {
        // No row at all counts as an error, so on SQLITE_OK the value has been set.
        return code == SQLITE_DONE ? SQLITE_ERROR : code;
    }
    value = statement.Int(0);
    return SQLITE_OK;
}

int Statement::Prepare(sqlite3* db, std::string_view sql) {
    // Preparing again releases the earlier statement first; finalizing null does nothing.
    sqlite3_finalize(s_);
    s_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &s_, nullptr);
}

Transaction::Transaction(const Database& database)
    : db_(database.get()), began_(database.Exec("BEGIN IMMEDIATE")) {}

Transaction::~Transaction() {
    // A failed write (a full disk, say) may have rolled the transaction back already.
    if (began_ == SQLITE_OK && !committed_ && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

int Transaction::Commit() {
    const int code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    // A commit that fails, on a busy file for instance, can leave the transaction open; the
    // destructor then rolls it back.
    committed_ = code == SQLITE_OK;
    return code;
}

ReadTransaction::ReadTransaction(const Database& database)
    : db_(database.get()), began_(database.Exec("BEGIN")) {}

ReadTransaction::~ReadTransaction() {
    if (began_ == SQLITE_OK && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace orvane::book
