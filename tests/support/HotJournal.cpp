/*
 * Forks a child that leaves a write transaction unfinished, then checks from the parent that a
 * journal was left behind. The statements must not commit, or there would be nothing to roll back.
 */
#include "support/HotJournal.hpp"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

void leaveHotJournal(const std::filesystem::path& file, const std::string& statements) {
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        sqlite3* db = nullptr;
        // A cache of a few pages spills the transaction's changes into the file before it ends.
        const std::string transaction = "PRAGMA cache_size = 4; BEGIN IMMEDIATE; " + statements;
        const bool begun = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                           sqlite3_exec(db, transaction.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        ::_exit(begun ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child's end also means that its file locks are gone when the function
    // returns.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the writing child failed on " + file.string());
    std::error_code error;
    const auto journal = std::filesystem::path(file.string() + "-journal");
    // A missing journal sets the error and does not give a size of 0, so both are tested.
    if (std::filesystem::file_size(journal, error) == 0 || error)
        throw std::runtime_error("the writing child left no journal beside " + file.string());
}

}  // namespace testing_support
