/*
 * Holds at most one pending request with the continuation to run after it, and listens to the
 * request's completion and its four failures alike. awaitAnswer() drops the earlier wait before it
 * registers the new one, and onAnswer() ends the wait before it runs the continuation.
 */
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinConsoleTracing.hpp"

#include "framework/toolbox/communication/httpclient/HttpClient.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"

#include <array>

namespace {

// A failure is an answer too: the console goes on without the service.
std::array<const platform::Event*, 5> answerEvents() {
    return {&HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT, &HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT,
            &HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT, &HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT,
            &HttpClientEvents::HTTP_SERVER_ERROR_EVENT};
}

}  // namespace

VeltrinConsoleTracing::~VeltrinConsoleTracing() { drop(); }

bool VeltrinConsoleTracing::isSetUp() { return VeltrinTracing::isSetUp(); }

bool VeltrinConsoleTracing::reportsMeasures() {
    return VeltrinTracing::isSetUp() &&
           VeltrinTracing::state() == VeltrinTracing::VELTRIN_MEASURE_SESSION_CREATED_STATE;
}

void VeltrinConsoleTracing::awaitAnswer(HttpClient* request, std::function<void()> then) {
    drop();
    if (!request) {
        then();
        return;
    }
    _request = request;
    _then = std::move(then);
    for (const platform::Event* event : answerEvents())
        _request->addEventListener(event->type(), this, &VeltrinConsoleTracing::onAnswer);
}

void VeltrinConsoleTracing::drop() {
    if (!_request) return;
    // Walks the same list as the registration, so that no listener of this wait stays on the
    // request.
    for (const platform::Event* event : answerEvents())
        _request->removeEventListener(event->type(), this, &VeltrinConsoleTracing::onAnswer);
    _request = nullptr;
    _then = nullptr;
}

void VeltrinConsoleTracing::onAnswer(const platform::Event&) {
    // Moved out first because drop() clears the member. The continuation then runs with waiting()
    // already false and may itself begin another wait.
    auto then = std::move(_then);
    drop();
    if (then) then();
}
