/*
 * Drives the static VeltrinTracing client against a local HTTP server and checks both ends: the
 * form fields the server received, and the ids, state, pop-ups and error traces on the client's
 * side. A test that needs a session configures the application, sets the server's answers, calls
 * setUp and then opens it, since the client refuses calls made too early. The ids in one answer
 * are sent back in later requests, which shows that the answer was taken in. Answers are handled
 * while the loop runs, so listeners are attached after the call that starts a request and before
 * waitFor.
 */
#include "TracingHarness.hpp"

#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/toolbox/communication/httpclient/HttpClient.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"

#include <gmock/gmock.h>

namespace tracing_tests {

namespace {

using Fields = std::map<std::string, std::string>;
using Status = PulseMeasureStatusEnum;

// Three different ids, so that a test can tell which one a later request carries: 11 in a new
// measure, 22 in a new trial or a measure's update, 33 in a trial's update.
const std::string sessionAnswer = "veltrin_session_id=11&veltrin_measure_id=22&veltrin_trial_id=33";

// The conditions of the phone: the defaults but for the user name and the camera's name.
VeltrinMeasurementConditions phoneConditions() {
    VeltrinMeasurementConditions conditions;
    conditions.userName = "MyFirstName";
    conditions.webcamModel = "native camera";
    return conditions;
}

// The detail of the VeltrinError that the call throws.
std::string refusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const VeltrinError& error) {
        // Drops everything up to the first "): " and the three characters of that mark; a message
        // without it is returned whole. Exceptions of other types are not caught here and fail the
        // test.
        const auto detailStart = error.message().find("): ");
        return detailStart == std::string::npos ? error.message() : error.message().substr(detailStart + 3);
    }
    return "no refusal";
}

class VeltrinTracingTest : public TracingHarness {
protected:
    // Opens the session and waits for its answer.
    void openSession(const VeltrinMeasurementConditions& conditions = phoneConditions()) {
        VeltrinTracing::newVeltrinMeasureSession(conditions);
        // waitFor also returns when its time is up, so the state is asserted afterwards. A failed
        // ASSERT leaves only this helper; the test that called it goes on.
        waitFor([] { return VeltrinTracing::state() == VeltrinTracing::VELTRIN_MEASURE_SESSION_CREATED_STATE; });
        ASSERT_EQ(VeltrinTracing::state(), VeltrinTracing::VELTRIN_MEASURE_SESSION_CREATED_STATE);
    }
    // The fields of the n-th request, once the server has it.
    Fields fieldsOf(size_t index, const std::string& expectedPath) {
        // The index counts the requests to this server in order of arrival, whatever their paths,
        // so index 2 waits for three requests.
        const auto requests = waitForRequests(index + 1);
        EXPECT_GT(requests.size(), index);
        if (requests.size() <= index) return {};
        EXPECT_EQ(requests[index].path, expectedPath);
        return requests[index].fields;
    }
    // Watches a request for its completion and its failure.
    struct Outcome {
        bool completed = false;
        std::string failure;
    };
    // The listeners share ownership of the outcome, so it stays valid if an event comes after the
    // test has dropped its own pointer. The failure text is the type of the last failure event,
    // and stays empty as long as there is none.
    std::shared_ptr<Outcome> watch(HttpClient* request) {
        auto outcome = std::make_shared<Outcome>();
        request->addEventListener(HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT.type(),
                                  [outcome](const platform::Event&) { outcome->completed = true; });
        for (const auto* kind :
             {&HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT, &HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT,
              &HttpClientEvents::HTTP_SERVER_ERROR_EVENT, &HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT})
            request->addEventListener(kind->type(),
                                      [outcome](const platform::Event& event) { outcome->failure = event.type(); });
        return outcome;
    }
};

