// The HTTP client against a real server on 127.0.0.1.
#include "LocalHttpServer.hpp"

#include "framework/toolbox/communication/httpclient/HttpClient.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientError.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "support/PopUpRecorder.hpp"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace config_tests {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// What one client announced: its completion, or the type and text of its failure events.
struct Outcome {
    bool completed = false;
    std::vector<std::pair<std::string, std::string>> failures;
    // Both members are unset while the request is under way. Failures are a list rather than a
    // flag, so a test can tell one report from two.
    bool settled() const { return completed || !failures.empty(); }
};

// Attach this before running the runtime, or the events may already have passed. The listeners
// hold the outcome by reference, so it has to live as long as the client can still announce
// something.
void watch(HttpClient& client, Outcome& outcome) {
    client.addEventListener(HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT.type(),
                            [&outcome](const platform::Event&) { outcome.completed = true; });
    for (const auto* kind :
         {&HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT, &HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT,
          &HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT, &HttpClientEvents::HTTP_SERVER_ERROR_EVENT})
        client.addEventListener(kind->type(), [&outcome](const platform::Event& event) {
            // The cast is unchecked and relies on the four kinds listed above carrying an
            // HttpClientErrorEvent. A kind with another event class must not be added to that
            // list.
            outcome.failures.emplace_back(event.type(), static_cast<const HttpClientErrorEvent&>(event).text());
        });
}

// Runs clients against handlers whose behaviour is set through the fixture's members. A test sets
// `answer`, `status`, `redirectTarget` or the stream members first, then calls post() or builds
// its own client, and afterwards reads the outcome together with what the server recorded.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        // The handler reads `answer` and `status` when the request comes, not when it is
        // registered, so a test can change them between two posts.
        server.onPost("/answer", [this](const httplib::Request& request, httplib::Response& response) {
            lastBody = request.body;
            lastContentType = request.get_header_value("Content-Type");
            response.status = status;
            response.set_content(answer, "text/plain");
        });
        server.onPost("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
            // The redirect leads out of HTTP to a file address, which the client has to refuse
            // rather than open.
            response.set_redirect("file:///etc/passwd");
        });
        server.onPost("/moved", [this](const httplib::Request&, httplib::Response& response) {
            // Status 307 makes the client repeat the POST with its body. With a 302, libcurl would
            // by default go on with a GET, which the POST handler of /answer does not serve.
            response.set_redirect(redirectTarget, 307);
        });
        // `streamedBytes` of an answer, announced or not, in pieces of 64 KiB, until the client hangs up.
        server.onPost("/stream", [this](const httplib::Request&, httplib::Response& response) {
            // The last piece is cut to what remains. A failed write means the client has hung up,
            // and returning false ends the stream; `sent` therefore counts only the bytes that the
            // connection took.
            auto write = [this](size_t offset, httplib::DataSink& sink) {
                const std::string piece(std::min<size_t>(64 * 1024, streamedBytes - offset), 'x');
                if (!sink.write(piece.data(), piece.size())) return false;
                sent += piece.size();
                return true;
            };
            // A provider given a length announces it in the Content-Length header. The chunked one
            // announces nothing, so the client can notice an excess only by counting what arrives.
            if (announced)
                response.set_content_provider(
                    streamedBytes, "text/plain",
                    [write](size_t offset, size_t, httplib::DataSink& sink) { return write(offset, sink); });
            else
                response.set_chunked_content_provider("text/plain",
                                                      [this, write](size_t offset, httplib::DataSink& sink) {
                                                          // A chunked provider is called again until it calls
                                                          // done(), so the end has to be signalled here once
                                                          // all the bytes are out.
                                                          if (offset < streamedBytes) return write(offset, sink);
                                                          sink.done();
                                                          return true;
                                                      });
        });
        server.start();
    }
    ~HttpClientTest() override {
        // The timeout and the trace sink are shared by all clients in the process. Without this,
        // the 300 ms of the timeout test would hold for later tests, and the sink would keep a
        // reference to a vector that is gone.
        HttpClient::setTimeoutMs(30000);
        platform::Trace::setSink({});
    }

    // Posts to /answer, which answers `answer` with `status`, and waits for the client to settle.
    Outcome post(const std::optional<HttpVariables>& variables, const std::string& format,
                 const std::string& path = "/answer", HttpClient::AddressRule acceptsUrl = {}) {
        // The client is kept in a member so that the test can still call getResponse() on it after
        // post() has returned. The next post() replaces it.
        client = std::make_unique<HttpClient>(server.url(path), variables, format,
                                              HttpClient::DISPATCH_EVENT_ERROR_HANDLER, std::move(acceptsUrl));
        Outcome outcome;
        watch(*client, outcome);
        // An EXPECT is needed here because ASSERT_TRUE returns without a value, which a function
        // returning an Outcome cannot do. After a timeout the test goes on with an unsettled
        // outcome.
        EXPECT_TRUE(runUntil(runtime, [&outcome] { return outcome.settled(); }));
        return outcome;
    }

    platform::VirtualRuntime runtime;
    testing_support::PopUpRecorder popUps;
    LocalHttpServer server;
    std::string answer;
    int status = 200;
    std::string lastBody;
    std::string lastContentType;
    std::string redirectTarget;
    // The size that /stream is to send in full if the client lets it; `announced` chooses whether
    // the headers state it.
    size_t streamedBytes = 0;
    bool announced = false;
    // Atomic because the server's thread adds to it while the test's thread may be reading it.
    std::atomic<size_t> sent{0};
    std::unique_ptr<HttpClient> client;
};

