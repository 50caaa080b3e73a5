#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Runs the statements in a write transaction on the SQLite file in a child process that then ends
// itself with _exit, as a kill or a power cut in the middle of a save would. The transaction is made
// large enough for its changes to reach the file, so the file is left changed and its journal hot:
// the next connection has to roll it back. Throws when the child failed or left no journal.
void leaveHotJournal(const std::filesystem::path& file, const std::string& statements);

}  // namespace testing_support
