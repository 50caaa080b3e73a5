#include "framework/toolbox/communication/httpclient/HttpClient.hpp"

#include "framework/toolbox/communication/httpclient/HttpClientError.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

namespace {
uint32_t configuredTimeoutMs = 30000;
}  // namespace

uint32_t HttpClient::timeoutMs() { return configuredTimeoutMs; }

void HttpClient::setTimeoutMs(uint32_t timeoutMs) { configuredTimeoutMs = timeoutMs; }

HttpClient::HttpClient(const std::optional<std::string>& url, const std::optional<HttpVariables>& variables,
                       std::string responseFormat, uint32_t errorHandler, AddressRule acceptsUrl)
    : _responseFormat(std::move(responseFormat)), _errorHandler(errorHandler) {
    if (!url || url->empty())
        throw HttpClientError(ErrorManager::MISSING_PARAMETER, "'url' parameter is required in constructor!");
    if (_responseFormat == "binary")
        throw HttpClientError(ErrorManager::INVALID_PARAMETER, "The binary response format is not supported");
    const std::string invalid = "One or more constructor parameters are not valid! - ";
    // Any other unknown format would send the request and then never announce its answer.
    if (_responseFormat != "text" && _responseFormat != "variables")
        throw HttpClientError(ErrorManager::INVALID_PARAMETER, invalid + "unknown response format: " + _responseFormat);
    if (_errorHandler != DISPATCH_EVENT_ERROR_HANDLER && _errorHandler != THROW_ERROR_HANDLER)
        throw HttpClientError(ErrorManager::INVALID_PARAMETER,
                              invalid + "unknown error handler: " + std::to_string(_errorHandler));
    if (auto reason = platform::HttpTransport::checkUrl(*url))
        throw HttpClientError(ErrorManager::INVALID_PARAMETER, invalid + *reason);
    _url = *url;

    platform::HttpRequest request;
    request.url = _url;
    request.body = variables ? UrlVariables::encode(*variables) : "";
    request.timeoutMs = configuredTimeoutMs;
    request.acceptsUrl = std::move(acceptsUrl);
    platform::Trace::line("HttpClient: POST " + platform::escaped(_url));
    _transfer = std::make_unique<platform::HttpTransport>(
        std::move(request), [this](platform::HttpResponse response) { onAnswer(std::move(response)); });
}

HttpClient::~HttpClient() = default;

namespace {
void requireResponse(uint32_t state) {
    if (state != HttpClient::RESPONSE_AVAILABLE_STATE)
        throw HttpClientError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                              "Response data is not available. Please note that response is available only after "
                              "HttpClientEvents.HTTP_RESPONSE_LOADING_COMPLETED_EVENT has been dispatched.");
}
}  // namespace

HttpResponseValue HttpClient::getResponse() const {
    requireResponse(_state);
    if (_responseFormat == "text") return _responseAsXml->root();
    return _responseAsVariables;
}

const std::string& HttpClient::responseText() const {
    requireResponse(_state);
    return _responseText;
}

void HttpClient::onAnswer(platform::HttpResponse response) {
    using Outcome = platform::HttpResponse::Outcome;
    if (response.outcome == Outcome::SecurityRefusal)
        return fail(HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT, ErrorManager::SECURITY_ERROR,
                    "Http domain security error: " + response.description);
    if (response.outcome == Outcome::CommunicationFailure)
        return fail(HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT, ErrorManager::IO_ERROR,
                    "Http communication error: " + response.description);
    platform::Trace::line("HttpClient: HTTP status " + std::to_string(response.status) + " for " +
                          platform::escaped(_url));
    if (response.status < 200 || response.status > 299)
        return fail(HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT, ErrorManager::IO_ERROR,
                    "Http communication error: HTTP status " + std::to_string(response.status));

    _responseText = std::move(response.body);
    platform::trimInPlace(_responseText);
    const std::string& answer = _responseText;
    std::string parseError;
    std::string status, errorCode, errorMessage;
    if (_responseFormat == "text") {
        _responseAsXml = platform::XmlDocument::parse(answer, &parseError);
        if (!_responseAsXml || _responseAsXml->root().isNull())
            return fail(HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT, ErrorManager::SERVER_ERROR,
                        "Invalid http response format: " +
                            (parseError.empty() ? "no root element" : platform::escaped(parseError)));
        const auto root = _responseAsXml->root();
        status = root.children("status").text();
        errorCode = root.children("error_code").text();
        errorMessage = root.children("error_message").text();
    } else {
        auto decoded = UrlVariables::decode(answer, &parseError);
        if (!decoded)
            return fail(HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT, ErrorManager::SERVER_ERROR,
                        "Invalid http response format: " + platform::escaped(parseError));
        _responseAsVariables = std::move(*decoded);
        auto item = [this](const char* name) {
            auto found = _responseAsVariables.find(name);
            return found == _responseAsVariables.end() ? std::string() : found->second;
        };
        status = item("status");
        errorCode = item("error_code");
        errorMessage = item("error_message");
    }
    // The server's own words go into the trace and the error texts: a line break of theirs stands
    // escaped there.
    if (status == "error")
        return fail(HttpClientEvents::HTTP_SERVER_ERROR_EVENT, ErrorManager::SERVER_ERROR,
                    "Http server error: error_code: " + platform::escaped(errorCode) +
                        " - error_message: " + platform::escaped(errorMessage));

    _state = RESPONSE_AVAILABLE_STATE;
    // A listener may destroy the client: nothing touches it after the dispatch.
    dispatchEvent(HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT);
}

void HttpClient::fail(const HttpClientErrorEvent& kind, int errorId, const std::string& text) {
    platform::Trace::line("HttpClient: " + text);
    if (_errorHandler == THROW_ERROR_HANDLER) throw HttpClientError(errorId, text);
    dispatchEvent(HttpClientErrorEvent(kind.type(), text, kind.bubbles()));
}
