#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/SqlValue.hpp"

namespace platform {

// The rows of a query: the column names once, then one value per column for each row.
struct SqlRows {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;
};

// One row of SqlRows read by column name. A read into a field whose column is missing or NULL (or
// holds a value of another kind) leaves the field as it was, so a record keeps its defaults for the
// columns that a file of an older schema lacks.
class SqlRowView {
public:
    SqlRowView(const std::vector<std::string>& columns, const std::vector<SqlValue>& values)
        : _columns(columns), _values(values) {}

    const SqlValue* column(std::string_view name) const;

    void read(std::string_view name, int32_t& field) const;
    void read(std::string_view name, bool& field) const;
    void read(std::string_view name, std::string& field) const;
    void read(std::string_view name, std::optional<std::string>& field) const;
    // A date column: milliseconds since the epoch.
    void readDate(std::string_view name, std::optional<double>& field) const;

private:
    const std::vector<std::string>& _columns;
    const std::vector<SqlValue>& _values;
};

// The outcome of one statement: the rows of a query, or none when it gave no row (never an empty
// list); for an insert, the row id of the inserted row; the number of rows changed.
struct SqlResult {
    std::optional<SqlRows> data;
    int64_t lastInsertRowID = 0;
    int64_t rowsAffected = 0;
};

}  // namespace platform
