#include "platform/camera/MeanColourRecording.hpp"

#include "platform/package/Package.hpp"
#include "platform/xml/TextUtils.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::string lowered(std::string_view text) {
    std::string result(trimmed(text));
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

MeanColourRecording MeanColourRecording::load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PlatformError("cannot open the recording " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) throw PlatformError("cannot read the recording " + path.string());
    return parse(content.str(), path.string());
}

MeanColourRecording MeanColourRecording::parse(std::string_view text, const std::string& sourceName) {
    MeanColourRecording recording;
    size_t lineNumber = 0;
    bool headerSeen = false;
    auto fail = [&](const std::string& reason) {
        throw PlatformError(sourceName + " line " + std::to_string(lineNumber) + ": " + reason);
    };
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (trimmed(line).empty()) continue;
        const auto fields = splitFields(line);
        if (!headerSeen) {
            const std::array<const char*, 4> expected = {"time", "r", "g", "b"};
            bool matches = fields.size() == expected.size();
            for (size_t i = 0; matches && i < expected.size(); ++i) matches = lowered(fields[i]) == expected[i];
            if (!matches) fail("the header must be \"time,R,G,B\"");
            headerSeen = true;
            continue;
        }
        if (fields.size() != 4) fail("expected 4 comma-separated values, found " + std::to_string(fields.size()));
        std::array<double, 4> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            const auto value = readNumber(fields[i]);
            if (!value || !std::isfinite(*value)) fail("\"" + std::string(trimmed(fields[i])) + "\" is not a number");
            values[i] = *value;
        }
        if (values[0] < 0 || values[0] > 4294967295.0) fail("the time must be 0 ms or more");
        for (size_t i = 1; i < 4; ++i) {
            if (values[i] < 0 || values[i] > 255) fail("a channel mean must lie within 0 ... 255");
        }
        const auto timeMs = static_cast<uint32_t>(values[0]);
        if (!recording._frames.empty() && timeMs < recording._frames.back().captureTimeMs) {
            fail("the time goes backwards");
        }
        recording._frames.push_back({timeMs, {values[1], values[2], values[3]}});
    }
    if (!headerSeen) throw PlatformError(sourceName + ": the recording is empty");
    if (recording._frames.empty()) throw PlatformError(sourceName + ": the recording has no frames");
    return recording;
}

}  // namespace platform
