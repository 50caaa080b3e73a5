#pragma once

#include <exception>
#include <string>
#include <string_view>

// Base of every error of the system. Constructing one with its detail shows the user a pop-up at
// once, through MessagePopUp, before the caller throws it; copies (such as the one a throw makes) show
// nothing. The technical text is the qualified class name, ": ", the id's label, " (error_id = ", the
// id, "): " and the detail.
class ErrorManager : public std::exception {
public:
    static constexpr int MISSING_PARAMETER = 0;
    static constexpr int INVALID_PARAMETER = 1;
    static constexpr int COMMAND_NOT_AUTHORIZED = 2;
    static constexpr int IO_ERROR = 3;
    static constexpr int SERVER_ERROR = 4;
    static constexpr int SECURITY_ERROR = 5;
    static constexpr int APPLICATION_INTEGRITY_VIOLATION = 6;
    static constexpr int EMPTY_BUFFERS = 7;
    static constexpr int DATABASE_ERROR = 8;

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& message() const { return _message; }
    int errorID() const { return _errorID; }

    // The label of an id in the technical text; "UNKNOWN ERROR ID!" outside 0 to 8.
    static std::string labelOf(int id);

protected:
    // How the pop-up request travels: the pop-up's own errors bypass its replacement rule.
    enum class Route { PopUp, TextField };

    // qualifiedName: package path with dots, "::", class name; the concrete class hands its own,
    // since the base cannot learn it while it is being constructed.
    ErrorManager(std::string detail, int id, std::string_view qualifiedName, Route route = Route::PopUp);

private:
    std::string _message;
    int _errorID;
};

// Declares a component error class of the one shape: (id = -1, detail = "") handed to the base.
#define TEMBREL_ERROR_CLASS(ClassName, packagePath)                                        \
    class ClassName : public ErrorManager {                                                \
    public:                                                                                \
        static constexpr std::string_view qualifiedName = packagePath "::" #ClassName;     \
        explicit ClassName(int id = -1, std::string detail = "")                           \
            : ErrorManager(std::move(detail), id, qualifiedName) {}                        \
    }
