#pragma once

#include <filesystem>

struct sqlite3;

namespace testing_support {

// Another connection to a database file holding its exclusive lock, as a backup tool or a second
// copy of the application would, until release() or the end.
class HeldDatabaseLock {
public:
    explicit HeldDatabaseLock(const std::filesystem::path& file);
    ~HeldDatabaseLock();
    HeldDatabaseLock(const HeldDatabaseLock&) = delete;
    HeldDatabaseLock& operator=(const HeldDatabaseLock&) = delete;

    void release();

private:
    sqlite3* _db = nullptr;
};

}  // namespace testing_support
