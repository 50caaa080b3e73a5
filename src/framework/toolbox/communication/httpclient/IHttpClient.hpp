#pragma once

#include "framework/toolbox/communication/httpclient/UrlVariables.hpp"
#include "platform/xml/XmlElement.hpp"

#include <variant>

// The parsed answer of an HTTP request: the root of an XML document (answer format "text") or the
// variables of a URL-encoded answer (format "variables").
using HttpResponseValue = std::variant<platform::XmlElement, HttpVariables>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual HttpResponseValue getResponse() const = 0;
};
