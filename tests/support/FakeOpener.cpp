/*
 * Stands in for an opener program with a generated shell script and learns from two files what the
 * script did. The script appends its arguments to "starts" and a line to "ends"; starts() and
 * ends() read these files afresh on each call, so they need no state shared with the running
 * script.
 */
#include "support/FakeOpener.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/RunUntilAnswered.hpp"

namespace testing_support {

namespace {
// Long enough for the end of a program that has written it down to be heard.
constexpr int HEARING_MS = 300;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

FakeOpener::FakeOpener(const std::string& ending) {
    // The trap is set before the ending text runs, so an "exit 1" there still adds its line to
    // "ends". A start with the arguments a and "b c" is logged as 2, a, b c, each closed by a NUL,
    // which keeps spaces, newlines and empty arguments intact.
    const auto script = _folder.write("opener", "#!/bin/sh\ncd '" + _folder.path().string() +
                                                    "' || exit 99\ntrap 'echo >> ends' EXIT\n"
                                                    "printf '%s\\0' \"$#\" \"$@\" >> starts\n" +
                                                    ending + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    _program = script.string();
}

std::vector<std::vector<std::string>> FakeOpener::starts() const {
    const std::string written = contentOf(_folder.path() / "starts");
    std::vector<std::string> fields;
    for (size_t begin = 0, end; (end = written.find('\0', begin)) != std::string::npos; begin = end + 1)
        fields.push_back(written.substr(begin, end - begin));
    std::vector<std::vector<std::string>> starts;
    for (size_t field = 0; field < fields.size();) {
        // The leading count separates the starts: the fields 2, a, b, 0 give {a, b} and then an
        // empty list.
        const size_t count = std::stoul(fields[field++]);
        starts.emplace_back(fields.begin() + field, fields.begin() + field + count);
        field += count;
    }
    return starts;
}

size_t FakeOpener::ends() const {
    const std::string written = contentOf(_folder.path() / "ends");
    return std::count(written.begin(), written.end(), '\n');
}

bool FakeOpener::runUntilEnded(platform::VirtualRuntime& runtime, size_t endCount) const {
    if (!runUntilAnswered(runtime, [this, endCount] { return ends() >= endCount; })) return false;
    const auto never = [] { return false; };
    runUntilAnswered(runtime, never, HEARING_MS);
    return true;
}

}  // namespace testing_support
