#pragma once

#include <optional>
#include <string>

// Builds the diagnostic listing of a value object: a first line with the type name and " : ", then
// one "field : value" line per field. Booleans read "true" or "false", dates the platform's date
// text, a missing value "null".
class VOTextListing {
public:
    explicit VOTextListing(const std::string& typeName) : _text(typeName + " : ") {}

    VOTextListing& field(const std::string& name, int value);
    VOTextListing& field(const std::string& name, bool value);
    VOTextListing& field(const std::string& name, const std::string& value);
    VOTextListing& field(const std::string& name, const std::optional<std::string>& value);
    VOTextListing& dateField(const std::string& name, const std::optional<double>& millisecondsSinceEpoch);

    const std::string& text() const { return _text; }

    // A date as the platform writes it, such as "Sat Dec 26 10:13:05 GMT+0100 2026", in local time.
    static std::string dateText(double millisecondsSinceEpoch);

private:
    std::string _text;
};