TEST_F(HttpClientTest, AnXmlAnswerIsParsedWithoutItsSurroundingBlankLines) {
    answer = "\n\n  <answer><value>42</value><status>ok</status></answer>\n\n";
    // The body expected below shows the form encoding: the space in "a b&c" becomes "+" and the
    // ampersand "%26", so that it is not taken for the start of another pair.
    const auto outcome = post(HttpVariables{{"format", "xml"}, {"note", "a b&c"}}, "text");
    ASSERT_TRUE(outcome.completed);
    // The "text" format yields an XmlElement and "variables" an HttpVariables; std::get throws if
    // the client held the other one.
    EXPECT_EQ(std::get<platform::XmlElement>(client->getResponse()).child("value").text(), "42");
    EXPECT_EQ(client->state(), HttpClient::RESPONSE_AVAILABLE_STATE);
    EXPECT_EQ(lastBody, "format=xml&note=a+b%26c");
    EXPECT_EQ(lastContentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, AVariablesAnswerIsDecoded) {
    // "ERROR" in capitals still completes: only the exact value "error", as in the next test,
    // makes the answer a server failure.
    for (const std::string statusText : {"ok", "ERROR"}) {
        answer = "status=" + statusText + "&session_id=17&label=two+words%21";
        const auto outcome = post(std::nullopt, "variables");
        ASSERT_TRUE(outcome.completed) << statusText;
        const auto variables = std::get<HttpVariables>(client->getResponse());
        EXPECT_EQ(variables.at("session_id"), "17");
        EXPECT_EQ(variables.at("label"), "two words!");
        EXPECT_EQ(lastBody, "");
    }
}

TEST_F(HttpClientTest, AStatusErrorIsAServerFailureInBothFormats) {
    // The XML answer gives its code and message as child elements, the variables answer as pairs.
    // When they are missing, their places in the text stay empty, which leaves two spaces after
    // "error_code:".
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"<r><status>error</status><error_code>12</error_code><error_message>bad id</error_message></r>", "text",
         "Http server error: error_code: 12 - error_message: bad id"},
        {"status=error&error_code=7&error_message=no+session", "variables",
         "Http server error: error_code: 7 - error_message: no session"},
        {"status=error", "variables", "Http server error: error_code:  - error_message: "},
        // A line break or a terminal command of the server's own stands escaped in the text and the trace.
        {"status=error&error_code=1%0D%0Aforged+line&error_message=%1B%5B2Jcleared", "variables",
         "Http server error: error_code: 1\\x0d\\x0aforged line - error_message: \\x1b[2Jcleared"},
    };
    for (const auto& [body, format, text] : cases) {
        // The HTTP status stays 200 throughout, so the failure is read from the body alone.
        answer = body;
        const auto outcome = post(std::nullopt, format);
        EXPECT_FALSE(outcome.completed) << body;
        EXPECT_THAT(outcome.failures, ElementsAre(std::make_pair(std::string("httpServerError"), text))) << body;
        // A failed client has no response to give, and asking for one throws instead of returning
        // the server's error body.
        EXPECT_THROW(client->getResponse(), HttpClientError);
    }
}

