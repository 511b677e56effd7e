/*
 * Wraps one SQLite connection that all threads share, one at a time. A Transaction holds the mutex
 * from BEGIN until it is destroyed and runs its statements through Rows, which binds the values
 * and steps through the result. The mutex is not recursive, so a thread with an open Transaction
 * must not start another.
 */
#include "server/store/database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/core/text.h"

namespace {

// Runs at every opening. The foreign_keys setting belongs to the connection and is not stored in
// the file, so it is needed each time. IF NOT EXISTS leaves existing tables as they are, so a
// column added here does not reach an older file.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        phone TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        name TEXT NOT NULL,
        parent_phone TEXT NOT NULL,
        birth_year INTEGER NOT NULL,
        birth_month INTEGER NOT NULL,
        birth_day INTEGER NOT NULL,
        failed_logins INTEGER NOT NULL DEFAULT 0,
        locked_until INTEGER NOT NULL DEFAULT 0,
        save TEXT NOT NULL DEFAULT ''
    );

    CREATE TABLE IF NOT EXISTS tokens (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts,
        digest TEXT NOT NULL UNIQUE
    );
    CREATE INDEX IF NOT EXISTS tokens_of_account ON tokens (account);

    CREATE TABLE IF NOT EXISTS orders (
        code INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts,
        checkout_digest TEXT NOT NULL UNIQUE,
        product TEXT NOT NULL,
        amount INTEGER NOT NULL,
        status TEXT NOT NULL DEFAULT 'PENDING',
        delivered INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS orders_of_account ON orders (account);
)";

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(Format("database: {}", sqlite3_errstr(result)));
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

void Rows::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    // SQLITE_TRANSIENT makes SQLite copy the text, because callers pass temporaries, such as a
    // fresh digest, that are gone by the time Next runs the statement.
    Check(sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

// After a false, do not call it again: SQLite would start the statement over.
bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Int(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Text(int column) const {
    // The text is fetched before its size, as SQLite may convert the value and so change its byte
    // count.
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // check can throw.
    connection.reset(opened);
    Check(result);
    Check(sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database)
    : lock(database.mutex), connection(database.connection.get()) {
    Run("BEGIN");
}

Transaction::~Transaction() {
    // SQLite turns autocommit off at BEGIN and on again after COMMIT, or when an error made it
    // roll back by itself. The mutex is released only after this body, so the rollback is still
    // covered by it.
    const bool open = !sqlite3_get_autocommit(connection);
    if (open) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::int64_t Transaction::LastId() const {
    return sqlite3_last_insert_rowid(connection);
}
