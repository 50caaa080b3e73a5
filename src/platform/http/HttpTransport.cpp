/*
 * Runs an HTTP transfer on a worker thread through libcurl's multi interface and hands its news
 * back through the runtime. The constructor fills a Shared record before it starts the worker; run
 * sets up an easy handle, alternates perform and poll until the transfer ends or stop is set, then
 * sorts the result into an outcome. Progress and completion travel through post, whose queued
 * notices hold only a weak reference and are dropped once the transport is abandoned. The
 * destructor joins the worker, so the record outlives the thread that reads it.
 */
#include "platform/http/HttpTransport.hpp"

#include "platform/http/CurlMultiCalls.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/xml/TextUtils.hpp"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

namespace {
constexpr long maximumRedirects = 5;
// The longest single wait in poll; socket activity or a wake-up from the destructor ends it
// sooner.
constexpr int pollIntervalMs = 200;

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer as it arrives, cut off past its bound.
struct AnswerBody {
    std::string bytes;
    bool overflowed = false;
};

std::string tooLargeAnswer() {
    return "the answer is larger than " + std::to_string(HttpTransport::MAXIMUM_ANSWER_BYTES) + " bytes";
}

// Returning anything but the length makes libcurl end the transfer with a write error; the
// overflowed flag lets run tell this case from other failures.
size_t appendBody(char* data, size_t size, size_t count, void* answer) {
    auto& body = *static_cast<AnswerBody*>(answer);
    const size_t length = size * count;
    // Compared by subtraction, which cannot wrap because the stored size never passes the bound.
    // With 1,048,000 of 1,048,576 bytes held, a piece of 576 still fits and one of 577 is refused
    // whole.
    if (length > HttpTransport::MAXIMUM_ANSWER_BYTES - body.bytes.size()) {
        body.overflowed = true;
        return CURL_WRITEFUNC_ERROR;
    }
    body.bytes.append(data, length);
    return length;
}

// What the check of each address before its request is sent needs; why an address was refused.
struct AddressCheck {
    CURL* easy = nullptr;
    const std::function<bool(const std::string&)>* accepts = nullptr;
    std::string refusal;
};

// Called by libcurl once connected, before each request goes out, the redirected ones included.
// Nothing may be thrown back into libcurl: a rule that fails refuses the request.
int checkAddressBeforeSending(void* check, char*, char*, int, int) noexcept {
    auto& address = *static_cast<AddressCheck*>(check);
    char* url = nullptr;
    // The effective URL is the one about to be requested, so after a redirect the rule sees the
    // new address and not the one in the request.
    curl_easy_getinfo(address.easy, CURLINFO_EFFECTIVE_URL, &url);
    try {
        const std::string current = url ? url : "";
        if ((*address.accepts)(current)) return CURL_PREREQFUNC_OK;
        address.refusal = "the request's rule refuses the address " + current;
    } catch (const std::exception& error) {
        address.refusal = std::string("the request's address rule failed: ") + error.what();
    } catch (...) {
        address.refusal = "the request's address rule failed";
    }
    return CURL_PREREQFUNC_ABORT;
}

// Sorts libcurl's failures only; run handles success, a refused address and an oversized answer
// before it asks here. Too many redirects or a time-out fall to the default.
HttpResponse::Outcome outcomeOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return HttpResponse::Outcome::SecurityRefusal;
        default:
            return HttpResponse::Outcome::CommunicationFailure;
    }
}
}  // namespace

// What the loop thread and the worker share. The worker only reads the request, sets `stop` and
// posts through the runtime; everything else is touched on the loop thread.
struct HttpTransport::Shared {
    HttpRequest request;
    Completion completion;
    Progress progress;
    Runtime* runtime = nullptr;
    CurlMultiCalls multiCalls;
    bool abandoned = false;  // loop thread only
    // Set by the destructor while the worker reads it between steps, hence atomic.
    std::atomic<bool> stop{false};
    std::mutex wakeMutex;
    CURLM* multi = nullptr;  // guarded by wakeMutex while the worker runs
    std::thread worker;

