// The one-shot file and skin loaders.
#include "LocalHttpServer.hpp"

#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/toolbox/communication/fileloader/FileLoader.hpp"
#include "framework/toolbox/communication/fileloader/FileLoaderError.hpp"
#include "framework/toolbox/communication/skinloader/SkinLoader.hpp"
#include "platform/package/Package.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/TempDir.hpp"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace config_tests {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The package root and the trace sink are process-wide, so what a test changes here has to be
// undone before the next one. A loader made in a test does its work only when the test runs the
// loop, which leaves time to add listeners after the constructor.
class FileLoaderTest : public ::testing::Test {
protected:
    // The old root is read in the initializer list, before the body replaces it. The folder is
    // declared ahead of it and so already exists when its path is taken.
    FileLoaderTest() : _previousRoot(platform::Package::root()) { platform::Package::setRoot(folder.path()); }
    // This body runs before the members are destroyed, so the root no longer names the folder when
    // the folder goes. The sink is cleared because a test may have set one that writes to its own
    // local vector.
    ~FileLoaderTest() override {
        platform::Package::setRoot(_previousRoot);
        platform::Trace::setSink({});
    }

    // Returns an index into the counters, 0 for the first call in a test and 1 for the second. The
    // listener owns a share of its counter, so the count can still be read after the loader is
    // destroyed. Call it before running the loop, since an event sent earlier is not counted.
    int completionsOf(platform::EventDispatcher& loader, const std::string& type) {
        auto counter = std::make_shared<int>(0);
        loader.addEventListener(type, [counter](const platform::Event&) { ++*counter; });
        counters.push_back(counter);
        return static_cast<int>(counters.size() - 1);
    }
    // The index must come from completionsOf in the same test; it is not range checked.
    int count(int counter) const { return *counters[counter]; }

