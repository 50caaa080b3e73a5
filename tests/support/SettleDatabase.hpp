#pragma once

#include "platform/sql/SqlStatementRunner.hpp"

namespace testing_support {

// Runs the loop and the database worker in turn until neither has anything left to do: a
// completion the loop runs may ask the worker for more, and the worker's answers arrive on the loop.
template <class RunLoop>
void settleDatabase(platform::SqlStatementRunner& runner, RunLoop runLoop) {
    for (;;) {
        runner.waitUntilIdle();
        const auto served = runner.requestsServed();
        runLoop();
        runner.waitUntilIdle();
        if (runner.requestsServed() == served) return;
    }
}

}  // namespace testing_support