TEST_F(HttpClientTest, AnAnswerThatDoesNotParseIsAnInvalidFormat) {
    // The cases are, in order, text that is not XML, a tag that is not closed, a body without "=",
    // a broken percent escape and an empty body. An empty answer is thus a failure, not an empty
    // set of variables.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"status=ok", "text"}, {"<r><unclosed></r>", "text"}, {"no pairs here", "variables"},
        {"a=%zz", "variables"}, {"", "variables"},
    };
    for (const auto& [body, format] : cases) {
        answer = body;
        const auto outcome = post(std::nullopt, format);
        ASSERT_EQ(outcome.failures.size(), 1u) << body;
        EXPECT_EQ(outcome.failures[0].first, "httpInvalidResponseFormat") << body;
        EXPECT_THAT(outcome.failures[0].second, HasSubstr("Invalid http response format: ")) << body;
    }
    // The parser quotes the server's words, which stand escaped.
    answer = "first line\nsecond";
    EXPECT_THAT(post(std::nullopt, "variables").failures,
                ElementsAre(std::make_pair(std::string("httpInvalidResponseFormat"),
                                           std::string("Invalid http response format: a pair without '=': "
                                                       "first line\\x0asecond"))));
}

TEST_F(HttpClientTest, AStatusOutsideTwoHundredsIsACommunicationFailureWhateverTheBody) {
    answer = "status=ok";
    // The body alone would count as a success, so the failure shows that the HTTP status is judged
    // first.
    status = 500;
    const auto outcome = post(std::nullopt, "variables");
    EXPECT_FALSE(outcome.completed);
    EXPECT_THAT(outcome.failures,
                ElementsAre(std::make_pair(std::string("httpCommunicationError"),
                                           std::string("Http communication error: HTTP status 500"))));
}

TEST_F(HttpClientTest, ARedirectToAnotherSchemeIsASecurityFailure) {
    const auto outcome = post(std::nullopt, "text", "/elsewhere");
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].first, "httpDomainSecurityError");
    EXPECT_THAT(outcome.failures[0].second, HasSubstr("Http domain security error: "));
}

// An answer past 1 MiB ends the transfer as soon as it is past, whether its size was announced or
// not; one within the bound is read.
TEST_F(HttpClientTest, AnAnswerPastItsBoundEndsTheTransfer) {
    const size_t bound = platform::HttpTransport::MAXIMUM_ANSWER_BYTES;
    // The bound is pinned because the failure text below spells it out as 1048576 bytes.
    ASSERT_EQ(bound, 1024u * 1024u);
    for (const bool sizeAnnounced : {false, true}) {
        announced = sizeAnnounced;
        // 256 MiB is far beyond the bound, so a transfer that went on to the end could not be
        // mistaken for one that was cut off.
        streamedBytes = size_t{256} * 1024 * 1024;
        sent = 0;
        const auto outcome = post(std::nullopt, "variables", "/stream");
        ASSERT_EQ(outcome.failures.size(), 1u) << sizeAnnounced;
        EXPECT_EQ(outcome.failures[0],
                  std::make_pair(std::string("httpCommunicationError"),
                                 std::string("Http communication error: the answer is larger than 1048576 bytes")));
        // The server counts what it handed to the connection, which includes bytes waiting in
        // buffers that the client has not read. The limit is therefore 16 MiB rather than 1 MiB,
        // still well below the 256 MiB on offer.
        EXPECT_LT(sent.load(), 16 * bound) << "the transfer went on";
    }
    // "status=ok&padding=" is 18 characters long, so the padding of 1048576 - 18 = 1048558 brings
    // the answer to exactly the bound, the largest size that is accepted.
    answer = "status=ok&padding=" + std::string(bound - 18, 'x');
    ASSERT_EQ(answer.size(), bound);
    const auto outcome = post(std::nullopt, "variables");
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(std::get<HttpVariables>(client->getResponse()).at("padding").size(), bound - 18);
}

// The address rule is the caller's code, run inside libcurl: when it throws, the request is refused
// and nothing is sent.
TEST_F(HttpClientTest, AnAddressRuleThatFailsRefusesTheRequest) {
    // An exception must not unwind through libcurl's C code. It has to be caught at the callback,
    // and its text reaches the listener as a security failure.
    HttpClient refused(server.url("/answer"), std::nullopt, "text", HttpClient::DISPATCH_EVENT_ERROR_HANDLER,
                       [](const std::string&) -> bool { throw std::runtime_error("no rule for this address"); });
    Outcome outcome;
    watch(refused, outcome);
    ASSERT_TRUE(runUntil(runtime, [&outcome] { return outcome.settled(); }));
    EXPECT_THAT(outcome.failures,
                ElementsAre(std::make_pair(std::string("httpDomainSecurityError"),
                                           std::string("Http domain security error: the request's address rule "
                                                       "failed: no rule for this address"))));
    EXPECT_EQ(server.requestsServed(), 0);
}