    platform::VirtualRuntime runtime;
    testing_support::PopUpRecorder popUps;
    testing_support::TempDir folder;
    std::vector<std::shared_ptr<int>> counters;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(FileLoaderTest, ThePackagedFileArrivesLaterOnTheLoop) {
    folder.write("settings/a.xml", "<a/>");
    FileLoader loader("settings/a.xml");
    const int completed = completionsOf(loader, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    try {
        // The loop has not run yet, so this has to throw. If it returned, FAIL would end the test
        // at once.
        loader.getFileData();
        FAIL() << "contents before completion";
    } catch (const FileLoaderError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED);
        EXPECT_THAT(error.message(), HasSubstr("File data is not available."));
    }
    runtime.runUntilIdle();
    EXPECT_EQ(count(completed), 1);
    EXPECT_EQ(loader.state(), FileLoader::FILE_AVAILABLE_STATE);
    EXPECT_EQ(loader.getFileData(), "<a/>");
    // Asked a second time because reading must not use the contents up.
    EXPECT_EQ(loader.getFileData(), "<a/>");
}

TEST_F(FileLoaderTest, AnEmptyOrNonXmlFileCompletesNormally) {
    folder.write("empty.txt", "");
    folder.write("plain.txt", "not xml at all");
    FileLoader empty("empty.txt");
    FileLoader plain("plain.txt");
    const int emptyDone = completionsOf(empty, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    const int plainDone = completionsOf(plain, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    runtime.runUntilIdle();
    // Completion says that the reading ended, not that the contents are of use: nothing is parsed,
    // and an empty file gives an empty string where a failed one throws.
    EXPECT_EQ(count(emptyDone), 1);
    EXPECT_EQ(count(plainDone), 1);
    EXPECT_EQ(empty.getFileData(), "");
    EXPECT_EQ(plain.getFileData(), "not xml at all");
}

TEST_F(FileLoaderTest, AMissingFileShowsItsIoErrorAndNeverCompletes) {
    FileLoader loader("languages/absent.xml");
    const int completed = completionsOf(loader, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    runtime.runUntilIdle();
    EXPECT_EQ(count(completed), 0);
    // Asserted, because the next check reads element 0. Exactly one pop-up also shows that the
    // failure is reported once.
    ASSERT_EQ(popUps.shownBodies().size(), 1u);
    // The expected text stops after the colon, which leaves the reason that follows it open.
    EXPECT_THAT(popUps.shownBodies()[0],
                HasSubstr("FileLoaderError: IO error (error_id = 3): File loading I/O communication error: "));
    // After a failure the contents are refused just as they are before completion.
    EXPECT_THROW(loader.getFileData(), FileLoaderError);
}

// A packaged file stays inside the package; a file over HTTP comes from an http or https address.
TEST_F(FileLoaderTest, PathsThatLeaveThePackageAndAddressesOffTheWebAreRefused) {
    // Each row holds the path or address, whether it is requested over HTTP, and the expected
    // error. No name and an empty name both count as missing. "languages/../../secret.xml" starts
    // inside the package, but its first ".." leads back to the root and the second one above it.
    // The last row would be a fine packaged path and is refused only because the HTTP flag is set.
    const std::vector<std::tuple<std::optional<std::string>, bool, int>> cases = {
        {std::nullopt, false, ErrorManager::MISSING_PARAMETER},
        {std::string(""), false, ErrorManager::MISSING_PARAMETER},
        {std::string("../secret.xml"), false, ErrorManager::INVALID_PARAMETER},
        {std::string("languages/../../secret.xml"), false, ErrorManager::INVALID_PARAMETER},
        {std::string("/etc/passwd"), false, ErrorManager::INVALID_PARAMETER},
        {std::string("file:///etc/passwd"), true, ErrorManager::INVALID_PARAMETER},
        {std::string("languages/a.xml"), true, ErrorManager::INVALID_PARAMETER},
    };
    for (const auto& [url, isHttpRequest, id] : cases) {
        try {
            // The refusal comes from the constructor itself, so the loop never has to run.
            FileLoader refused(url, isHttpRequest);
            FAIL() << url.value_or("none") << " was accepted";
        } catch (const FileLoaderError& error) {
            EXPECT_EQ(error.errorID(), id) << url.value_or("none");
        }
    }
}

TEST_F(FileLoaderTest, EachLoaderAnnouncesOnlyItsOwnFileAndADroppedOneNothing) {
    folder.write("one.xml", "1");
    folder.write("two.xml", "2");
    FileLoader one("one.xml");
    FileLoader two("two.xml");
    const int oneDone = completionsOf(one, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    const int twoDone = completionsOf(two, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    // Asks for the same file as the first loader, so a notice delivered to the wrong one would
    // show up in one of the two counts.
    auto dropped = std::make_unique<FileLoader>("one.xml");
    const int droppedDone = completionsOf(*dropped, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    // Destroyed while its loading is still pending: running the loop afterwards must not announce
    // anything for it.
    dropped.reset();
    runtime.runUntilIdle();
    EXPECT_EQ(count(oneDone), 1);
    EXPECT_EQ(count(twoDone), 1);
    EXPECT_EQ(count(droppedDone), 0);
    EXPECT_EQ(two.getFileData(), "2");
}

TEST_F(FileLoaderTest, AFileOverHttpShowsProgressAndClosesOnlyItsOwnPopUp) {
    LocalHttpServer server;
    // Large enough for the test to expect a progress pop-up before the file is complete.
    const std::string big(200000, 'x');
    server.onGet("/big.txt", [&big](const httplib::Request&, httplib::Response& response) {
        response.set_content(big, "text/plain");
    });
    server.start();

    FileLoader loader(server.url("/big.txt"), true);
    const int completed = completionsOf(loader, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    // The answer comes from the server's thread in real time, so running the virtual loop until it
    // is idle could stop before the answer is there.
    ASSERT_TRUE(runUntil(runtime, [&] { return count(completed) == 1; }));
    EXPECT_EQ(loader.getFileData(), big);
    ASSERT_FALSE(popUps.requests().empty());
    EXPECT_EQ(popUps.requests().back().id, "LoadingProgress");
    EXPECT_THAT(popUps.requests().back().body, HasSubstr("\n\n\tLoading file...please wait : "));
    EXPECT_THAT(popUps.requests().back().body, HasSubstr(" %"));
    // The progress pop-up is closed again once the file is complete.
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);

    FileLoader second(server.url("/big.txt"), true);
    const int secondDone = completionsOf(second, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    auto unrelated = std::make_shared<Message>("stdErrorMessage", "shown meanwhile", MessagePopUpTypesEnum::ERROR, 0);
    // Displayed while the second loading is under way, so it is the current message when that
    // loading ends. Closing whatever is current, rather than the loader's own pop-up, would remove
    // it.
    MessagePopUp::display(unrelated);
    ASSERT_TRUE(runUntil(runtime, [&] { return count(secondDone) == 1; }));
    // Compared by pointer, so another message with the same text would not pass.
    EXPECT_EQ(MessagePopUp::currentMessage(), unrelated);
}

TEST_F(FileLoaderTest, AnHttpStatusOutsideTwoHundredsIsAnIoError) {
    LocalHttpServer server;
    server.start();
    // No handler is registered for this path, so the server answers 404 by itself.
    FileLoader loader(server.url("/absent.txt"), true);
    const int completed = completionsOf(loader, FileLoader::FILE_LOADING_COMPLETED_EVENT.type());
    // Waits for the pop-up, as the completion event never comes for a failed request.
    ASSERT_TRUE(runUntil(runtime, [&] { return !popUps.shownBodies().empty(); }));
    EXPECT_THAT(popUps.shownBodies().back(), HasSubstr("File loading I/O communication error: HTTP status 404"));
    EXPECT_EQ(count(completed), 0);
}

TEST_F(FileLoaderTest, OnlySkinModulesBuiltIntoTheProgramLoad) {
    // The list of built-in modules is static and outlives the test, hence the removal once the
    // loop has run.
    SkinLoader::addBuiltInModule("skins/console.swf");
    auto shown = std::make_shared<Message>("stdErrorMessage", "shown before", MessagePopUpTypesEnum::ERROR, 0);
    MessagePopUp::display(shown);
    SkinLoader builtIn("skins/console.swf");
    // A well-formed web address is still refused, because only names in the built-in list are
    // loaded.
    SkinLoader unknown("http://example.org/skin.swf");
    const int builtInDone = completionsOf(builtIn, SkinLoader::SKIN_LOADING_COMPLETED_EVENT.type());
    const int unknownDone = completionsOf(unknown, SkinLoader::SKIN_LOADING_COMPLETED_EVENT.type());
    runtime.runUntilIdle();
    SkinLoader::removeBuiltInModule("skins/console.swf");
    EXPECT_EQ(count(builtInDone), 1);
    EXPECT_EQ(builtIn.state(), SkinLoader::SKIN_AVAILABLE_STATE);
    EXPECT_EQ(count(unknownDone), 0);
    EXPECT_THAT(popUps.shownBodies().back(), HasSubstr("SkinLoaderError: IO error (error_id = 3): Skin loading I/O "));
    // The error has taken the place of the message displayed at the start, so the current message
    // is the last one shown.
    EXPECT_EQ(MessagePopUp::currentMessage()->body(), popUps.shownBodies().back());
}

// Paths and module names come from settings files: a line break or a byte that is not text of their
// own stands escaped in the trace and in the errors.
TEST_F(FileLoaderTest, NamesFromOutsideStandEscapedInTheTraceAndTheErrors) {
    LocalHttpServer server;
    server.start();
    std::vector<std::string> traced;
    // The vector is declared before the loaders, so it is there for each line they trace, from
    // their constructors on.
    platform::Trace::setSink([&traced](const std::string& line) { traced.push_back(line); });
    FileLoader packaged("settings/a\nb.xml");
    FileLoader overHttp(server.url("/a\xff.xml"), true);
    SkinLoader skin("skins/a\n.swf");
    // Here the doubled backslash gives the four characters \xff, while the address requested above
    // holds the single byte 0xFF.
    const std::string shownUrl = server.url("/a\\xff.xml");
    // The status number is left open; only the words before it and the escaped address after it
    // are checked.
    const auto statusLine = AllOf(HasSubstr("FileLoader: HTTP status "), HasSubstr(" for " + shownUrl));
    // The status line needs a round trip to the server, so it is the one to wait for. Matches
    // turns the matcher into a plain condition on the lines traced so far.
    ASSERT_TRUE(runUntil(runtime, [&] { return ::testing::Matches(Contains(statusLine))(traced); }));

    // The line break is byte 0x0a and becomes \x0a; the "b" after it belongs to the file name and
    // not to the escape.
    EXPECT_THAT(traced, Contains("FileLoader: reading settings/a\\x0ab.xml"));
    EXPECT_THAT(traced, Contains("FileLoader: requesting " + shownUrl));
    EXPECT_THAT(traced, Contains("SkinLoader: loading skins/a\\x0a.swf"));
    EXPECT_THAT(popUps.shownBodies(),
                Contains(HasSubstr("no skin module built into the program is named skins/a\\x0a.swf")));
    // Each piece contains the raw byte, so finding it anywhere would mean that a name got through
    // unescaped.
    for (const char* raw : {"a\nb.xml", "a\xff.xml", "a\n.swf"}) {
        EXPECT_THAT(traced, Not(Contains(HasSubstr(raw)))) << raw;
        EXPECT_THAT(popUps.shownBodies(), Not(Contains(HasSubstr(raw)))) << raw;
    }
}

}  // namespace
}  // namespace config_tests