TEST_F(VeltrinTracingTest, ReportsAWholeMeasureInOrderWithItsFields) {
    configure();
    server.answer(VeltrinTracing::NEW_SESSION_PATH, sessionAnswer);
    VeltrinTracing::setUp(server.baseUrl());
    openSession();
    // Whole maps are compared, so an unexpected extra field fails the test as well as a missing
    // one.
    EXPECT_EQ(fieldsOf(0, "/newveltrinsession"), (Fields{{"format", "variables"},
                                                         {"webcam_model_by_flash", "native camera"},
                                                         {"application_context", "MOBILE"},
                                                         {"core_application_version", "v1.5"},
                                                         {"member_id", "1"}}));
    EXPECT_EQ(VeltrinTracing::sessionID(), 11u);
    EXPECT_EQ(VeltrinTracing::measureID(), 22u);
    EXPECT_EQ(VeltrinTracing::trialID(), 33u);

    // The phases of the first trial; the phone's amplitude stays NaN and is left out.
    VeltrinTracing::updateVeltrinTrial(Status::DETECTING_FINGER, 0);
    EXPECT_EQ(fieldsOf(1, "/updateveltrintrial"),
              (Fields{{"format", "variables"}, {"trial_status", "DETECTING_FINGER"}, {"trial_duration", "0"},
                      {"warning_messages", "NA"}, {"member_id", "1"}, {"veltrin_trial_id", "33"}}));
    // The figures go in as PSA, PSM, PSQ and PCR. The phone speaks French, so 81.25 is written
    // 81,25. A warning text is sent as it stands, while the update above, without one, sends NA.
    VeltrinTracing::updateVeltrinTrial(Status::RUNNING, 7, NAN, 81.25, 0.5, 3.75, "Dim light - ");
    EXPECT_EQ(fieldsOf(2, "/updateveltrintrial"),
              (Fields{{"format", "variables"}, {"trial_status", "RUNNING"}, {"trial_duration", "7"},
                      {"warning_messages", "Dim light - "}, {"PSM", "81,25"}, {"PSQ", "0,5"}, {"PCR", "3,75"},
                      {"member_id", "1"}, {"veltrin_trial_id", "33"}}));
    // The final update carries the result, its four means even when one is NaN.
    const PulseMeasureResult result(72, 3.5, 0.25, NAN, 80.0, 15, 14);
    // The result takes its figures in another order than the update: the value, PCR, PSQ, PSA,
    // PSM, then the samples and the valid samples. Its means are sent instead of the four NAN
    // arguments, and its value 72 is not among the fields of a trial.
    VeltrinTracing::updateVeltrinTrial(Status::FINISHED_VALID, 21, NAN, NAN, NAN, NAN, "",
                                       PulseMeasureEndingsEnum::NORMAL_ENDING, result);
    EXPECT_EQ(fieldsOf(3, "/updateveltrintrial"),
              (Fields{{"format", "variables"}, {"trial_status", "FINISHED_VALID"}, {"trial_duration", "21"},
                      {"warning_messages", "NA"}, {"trial_ending_type", "NORMAL_ENDING"}, {"PSA", "NaN"},
                      {"PSQ", "0,25"}, {"PSM", "80"}, {"PCR", "3,5"}, {"nb_of_samples", "15"},
                      {"nb_of_valid_samples", "14"}, {"member_id", "1"}, {"veltrin_trial_id", "33"}}));
    ASSERT_NE(VeltrinTracing::veltrinTrial(), nullptr) << "the final update is kept for the console";

    // After a valid result the next start opens a new measure, whose answer brings new ids.
    server.answer(VeltrinTracing::NEW_MEASURE_PATH, "veltrin_measure_id=23&veltrin_trial_id=34");
    // Of the three ids held, the request carries only the session's 11. The answer replaces the
    // other two: 22 by 23 and 33 by 34.
    VeltrinTracing::newVeltrinMeasure();
    auto measure = watch(VeltrinTracing::veltrinMeasure());
    waitFor([&] { return measure->completed; });
    EXPECT_EQ(fieldsOf(4, "/newveltrinmeasure"),
              (Fields{{"format", "variables"}, {"member_id", "1"}, {"veltrin_session_id", "11"}}));
    EXPECT_EQ(VeltrinTracing::measureID(), 23u);
    EXPECT_EQ(VeltrinTracing::trialID(), 34u) << "updated before the console hears the answer";

    // After a failed trial the next start opens a new trial of the same measure.
    server.answer(VeltrinTracing::NEW_TRIAL_PATH, "veltrin_trial_id=35");
    VeltrinTracing::newVeltrinTrial();
    auto trial = watch(VeltrinTracing::veltrinTrial());
    waitFor([&] { return trial->completed; });
    EXPECT_EQ(fieldsOf(5, "/newveltrintrial"),
              (Fields{{"format", "variables"}, {"member_id", "1"}, {"veltrin_measure_id", "23"}}));
    EXPECT_EQ(VeltrinTracing::trialID(), 35u);

    VeltrinTracing::updateVeltrinTrial(Status::FAILED, 10, NAN, 12.0, NAN, NAN, "",
                                       PulseMeasureEndingsEnum::CALIBRATION_TIMEOUT);
    // The id of the latest answer is used, neither the session's 33 nor the second measure's 34.
    EXPECT_EQ(fieldsOf(6, "/updateveltrintrial").at("veltrin_trial_id"), "35");
    EXPECT_TRUE(popUps.shownBodies().empty());
}

