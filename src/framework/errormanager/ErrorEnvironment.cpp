/*
 * Holds the one installed provider and asks it for the environment at each call, without caching
 * the answer.
 */
#include "framework/errormanager/ErrorEnvironment.hpp"

namespace {
ErrorEnvironment::Provider& provider() {
    // Created on first use, so setProvider works even during static initialization.
    static ErrorEnvironment::Provider instance;
    return instance;
}
}  // namespace

void ErrorEnvironment::setProvider(Provider newProvider) { provider() = std::move(newProvider); }

std::optional<int> ErrorEnvironment::environmentAfterSetUp() {
    // An empty std::function would throw when called, so it is tested first.
    return provider() ? provider()() : std::nullopt;
}
