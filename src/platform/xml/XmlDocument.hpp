#pragma once

#include "platform/xml/XmlElement.hpp"

#include <memory>
#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace platform {

// A parsed XML document. Parsing never fetches anything: a DOCTYPE is skipped, external entities are
// not resolved, comments and processing instructions are dropped. A byte order mark is accepted.
class XmlDocument {
public:
    // The parsed document, or none with the reason in *error.
    static std::optional<XmlDocument> parse(const std::string& text, std::string* error = nullptr);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document element, or a null element for a document without one.
    XmlElement root() const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> _document;
};

}  // namespace platform