// The rule holds for each address a request goes to: a redirect that it refuses is a security failure
// and nothing is sent there; one that it accepts is followed, the form sent again.
TEST_F(HttpClientTest, TheAddressRuleHoldsForEveryRedirect) {
    // A second server gives an address that differs from the fixture's and can count for itself
    // whether anything reached it.
    LocalHttpServer elsewhere;
    elsewhere.onPost("/answer", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("status=ok", "text/plain");
    });
    elsewhere.start();
    // The prefix ends in a slash, so the whole port has to match: without it, an address on port
    // 80801 would pass for one on port 8080.
    const auto onThisServer = [home = server.url("/")](const std::string& url) { return url.starts_with(home); };

    redirectTarget = elsewhere.url("/answer");
    auto outcome = post(HttpVariables{{"pulse", "72"}}, "variables", "/moved", onThisServer);
    EXPECT_THAT(outcome.failures, ElementsAre(std::make_pair(std::string("httpDomainSecurityError"),
                                                             "Http domain security error: the request's rule "
                                                             "refuses the address " +
                                                                 redirectTarget)));
    // The first request did reach /moved on the fixture's server; what must not happen is a second
    // one to the refused address.
    EXPECT_EQ(elsewhere.requestsServed(), 0);

    redirectTarget = server.url("/answer");
    answer = "status=ok";
    outcome = post(HttpVariables{{"pulse", "72"}}, "variables", "/moved", onThisServer);
    EXPECT_TRUE(outcome.completed);
    // /moved does not record the body, so this value can only come from the request that followed
    // the redirect, and shows that the form went along.
    EXPECT_EQ(lastBody, "pulse=72");
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    SilentPort silent;
    // The timeout is static and is set before the client is built, so that the request starts with
    // it. The fixture's destructor puts the usual value back.
    HttpClient::setTimeoutMs(300);
    HttpClient hanging(silent.url(), std::nullopt, "text");
    Outcome outcome;
    watch(hanging, outcome);
    ASSERT_TRUE(runUntil(runtime, [&outcome] { return outcome.settled(); }));
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].first, "httpCommunicationError");
    EXPECT_THAT(outcome.failures[0].second, HasSubstr("Http communication error: "));
    // No error mode was given to the client, so this also shows that the default reports by event
    // and leaves the pop-ups alone.
    EXPECT_TRUE(popUps.requests().empty());
}

TEST_F(HttpClientTest, ARefusedConnectionThrownInErrorModeOneShowsTheIoError) {
    HttpClient refused(refusingUrl(), std::nullopt, "variables", HttpClient::THROW_ERROR_HANDLER);
    Outcome outcome;
    watch(refused, outcome);
    // In this mode the error is thrown while the runtime is running, where the test cannot catch
    // it. It surfaces as a pop-up, so the test waits for that and not for the outcome, which stays
    // unsettled.
    ASSERT_TRUE(runUntil(runtime, [this] { return !popUps.requests().empty(); }));
    EXPECT_FALSE(outcome.settled());
    EXPECT_THAT(popUps.shownBodies()[0],
                HasSubstr("com.quarlix.framework.toolbox.communication.httpclient::HttpClientError: IO error "
                          "(error_id = 3): Http communication error: "));
}

TEST_F(HttpClientTest, TwoFailingClientsEachReportTheirOwnText) {
    answer = "status=error&error_code=1&error_message=first";
    auto first = std::make_unique<HttpClient>(server.url("/answer"), std::nullopt, "variables");
    Outcome firstOutcome;
    watch(*first, firstOutcome);
    ASSERT_TRUE(runUntil(runtime, [&] { return firstOutcome.settled(); }));
    // The answer is changed only after the first client has settled, since the handler would
    // otherwise give the second text to both.
    answer = "status=error&error_code=2&error_message=second";
    auto second = std::make_unique<HttpClient>(server.url("/answer"), std::nullopt, "variables");
    Outcome secondOutcome;
    watch(*second, secondOutcome);
    ASSERT_TRUE(runUntil(runtime, [&] { return secondOutcome.settled(); }));
    EXPECT_THAT(firstOutcome.failures[0].second, HasSubstr("first"));
    EXPECT_THAT(secondOutcome.failures[0].second, HasSubstr("second"));
    // The first client is still alive and watched while the second one fails, so a failure
    // reported to the wrong client would make this two.
    EXPECT_EQ(firstOutcome.failures.size(), 1u);
}

