#pragma once

#include "framework/errormanager/ErrorManager.hpp"

// The data layer's error: built from a detail alone, always with the id DATABASE_ERROR.
class DatabaseError : public ErrorManager {
public:
    static constexpr std::string_view qualifiedName = "errors::DatabaseError";

    explicit DatabaseError(std::string detail = "") : ErrorManager(std::move(detail), DATABASE_ERROR, qualifiedName) {}
};
