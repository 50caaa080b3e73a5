/*
 * Owns the single database service and passes its work to a SqlStatementRunner. The first
 * getInstance resolves the file, notes whether it exists, and only then builds the runner on it.
 * Queries and batches go straight through, with their handlers moved along. clear neither waits
 * for statements nor closes connections, so it belongs after close has reported back.
 */
#include "services/SQLService.hpp"

#include "platform/files/PlatformError.hpp"
#include "platform/sql/SqlConnection.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

namespace {
// Hands out the owning pointer by reference, so that getInstance can fill it and resetForTests can
// empty it.
std::unique_ptr<SQLService>& instance() {
    static std::unique_ptr<SQLService> service;
    return service;
}

// Falls back in two steps: if the folder cannot be resolved, the unresolved location is used; if
// even the location is unknown, the path is empty.
std::filesystem::path databaseFileInStorage() {
    try {
        const auto location = platform::StorageDirectory::location() / SQLService::DATABASE_FILE_NAME;
        try {
            // Resolved once: every connection and journal of the run then goes to the same real folder.
            return platform::StorageDirectory::path() / SQLService::DATABASE_FILE_NAME;
        } catch (const platform::PlatformError& error) {
            // The statements then fail on the folder, missing or refused, and their callers report it.
            platform::Trace::error(error.what());
            return location;
        }
    } catch (const platform::PlatformError& error) {
        platform::Trace::error(error.what());
        return {};  // the runner then refuses every statement
    }
}
}  // namespace

SQLService& SQLService::getInstance() {
    if (!instance()) {
        auto file = databaseFileInStorage();
        // A link at the path counts as a file, dangling or not: it is there, and it is refused.
        std::error_code error;
        const auto status = std::filesystem::symlink_status(file, error);
        // A missing file may come with an error code set, although it is the normal case on a
        // first run, so it is not reported as a failure.
        if (status.type() == std::filesystem::file_type::not_found) error.clear();
        // If the status cannot be read, the file counts as existing, so it is not mistaken for a
        // new database.
        const bool exists = std::filesystem::exists(status) || error;
        if (error)
            platform::Trace::error("cannot tell whether " + platform::escaped(file.string()) +
                                   " exists: " + error.message());
        // The constructor is private, which std::make_unique could not reach.
        instance().reset(new SQLService(std::move(file), exists));
    }
    return *instance();
}

SQLService::SQLService(std::filesystem::path file, bool alreadyExists)
    : _dbFileAlreadyExists(alreadyExists), _runner(std::move(file), MAX_READ_CONNECTIONS) {}

SQLService::~SQLService() = default;

void SQLService::execute(platform::SqlStatement statement, platform::SqlStatementRunner::QueryHandler onResult,
                         ErrorHandler onError) {
    _runner.query(std::move(statement), std::move(onResult), std::move(onError));
}

void SQLService::executeModify(platform::SqlBatch batch, DoneHandler onDone, ErrorHandler onError) {
    _runner.batch(std::move(batch), std::move(onDone), std::move(onError));
}

void SQLService::close(std::function<void()> onClosed) { _runner.close(std::move(onClosed)); }

bool SQLService::clear() {
    const auto& file = _runner.file();
    // The runner's own record of having created the file decides here, not _dbFileAlreadyExists.
    if (!_runner.createdFile()) {
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) return true;
        platform::Trace::error("kept " + platform::escaped(file.string()) + ": it was there before this run");
        return false;
    }
    std::error_code error;
    for (const char* suffix : platform::SqlConnection::journalSuffixes)
        std::filesystem::remove(file.string() + suffix, error);
    // Each remove call overwrites the error, so the result speaks for the database file alone. A
    // file that is already absent is not an error.
    std::filesystem::remove(file, error);
    if (error) platform::Trace::error("cannot delete " + platform::escaped(file.string()) + ": " + error.message());
    return !error;
}

// References obtained earlier from getInstance dangle after this.
void SQLService::resetForTests() { instance().reset(); }
