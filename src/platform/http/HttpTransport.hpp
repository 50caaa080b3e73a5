#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Post;
    std::string url;
    // Sent as application/x-www-form-urlencoded; an empty POST when empty.
    std::string body;
    // The whole transfer, connection included, must end within this time.
    uint32_t timeoutMs = 30000;
    // When set, every address the transfer is sent to, the first and each redirect, must pass this
    // rule before anything is sent there; a refused one ends the transfer as a SecurityRefusal.
    // Called on the worker thread.
    std::function<bool(const std::string& url)> acceptsUrl;
};

struct HttpResponse {
    enum class Outcome {
        // The whole answer came, whatever its status.
        Answered,
        // No answer, or not all of it: host unreachable, connection refused or broken, time-out, a
        // transfer that libcurl gave up before it was done.
        CommunicationFailure,
        // Refused by the transport's rules: a scheme other than http or https, a redirect to one, an
        // address the request's own rule refuses, or a certificate that does not verify.
        SecurityRefusal,
    };
    Outcome outcome = Outcome::CommunicationFailure;
    long status = 0;
    std::string body;
    // Why the transfer failed, for the caller's error text.
    std::string description;
};

// One HTTP transfer, run by libcurl on a worker thread and started by the constructor. Its
// notices arrive on the current runtime's loop, never inside the constructor: any number of progress
// notices, then exactly one completion. Only http and https are spoken, redirects included (at most
// five), and a request's own address rule holds for every redirect too (a rule that throws refuses
// the address); nothing is sent by a libcurl that cannot hold a request to these rules. No cookies
// are sent or kept; certificates are verified. An answer past MAXIMUM_ANSWER_BYTES ends the
// transfer as a communication failure.
//
// Destroying the transport abandons the transfer: the worker is stopped and joined, and no notice
// arrives afterwards. The runtime must outlive the transport.
class HttpTransport {
public:
    // An answer is far smaller than this: a form's result, a small file of the package.
    static constexpr size_t MAXIMUM_ANSWER_BYTES = 1024 * 1024;

    // The response is the completion's to keep.
    using Completion = std::function<void(HttpResponse response)>;
    // Bytes received so far and the announced total, 0 when the server announced none.
    using Progress = std::function<void(uint64_t loaded, uint64_t total)>;

    HttpTransport(HttpRequest request, Completion completion, Progress progress = {});
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Why the URL cannot be requested (not an absolute http or https URL), or none when it can.
    static std::optional<std::string> checkUrl(const std::string& url);

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};

}  // namespace platform
