#pragma once

#include <sqlite3.h>

#include "platform/sql/SqlStatementRunner.hpp"

namespace data_tests {

// Makes the runner of the statement service fail every run of one statement text, as a full disk
// would, with SQLite's own text for it.
inline void failStatement(platform::SqlStatementRunner& runner, platform::SqlText failing) {
    runner.setFaultInjector([failing](const platform::SqlStatement& statement) -> std::optional<platform::SqlError> {
        if (statement.text.view() == failing.view()) return platform::SqlError("database or disk is full", SQLITE_FULL);
        return std::nullopt;
    });
}

}  // namespace data_tests