TEST_F(HttpClientTest, BadArgumentsAreRefusedBeforeAnythingIsSent) {
    // The URL is optional so that a missing one can be told from a bad one: no URL gives
    // MISSING_PARAMETER, while an unknown format, another scheme or unparsable text gives
    // INVALID_PARAMETER.
    const std::vector<std::tuple<std::optional<std::string>, std::string, int>> cases = {
        {std::nullopt, "text", ErrorManager::MISSING_PARAMETER},
        {server.url("/answer"), "binary", ErrorManager::INVALID_PARAMETER},
        {server.url("/answer"), "json", ErrorManager::INVALID_PARAMETER},
        {std::string("file:///etc/passwd"), "text", ErrorManager::INVALID_PARAMETER},
        {std::string("not a url"), "text", ErrorManager::INVALID_PARAMETER},
    };
    for (const auto& [url, format, id] : cases) {
        try {
            // Bad arguments throw from the constructor even though the default mode reports by
            // event, for no listener can be attached before the client exists.
            HttpClient refused(url, std::nullopt, format);
            FAIL() << format << " was accepted";
        } catch (const HttpClientError& error) {
            EXPECT_EQ(error.errorID(), id) << format;
        }
    }
    // The runtime is left to run to its limit, so that a request queued by a refused client would
    // have reached the server before the count is read.
    runUntil(runtime, [] { return false; }, 100);
    EXPECT_EQ(server.requestsServed(), 0);
}

// An address comes from outside, a configuration file or a page parameter: a line break or a byte that
// is not text of its own stands escaped in the error and in the trace.
TEST_F(HttpClientTest, AnAddressStandsEscapedInTheErrorAndTheTrace) {
    // The two addresses fail at different checks, the first as no valid URL and the second for its
    // scheme, and both messages have to escape what they quote.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"http://127.0.0.1/\nforged", "not a valid URL: http://127.0.0.1/\\x0aforged"},
        {"ftp://127.0.0.1/\xff", "only http and https URLs are allowed: ftp://127.0.0.1/\\xff"},
    };
    for (const auto& [url, reason] : refused) {
        try {
            HttpClient client(url, std::nullopt, "text");
            FAIL() << reason << " was accepted";
        } catch (const HttpClientError& error) {
            EXPECT_THAT(error.message(), HasSubstr(reason));
        }
    }

    std::vector<std::string> traced;
    // The sink is set before the post because the POST line is traced when the request starts.
    platform::Trace::setSink([&traced](const std::string& line) { traced.push_back(line); });
    // No handler is registered for this path, so the outcome does not matter here; the checks look
    // only at how the address is written in the trace.
    post(std::nullopt, "variables", "/answer\xff");
    const std::string shown = server.url("/answer\\xff");
    EXPECT_THAT(traced, Contains("HttpClient: POST " + shown));
    EXPECT_THAT(traced, Contains(AllOf(HasSubstr("HttpClient: HTTP status "), HasSubstr(" for " + shown))));
    EXPECT_THAT(traced, Not(Contains(HasSubstr("/answer\xff"))));
}

TEST_F(HttpClientTest, TheResponseIsRefusedBeforeCompletion) {
    answer = "<ok/>";
    HttpClient waiting(server.url("/answer"));
    try {
        // The runtime has not been run since the client was built, so no answer can have been
        // taken in yet, and the call has to throw instead of waiting.
        waiting.getResponse();
        FAIL() << "a response before completion";
    } catch (const HttpClientError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED);
        EXPECT_THAT(error.message(), HasSubstr("Response data is not available."));
    }
}

// This needs neither server nor runtime, so it stands outside the fixture. The order is checked by
// comparing the positions at which the names are found in the listing.
TEST(HttpClientEventsListing, NamesTheEventsInItsOrder) {
    const auto listing = HttpClientEvents::toString();
    EXPECT_TRUE(listing.starts_with("--------------- HttpClient custom Events list -------------\n"));
    const auto completion = listing.find("HTTP_RESPONSE_LOADING_COMPLETED_EVENT");
    const auto server = listing.find("HTTP_SERVER_ERROR_EVENT");
    const auto format = listing.find("HTTP_INVALID_RESPONSE_FORMAT_EVENT");
    EXPECT_LT(completion, server);
    EXPECT_LT(server, format);
}

}  // namespace
}  // namespace config_tests
