#pragma once

#include <curl/curl.h>

#include <functional>

namespace platform {

// The calls of libcurl's multi interface that carry a transfer from one step to the next, libcurl's
// own unless a test replaced them: a test puts failing ones in their place to see how a transport
// meets a multi interface that gives up. A transport takes the calls in use when it is constructed.
struct CurlMultiCalls {
    std::function<CURLMcode(CURLM* multi, int* runningHandles)> perform = curl_multi_perform;
    std::function<CURLMcode(CURLM* multi, curl_waitfd* extraFds, unsigned extraFdCount, int timeoutMs, int* ready)>
        poll = curl_multi_poll;

    static CurlMultiCalls inUse();
    // Replaces the calls of the transports constructed from now on; CurlMultiCalls{} restores libcurl's.
    static void setForTests(CurlMultiCalls calls);
};

}  // namespace platform
