/*
 * Runs SQL on worker threads and posts each outcome to the Runtime that was current when the
 * request was made. Requests start in the order they were queued: queries may overlap up to the
 * read limit, while a batch or a close runs alone. One mutex guards the queue, the counters and
 * the idle read connections, and one condition variable wakes both workers and threads waiting for
 * idleness.
 */
#include "platform/sql/SqlStatementRunner.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/sql/SqlConnection.hpp"

namespace platform {

// One unit of work, owned by the queue and then by the worker that serves it. Only the handlers
// that suit its kind are set.
struct SqlStatementRunner::Request {
    enum class Kind { Query, Batch, Close };

    Kind kind;
    SqlBatch statements;
    // Not owned; it must still exist when the worker posts the outcome.
    Runtime* loop;
    BatchHandler onDone;
    ErrorHandler onError;
    std::function<void()> onClosed;
    FaultInjector faultInjector;
};

SqlStatementRunner::SqlStatementRunner(std::filesystem::path file, int maxReadConnections)
    : _file(std::move(file)), _maxReadConnections(maxReadConnections < 1 ? 1 : maxReadConnections) {}

SqlStatementRunner::~SqlStatementRunner() {
    {
        std::unique_lock lock(_mutex);
        // What is already queued gets served before the workers are told to stop, since a worker
        // that sees _stopping leaves without looking at the queue. Handlers are only posted by
        // then and may run after this object is gone.
        _changed.wait(lock, [this] { return _queue.empty() && _runningQueries == 0 && !_exclusiveRunning; });
        _stopping = true;
    }
    _changed.notify_all();
    for (auto& worker : _workers) worker.join();
}

void SqlStatementRunner::query(SqlStatement statement, QueryHandler onResult, ErrorHandler onError) {
    auto request = std::make_unique<Request>();
    request->kind = Request::Kind::Query;
    request->statements.push_back(std::move(statement));
    // A query carries exactly one statement, so a success has one result and front() is valid.
    request->onDone = [onResult = std::move(onResult)](const std::vector<SqlResult>& results) {
        if (onResult) onResult(results.front());
    };
    request->onError = std::move(onError);
    enqueue(std::move(request));
}

void SqlStatementRunner::batch(SqlBatch statements, BatchHandler onDone, ErrorHandler onError) {
    auto request = std::make_unique<Request>();
    request->kind = Request::Kind::Batch;
    request->statements = std::move(statements);
    request->onDone = std::move(onDone);
    request->onError = std::move(onError);
    enqueue(std::move(request));
}

// Waits its turn like a batch, so earlier requests finish first. A later request simply opens its
// connection again.
void SqlStatementRunner::close(std::function<void()> onClosed) {
    auto request = std::make_unique<Request>();
    request->kind = Request::Kind::Close;
    request->onClosed = std::move(onClosed);
    enqueue(std::move(request));
}

bool SqlStatementRunner::createdFile() const {
    std::lock_guard lock(_mutex);
    return _createdFile;
}

// Idle means that every outcome has been posted, not that its handler has run.
void SqlStatementRunner::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && _runningQueries == 0 && !_exclusiveRunning; });
}

uint64_t SqlStatementRunner::requestsServed() const {
    std::lock_guard lock(_mutex);
    return _requestsServed;
}

void SqlStatementRunner::setFaultInjector(FaultInjector injector) {
    std::lock_guard lock(_mutex);
    _faultInjector = std::move(injector);
}

void SqlStatementRunner::enqueue(std::unique_ptr<Request> request) {
    request->loop = &Runtime::current();
    {
        std::lock_guard lock(_mutex);
        // Copied per request, so a later setFaultInjector leaves those already queued as they
        // were.
        request->faultInjector = _faultInjector;
        _queue.push_back(std::move(request));
        // Threads are started on demand, when no worker is waiting, and never beyond the read
        // limit.
        if (_idleWorkers == 0 && static_cast<int>(_workers.size()) < _maxReadConnections)
            _workers.emplace_back([this] { workerLoop(); });
    }
    // Workers and idle waiters share this variable with different conditions, so waking just one
    // could wake the wrong one.
    _changed.notify_all();
}

// Call with _mutex held. Only the head is looked at, so queries cannot overtake a batch. With a
// limit of 2 and the queue query, query, query, batch, query, two start, the third waits for one
// to end, the batch waits for all three, and the last waits for the batch.
bool SqlStatementRunner::headCanStart() const {
    if (_queue.empty() || _exclusiveRunning) return false;
    if (_queue.front()->kind == Request::Kind::Query) return _runningQueries < _maxReadConnections;
    return _runningQueries == 0;
}

