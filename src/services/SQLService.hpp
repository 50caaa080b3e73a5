#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sql/SqlStatementRunner.hpp"

// The one entry through which every statement of the application runs, on the database file
// "TmbrelDatabase.db" in the storage directory. Queries run on a pool of at most 5 read connections,
// write batches one at a time on the write connection, each batch of two or more statements in one
// transaction. Every handler is called on the loop, after the requesting call has returned.
class SQLService {
public:
    static constexpr const char* DATABASE_FILE_NAME = "TmbrelDatabase.db";
    static constexpr int MAX_READ_CONNECTIONS = 5;

    template <class Row>
    using Rows = std::optional<std::vector<Row>>;
    using ErrorHandler = platform::SqlStatementRunner::ErrorHandler;
    using DoneHandler = platform::SqlStatementRunner::BatchHandler;

    // On the first call, resolves the file, records whether it exists and creates the runner on it.
    static SQLService& getInstance();

    ~SQLService();
    SQLService(const SQLService&) = delete;
    SQLService& operator=(const SQLService&) = delete;

    // Whether the file existed when the service was first obtained; it never changes afterwards.
    bool dbFileAlreadyExists() const { return _dbFileAlreadyExists; }
    const std::filesystem::path& databaseFile() const { return _runner.file(); }

    // A query whose rows come back as records of the row type (Row::fromRow reads one), or as no row
    // list when nothing matched.
    template <class Row>
    void execute(platform::SqlStatement statement, std::function<void(const Rows<Row>&)> onResult,
                 ErrorHandler onError = {}) {
        _runner.query(
            std::move(statement),
            [onResult = std::move(onResult)](const platform::SqlResult& result) {
                if (!onResult) return;
                Rows<Row> rows;
                if (result.data) {
                    rows.emplace();
                    rows->reserve(result.data->rows.size());
                    for (const auto& values : result.data->rows)
                        rows->push_back(Row::fromRow(platform::SqlRowView(result.data->columns, values)));
                }
                onResult(rows);
            },
            std::move(onError));
    }
    // A query whose result comes back as it is.
    void execute(platform::SqlStatement statement, platform::SqlStatementRunner::QueryHandler onResult,
                 ErrorHandler onError = {});

    // A batch on the write connection; the done handler gets one result per statement, in order.
    void executeModify(platform::SqlBatch batch, DoneHandler onDone, ErrorHandler onError);

    // Closes the database once no statement is queued or running, then calls the handler.
    void close(std::function<void()> onClosed);

    // Deletes the database file with its journal, but only a file that this run created: a file that
    // was there before holds the user's data and is never deleted. True when the file is gone.
    bool clear();

    // The runner, for tests and benchmarks that wait for it or inject faults.
    platform::SqlStatementRunner& runner() { return _runner; }
    // Waits for every request, then forgets the instance, so that the next getInstance resolves the
    // storage directory again.
    static void resetForTests();

private:
    SQLService(std::filesystem::path file, bool alreadyExists);

    const bool _dbFileAlreadyExists;
    platform::SqlStatementRunner _runner;
};
