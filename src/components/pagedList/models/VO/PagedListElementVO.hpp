#pragma once

#include "platform/xml/XmlElement.hpp"

#include <string>

// One item of a content page, read from an `element` element: its kind ("text", "linkButton",
// "image", "button"; any other shows nothing), the style it is drawn in, the label of a button and
// the element's own text. An absent attribute reads as "". Never changed once built.
struct PagedListElementVO {
    std::string type;
    std::string styleName;
    std::string label;
    // Trimmed at both ends; line breaks inside stay.
    std::string data;

    explicit PagedListElementVO(const platform::XmlElement& element);
};