TEST_F(VeltrinTracingTest, SendsTheOptionalConditionsAndTheReferenceValueWhenThereAreSome) {
    configure(true, "", "en");
    server.answer(VeltrinTracing::NEW_SESSION_PATH, sessionAnswer);
    VeltrinTracing::setUp(server.baseUrl());
    auto conditions = phoneConditions();
    // These fields are absent from the first test's session request, where they were not set.
    // Codes are sent as names, for instance age group 2 as 19-35, and a light source of 0 is a
    // real choice that is sent, not a missing value.
    conditions.memberID = 7;
    conditions.webcamModelByUser = "my phone";
    conditions.webcamType = 1;
    conditions.gender = 1;
    conditions.ageGroup = 2;
    conditions.lightSource = 0;
    openSession(conditions);
    const auto session = fieldsOf(0, "/newveltrinsession");
    EXPECT_EQ(session.at("member_id"), "7");
    EXPECT_EQ(session.at("webcam_model_by_user"), "my phone");
    EXPECT_EQ(session.at("webcam_type"), "INTEGRATED");
    EXPECT_EQ(session.at("gender"), "F");
    EXPECT_EQ(session.at("age_group"), "19-35");
    EXPECT_EQ(session.at("lighting_conditions"), "SUNNY_DAYLIGHT");

    // The measured 1234 is sent without a thousands separator, unlike the PSA of 1234.5 further
    // down. The member id 7 given with the session is repeated in the later requests.
    PulseMeasureResult result(1234, 1.5);
    result.setBenchmarkKVR(70);
    result.setBenchmarkDevice(1);
    VeltrinTracing::updateVeltrinMeasure(result);
    EXPECT_EQ(fieldsOf(1, "/updateveltrinmeasure"),
              (Fields{{"format", "variables"}, {"measure_value_by_flash", "1234"}, {"measure_value_by_user", "70"},
                      {"benchmark_device", "OXYMETER"}, {"member_id", "7"}, {"veltrin_measure_id", "22"}}));
    VeltrinTracing::updateVeltrinTrial(Status::RUNNING, 5, 1234.5);
    EXPECT_EQ(fieldsOf(2, "/updateveltrintrial").at("PSA"), "1,234.5") << "the English separators";
}

