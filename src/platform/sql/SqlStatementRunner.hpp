#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sql/SqlError.hpp"
#include "platform/sql/SqlResult.hpp"
#include "platform/sql/SqlStatement.hpp"

namespace platform {

class Runtime;
class SqlConnection;

// Runs statements on one SQLite file away from the loop's thread, and hands every outcome back to
// the loop that asked for it, never inside the asking call.
// - Queries run on read-only connections, at most maxReadConnections at once, opened on demand and
//   kept; a query fails when the file does not exist yet.
// - Batches run on the one write connection, opened (creating a missing file, mode 0600) at the first
//   batch; a file that may not be written then fails the batch, and the next batch tries again.
//   Requests are served in request order: a batch starts once every earlier request has ended
//   and holds back every later one until it ends, so a query asked after a batch sees its changes.
// - Every connection first checks the folder, the file and its journals as SqlConnection says: what
//   another user could change is refused with the reason, before anything is created in the folder.
// - A batch of two or more statements runs in one transaction begun with BEGIN IMMEDIATE. At the
//   first failure the batch stops, an open transaction is rolled back (a trigger's RAISE(ROLLBACK)
//   has already closed it) and only the error handler is called.
// - close waits for every earlier request, closes the connections, then calls its handler; later
//   requests open them again.
class SqlStatementRunner {
public:
    using QueryHandler = std::function<void(const SqlResult&)>;
    using BatchHandler = std::function<void(const std::vector<SqlResult>&)>;
    using ErrorHandler = std::function<void(const SqlError&)>;
    // Consulted before each statement on the worker thread; an error it gives stands for the
    // statement's own failure (a full disk, a failing device).
    using FaultInjector = std::function<std::optional<SqlError>(const SqlStatement&)>;

    // An empty file name refuses every statement.
    explicit SqlStatementRunner(std::filesystem::path file, int maxReadConnections = 5);
    // Waits for every request, then closes the connections.
    ~SqlStatementRunner();
    SqlStatementRunner(const SqlStatementRunner&) = delete;
    SqlStatementRunner& operator=(const SqlStatementRunner&) = delete;

    const std::filesystem::path& file() const { return _file; }

    void query(SqlStatement statement, QueryHandler onResult, ErrorHandler onError);
    void batch(SqlBatch statements, BatchHandler onDone, ErrorHandler onError);
    void close(std::function<void()> onClosed);

    // Whether this runner created the file (it was missing when the write connection opened).
    bool createdFile() const;
    // Blocks until no request is queued or running; every outcome has then been posted to its loop.
    void waitUntilIdle();
    // How many requests have ended so far; with waitUntilIdle, tells a test whether the loop's
    // handlers asked for more work.
    uint64_t requestsServed() const;
    void setFaultInjector(FaultInjector injector);

private:
    struct Request;

    void enqueue(std::unique_ptr<Request> request);
    void workerLoop();
    bool headCanStart() const;
    void serve(Request& request);
    std::vector<SqlResult> runStatements(SqlConnection& connection, const Request& request);
    SqlConnection& writeConnection();

    const std::filesystem::path _file;
    const int _maxReadConnections;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::unique_ptr<Request>> _queue;
    int _runningQueries = 0;
    uint64_t _requestsServed = 0;
    bool _exclusiveRunning = false;
    bool _stopping = false;
    int _idleWorkers = 0;
    std::vector<std::thread> _workers;
    std::vector<std::unique_ptr<SqlConnection>> _idleReadConnections;
    std::unique_ptr<SqlConnection> _writeConnection;  // touched only by the request that runs alone
    bool _createdFile = false;
    FaultInjector _faultInjector;
};

}  // namespace platform
