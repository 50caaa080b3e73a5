#pragma once

#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"
#include "framework/toolbox/communication/httpclient/UrlVariables.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class HttpClient;
class VeltrinMeasurementConditions;

// Reports the measures of the camera pulse sensor to the tracing service: a session per console run
// (camera, context, engine version), a measure per valid result, a trial per attempt with its phases,
// figures, warnings, ending and result. Off as shipped; enabled by the sensor configuration and set
// up once with the service's base URL, which must be https (or http to a loopback address, for
// tests), since what it sends is health data; a redirect is followed only under the same rule.
//
// Every request is a form POST to the base URL followed by its path, answered with URL-encoded
// variables, and bounded by the HTTP client's time-out. Tracing never holds a measure back: a failed
// request leaves the identifiers as they were and is reported (the session's failure with the error
// pop-up, the others with a diagnostic trace); its error event still reaches the listeners of the
// request, so the console can go on.
//
// The latest requests are readable so that the console can listen to the answer of the request it
// has just caused; each request lives until it is answered or has failed, whether it is kept there
// or not. Single-threaded: answers arrive on the loop.
class VeltrinTracing {
public:
    VeltrinTracing() = delete;

    static constexpr uint32_t INIT_STATE = 0;
    static constexpr uint32_t VELTRIN_MEASURE_SESSION_CREATED_STATE = 1;

    static inline const std::string NEW_SESSION_PATH = "/newveltrinsession";
    static inline const std::string NEW_TRIAL_PATH = "/newveltrintrial";
    static inline const std::string NEW_MEASURE_PATH = "/newveltrinmeasure";
    static inline const std::string UPDATE_TRIAL_PATH = "/updateveltrintrial";
    static inline const std::string UPDATE_MEASURE_PATH = "/updateveltrinmeasure";

    // Opens a session; its answer brings the session, measure and trial ids.
    static void newVeltrinMeasureSession(const VeltrinMeasurementConditions& conditions);
    // Reports the current trial. With a result its four means are sent, NaN or not; without one the
    // figures given, each only when it is a number. FAILED, FINISHED_NONVALID and FINISHED_VALID
    // updates become veltrinTrial().
    static void updateVeltrinTrial(uint32_t status, uint32_t durationSeconds, double PSA = NAN, double PSM = NAN,
                                   double PSQ = NAN, double PCR = NAN, const std::string& warnings = "",
                                   int32_t endingType = -1, const std::optional<PulseMeasureResult>& result = {});
    // Reports a reference heart rate for the current measure.
    static void updateVeltrinMeasure(const PulseMeasureResult& result);
    // Opens a new trial of the current measure.
    static void newVeltrinTrial();
    // Opens a new measure of the session; a light source of -1 is not sent.
    static void newVeltrinMeasure(int32_t lightSource = -1);

    static bool isSetUp();
    // Refused unless tracing is enabled in the sensor configuration, and a second time; a missing
    // URL is MISSING_PARAMETER, one that is not https or http to a loopback address INVALID_PARAMETER.
    static void setUp(const std::optional<std::string>& url = std::nullopt);

    // The latest session, trial and measure requests; null before the first.
    static HttpClient* veltrinMeasureSession();
    static HttpClient* veltrinTrial();
    static HttpClient* veltrinMeasure();

    static uint32_t state();
    static uint32_t memberID();
    static uint32_t sessionID();
    static uint32_t measureID();
    static uint32_t trialID();

    // The locale name the number formatter is given for an AppLocaleEnum code: the code's own text,
    // but for the codes that are no locale names ("en_EN" is "en", "po_PO" "pt_PT", "cn_CN" "zh_CN",
    // "jp_JP" "ja_JP", "kr_KR" "ko_KR").
    static std::string numberLocaleOf(int appLocale);
    // Whether an address may carry health data, the base URL and every redirect of a request alike:
    // https, or http to 127.0.0.0/8, "localhost" or [::1]. Safe on any thread.
    static bool isAcceptableServiceUrl(const std::string& url);

    // Back to the state at start. Tests only.
    static void resetForTests();

private:
    // How a failed request is reported: the error pop-up, or a diagnostic trace.
    enum class FailureReport { PopUp, Trace };
    using AnswerHandler = void (*)(const HttpVariables& answer);

    static void requireSetUp();
    static void requireSession();
    static std::shared_ptr<HttpClient> post(const std::string& path, HttpVariables variables, FailureReport report,
                                            AnswerHandler onAnswer);
    static std::string formatted(double value);
};