TEST_F(VeltrinTracingTest, MissingOrMalformedIdentifiersReadAsZero) {
    configure();
    // The measure id is not a number and the trial id is absent. The session still counts as
    // created, so the update below is accepted and carries 0.
    server.answer(VeltrinTracing::NEW_SESSION_PATH, "veltrin_session_id=11&veltrin_measure_id=abc");
    VeltrinTracing::setUp(server.baseUrl());
    openSession();
    EXPECT_EQ(VeltrinTracing::sessionID(), 11u);
    EXPECT_EQ(VeltrinTracing::measureID(), 0u);
    EXPECT_EQ(VeltrinTracing::trialID(), 0u);
    VeltrinTracing::updateVeltrinTrial(Status::DETECTING_FINGER, 0);
    EXPECT_EQ(fieldsOf(1, "/updateveltrintrial").at("veltrin_trial_id"), "0");
}

TEST_F(VeltrinTracingTest, RefusesCallsOutOfOrder) {
    configure();
    const std::string notSetUp = "VeltrinTracing must be setup first using VeltrinTracing.setUp()";
    EXPECT_FALSE(VeltrinTracing::isSetUp());
    EXPECT_EQ(refusalOf([] { VeltrinTracing::newVeltrinMeasureSession(phoneConditions()); }), notSetUp);
    EXPECT_EQ(refusalOf([] { VeltrinTracing::newVeltrinTrial(); }), notSetUp);
    // A refused setUp must leave the client not set up, or the call with the server's URL below
    // would be refused as a second one.
    EXPECT_EQ(refusalOf([] { VeltrinTracing::setUp(); }), "healthServiceTracingUrl parameter is missing");

    VeltrinTracing::setUp(server.baseUrl());
    EXPECT_TRUE(VeltrinTracing::isSetUp());
    EXPECT_EQ(refusalOf([] { VeltrinTracing::setUp("https://tracing.example.org"); }),
              "VeltrinTracing can be setup only once!");
    const std::string noSession =
        "VeltrinTracing cannot update a veltrin trial without a veltrin measure session created";
    for (const auto& call : std::vector<std::function<void()>>{
             [] { VeltrinTracing::newVeltrinTrial(); }, [] { VeltrinTracing::newVeltrinMeasure(); },
             [] { VeltrinTracing::updateVeltrinTrial(Status::RUNNING, 1); },
             [] { VeltrinTracing::updateVeltrinMeasure(PulseMeasureResult()); }})
        EXPECT_EQ(refusalOf(call), noSession);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(VeltrinTracingTest, IsRefusedWhenTheConfigurationHasItOff) {
    configure(false);
    // The URL is one that other tests set up with, so only the switch can cause the refusal.
    EXPECT_EQ(refusalOf([this] { VeltrinTracing::setUp(server.baseUrl()); }),
              "VeltrinTracing must be enabled in AppConfig to be setup!");
}

TEST_F(VeltrinTracingTest, HealthDataGoOnlyOverHttpsOrToThisMachine) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://tracing.example.org/api", true}, {"HTTPS://tracing.example.org", true},
        {"http://127.0.0.1:8080", true},           {"http://127.1.2.3/x", true},
        {"http://localhost:99", true},             {"http://[::1]:99/", true},
        {"http://tracing.example.org", false},     {"http://127.0.0.1.example.org", false},
        {"http://127.0.0.1@example.org", false},   {"ftp://127.0.0.1", false},
        {"127.0.0.1:8080", false},                 {"http://", false},
        {"http://10.0.0.1", false},                {"http://localhost.example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VeltrinTracing::isAcceptableServiceUrl(c.url), c.accepted) << c.url;

    configure(true, "http://tracing.example.org");
    EXPECT_THAT(refusalOf([] { VeltrinTracing::setUp("http://tracing.example.org"); }),
                ::testing::HasSubstr("must be an https URL"));
    EXPECT_FALSE(VeltrinTracing::isSetUp());
}

TEST_F(VeltrinTracingTest, ARedirectIsFollowedOnlyWhereTheServiceAddressCouldGo) {
    configure();
    server.answer(VeltrinTracing::NEW_SESSION_PATH, sessionAnswer);
    VeltrinTracing::setUp(server.baseUrl());
    openSession();
    // 0.0.0.0 reaches this machine, yet it is no loopback address: plain http there is refused.
    TracingServer elsewhere;
    // Cutting the 16 characters of scheme and host from the second server's base URL leaves its
    // port, say :8080. A redirect wrongly followed would thus reach a server that records it, and
    // not just fail to connect.
    const std::string outside = "http://0.0.0.0" + elsewhere.baseUrl().substr(std::string("http://127.0.0.1").size());
    server.redirect(VeltrinTracing::UPDATE_TRIAL_PATH, 307, outside + VeltrinTracing::UPDATE_TRIAL_PATH);
    VeltrinTracing::updateVeltrinTrial(Status::FAILED, 12, 1.5, 80, 0.9, 0.7);
    auto update = watch(VeltrinTracing::veltrinTrial());
    waitFor([&] { return !update->failure.empty(); });
    EXPECT_EQ(update->failure, "httpDomainSecurityError");
    EXPECT_TRUE(elsewhere.requests().empty()) << "the figures were sent in clear to " << outside;

    // Another address of this machine is followed, the form resent with the request.
    server.redirect(VeltrinTracing::NEW_TRIAL_PATH, 307, elsewhere.baseUrl() + VeltrinTracing::NEW_TRIAL_PATH);
    elsewhere.answer(VeltrinTracing::NEW_TRIAL_PATH, "veltrin_trial_id=44");
    VeltrinTracing::newVeltrinTrial();
    auto trial = watch(VeltrinTracing::veltrinTrial());
    // A failure ends the wait as well, so an unwanted refusal shows at once with its type and not
    // after 10 s.
    waitFor([&] { return trial->completed || !trial->failure.empty(); });
    EXPECT_TRUE(trial->completed) << trial->failure;
    EXPECT_EQ(VeltrinTracing::trialID(), 44u);
    ASSERT_EQ(elsewhere.requests().size(), 1u);
    // Status 307 keeps the method and the body, so the form with the measure id has to arrive at
    // the second server too.
    EXPECT_EQ(elsewhere.requests()[0].fields.at("veltrin_measure_id"), "22");
}

TEST_F(VeltrinTracingTest, AFailedSessionIsShownAndItsListenersStillHearOfIt) {
    configure();
    // The HTTP status is 200 here: the failure is told by the body alone, and is reported as
    // httpServerError.
    server.answer(VeltrinTracing::NEW_SESSION_PATH, "status=error&error_code=42&error_message=full");
    VeltrinTracing::setUp(server.baseUrl());
    VeltrinTracing::newVeltrinMeasureSession(phoneConditions());
    auto session = watch(VeltrinTracing::veltrinMeasureSession());
    waitFor([&] { return !session->failure.empty(); });
    EXPECT_EQ(session->failure, "httpServerError");
    EXPECT_EQ(VeltrinTracing::state(), VeltrinTracing::INIT_STATE);
    ASSERT_EQ(popUps.shownBodies().size(), 1u);
    EXPECT_THAT(popUps.shownBodies()[0], ::testing::HasSubstr("error_code: 42 - error_message: full"));
}

TEST_F(VeltrinTracingTest, FailedUpdatesAreTracedAndChangeNothing) {
    configure();
    server.answer(VeltrinTracing::NEW_SESSION_PATH, sessionAnswer);
    VeltrinTracing::setUp(server.baseUrl());
    openSession();
    // The body holds a well-formed id, yet with status 500 it must not be taken: the trial id
    // stays 33 and does not become 99.
    server.answer(VeltrinTracing::NEW_TRIAL_PATH, "veltrin_trial_id=99", 500);
    VeltrinTracing::newVeltrinTrial();
    auto trial = watch(VeltrinTracing::veltrinTrial());
    waitFor([&] { return !trial->failure.empty(); });
    EXPECT_EQ(trial->failure, "httpCommunicationError");
    EXPECT_EQ(VeltrinTracing::trialID(), 33u);
    EXPECT_TRUE(popUps.shownBodies().empty());
    ASSERT_EQ(errorTraces.size(), 1u);
    EXPECT_THAT(errorTraces[0], ::testing::HasSubstr("/newveltrintrial failed"));
}

// The service's own words stand escaped in the trace: a line break of theirs cannot start a line.
TEST_F(VeltrinTracingTest, AServersLineBreaksStandEscapedInTheTrace) {
    configure();
    server.answer(VeltrinTracing::NEW_SESSION_PATH, sessionAnswer);
    VeltrinTracing::setUp(server.baseUrl());
    openSession();
    // Decoded, the error code is a carriage return, a line feed and "error: forged", the plus sign
    // being a space. The trace must show the two control characters as the visible texts \x0d and
    // \x0a.
    server.answer(VeltrinTracing::NEW_TRIAL_PATH, "status=error&error_code=%0D%0Aerror:+forged&error_message=x%0A");
    VeltrinTracing::newVeltrinTrial();
    auto trial = watch(VeltrinTracing::veltrinTrial());
    waitFor([&] { return !trial->failure.empty(); });
    ASSERT_EQ(errorTraces.size(), 1u);
    EXPECT_THAT(errorTraces[0], ::testing::EndsWith("error_code: \\x0d\\x0aerror: forged - error_message: x\\x0a"));
    EXPECT_EQ(errorTraces[0].find_first_of("\r\n"), std::string::npos);
}

TEST_F(VeltrinTracingTest, AServiceThatNeverAnswersFailsWithinTheTimeOut) {
    configure();
    // Well below the 10 s that waitFor allows, so the client's own time-out ends the wait. The
    // server holds the request until the harness destroys it.
    HttpClient::setTimeoutMs(300);
    server.hang(VeltrinTracing::NEW_SESSION_PATH);
    VeltrinTracing::setUp(server.baseUrl());
    VeltrinTracing::newVeltrinMeasureSession(phoneConditions());
    auto session = watch(VeltrinTracing::veltrinMeasureSession());
    waitFor([&] { return !session->failure.empty(); });
    EXPECT_EQ(session->failure, "httpCommunicationError");
    EXPECT_EQ(popUps.shownBodies().size(), 1u);
}

TEST_F(VeltrinTracingTest, AServiceThatIsDownFailsAsACommunicationError) {
    std::string downUrl;
    {
        // A server started and destroyed at once leaves a port that was just in use and has no
        // listener any more, so connecting to it fails.
        TracingServer gone;
        downUrl = gone.baseUrl();
    }
    configure(true, downUrl);
    VeltrinTracing::setUp(downUrl);
    VeltrinTracing::newVeltrinMeasureSession(phoneConditions());
    auto session = watch(VeltrinTracing::veltrinMeasureSession());
    waitFor([&] { return !session->failure.empty(); });
    EXPECT_EQ(session->failure, "httpCommunicationError");
    EXPECT_EQ(VeltrinTracing::state(), VeltrinTracing::INIT_STATE);
}

// The mapping is called without any configuration or server, so no fixture is needed. Some codes
// differ from the formatter's names: po_PO gives pt_PT, cn_CN gives zh_CN, and en_EN gives en,
// with no region.
TEST(VeltrinTracingLocales, EveryApplicationLocaleNamesALocaleOfTheFormatter) {
    const std::pair<int, const char*> cases[] = {
        {AppLocaleEnum::fr_FR, "fr_FR"}, {AppLocaleEnum::en_EN, "en"},    {AppLocaleEnum::en_US, "en_US"},
        {AppLocaleEnum::de_DE, "de_DE"}, {AppLocaleEnum::es_ES, "es_ES"}, {AppLocaleEnum::it_IT, "it_IT"},
        {AppLocaleEnum::po_PO, "pt_PT"}, {AppLocaleEnum::cn_CN, "zh_CN"}, {AppLocaleEnum::jp_JP, "ja_JP"},
        {AppLocaleEnum::kr_KR, "ko_KR"}, {AppLocaleEnum::ru_RU, "ru_RU"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(VeltrinTracing::numberLocaleOf(code), name);
}

}  // namespace

}  // namespace tracing_tests
