/*
 * Parses text with pugixml into an owned tree and accepts it only when it has exactly one root
 * element.
 */
#include "platform/xml/XmlDocument.hpp"

#include <pugixml.hpp>

namespace platform {

XmlDocument::XmlDocument() : _document(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
// Defined here because deleting through the unique_ptr needs the complete pugixml type, which the
// header only declares.
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::parse(const std::string& text, std::string* error) {
    XmlDocument document;
    // Default rules without DOCTYPE nodes; pugixml never loads external resources.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // load_buffer works on its own copy, so the caller's text need not outlive the call.
    auto result = document._document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return std::nullopt;
    }
    // Counted by hand because pugixml itself accepts "<a/><b/>".
    size_t roots = 0;
    for (auto node : document._document->children())
        if (node.type() == pugi::node_element) ++roots;
    if (roots != 1) {
        if (error) *error = roots == 0 ? "no root element" : "more than one root element";
        return std::nullopt;
    }
    return document;
}

// Moving the document hands over the same heap tree, so elements obtained earlier stay valid under
// the new owner.
XmlElement XmlDocument::root() const { return XmlElement(_document->document_element().internal_object()); }

}  // namespace platform
