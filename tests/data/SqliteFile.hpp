#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace data_tests {

// Direct access to a database file, to build fixtures and to look at what the system stored,
// bypassing the system's own runner.
class SqliteFile {
public:
    explicit SqliteFile(const std::filesystem::path& file);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void exec(const std::string& sql);
    // Every row, each value as text ("NULL" for a null).
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    // The single value of a query that gives one.
    std::string value(const std::string& sql);

private:
    sqlite3* _db = nullptr;
};

// The whole content of a file, to show that it was left untouched.
std::string fileBytes(const std::filesystem::path& file);

}  // namespace data_tests
