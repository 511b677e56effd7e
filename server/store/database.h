#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// The rows of one query, read front to back. It must not outlive its transaction.
class Rows {
public:
    /// Moves to the next row, at first to the first; false when there is none.
    bool Next();
    std::int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    friend class Transaction;

    Rows(sqlite3* connection, const char* sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// The server's SQLite file, created with its tables when missing. Any thread may use it, through
/// a `Transaction`. Every failure throws `std::runtime_error`.
class Database {
public:
    /// Its name in the data folder.
    static constexpr char FileName[] = "ironvale.db";

    explicit Database(const std::string& file);

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
};

/// Sole use of the database while it lives. Its changes are on disk once `Commit` returns, and are
/// undone without it.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    /// The values are bound to the statement's question marks, in order.
    Rows Query(const char* sql, const auto&... values) {
        Rows rows(connection, sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    void Run(const char* sql, const auto&... values) { Query(sql, values...).Next(); }

    /// Runs an INSERT and gives the new row's id.
    std::int64_t Insert(const char* sql, const auto&... values) {
        Run(sql, values...);
        return LastId();
    }

    void Commit() { Run("COMMIT"); }

private:
    std::int64_t LastId() const;

    std::lock_guard<std::mutex> lock;
    sqlite3* connection;
};
