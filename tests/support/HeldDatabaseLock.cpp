/*
 * Holds an exclusive SQLite transaction open on a connection of its own, which keeps others locked
 * out until it is rolled back.
 */
#include "support/HeldDatabaseLock.hpp"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace testing_support {

HeldDatabaseLock::HeldDatabaseLock(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close.
        const std::string reason = sqlite3_errmsg(_db);
        sqlite3_close(_db);
        throw std::runtime_error("cannot lock " + file.string() + ": " + reason);
    }
}

HeldDatabaseLock::~HeldDatabaseLock() { release(); }

void HeldDatabaseLock::release() {
    // Makes a second call harmless, such as the destructor's after an explicit release().
    if (!_db) return;
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(_db);
    _db = nullptr;
}

}  // namespace testing_support
