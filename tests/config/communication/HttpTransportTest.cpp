// The HTTP transport under the clients, against a real server on 127.0.0.1.
#include "LocalHttpServer.hpp"

#include "platform/http/CurlMultiCalls.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace config_tests {
namespace {

using platform::CurlMultiCalls;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpTransport;
using Outcome = HttpResponse::Outcome;

class HttpTransportTest : public ::testing::Test {
protected:
    HttpTransportTest() {
        // A byte at a time, until the client hangs up: a transfer that is never done on its own.
        server.onPost("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                if (closing) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return sink.write("x", 1);
            });
        });
        server.onPost("/announcedTooLarge", [](const httplib::Request&, httplib::Response& response) {
            const size_t size = 2 * HttpTransport::MAXIMUM_ANSWER_BYTES;
            response.set_content_provider(size, "text/plain", [](size_t, size_t length, httplib::DataSink& sink) {
                const std::string piece(std::min<size_t>(length, 64 * 1024), 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        server.onPost("/toFtp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp" + refusingUrl().substr(std::string("http").size()));
        });
        server.onPost("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop", 307);
        });
        server.start();
    }
    ~HttpTransportTest() override {
        CurlMultiCalls::setForTests({});
        closing = true;
    }

    // Runs one POST to the URL through to its completion.
    HttpResponse transfer(const std::string& url, HttpTransport::Progress progress = {}) {
        std::optional<HttpResponse> response;
        HttpTransport transport(
            HttpRequest{HttpRequest::Method::Post, url, "", 10000, {}},
            [&response](HttpResponse answer) { response = std::move(answer); }, std::move(progress));
        EXPECT_TRUE(runUntil(runtime, [&response] { return response.has_value(); })) << url;
        return response.value_or(HttpResponse{});
    }

    platform::VirtualRuntime runtime;
    std::atomic<bool> closing{false};
    LocalHttpServer server;
};

// Once part of the answer has come, the multi interface gives up on the transfer in each way it can:
// the transfer fails with the reason, and the part that came is never taken for the answer.
TEST_F(HttpTransportTest, ATransferTheMultiInterfaceGivesUpIsACommunicationFailure) {
    std::atomic<bool> givingUp{false};
    CurlMultiCalls performFails;
    performFails.perform = [&givingUp](CURLM* multi, int* running) {
        return givingUp ? CURLM_INTERNAL_ERROR : curl_multi_perform(multi, running);
    };
    CurlMultiCalls pollFails;
    pollFails.poll = [&givingUp](CURLM* multi, curl_waitfd* fds, unsigned count, int timeoutMs, int* ready) {
        return givingUp ? CURLM_UNRECOVERABLE_POLL : curl_multi_poll(multi, fds, count, timeoutMs, ready);
    };
    CurlMultiCalls endsUndone;
    endsUndone.perform = [&givingUp](CURLM* multi, int* running) {
        if (!givingUp) return curl_multi_perform(multi, running);
        *running = 0;
        return CURLM_OK;
    };
    const std::vector<std::pair<CurlMultiCalls, std::string>> cases = {
        {performFails, "the transfer broke off: Internal error"},
        {pollFails, "waiting for the server failed: Unrecoverable error in select/poll"},
        {endsUndone, "the transfer ended without a result"},
    };
    for (const auto& [calls, description] : cases) {
        givingUp = false;
        CurlMultiCalls::setForTests(calls);
        const auto response = transfer(server.url("/trickle"), [&givingUp](uint64_t, uint64_t) { givingUp = true; });
        EXPECT_EQ(response.outcome, Outcome::CommunicationFailure) << description;
        EXPECT_EQ(response.description, description);
        EXPECT_EQ(response.body, "") << description;
    }
}

// The headers' size is enough to refuse the answer: not a byte of its body is read.
TEST_F(HttpTransportTest, AnAnnouncedSizePastTheBoundIsRefusedBeforeTheBody) {
    uint64_t bodyBytesRead = 0;
    const auto response = transfer(server.url("/announcedTooLarge"),
                                   [&bodyBytesRead](uint64_t loaded, uint64_t) { bodyBytesRead = loaded; });
    EXPECT_EQ(response.outcome, Outcome::CommunicationFailure);
    EXPECT_EQ(response.description, "the answer is larger than 1048576 bytes");
    EXPECT_EQ(bodyBytesRead, 0u);
}

// Only http and https are spoken, by the request itself and by every redirect.
TEST_F(HttpTransportTest, OtherSchemesAreRefusedOnTheRequestAndOnItsRedirects) {
    for (const auto& url : {std::string("file:///etc/hostname"), server.url("/toFtp")}) {
        const auto response = transfer(url);
        EXPECT_EQ(response.outcome, Outcome::SecurityRefusal) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

// A server that sends the request round in circles is left after five redirects.
TEST_F(HttpTransportTest, ARedirectLoopEndsAfterFiveRedirects) {
    const auto response = transfer(server.url("/loop"));
    EXPECT_EQ(response.outcome, Outcome::CommunicationFailure);
    EXPECT_EQ(response.description, "Maximum (5) redirects followed");
}

}  // namespace
}  // namespace config_tests
