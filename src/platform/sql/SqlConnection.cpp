#include "platform/sql/SqlConnection.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/sql/SqlError.hpp"

namespace platform {

namespace {
// Another process holding the file (a backup tool) gets this long before a statement gives up.
constexpr int busyTimeoutMs = 5000;

// Resets a statement after use, whatever way its run ends.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    const auto& storage = value.storage();
    if (const auto* integer = std::get_if<int64_t>(&storage))
        sqlite3_bind_int64(statement, index, *integer);
    else if (const auto* real = std::get_if<double>(&storage))
        sqlite3_bind_double(statement, index, *real);
    else if (const auto* text = std::get_if<std::string>(&storage))
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(statement, index);
}

SqlValue columnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return SqlValue(static_cast<int64_t>(sqlite3_column_int64(statement, index)));
        case SQLITE_FLOAT:
            return SqlValue(sqlite3_column_double(statement, index));
        case SQLITE_NULL:
            return SqlValue();
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            return SqlValue(
                std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, index))));
        }
    }
}
}  // namespace

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode) {
    // SQLite reads an empty name as a private temporary database: nothing would be kept.
    if (file.empty()) throw SqlError("no location for the database file", SQLITE_CANTOPEN);
    // A link at the file itself is never followed, so the file cannot be redirected out of its
    // folder; links on the way to the folder are the user's own arrangement (a home folder on
    // another disk) and are followed.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        throw SqlError("the database file " + file.string() + " is a symbolic link", SQLITE_CANTOPEN_SYMLINK);
    // A reading connection is opened for writing too, kept from writing by query_only: a write cut
    // short by a kill leaves a hot journal, and only a connection that may write rolls it back.
    const int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READWRITE | (mode == Mode::ReadOnly ? 0 : SQLITE_OPEN_CREATE);
    const int code = sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
    if (code != SQLITE_OK) {
        const int extended = _db ? sqlite3_extended_errcode(_db) : code;
        const std::string details = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        sqlite3_close_v2(_db);
        throw SqlError(details, extended);
    }
    // SQLite falls back to reading alone on a file it may not write; a writing connection kept so
    // would refuse every later write, even once the file may be written again.
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(_db, "main") == 1) {
        sqlite3_close_v2(_db);
        throw SqlError(sqlite3_errstr(SQLITE_READONLY), SQLITE_READONLY);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, busyTimeoutMs);
    if (mode == Mode::ReadOnly) {
        try {
            execute("PRAGMA query_only = ON");
        } catch (const SqlError&) {
            sqlite3_close_v2(_db);
            throw;
        }
    }
}

SqlConnection::~SqlConnection() {
    for (auto& [text, statement] : _prepared) sqlite3_finalize(statement);
    sqlite3_close_v2(_db);
}

void SqlConnection::fail(int code) const { throw SqlError(sqlite3_errmsg(_db), code); }

sqlite3_stmt* SqlConnection::prepared(const SqlText& text) {
    if (auto found = _prepared.find(text.view()); found != _prepared.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(_db, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) fail(code);
    if (!statement) throw SqlError("empty statement", SQLITE_MISUSE);
    _prepared.emplace(text.view(), statement);
    return statement;
}

SqlResult SqlConnection::run(const SqlStatement& entry) {
    sqlite3_stmt* statement = prepared(entry.text);
    ResetOnExit reset{statement};
    for (const auto& [name, value] : entry.parameters) {
        const int index = sqlite3_bind_parameter_index(statement, (":" + name).c_str());
        if (index == 0) throw SqlError("no parameter :" + name + " in the statement", SQLITE_RANGE);
        bind(statement, index, value);
    }

    // Only an insert sets the row id again; an update must not report an earlier insert's.
    sqlite3_set_last_insert_rowid(_db, 0);
    SqlResult result;
    SqlRows rows;
    int columnCount = 0;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        // Counted after the first step: a schema change since the statement was prepared (a new
        // column) makes SQLite prepare it again during that step, and "*" then names more columns.
        if (rows.columns.empty()) {
            columnCount = sqlite3_column_count(statement);
            for (int index = 0; index < columnCount; ++index)
                rows.columns.emplace_back(sqlite3_column_name(statement, index));
        }
        auto& values = rows.rows.emplace_back();
        values.reserve(static_cast<size_t>(columnCount));
        for (int index = 0; index < columnCount; ++index) values.push_back(columnValue(statement, index));
    }
    if (code != SQLITE_DONE) fail(sqlite3_extended_errcode(_db));

    if (!rows.rows.empty()) result.data = std::move(rows);
    if (!sqlite3_stmt_readonly(statement)) {
        result.rowsAffected = sqlite3_changes64(_db);
        result.lastInsertRowID = sqlite3_last_insert_rowid(_db);
    }
    return result;
}

void SqlConnection::execute(const char* sql) {
    const int code = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(sqlite3_extended_errcode(_db));
}

bool SqlConnection::inTransaction() const { return sqlite3_get_autocommit(_db) == 0; }

}  // namespace platform
