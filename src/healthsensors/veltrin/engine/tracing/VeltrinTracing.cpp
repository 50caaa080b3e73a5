/*
 * Reports measure sessions, measures and trials to a tracing service over HTTP. setUp() must
 * succeed once, then newVeltrinMeasureSession() opens a session; its answer brings the identifiers
 * that later requests carry and unlocks them. Requests are asynchronous and go through post(),
 * which keeps each client alive until it is answered or fails. Identifiers, state and clients live
 * in one shared TracingState, which the answer handlers update.
 */
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/measurementconditions/BenchmarkDevicesEnum.hpp"
#include "framework/measurementconditions/CamTypesEnum.hpp"
#include "framework/measurementconditions/LightSourcesEnum.hpp"
#include "framework/toolbox/communication/httpclient/HttpClient.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientError.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"
#include "framework/toolbox/enum/AgeGroupsEnum.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "platform/locale/LocaleNumberFormat.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace {

struct TracingState {
    std::string baseUrl;
    // Stays at INIT_STATE until a session request is answered; sending the request is not enough.
    uint32_t state = VeltrinTracing::INIT_STATE;
    bool isSetUp = false;
    uint32_t memberID = 1;
    // The three identifiers come from the service's answers; 0 stands for one not received or not
    // readable.
    uint32_t sessionID = 0;
    uint32_t measureID = 0;
    uint32_t trialID = 0;
    // The latest kept client of each kind, for callers that want to listen to it. A newer request
    // of the same kind replaces it.
    std::shared_ptr<HttpClient> session;
    std::shared_ptr<HttpClient> trial;
    std::shared_ptr<HttpClient> measure;
    // Every request not answered yet, kept or not, so that none is abandoned on the way.
    std::vector<std::shared_ptr<HttpClient>> pending;
};

TracingState& tracing() {
    // Built on first use, so it does not depend on the initialisation order of other static
    // objects.
    static TracingState state;
    return state;
}

// An identifier of an answer: a number truncated to an unsigned integer; 0 when missing, not a
// number or out of range.
uint32_t identifierOf(const HttpVariables& answer, const std::string& name) {
    const auto found = answer.find(name);
    if (found == answer.end()) return 0;
    const auto number = platform::readNumber(found->second);
    // The range is checked before the cast because converting a double outside uint32_t is
    // undefined. The bound is 2^32: 4294967295 is accepted and 4294967296 gives 0.
    if (!number || *number < 0 || *number >= 4294967296.0) return 0;
    return static_cast<uint32_t>(*number);
}

int errorIdOf(const std::string& eventType) {
    if (eventType == HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT.type()) return ErrorManager::IO_ERROR;
    if (eventType == HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT.type()) return ErrorManager::SECURITY_ERROR;
    // Covers both the server error and the invalid response format events.
    return ErrorManager::SERVER_ERROR;
}

// Expects a host already in lower case and without its port; an IPv6 address keeps its brackets.
bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t start = 0;
    // The <= lets a trailing dot produce one last empty part, so "127.0.0.1." is refused. When no
    // dot is left, find gives npos, min turns it into the size, and start then passes the end and
    // stops the loop.
    while (start <= host.size()) {
        const size_t end = std::min(host.find('.', start), host.size());
        const std::string part = host.substr(start, end - start);
        // The length limit comes before std::stoi, so the conversion cannot overflow. Letters fail
        // as well, so "127.0.0.1.example" is refused at its fifth part.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit) ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        start = end + 1;
    }
    // Short forms such as "127.1" have fewer parts and are refused.
    return parts == 4;
}

}  // namespace

// Accepts https for any host and http for a loopback host alone. It serves twice: setUp() applies
// it to the base URL, and post() hands it to each client for redirects.
bool VeltrinTracing::isAcceptableServiceUrl(const std::string& url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    const std::string scheme = platform::asciiLowerCase(url.substr(0, schemeEnd));
    // The authority runs up to the first '/', '?' or '#'. With none of them the count becomes very
    // large, and substr cuts it at the end of the string.
    std::string authority = url.substr(schemeEnd + 3, url.find_first_of("/?#", schemeEnd + 3) - (schemeEnd + 3));
    if (authority.empty()) return false;
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority;
    // A bracketed address contains colons itself, so it is cut after ']' and not at a colon:
    // "[::1]:8080" gives "[::1]". Without a closing bracket, npos + 1 wraps to 0, the host becomes
    // empty and is refused.
    if (host.front() == '[') {
        host = host.substr(0, host.find(']') + 1);
    } else if (const auto colon = host.find(':'); colon != std::string::npos) {
        host.erase(colon);
    }
    return isLoopbackHost(platform::asciiLowerCase(host));
}

