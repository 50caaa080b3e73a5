#pragma once

#include "framework/toolbox/communication/httpclient/HttpClientErrorEvent.hpp"
#include "platform/events/Event.hpp"

#include <string>

// The events of every HTTP client. The completion is one shared constant event. Each error is
// dispatched as a fresh HttpClientErrorEvent of the type of the matching constant, carrying its own
// client's text, so a listener reads the text of the client it listens to.
class HttpClientEvents {
public:
    HttpClientEvents() = delete;

    static const platform::Event HTTP_RESPONSE_LOADING_COMPLETED_EVENT;
    static const HttpClientErrorEvent HTTP_COMMUNICATION_ERROR_EVENT;
    static const HttpClientErrorEvent HTTP_DOMAIN_SECURITY_ERROR_EVENT;
    static const HttpClientErrorEvent HTTP_INVALID_RESPONSE_FORMAT_EVENT;
    static const HttpClientErrorEvent HTTP_SERVER_ERROR_EVENT;

    static std::string toString();
};