    void run(const std::weak_ptr<Shared>& self);
    // Queues a notice for the loop. The lock keeps the record alive while the notice runs, even if
    // the callback destroys the transport; a notice that runs after the destruction finds the
    // record expired or abandoned and does nothing.
    void post(std::function<void(Shared&)> notice, const std::weak_ptr<Shared>& self) {
        runtime->postFromAnyThread([self, notice = std::move(notice)] {
            if (auto shared = self.lock(); shared && !shared->abandoned) notice(*shared);
        });
    }
};

HttpTransport::HttpTransport(HttpRequest request, Completion completion, Progress progress)
    : _shared(std::make_shared<Shared>()) {
    initialiseCurlOnce();
    _shared->request = std::move(request);
    _shared->completion = std::move(completion);
    _shared->progress = std::move(progress);
    // Taken here because the notices belong to the runtime that is current for the constructing
    // thread, not for the worker.
    _shared->runtime = &Runtime::current();
    _shared->multiCalls = CurlMultiCalls::inUse();
    std::weak_ptr<Shared> self = _shared;
    // Started last, once every field the worker reads is in place. The raw pointer is enough for
    // the worker, which is joined before the record is released; the weak one is for the notices
    // it posts.
    _shared->worker = std::thread([shared = _shared.get(), self] { shared->run(self); });
}

HttpTransport::~HttpTransport() {
    _shared->abandoned = true;
    // Set before the lock is taken: a worker that has not yet published its multi handle finds
    // stop set at its first loop test, and one already waiting in poll is woken.
    _shared->stop = true;
    {
        std::lock_guard lock(_shared->wakeMutex);
        if (_shared->multi) curl_multi_wakeup(_shared->multi);
    }
    if (_shared->worker.joinable()) _shared->worker.join();
}

std::optional<std::string> HttpTransport::checkUrl(const std::string& url) {
    initialiseCurlOnce();
    CURLU* parsed = curl_url();
    std::optional<std::string> reason;
    // With no flags, libcurl does not guess a missing scheme, so "example.com/a" fails here as not
    // valid.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        reason = "not a valid URL: " + escaped(url);
    } else {
        char* scheme = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        const std::string name = scheme ? scheme : "";
        // libcurl allocated the scheme text; it is copied into name first, then released with
        // libcurl's own function.
        curl_free(scheme);
        if (name != "http" && name != "https") reason = "only http and https URLs are allowed: " + escaped(url);
    }
    curl_url_cleanup(parsed);
    return reason;
}

