#include "platform/sql/SqlConnection.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/FileDescriptor.hpp"
#include "platform/sql/SqlError.hpp"
#include "platform/storage/PrivateAccess.hpp"
#include "platform/xml/TextUtils.hpp"

namespace platform {

namespace {
// Another process holding the file (a backup tool) gets this long before a statement gives up.
constexpr int busyTimeoutMs = 5000;

SqlError cannot(const std::string& what, const std::filesystem::path& path, const std::string& reason) {
    return SqlError("cannot " + what + " " + escaped(path.string()) + ": " + reason, SQLITE_CANTOPEN);
}

// The folder of the file may be written into by no other user and must be the user's own: then no one
// else can put a file or a link at the file's name, nor take the file away.
void checkFolder(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const FileDescriptor descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0) {
        // No folder, nothing in it to keep: creating or opening the file then fails with its own reason.
        if (errno == ENOENT || errno == ENOTDIR) return;
        throw cannot("check the folder of the database file", file, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        throw cannot("check the folder of the database file", file, std::strerror(errno));
    if (const auto refusal = PrivateAccess::refusal(status))
        throw cannot("use the folder of the database file", file, *refusal);
}

// The database file or one beside it: never a link, which would take the data out of its folder; the
// user's own; closed to others when they may still reach it.
void checkFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;
        throw cannot("check the database file", path, std::strerror(errno));
    }
    if (S_ISLNK(status.st_mode))
        throw SqlError("the database file " + escaped(path.string()) + " is a symbolic link", SQLITE_CANTOPEN_SYMLINK);
    if (const auto refusal = PrivateAccess::refusal(status)) throw cannot("use the database file", path, *refusal);
    // Changed by its name: the folder admits nobody else, so what lstat saw is still what the name gives.
    if (const auto closed = PrivateAccess::closedMode(status); closed && ::chmod(path.c_str(), *closed) != 0)
        throw cannot("use the database file", path,
                     std::string("it cannot be closed to other users: ") + std::strerror(errno));
}

// Links on the way to the folder are the user's own arrangement (a home folder on another disk) and
// are followed. Once the folder is known to admit nobody else, the time between these checks and
// SQLite's opening the files by their names can be used by the user alone.
void checkPlace(const std::filesystem::path& file) {
    // SQLite reads an empty name as a private temporary database: nothing would be kept.
    if (file.empty()) throw SqlError("no location for the database file", SQLITE_CANTOPEN);
    checkFolder(file);
    checkFile(file);
    for (const char* suffix : SqlConnection::journalSuffixes) checkFile(file.string() + suffix);
}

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

bool SqlConnection::createFile(const std::filesystem::path& file) {
    checkPlace(file);
    // The file holds health data: it is made readable by its owner only before SQLite opens it, and
    // its journal then gets the same mode.
    const FileDescriptor descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (descriptor.get() >= 0) return true;
    if (errno == EEXIST) return false;
    throw SqlError("unable to create the database file " + escaped(file.string()) + ": " + std::strerror(errno),
                   SQLITE_CANTOPEN);
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode) {
    checkPlace(file);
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
