/*
 * Keeps one process-wide set of calls; inUse returns a copy, so a later replacement leaves earlier
 * takers unchanged.
 */
#include "platform/http/CurlMultiCalls.hpp"

namespace platform {

namespace {
CurlMultiCalls& replaceable() {
    static CurlMultiCalls calls;
    return calls;
}
}  // namespace

CurlMultiCalls CurlMultiCalls::inUse() { return replaceable(); }

void CurlMultiCalls::setForTests(CurlMultiCalls calls) { replaceable() = std::move(calls); }

}  // namespace platform
