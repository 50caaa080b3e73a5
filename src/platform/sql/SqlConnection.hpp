#pragma once

#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "platform/sql/SqlResult.hpp"
#include "platform/sql/SqlStatement.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite connection, used by one thread at a time. Each statement text is prepared once and
// kept for the connection's life. Every failure is thrown as SqlError.
class SqlConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    // ReadWrite creates a missing file and fails on one it may not write; ReadOnly fails on a missing
    // one and refuses every change to the data (it still rolls back what a write cut short left in
    // the file). Both refuse a symbolic link at the file itself and follow those on the way to its
    // folder.
    SqlConnection(const std::filesystem::path& file, Mode mode);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    SqlResult run(const SqlStatement& statement);
    // A statement without parameters or rows, such as BEGIN IMMEDIATE or COMMIT.
    void execute(const char* sql);
    // Whether a transaction is open: a trigger's RAISE(ROLLBACK) has already closed it.
    bool inTransaction() const;

private:
    sqlite3_stmt* prepared(const SqlText& text);
    [[noreturn]] void fail(int code) const;

    sqlite3* _db = nullptr;
    std::unordered_map<std::string_view, sqlite3_stmt*> _prepared;
};

}  // namespace platform
