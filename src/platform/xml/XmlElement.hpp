#pragma once

#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

class XmlList;

// A read-only view of one element of an XmlDocument, valid while the document lives. A null element
// (absent) reads as empty everywhere: its name, text and attributes are "" and it has no children.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node_struct* node) : _node(node) {}

    bool isNull() const { return _node == nullptr; }
    explicit operator bool() const { return _node != nullptr; }

    std::string name() const;
    // The element's character content, entities resolved, leading and trailing white space removed.
    std::string text() const;
    // The attribute's value as written (blanks kept); "" when absent.
    std::string attribute(const std::string& name) const;
    bool hasAttribute(const std::string& name) const;
    // The element written back as XML, itself included, with no white space added; "" when null.
    std::string markup() const;

    // The first child element of that name, or a null element.
    XmlElement child(const std::string& name) const;
    // Direct child elements, all or of one name, in document order.
    XmlList children() const;
    XmlList children(const std::string& name) const;
    // Every element of that name below this one, in document order.
    XmlList descendants(const std::string& name) const;

    bool operator==(const XmlElement&) const = default;

private:
    pugi::xml_node_struct* _node = nullptr;
};

// An ordered list of elements, as a query gives it. An attribute "looked up over the list" comes from
// the first element of the list that carries it.
class XmlList {
public:
    XmlList() = default;
    explicit XmlList(std::vector<XmlElement> elements) : _elements(std::move(elements)) {}

    size_t size() const { return _elements.size(); }
    bool empty() const { return _elements.empty(); }
    const XmlElement& operator[](size_t index) const { return _elements[index]; }
    XmlElement first() const { return _elements.empty() ? XmlElement() : _elements.front(); }
    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

    std::string attribute(const std::string& name) const;
    // How many elements of the list carry the attribute.
    size_t attributeCount(const std::string& name) const;
    // The children of that name of every element of the list, in order.
    XmlList children(const std::string& name) const;
    // The elements whose attribute has the value.
    XmlList withAttribute(const std::string& name, const std::string& value) const;
    // The text of the first element, "" for an empty list.
    std::string text() const { return first().text(); }

private:
    std::vector<XmlElement> _elements;
};

}  // namespace platform