void SqlStatementRunner::workerLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idleWorkers;
        _changed.wait(lock, [this] { return _stopping || headCanStart(); });
        --_idleWorkers;
        if (_stopping) return;

        std::unique_ptr<Request> request = std::move(_queue.front());
        _queue.pop_front();
        const bool isQuery = request->kind == Request::Kind::Query;
        if (isQuery)
            ++_runningQueries;
        else
            _exclusiveRunning = true;
        // A query behind this one may start on another worker at once.
        _changed.notify_all();

        // serve locks the mutex itself, and other requests must be able to queue and start while
        // the SQL runs.
        lock.unlock();
        serve(*request);
        // Destroyed before locking again, so whatever its handlers captured is released outside
        // the lock.
        request.reset();
        lock.lock();

        if (isQuery)
            --_runningQueries;
        else
            _exclusiveRunning = false;
        // Failed requests and closes count too.
        ++_requestsServed;
        _changed.notify_all();
    }
}

void SqlStatementRunner::serve(Request& request) {
    Runtime& loop = *request.loop;
    if (request.kind == Request::Kind::Close) {
        {
            std::lock_guard lock(_mutex);
            _idleReadConnections.clear();
        }
        // Needs no lock: only batches and closes touch the write connection, and they run one at a
        // time.
        _writeConnection.reset();
        loop.postFromAnyThread([onClosed = std::move(request.onClosed)] {
            if (onClosed) onClosed();
        });
        return;
    }

    try {
        std::vector<SqlResult> results;
        if (request.kind == Request::Kind::Batch) {
            results = runStatements(writeConnection(), request);
        } else {
            std::unique_ptr<SqlConnection> connection;
            {
                std::lock_guard lock(_mutex);
                if (!_idleReadConnections.empty()) {
                    connection = std::move(_idleReadConnections.back());
                    _idleReadConnections.pop_back();
                }
            }
            if (!connection) connection = std::make_unique<SqlConnection>(_file, SqlConnection::Mode::ReadOnly);
            try {
                results = runStatements(*connection, request);
            } catch (...) {
                // A failed statement does not spoil the connection, so it goes back for the next
                // query.
                std::lock_guard lock(_mutex);
                _idleReadConnections.push_back(std::move(connection));
                throw;
            }
            std::lock_guard lock(_mutex);
            _idleReadConnections.push_back(std::move(connection));
        }
        loop.postFromAnyThread([onDone = std::move(request.onDone), results = std::move(results)] {
            if (onDone) onDone(results);
        });
    } catch (const SqlError& error) {
        loop.postFromAnyThread([onError = std::move(request.onError), error] {
            if (onError) onError(error);
        });
    }
}

std::vector<SqlResult> SqlStatementRunner::runStatements(SqlConnection& connection, const Request& request) {
    // A lone statement is atomic in SQLite by itself; two or more need a transaction to succeed or
    // fail together.
    const bool inOneTransaction = request.kind == Request::Kind::Batch && request.statements.size() >= 2;
    std::vector<SqlResult> results;
    results.reserve(request.statements.size());
    try {
        // IMMEDIATE takes the write lock at the start, so a busy database is met before any
        // statement has run.
        if (inOneTransaction) connection.execute("BEGIN IMMEDIATE");
        for (const auto& statement : request.statements) {
            if (request.faultInjector)
                if (auto fault = request.faultInjector(statement)) throw *fault;
            results.push_back(connection.run(statement));
        }
        if (inOneTransaction) connection.execute("COMMIT");
    } catch (const SqlError&) {
        // A failed BEGIN leaves no transaction open, and a ROLLBACK would then only fail as well.
        if (connection.inTransaction()) {
            try {
                connection.execute("ROLLBACK");
            } catch (const SqlError&) {
                // The statement's own error is the one to report; SQLite rolls back what is left.
            }
        }
        throw;
    }
    return results;
}

SqlConnection& SqlStatementRunner::writeConnection() {
    if (_writeConnection) return *_writeConnection;
    // Runs before SQLite opens the file, which would otherwise create it and hide that it was
    // missing. The flag stays true after a close.
    if (SqlConnection::createFile(_file)) {
        std::lock_guard lock(_mutex);
        _createdFile = true;
    }
    _writeConnection = std::make_unique<SqlConnection>(_file, SqlConnection::Mode::ReadWrite);
    return *_writeConnection;
}

}  // namespace platform
