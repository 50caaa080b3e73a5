/*
 * Renders a failure event as text; the message goes in unescaped, quotes included.
 */
#include "framework/toolbox/communication/httpclient/HttpClientErrorEvent.hpp"

std::string HttpClientErrorEvent::toString() const {
    return "[HttpClientErrorEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") + " text=\"" +
           _text + "\"]";
}
