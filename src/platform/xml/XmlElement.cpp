/*
 * Answers queries on a parsed tree by wrapping bare node pointers, which own nothing, in elements
 * and lists. List queries run the element queries over their items and gather the results in list
 * order. Absence is not an error: a null element or an empty list gives "", false, zero or an
 * empty list.
 */
#include "platform/xml/XmlElement.hpp"

#include "platform/xml/TextUtils.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace platform {

namespace {
pugi::xml_node nodeOf(pugi::xml_node_struct* node) { return pugi::xml_node(node); }
}  // namespace

std::string XmlElement::name() const { return _node ? nodeOf(_node).name() : ""; }

std::string XmlElement::text() const {
    if (!_node) return "";
    std::string content;
    // Only direct character data and CDATA count: "<a>x<b>y</b>z</a>" gives "xz".
    for (auto child : nodeOf(_node).children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) content += child.value();
    return trimmed(content);
}

std::string XmlElement::attribute(const std::string& name) const {
    if (!_node) return "";
    // A missing attribute is a null handle in pugixml, whose value reads as "".
    return nodeOf(_node).attribute(name.c_str()).value();
}

bool XmlElement::hasAttribute(const std::string& name) const {
    // Tells an attribute written with an empty value, which counts as present, from an absent one.
    return _node && !nodeOf(_node).attribute(name.c_str()).empty();
}

std::string XmlElement::markup() const {
    if (!_node) return "";
    std::ostringstream text;
    nodeOf(_node).print(text, "", pugi::format_raw);
    return text.str();
}

XmlElement XmlElement::child(const std::string& name) const {
    if (!_node) return {};
    // When nothing matches, pugixml's null node carries a null pointer, which makes a null
    // element.
    return XmlElement(nodeOf(_node).child(name.c_str()).internal_object());
}

XmlList XmlElement::children() const {
    std::vector<XmlElement> found;
    if (_node)
        for (auto child : nodeOf(_node).children())
            if (child.type() == pugi::node_element) found.emplace_back(child.internal_object());
    return XmlList(std::move(found));
}

XmlList XmlElement::children(const std::string& name) const {
    std::vector<XmlElement> found;
    if (_node)
        for (auto child : nodeOf(_node).children(name.c_str())) found.emplace_back(child.internal_object());
    return XmlList(std::move(found));
}

XmlList XmlElement::descendants(const std::string& name) const {
    std::vector<XmlElement> found;
    if (!_node) return XmlList();
    // The walker only refers to the name and the result vector; both outlive the traversal below.
    struct Walker : pugi::xml_tree_walker {
        const std::string& wanted;
        std::vector<XmlElement>& out;
        Walker(const std::string& w, std::vector<XmlElement>& o) : wanted(w), out(o) {}
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element && wanted == node.name()) out.emplace_back(node.internal_object());
            // Returning false would end the whole walk at this node.
            return true;
        }
    } walker(name, found);
    // traverse calls for_each for the nodes below the start, not for the start itself, so this
    // element is left out even when its name matches.
    nodeOf(_node).traverse(walker);
    return XmlList(std::move(found));
}

std::string XmlList::attribute(const std::string& name) const {
    // The first element carrying the attribute decides, even if its value is "".
    for (const auto& element : _elements)
        if (element.hasAttribute(name)) return element.attribute(name);
    return "";
}

size_t XmlList::attributeCount(const std::string& name) const {
    size_t count = 0;
    for (const auto& element : _elements)
        if (element.hasAttribute(name)) ++count;
    return count;
}

XmlList XmlList::children(const std::string& name) const {
    // Results are grouped by parent, and an element listed twice contributes its children twice.
    std::vector<XmlElement> found;
    for (const auto& element : _elements)
        for (const auto& child : element.children(name)) found.push_back(child);
    return XmlList(std::move(found));
}

XmlList XmlList::withAttribute(const std::string& name, const std::string& value) const {
    // Presence is tested as well as the value, so that asking for "" does not match elements
    // lacking the attribute.
    std::vector<XmlElement> found;
    for (const auto& element : _elements)
        if (element.hasAttribute(name) && element.attribute(name) == value) found.push_back(element);
    return XmlList(std::move(found));
}

}  // namespace platform
