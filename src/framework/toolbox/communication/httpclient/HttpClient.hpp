#pragma once

#include "framework/toolbox/communication/httpclient/HttpClientErrorEvent.hpp"
#include "framework/toolbox/communication/httpclient/IHttpClient.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class HttpTransport;
struct HttpResponse;
}  // namespace platform

// A one-shot HTTP client: the constructor POSTs the variables form-encoded (an empty POST without
// them); the answer, read later on the loop, is parsed as an XML document ("text") or as URL-encoded
// variables ("variables"). An answer whose status item is "error" is a server failure. On success
// "httpResponseLoadingCompleted" is dispatched on the client and getResponse answers from then on.
//
// Failures (a status outside 200-299 and the time-out count as communication failures) are, in
// error mode DISPATCH_EVENT_ERROR_HANDLER, dispatched on the client as HttpClientErrorEvent, and
// in mode THROW_ERROR_HANDLER thrown as HttpClientError from the loop's notice, which shows the
// error pop-up. Either way the client stays in INIT_STATE for good.
class HttpClient : public platform::EventDispatcher, public IHttpClient {
public:
    static constexpr uint32_t INIT_STATE = 0;
    static constexpr uint32_t RESPONSE_AVAILABLE_STATE = 1;
    static constexpr uint32_t DISPATCH_EVENT_ERROR_HANDLER = 0;
    static constexpr uint32_t THROW_ERROR_HANDLER = 1;

    // Which addresses a request may be sent to, redirects included; any http or https one when empty.
    using AddressRule = std::function<bool(const std::string& url)>;

    // url: none or empty is MISSING_PARAMETER; a URL that is not http or https, an answer format
    // other than "text" and "variables", or an unknown error mode is INVALID_PARAMETER, and then
    // nothing is sent. An address that acceptsUrl refuses, the url or a redirect, is a domain
    // security failure, and nothing is sent there.
    explicit HttpClient(const std::optional<std::string>& url,
                        const std::optional<HttpVariables>& variables = std::nullopt,
                        std::string responseFormat = "text", uint32_t errorHandler = DISPATCH_EVENT_ERROR_HANDLER,
                        AddressRule acceptsUrl = {});
    ~HttpClient() override;

    // The XML root (format "text") or the variables; COMMAND_NOT_AUTHORIZED before completion.
    HttpResponseValue getResponse() const override;
    // The answer's text without its surrounding white space; COMMAND_NOT_AUTHORIZED before completion.
    const std::string& responseText() const;
    uint32_t state() const { return _state; }

    // How long a request may take before it fails as a communication error; 30 s unless set.
    static uint32_t timeoutMs();
    static void setTimeoutMs(uint32_t timeoutMs);

private:
    void onAnswer(platform::HttpResponse response);
    void fail(const HttpClientErrorEvent& kind, int errorId, const std::string& text);

    std::string _url;
    std::string _responseFormat;
    uint32_t _errorHandler;
    uint32_t _state = INIT_STATE;
    std::string _responseText;
    std::optional<platform::XmlDocument> _responseAsXml;
    HttpVariables _responseAsVariables;
    std::unique_ptr<platform::HttpTransport> _transfer;
};