// Translates the application's locale codes into the names given to the number formatter. A locale
// without a case of its own passes under its enum name.
std::string VeltrinTracing::numberLocaleOf(int appLocale) {
    switch (appLocale) {
        case AppLocaleEnum::en_EN: return "en";
        case AppLocaleEnum::po_PO: return "pt_PT";
        case AppLocaleEnum::cn_CN: return "zh_CN";
        case AppLocaleEnum::jp_JP: return "ja_JP";
        case AppLocaleEnum::kr_KR: return "ko_KR";
        default: return AppLocaleEnum::toString(appLocale);
    }
}

// The text follows the application's locale at the time of the call, so the same number may be
// written differently after a locale change.
std::string VeltrinTracing::formatted(double value) {
    return platform::LocaleNumberFormat::format(value, numberLocaleOf(AppConfig::applicationLocale()));
}

bool VeltrinTracing::isSetUp() { return tracing().isSetUp; }

void VeltrinTracing::setUp(const std::optional<std::string>& url) {
    auto& t = tracing();
    // All four checks come before the first write, so a refused call changes nothing and setUp()
    // can be called again with another URL.
    if (!SensorAppConfig::isSensorMeasureTracingEnabled())
        throw VeltrinError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                           "VeltrinTracing must be enabled in AppConfig to be setup!");
    if (t.isSetUp) throw VeltrinError(ErrorManager::COMMAND_NOT_AUTHORIZED, "VeltrinTracing can be setup only once!");
    if (!url) throw VeltrinError(ErrorManager::MISSING_PARAMETER, "healthServiceTracingUrl parameter is missing");
    if (!isAcceptableServiceUrl(*url))
        throw VeltrinError(ErrorManager::INVALID_PARAMETER,
                           "healthServiceTracingUrl must be an https URL, or an http URL of a loopback address, "
                           "since measure data are health data: " + *url);
    t.baseUrl = *url;
    t.isSetUp = true;
}

void VeltrinTracing::requireSetUp() {
    if (!tracing().isSetUp)
        throw VeltrinError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                           "VeltrinTracing must be setup first using VeltrinTracing.setUp()");
}

// Passes once a session request has been answered. A trial or measure call made while the first
// answer is still awaited throws.
void VeltrinTracing::requireSession() {
    requireSetUp();
    if (tracing().state == INIT_STATE)
        throw VeltrinError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                           "VeltrinTracing cannot update a veltrin trial without a veltrin measure session created");
}

// Sends one request and returns its client. The path is appended to the base URL as it is, with no
// separator added. onAnswer may be null, and it runs on a completed answer only, so a failed
// request leaves the identifiers and the state as they were.
std::shared_ptr<HttpClient> VeltrinTracing::post(const std::string& path, HttpVariables variables,
                                                 FailureReport report, AnswerHandler onAnswer) {
    auto& t = tracing();
    variables["format"] = "variables";
    // A redirect must not take health data where the base URL could not.
    auto client = std::make_shared<HttpClient>(t.baseUrl + path, variables, "variables",
                                               HttpClient::DISPATCH_EVENT_ERROR_HANDLER,
                                               &VeltrinTracing::isAcceptableServiceUrl);
    // The listeners hold a raw pointer because a shared one, stored inside the client it points
    // to, would keep that client alive for good. The entry in pending keeps the pointer valid
    // until the release has run.
    HttpClient* const raw = client.get();
    // Dropped on the loop rather than inside the client's own dispatch.
    auto release = [raw] {
        platform::Runtime::current().post([raw] {
            auto& pending = tracing().pending;
            pending.erase(
                std::remove_if(pending.begin(), pending.end(), [raw](const auto& c) { return c.get() == raw; }),
                pending.end());
        });
    };
    // Registered before any listener of the console, so the identifiers are current when it hears.
    client->addEventListener(HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT.type(),
                             [raw, onAnswer, release](const platform::Event&) {
                                 // This only schedules the removal, so the client still exists
                                 // when its response is read on the next line.
                                 release();
                                 if (onAnswer) onAnswer(std::get<HttpVariables>(raw->getResponse()));
                             });
    for (const auto* kind : {&HttpClientEvents::HTTP_COMMUNICATION_ERROR_EVENT,
                             &HttpClientEvents::HTTP_DOMAIN_SECURITY_ERROR_EVENT,
                             &HttpClientEvents::HTTP_INVALID_RESPONSE_FORMAT_EVENT,
                             &HttpClientEvents::HTTP_SERVER_ERROR_EVENT}) {
        // path is captured by value, since the listener runs after post() has returned.
        client->addEventListener(kind->type(), [path, report, release](const platform::Event& event) {
            release();
            // The cast relies on all four kinds of event in this loop being dispatched as
            // HttpClientErrorEvent; adding a kind of another class would break it.
            const auto& text = static_cast<const HttpClientErrorEvent&>(event).text();
            if (report == FailureReport::PopUp) {
                // Shown, not thrown: the listeners of the request still learn of the failure.
                [[maybe_unused]] const HttpClientError shown(errorIdOf(event.type()), text);
            } else {
                platform::Trace::error("VeltrinTracing: " + path + " failed: " + text);
            }
        });
    }
    // Callers may drop the returned pointer, as updateVeltrinTrial() does for a trial still going
    // on, and this entry is then what keeps the request alive.
    t.pending.push_back(client);
    return client;
}

