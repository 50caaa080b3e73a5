/*
 * Formats what a measure gave, as single lines for a reader or as one JSON object. The functions
 * only read the data and return text; printing is left to the caller.
 */
#include "MeasureOutcome.hpp"

#include <sstream>

namespace {

std::string jsonText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Failed leaves the switch and shares the final return, so a value outside the enum also gives
// "failed".
const char* kindName(MeasureOutcome::Kind kind) {
    switch (kind) {
        case MeasureOutcome::Kind::Valid: return "valid";
        case MeasureOutcome::Kind::NonValid: return "nonvalid";
        case MeasureOutcome::Kind::Failed: break;
    }
    return "failed";
}

}  // namespace

std::string MeasureOutcome::liveLine(const LiveHeartRate& rate) {
    const std::string heartRate = rate.signalLost ? "pulse signal lost" : "KVR " + std::to_string(rate.KVR);
    return "run " + std::to_string(rate.runSeconds) + " s: " + heartRate + ", KVRmean " + std::to_string(rate.KVRmean);
}

std::string MeasureOutcome::outcomeLine() const {
    std::ostringstream line;
    // A failed measure is told without its mean and sample counts, whatever those fields hold.
    if (kind == Kind::Failed) {
        line << "measure failed: " << endingType << " after " << actualMeasureDurationS << " s";
    } else {
        line << (kind == Kind::Valid ? "valid result: " : "no valid result: ") << "KVRmean " << KVRmean << " bpm from "
             << nbSamples << " samples (" << nbValidSamples << " valid), " << endingType << " after "
             << actualMeasureDurationS << " s";
    }
    if (!note.empty()) line << " (" << note << ")";
    return line.str();
}

std::string MeasureOutcome::toJson() const {
    std::ostringstream json;
    json << "{\"heartRates\":[";
    for (size_t i = 0; i < heartRates.size(); ++i) {
        const auto& rate = heartRates[i];
        // The comma goes before each entry but the first, so an empty list gives a valid [].
        json << (i ? "," : "") << "{\"runSeconds\":" << rate.runSeconds << ",\"KVR\":" << rate.KVR
             << ",\"KVRmean\":" << rate.KVRmean << ",\"signalLost\":" << (rate.signalLost ? "true" : "false") << "}";
    }
    json << "],\"outcome\":" << jsonText(kindName(kind)) << ",\"status\":" << jsonText(status)
         << ",\"endingType\":" << jsonText(endingType) << ",\"KVRmean\":" << KVRmean << ",\"nbSamples\":" << nbSamples
         << ",\"nbValidSamples\":" << nbValidSamples << ",\"actualMeasureDuration\":" << actualMeasureDurationS;
    // The key is left out when there is no note, so readers must not count on it.
    if (!note.empty()) json << ",\"note\":" << jsonText(note);
    json << "}";
    return json.str();
}
