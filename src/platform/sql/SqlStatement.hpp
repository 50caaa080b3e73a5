#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sql/SqlText.hpp"
#include "platform/sql/SqlValue.hpp"

namespace platform {

// Parameter name, written without the leading colon, to its value: "id" binds to ":id".
using SqlParameters = std::map<std::string, SqlValue>;

// One entry of a batch, or a query: a constant statement text and its own parameters.
struct SqlStatement {
    SqlText text;
    SqlParameters parameters = {};
};

using SqlBatch = std::vector<SqlStatement>;

}  // namespace platform
