#pragma once

#include <array>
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
    // The files that SQLite keeps beside the database, named after it; they hold its data too.
    static constexpr std::array<const char*, 3> journalSuffixes = {"-journal", "-wal", "-shm"};

    // ReadWrite creates a missing file and fails on one it may not write; ReadOnly fails on a missing
    // one and refuses every change to the data (it still rolls back what a write cut short left in
    // the file). Both follow the links on the way to the file's folder, and refuse, with the reason:
    // a folder that is another user's or that other users may write into; a symbolic link at the file
    // itself or at its journals; a file or journal of another user's. One of the user's own that
    // others may reach is closed to them first, and refused when it cannot be.
    SqlConnection(const std::filesystem::path& file, Mode mode);
    // Creates a missing file, mode 0600, where a connection would not be refused; true when it was
    // missing. Refused as the connection would be.
    static bool createFile(const std::filesystem::path& file);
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
