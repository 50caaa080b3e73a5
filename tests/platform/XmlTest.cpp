#include "platform/package/Package.hpp"
#include "platform/xml/TextUtils.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>

using platform::XmlDocument;

namespace {

TEST(XmlDocument, ReadsTrimmedTextResolvedEntitiesAndIgnoresComments) {
    const auto document = XmlDocument::parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!DOCTYPE root SYSTEM \"http://127.0.0.1:1/never-fetched.dtd\">\n"
        "<root id=\" kept \"><!-- a comment -->\n"
        "  <text>  Loading &amp; waiting : <!-- inside --> </text>\n"
        "  <box x=\"1\"/><box y=\"2\"/><box x=\"3\"/>\n"
        "</root>");
    ASSERT_TRUE(document);
    const auto root = document->root();
    EXPECT_EQ(root.name(), "root");
    EXPECT_EQ(root.attribute("id"), " kept ");
    EXPECT_EQ(root.child("text").text(), "Loading & waiting :");
    EXPECT_EQ(root.child("absent").text(), "");
    EXPECT_EQ(root.attribute("absent"), "");

    const auto boxes = root.children("box");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes.attribute("x"), "1");  // the first element carrying it wins
    EXPECT_EQ(boxes.attribute("y"), "2");
    EXPECT_EQ(boxes.attributeCount("x"), 2u);
    EXPECT_EQ(boxes.withAttribute("x", "3").size(), 1u);
    EXPECT_EQ(root.descendants("box").size(), 3u);
}

TEST(XmlDocument, WritesAnElementBackAsMarkupThatReadsTheSame) {
    const auto document =
        XmlDocument::parse("<root><page a=\"x &amp; &quot;y&quot;\"><t>one\n  two &lt;3</t><e/></page></root>");
    ASSERT_TRUE(document);
    const auto markup = document->root().child("page").markup();
    const auto again = XmlDocument::parse(markup);
    ASSERT_TRUE(again) << markup;
    EXPECT_EQ(again->root().attribute("a"), "x & \"y\"");
    EXPECT_EQ(again->root().child("t").text(), "one\n  two <3");
    EXPECT_FALSE(again->root().child("e").isNull());
    EXPECT_EQ(document->root().child("absent").markup(), "");
}

TEST(XmlDocument, RefusesMalformedDocumentsWithAReason) {
    for (const char* text : {"", "<a>", "<a></b>", "not xml", "<a/><b/>"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ReadNumber, AcceptsDecimalAndHexOnly) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"42", 42},       {" -3.5 ", -3.5},   {"+2", 2},        {".5", 0.5},     {"1e3", 1000},
        {"2.5E-1", 0.25}, {"0x33B5E5", 0x33B5E5}, {"0XfF", 255}, {"", std::nullopt}, {"  ", std::nullopt},
        {"abc", std::nullopt}, {"1,5", std::nullopt}, {"1e", std::nullopt}, {"NaN", std::nullopt},
        {"Infinity", std::nullopt}, {"0x", std::nullopt}, {"0xZ1", std::nullopt}, {"-", std::nullopt},
        {"1 2", std::nullopt}, {"true", std::nullopt},
        // Beyond the range of a double, either way: not a number rather than infinity or 0.
        {"1e400", std::nullopt}, {"-1e400", std::nullopt}, {"1e-400", std::nullopt},
        {"1.8e308", std::nullopt}, {"0x1" + std::string(256, '0'), std::nullopt},
        {"1" + std::string(400, '0'), std::nullopt}, {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 4.9e-324}, {"0e99999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::readNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Bytes from a file in a message: control bytes and broken UTF-8 escaped, long texts cut.
TEST(Printable, EscapesWhatIsNotTextAndCutsLongTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"12.5 bpm", "12.5 bpm"},
        {"Fréquence ♥ 心", "Fréquence ♥ 心"},
        {"\x1b[2J\r\n\t", "\\x1b[2J\\x0d\\x0a\\x09"},
        {"a\\x41", "a\\\\x41"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"\xff\xc3(\xe2\x82", "\\xff\\xc3(\\xe2\\x82"},  // invalid, a cut sequence
        {"\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},  // over-long, surrogate
        {std::string(61, 'x'), std::string(60, 'x') + "..."},
        {std::string(60, 'x'), std::string(60, 'x')},
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(platform::printable(bytes), shown) << shown;
}

// Names, schemes and keywords compared without regard to case: only A to Z change, so that a UTF-8
// text keeps its bytes under whatever C locale a toolkit sets.
TEST(AsciiLowerCase, LowersTheLettersAToZAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"HTTPS://Example.COM", "https://example.com"},
        {"Frame_Index 0x1F", "frame_index 0x1f"},
        {"Éé ÀÖ ÞŸ Ι Дж", "Éé ÀÖ ÞŸ Ι Дж"},  // letters beyond ASCII, as they are
        {"\xc0\xde\xff@[`{", "\xc0\xde\xff@[`{"},  // Latin-1 capitals and the bytes around A-Z and a-z
        {"", ""},
    };
    for (const auto& [text, lower] : cases) EXPECT_EQ(platform::asciiLowerCase(text), lower) << text;
    EXPECT_EQ(platform::asciiLowerCase('F'), 'f');
    EXPECT_EQ(platform::asciiLowerCase('\xc9'), '\xc9');
}

