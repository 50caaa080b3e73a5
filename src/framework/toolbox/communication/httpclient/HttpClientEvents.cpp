/*
 * Defines the shared event constants and a printable listing of them. Only the completion constant
 * is meant to be dispatched as it stands. The error constants are built at program start-up, so a
 * static initialiser in another source file must not count on them.
 */
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"

const platform::Event HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT("httpResponseLoadingCompleted", true);
// The text is empty because these four supply only the event type; bubbling stays at its default,
// true.
const HttpClientErrorEvent HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT("httpCommunicationError", "");
const HttpClientErrorEvent HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT("httpDomainSecurityError", "");
const HttpClientErrorEvent HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT("httpInvalidResponseFormat", "");
const HttpClientErrorEvent HttpClientEvents::HTTP_SERVER_ERROR_EVENT("httpServerError", "");

// Each entry prints through the event's own toString, so the error entries show text="".
std::string HttpClientEvents::toString() {
    return "--------------- HttpClient custom Events list -------------\n"
           "HTTP_RESPONSE_LOADING_COMPLETED_EVENT: " + HTTP_RESPONSE_LOADING_COMPLETED_EVENT.toString() + "\n" +
           "HTTP_COMMUNICATION_ERROR_EVENT: " + HTTP_COMMUNICATION_ERROR_EVENT.toString() + "\n" +
           "HTTP_DOMAIN_SECURITY_ERROR_EVENT: " + HTTP_DOMAIN_SECURITY_ERROR_EVENT.toString() + "\n" +
           "HTTP_SERVER_ERROR_EVENT: " + HTTP_SERVER_ERROR_EVENT.toString() + "\n" +
           "HTTP_INVALID_RESPONSE_FORMAT_EVENT: " + HTTP_INVALID_RESPONSE_FORMAT_EVENT.toString() + "\n";
}
