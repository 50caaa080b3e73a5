/*
 * Passes camera requests by function name to one shared native context and converts the answers to
 * plain types. initExtension must run first. Until it has made a context, the operations return
 * their fallback value without a native call.
 */
#include "extensions/FullCameraExtension.hpp"

#include <cmath>

std::unique_ptr<platform::NativeExtensionContext> FullCameraExtension::_extContext;

void FullCameraExtension::initExtension() {
    // If creation gives no context, the pointer stays null and a later call tries again.
    if (!_extContext) _extContext = platform::NativeExtensionContext::createExtensionContext(EXTENSION_ID, "");
}

// Dereferences the context without a test, so each caller checks it first.
platform::NativeValue FullCameraExtension::call(const char* functionName,
                                                const std::vector<platform::NativeValue>& arguments) {
    return _extContext->call(functionName, arguments);
}

bool FullCameraExtension::getCamera() { return _extContext != nullptr; }

bool FullCameraExtension::startCamera(int32_t width, int32_t height, int32_t fps) {
    if (!_extContext) return false;
    return platform::NativeValues::toBoolean(call("startCamera", {width, height, fps}));
}

void FullCameraExtension::stopCamera() {
    if (_extContext) call("stopCamera");
}

std::shared_ptr<const platform::ArgbBitmap> FullCameraExtension::getFrameBuffer() {
    if (!_extContext) return nullptr;
    return platform::NativeValues::toBitmap(call("getFrameBuffer"));
}

double FullCameraExtension::currentFPS() {
    // -1 means no context, which callers can tell from the 0 given for an unusable answer.
    if (!_extContext) return -1;
    // A NaN or an infinity would make every pulse sample of the engine refuse its frame rate.
    const auto number = platform::NativeValues::toNumber(call("currentFPS"));
    return number && std::isfinite(*number) ? *number : 0;
}

bool FullCameraExtension::isSupported() {
    return _extContext && platform::NativeValues::toBoolean(call("isSupported"));
}

bool FullCameraExtension::isFlashSupported() {
    return _extContext && platform::NativeValues::toBoolean(call("isFlashSupported"));
}

void FullCameraExtension::resetForTests() { _extContext.reset(); }