// No name read from a file or a server leaves the package, even to a file that is there to read; a
// name that only holds dots within a segment stays a name.
TEST(Package, ReadsRelativePathsUnderTheRootOnly) {
    testing_support::TempDir dir;
    dir.write("package/languages/a.xml", "<a/>");
    dir.write("package/languages/a..b.xml", "<b/>");
    const auto outside = dir.write("outside.xml", "<outside/>");
    const auto previousRoot = platform::Package::root();
    platform::Package::setRoot(dir.path() / "package");
    EXPECT_EQ(platform::Package::readFile("languages/a.xml"), "<a/>");
    EXPECT_EQ(platform::Package::readFile("languages/a..b.xml"), "<b/>");
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "empty package path"},
        {"/etc/passwd", "absolute path refused in the package: /etc/passwd"},
        {outside.string(), "absolute path refused in the package: " + outside.string()},
        {"../outside.xml", "'..' refused in a package path: ../outside.xml"},
        {"languages/../../outside.xml", "'..' refused in a package path: languages/../../outside.xml"},
        {"languages/missing.xml", "No such file or directory"},
        {"languages", "is a folder, not a regular file"},
    };
    for (const auto& [path, reason] : refused) {
        const std::string& refusedPath = path;
        EXPECT_THAT([&refusedPath] { platform::Package::readFile(refusedPath); },
                    ::testing::ThrowsMessage<platform::PlatformError>(::testing::EndsWith(reason)))
            << path;
    }
    platform::Package::setRoot(previousRoot);
}

// What stands in the package in place of a file is refused at once: a FIFO is not waited on, an
// endless device behind a link is not read.
TEST(Package, ReadsOnlyRegularFiles) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "images");
    ASSERT_EQ(::mkfifo((dir.path() / "languages.xml").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "images/zero.png");
    const auto previousRoot = platform::Package::root();
    platform::Package::setRoot(dir.path());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"languages.xml", "is a FIFO, not a regular file"},
        {"images/zero.png", "is a character device, not a regular file"},
        {"images", "is a folder, not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            platform::Package::readFile(path, platform::Package::MAXIMUM_PICTURE_BYTES);
            ADD_FAILURE() << "read " << path;
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.what(), "cannot read " + (dir.path() / path).string() + ": " + reason);
        }
    }
    platform::Package::setRoot(previousRoot);
}

// Each kind of file has its bound, which the shipped ones fit many times over.
TEST(Package, RefusesAFilePastTheBoundOfItsKind) {
    testing_support::TempDir dir;
    const auto document = dir.write("languages/huge.xml", "<a/>");
    std::filesystem::resize_file(document, platform::Package::MAXIMUM_DOCUMENT_BYTES + 1);
    const auto previousRoot = platform::Package::root();
    platform::Package::setRoot(dir.path());
    EXPECT_EQ(platform::Package::readFile("languages/huge.xml", platform::Package::MAXIMUM_PICTURE_BYTES).size(),
              platform::Package::MAXIMUM_DOCUMENT_BYTES + 1);
    try {
        platform::Package::readFile("languages/huge.xml");
        ADD_FAILURE() << "read past the bound";
    } catch (const platform::PlatformError& error) {
        EXPECT_THAT(error.what(), ::testing::EndsWith(": too large (more than 4194304 bytes)"));
    }
    for (const auto& shipped : std::filesystem::recursive_directory_iterator(previousRoot)) {
        if (!shipped.is_regular_file()) continue;
        const auto bound = shipped.path().extension() == ".png" ? platform::Package::MAXIMUM_PICTURE_BYTES
                                                                : platform::Package::MAXIMUM_DOCUMENT_BYTES;
        EXPECT_LT(shipped.file_size() * 20, bound) << shipped.path();
    }
    platform::Package::setRoot(previousRoot);
}

}  // namespace