// Needs setUp() but no earlier session, and may be called again for a new one. Until the answer
// arrives, the identifiers of the previous session stay in use.
void VeltrinTracing::newVeltrinMeasureSession(const VeltrinMeasurementConditions& conditions) {
    requireSetUp();
    auto& t = tracing();
    // The member is taken from the conditions at once, not from the answer, so later requests
    // carry it even if this one fails.
    t.memberID = static_cast<uint32_t>(conditions.memberID);
    HttpVariables variables{
        {"webcam_model_by_flash", conditions.webcamModel},
        {"application_context", AppContextEnum::toString(AppConfig::applicationContext())},
        {"core_application_version", SensorAppConfig::sensorEngineVersion()},
        {"member_id", std::to_string(t.memberID)},
    };
    // "NA" and -1 mean not given; such conditions are left out of the request instead of being
    // sent as values.
    if (conditions.webcamModelByUser != "NA") variables["webcam_model_by_user"] = conditions.webcamModelByUser;
    if (conditions.webcamType != -1) variables["webcam_type"] = CamTypesEnum::toString(conditions.webcamType);
    if (conditions.gender != -1) variables["gender"] = GendersEnum::toString(conditions.gender);
    if (conditions.ageGroup != -1) variables["age_group"] = AgeGroupsEnum::toString(conditions.ageGroup);
    if (conditions.lightSource != -1)
        variables["lighting_conditions"] = LightSourcesEnum::toString(conditions.lightSource);
    t.session = post(NEW_SESSION_PATH, std::move(variables), FailureReport::PopUp, [](const HttpVariables& answer) {
        auto& t = tracing();
        // The answer to a new session names its first measure and first trial too, so both can be
        // updated without being created separately. An identifier missing from the answer becomes
        // 0, and the state still moves on.
        t.sessionID = identifierOf(answer, "veltrin_session_id");
        t.measureID = identifierOf(answer, "veltrin_measure_id");
        t.trialID = identifierOf(answer, "veltrin_trial_id");
        t.state = VELTRIN_MEASURE_SESSION_CREATED_STATE;
    });
}

