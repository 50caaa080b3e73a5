/*
 * Wraps one SQLite connection that lives as long as the object, and turns SQLite's errors into
 * exceptions that fail the test. Queries come back as text, and a single value is a query checked
 * to have one row and one column.
 */
#include "SqliteFile.hpp"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace data_tests {

SqliteFile::SqliteFile(const std::filesystem::path& file) {
    // sqlite3_open creates a missing file, and a file that is not a database fails only at the
    // first statement that reads it.
    if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(_db));
}

SqliteFile::~SqliteFile() { sqlite3_close(_db); }

void SqliteFile::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        // The message belongs to SQLite's allocator, so it is copied before it is freed and the
        // copy is thrown.
        sqlite3_free(message);
        throw std::runtime_error(text + " in: " + sql);
    }
}

std::vector<std::vector<std::string>> SqliteFile::rows(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(_db)) + " in: " + sql);
    std::vector<std::vector<std::string>> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto& row = result.emplace_back();
        for (int index = 0; index < sqlite3_column_count(statement); ++index) {
            const auto* text = sqlite3_column_text(statement, index);
            // SQLite's pointer holds only until the next step, so the text is copied; a null
            // pointer stands for an SQL null.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
    }
    sqlite3_finalize(statement);
    return result;
}

std::string SqliteFile::value(const std::string& sql) {
    const auto result = rows(sql);
    if (result.size() != 1 || result.front().size() != 1) throw std::runtime_error("not a single value: " + sql);
    return result.front().front();
}

// An empty file and one that cannot be opened both give an empty string.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace data_tests
