/*
 * Keeps one table of factories by extension id for the whole program. installExtension fills it
 * and createExtensionContext looks it up, so an extension has to be installed before its context
 * is asked for.
 */
#include "platform/camera/NativeExtensionContext.hpp"

#include <map>

namespace platform {

namespace {
std::map<std::string, NativeExtensionContext::Factory>& installed() {
    // Built on first use, so that an extension can be installed during static initialisation in
    // any order.
    static std::map<std::string, NativeExtensionContext::Factory> extensions;
    return extensions;
}
}  // namespace

std::unique_ptr<NativeExtensionContext> NativeExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                                       const std::string& contextType) {
    const auto found = installed().find(extensionId);
    if (found == installed().end()) return nullptr;
    return found->second(contextType);
}

void NativeExtensionContext::installExtension(const std::string& extensionId, Factory factory) {
    if (factory) {
        installed()[extensionId] = std::move(factory);
    } else {
        installed().erase(extensionId);
    }
}

}  // namespace platform