// Reports the current trial's progress or end. The four single values count only without a result;
// with one, its means are sent in their place, along with the sample counts.
void VeltrinTracing::updateVeltrinTrial(uint32_t status, uint32_t durationSeconds, double PSA, double PSM, double PSQ,
                                        double PCR, const std::string& warnings, int32_t endingType,
                                        const std::optional<PulseMeasureResult>& result) {
    requireSession();
    auto& t = tracing();
    HttpVariables variables{
        {"trial_status", PulseMeasureStatusEnum::toString(static_cast<int>(status))},
        {"trial_duration", std::to_string(durationSeconds)},
        {"warning_messages", warnings.empty() ? "NA" : warnings},
        {"member_id", std::to_string(t.memberID)},
        {"veltrin_trial_id", std::to_string(t.trialID)},
    };
    if (endingType != -1) variables["trial_ending_type"] = PulseMeasureEndingsEnum::toString(endingType);
    if (result) {
        variables["PSA"] = formatted(result->PSAmean());
        variables["PSQ"] = formatted(result->PSQmean());
        variables["PSM"] = formatted(result->PSMmean());
        variables["PCR"] = formatted(result->PCRmean());
        variables["nb_of_samples"] = std::to_string(result->nbSamples());
        variables["nb_of_valid_samples"] = std::to_string(result->nbValidSamples());
    } else {
        // NaN marks a value not known yet, and its variable is left out.
        for (const auto& [name, value] : {std::pair{"PSA", PSA}, {"PSM", PSM}, {"PSQ", PSQ}, {"PCR", PCR}})
            if (!std::isnan(value)) variables[name] = formatted(value);
    }
    auto client = post(UPDATE_TRIAL_PATH, std::move(variables), FailureReport::Trace, nullptr);
    // Only the request for a trial's end is kept, so progress updates do not replace the client
    // that veltrinTrial() returns.
    if (status == PulseMeasureStatusEnum::FAILED || status == PulseMeasureStatusEnum::FINISHED_NONVALID ||
        status == PulseMeasureStatusEnum::FINISHED_VALID)
        t.trial = std::move(client);
}

// Sends the final heart rate for the current measure, with the benchmark value and device when
// they are not -1.
void VeltrinTracing::updateVeltrinMeasure(const PulseMeasureResult& result) {
    requireSession();
    auto& t = tracing();
    HttpVariables variables{
        {"measure_value_by_flash", std::to_string(result.KVRmean())},
        {"member_id", std::to_string(t.memberID)},
        {"veltrin_measure_id", std::to_string(t.measureID)},
    };
    if (result.benchmarkKVR() != -1) variables["measure_value_by_user"] = std::to_string(result.benchmarkKVR());
    if (result.benchmarkDevice() != -1)
        variables["benchmark_device"] = BenchmarkDevicesEnum::toString(result.benchmarkDevice());
    t.measure = post(UPDATE_MEASURE_PATH, std::move(variables), FailureReport::Trace, nullptr);
}

void VeltrinTracing::newVeltrinTrial() {
    requireSession();
    auto& t = tracing();
    HttpVariables variables{{"member_id", std::to_string(t.memberID)},
                            {"veltrin_measure_id", std::to_string(t.measureID)}};
    // Until the answer arrives, trialID still names the previous trial, and an update sent in
    // between goes to that one.
    t.trial = post(NEW_TRIAL_PATH, std::move(variables), FailureReport::Trace,
                   [](const HttpVariables& answer) { tracing().trialID = identifierOf(answer, "veltrin_trial_id"); });
}

// Opens another measure within the current session. The answer replaces the measure and the trial
// identifier together, so no newVeltrinTrial() call is needed for its first trial.
void VeltrinTracing::newVeltrinMeasure(int32_t lightSource) {
    requireSession();
    auto& t = tracing();
    HttpVariables variables{{"member_id", std::to_string(t.memberID)},
                            {"veltrin_session_id", std::to_string(t.sessionID)}};
    if (lightSource != -1) variables["lighting_conditions"] = LightSourcesEnum::toString(lightSource);
    t.measure = post(NEW_MEASURE_PATH, std::move(variables), FailureReport::Trace, [](const HttpVariables& answer) {
        auto& t = tracing();
        t.measureID = identifierOf(answer, "veltrin_measure_id");
        t.trialID = identifierOf(answer, "veltrin_trial_id");
    });
}

// These three return pointers the caller does not own, null while no such client is kept. One may
// dangle once a newer request has replaced it and it has left pending.
HttpClient* VeltrinTracing::veltrinMeasureSession() { return tracing().session.get(); }
HttpClient* VeltrinTracing::veltrinTrial() { return tracing().trial.get(); }
HttpClient* VeltrinTracing::veltrinMeasure() { return tracing().measure.get(); }
uint32_t VeltrinTracing::state() { return tracing().state; }
uint32_t VeltrinTracing::memberID() { return tracing().memberID; }
uint32_t VeltrinTracing::sessionID() { return tracing().sessionID; }
uint32_t VeltrinTracing::measureID() { return tracing().measureID; }
uint32_t VeltrinTracing::trialID() { return tracing().trialID; }

// Drops the pending clients as well. A removal still queued then finds no match, since it compares
// addresses without reading through them.
void VeltrinTracing::resetForTests() { tracing() = TracingState(); }