void HttpTransport::Shared::run(const std::weak_ptr<Shared>& self) {
    // Each path through run calls this at most once, and a stopped transfer not at all, which
    // keeps the completion single.
    auto complete = [this, &self](HttpResponse response) {
        post([response = std::move(response)](Shared& shared) mutable { shared.completion(std::move(response)); },
             self);
    };
    HttpResponse response;
    // libcurl holds pointers to answer, errorText and addressCheck, so these locals must live as
    // long as the easy handle is in use.
    AnswerBody answer;
    char errorText[CURL_ERROR_SIZE] = "";
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // What keeps a request within its rules must be in force, or nothing is sent: a libcurl that
    // lacks one of these options answers them with an error.
    bool rulesInForce = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maximumRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    // Keeps libcurl from using signals for its time-outs, which would not suit a transfer outside
    // the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    // An announced size past the bound is refused before the answer comes; appendBody holds the
    // bound for answers that announce none, or lie.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAXIMUM_ANSWER_BYTES));
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the body, so request.body must stay unchanged
        // until the transfer ends. The explicit size below sends a body containing zero bytes
        // whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }

    AddressCheck addressCheck{easy, &request.acceptsUrl, {}};
    if (request.acceptsUrl) {
        rulesInForce = rulesInForce &&
                       curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, checkAddressBeforeSending) == CURLE_OK &&
                       curl_easy_setopt(easy, CURLOPT_PREREQDATA, &addressCheck) == CURLE_OK;
    }
    // Checked before a multi handle exists, so only the easy handle needs releasing.
    if (!rulesInForce) {
        curl_easy_cleanup(easy);
        response.outcome = HttpResponse::Outcome::SecurityRefusal;
        response.description = "this libcurl cannot hold the request to its rules; nothing was sent";
        complete(std::move(response));
        return;
    }

    CURLM* handle = curl_multi_init();
    curl_multi_add_handle(handle, easy);
    {
        std::lock_guard lock(wakeMutex);
        multi = handle;
    }

    // Only libcurl's word that the transfer is done gives it a result. Any other way out of the loop
    // leaves it without one: a communication failure, whatever part of the answer had come.
    std::optional<CURLcode> result;
    std::string brokenOff = "the transfer ended without a result";
    curl_off_t reportedLoaded = -1;
    // Starts at 1 so that the first perform takes place; from then on perform itself updates the
    // count.
    int running = 1;
    while (running && !stop) {
        if (const CURLMcode code = multiCalls.perform(handle, &running); code != CURLM_OK) {
            brokenOff = std::string("the transfer broke off: ") + curl_multi_strerror(code);
            break;
        }
        if (progress) {
            curl_off_t loaded = 0, total = 0;
            curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &loaded);
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // perform also returns when nothing new has come, so a notice goes out only when the
            // byte count has changed and is above zero.
            if (loaded != reportedLoaded && loaded > 0) {
                reportedLoaded = loaded;
                // libcurl reports -1 for an unknown length, which becomes 0 here: 500 bytes
                // received with no announced length are posted as (500, 0).
                const auto announced = static_cast<uint64_t>(total > 0 ? total : 0);
                post([loaded = static_cast<uint64_t>(loaded), announced](Shared& shared) {
                         shared.progress(loaded, announced);
                     },
                     self);
            }
        }
        // Leaves at once when the transfer is done, rather than waiting in poll for activity that
        // will not come.
        if (!running) break;
        if (const CURLMcode code = multiCalls.poll(handle, nullptr, 0, pollIntervalMs, nullptr); code != CURLM_OK) {
            brokenOff = std::string("waiting for the server failed: ") + curl_multi_strerror(code);
            break;
        }
    }
    int queued = 0;
    // Read after a broken-off loop too: if libcurl had already finished the transfer, its result
    // takes precedence over brokenOff.
    while (CURLMsg* message = curl_multi_info_read(handle, &queued))
        if (message->msg == CURLMSG_DONE) result = message->data.result;

    {
        // Cleared under the lock before the cleanup below, so the destructor cannot wake a multi
        // handle that has been destroyed.
        std::lock_guard lock(wakeMutex);
        multi = nullptr;
    }
    curl_multi_remove_handle(handle, easy);
    curl_multi_cleanup(handle);

    if (!stop) {
        if (!result) {
            response.outcome = HttpResponse::Outcome::CommunicationFailure;
            response.description = brokenOff;
        } else if (*result == CURLE_OK) {
            response.outcome = HttpResponse::Outcome::Answered;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            // The body is handed over only on this path; a partial answer is dropped with the
            // local.
            response.body = std::move(answer.bytes);
        } else if (!addressCheck.refusal.empty()) {
            // Tested ahead of the general mapping: an aborted address check reaches libcurl's
            // result as a callback abort, which outcomeOf would call a communication failure.
            response.outcome = HttpResponse::Outcome::SecurityRefusal;
            response.description = addressCheck.refusal;
        } else if (answer.overflowed || *result == CURLE_FILESIZE_EXCEEDED) {
            response.outcome = HttpResponse::Outcome::CommunicationFailure;
            response.description = tooLargeAnswer();
        } else {
            response.outcome = outcomeOf(*result);
            response.description = *errorText ? errorText : curl_easy_strerror(*result);
        }
        complete(std::move(response));
    }
    // Released last, since the status and the progress figures are read from this handle, and only
    // after it has left the multi handle.
    curl_easy_cleanup(easy);
}

}  // namespace platform
