/*
 * Turns CSV text into a list of timed colours, or throws a PlatformError at the first line that
 * breaks a rule. load reads the file and hands its text to parse, which drops a byte order mark
 * and feeds a LineReader. The reader takes the header, then the frames, through readLines, and
 * frames() must come last: it reads the remaining line and gives up the collected list.
 */
#include "platform/camera/MeanColourRecording.hpp"

#include "platform/files/PlatformError.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/xml/TextUtils.hpp"

#include <array>
#include <cmath>

namespace platform {

namespace {

// The fields are views into the line, so they must not outlive its text. Empty fields are kept:
// "1,,2" gives three, and an empty line gives one empty field.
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

// Reads a recording one line at a time: the header first, then one frame a line.
class LineReader {
public:
    explicit LineReader(std::string sourceName) : _sourceName(std::move(sourceName)) {}

    void read(std::string_view line) {
        // Counted before blank lines are skipped, so that the number in an error matches the line
        // in the file.
        ++_lineNumber;
        if (trimmed(line).empty()) return;
        const auto fields = splitFields(line);
        if (!_headerSeen) {
            const std::array<const char*, 4> expected = {"time", "r", "g", "b"};
            bool matches = fields.size() == expected.size();
            // The loop runs only while matches holds, so a header with too few fields is never
            // indexed past its end.
            for (size_t i = 0; matches && i < expected.size(); ++i)
                matches = asciiLowerCase(trimmed(fields[i])) == expected[i];
            if (!matches) fail("the header must be \"time,R,G,B\"");
            _headerSeen = true;
            return;
        }
        if (fields.size() != 4) fail("expected 4 comma-separated values, found " + std::to_string(fields.size()));
        std::array<double, 4> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            const auto value = readNumber(fields[i]);
            if (!value) fail("\"" + printable(trimmed(fields[i])) + "\" is not a number");
            values[i] = *value;
        }
        if (values[0] < 0) fail("the time must be 0 ms or more");
        // Both time checks must come before the cast below, since converting a double outside the
        // range of uint32_t is undefined.
        if (values[0] > 4294967295.0) fail("the time is too large: at most 4294967295 ms");
        for (size_t i = 1; i < 4; ++i) {
            if (values[i] < 0 || values[i] > 255) fail("a channel mean must lie within 0 ... 255");
        }
        // The cast drops any fraction, so the order is checked in whole milliseconds: 33.9
        // followed by 33.2 passes as 33 and 33. Equal times are accepted.
        const auto timeMs = static_cast<uint32_t>(values[0]);
        if (!_frames.empty() && timeMs < _frames.back().captureTimeMs) fail("the time goes backwards");
        _frames.push_back({timeMs, {values[1], values[2], values[3]}});
    }

    // Reads every whole line of the text; what follows its last line break is left, the last line.
    std::string_view readLines(std::string_view text) {
        // For "a\nb\nc" this reads "a" and "b" and returns "c"; a text ending in a line break
        // returns an empty view.
        for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
            read(text.substr(0, end));
        return text;
    }

    // The last line, without a line break, ends the recording.
    std::vector<MeanColourRecording::Frame> frames(std::string_view lastLine) && {
        // An empty rest means the text ended in a line break, so it is not counted as a line.
        if (!lastLine.empty()) read(lastLine);
        if (!_headerSeen) throw PlatformError(_sourceName + ": the recording is empty");
        if (_frames.empty()) throw PlatformError(_sourceName + ": the recording has no frames");
        return std::move(_frames);
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw PlatformError(_sourceName + " line " + std::to_string(_lineNumber) + ": " + reason);
    }

    const std::string _sourceName;
    size_t _lineNumber = 0;
    bool _headerSeen = false;
    std::vector<MeanColourRecording::Frame> _frames;
};

}  // namespace

MeanColourRecording::MeanColourRecording(std::vector<Frame> frames) : _frames(std::move(frames)) {}

MeanColourRecording MeanColourRecording::load(const std::filesystem::path& path) {
    const std::string sourceName = escaped(path.string());
    std::string text;
    try {
        text = RegularFile::read(path, MAXIMUM_BYTES);
    } catch (const PlatformError& error) {
        // Puts the source name in front, as the reader's own errors do.
        throw PlatformError(sourceName + ": " + error.what());
    }
    return parse(text, sourceName);
}

MeanColourRecording MeanColourRecording::parse(std::string_view text, const std::string& sourceName) {
    // Spreadsheets save their CSV with a byte order mark in front of the header.
    constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(utf8ByteOrderMark)) text.remove_prefix(utf8ByteOrderMark.size());
    LineReader reader(sourceName);
    // lastLine points into text, which therefore has to live until frames() has read it. The
    // frames hold only numbers, so the recording keeps no view of the text.
    const std::string_view lastLine = reader.readLines(text);
    return MeanColourRecording(std::move(reader).frames(lastLine));
}

}  // namespace platform
