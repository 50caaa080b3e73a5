// The desktop's opener program, started for each address and heard when it ends; here a fake one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/DesktopUrlOpener.hpp"
#include "platform/trace/Trace.hpp"
#include "support/FakeOpener.hpp"
#include "support/RunUntilAnswered.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace core_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::FakeOpener;

const std::string address = "https://example.org/tembrel";

class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    DesktopUrlOpenerTest() {
        platform::Trace::setSink([this](const std::string& line) { trace.push_back(line); });
    }
    ~DesktopUrlOpenerTest() override { platform::Trace::setSink({}); }

    // The outcome of opening the address with that program, never told inside the call.
    std::optional<bool> outcomeOf(const std::string& program) {
        platform::DesktopUrlOpener opener(program);
        std::optional<bool> outcome;
        opener.openURL(address, [&outcome](bool opened) { outcome = opened; });
        EXPECT_FALSE(outcome);
        EXPECT_TRUE(testing_support::runUntilAnswered(runtime, [&outcome] { return outcome.has_value(); }));
        return outcome;
    }

    platform::VirtualRuntime runtime;
    std::vector<std::string> trace;
};

// An opener finds no browser or mail program on a fresh desktop, and says so by its exit status.
TEST_F(DesktopUrlOpenerTest, TheProgramsEndTellsWhetherTheAddressOpened) {
    struct Ending {
        const char* shellText;
        bool opened;
        const char* traced;
    };
    const Ending endings[] = {
        {"exit 0", true, nullptr},
        {"exit 1", false, "ended with status 1"},
        {"exit 4", false, "ended with status 4"},
        {"kill -KILL $$", false, "was stopped by signal 9"},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.shellText);
        trace.clear();
        FakeOpener fake(ending.shellText);
        EXPECT_EQ(outcomeOf(fake.program()), ending.opened);
        EXPECT_THAT(fake.starts(), ElementsAre(ElementsAre(address)));
        if (ending.traced)
            EXPECT_THAT(trace, ElementsAre("error: the desktop could not open " + address + ": " + fake.program() +
                                           " " + ending.traced));
        else
            EXPECT_THAT(trace, ::testing::IsEmpty());
    }
}

TEST_F(DesktopUrlOpenerTest, AProgramThatCannotStartOpensNothing) {
    FakeOpener notExecutable("exit 0");
    std::filesystem::permissions(notExecutable.program(), std::filesystem::perms::owner_read);
    for (const std::string& program : {std::string("tembrel-no-such-opener"), notExecutable.program()}) {
        SCOPED_TRACE(program);
        trace.clear();
        EXPECT_EQ(outcomeOf(program), false);
        EXPECT_THAT(trace, ElementsAre(HasSubstr(program + " could not be started: ")));
    }
    EXPECT_THAT(notExecutable.starts(), ::testing::IsEmpty());
}

// The addresses come from files and from the user's texts: whatever they hold, the program gets each
// whole as its one argument, and no shell ever reads it.
TEST_F(DesktopUrlOpenerTest, HandsTheAddressOverWholeAsTheProgramsOneArgument) {
    FakeOpener fake("exit 0");
    const std::string ran = (fake.folder() / "ran").string();
    const std::string addresses[] = {
        "https://example.org/a b?q='x'&r=\"y\"",
        "https://example.org/$(touch " + ran + ")`touch " + ran + "`;touch " + ran + "|touch " + ran,
        "https://example.org/first\nsecond line",
        "mailto:?subject=Tembrel&body=My%20heart%20rate",
    };
    platform::DesktopUrlOpener opener(fake.program());
    int told = 0;
    for (const auto& opened : addresses) {
        const auto tell = [&told](bool) { ++told; };
        opened.rfind("mailto:", 0) == 0 ? opener.openMailAddress(opened, tell) : opener.openURL(opened, tell);
        ASSERT_TRUE(testing_support::runUntilAnswered(runtime, [&told, before = told] { return told > before; }));
    }
    const auto starts = fake.starts();
    ASSERT_EQ(starts.size(), std::size(addresses));
    for (size_t index = 0; index < starts.size(); ++index) EXPECT_THAT(starts[index], ElementsAre(addresses[index]));
    EXPECT_FALSE(std::filesystem::exists(ran));
}

// The browser a program started may run long after the application: it is not stopped, and its end,
// heard once the opener and the runtime are gone, reaches neither.
TEST(DesktopUrlOpener, TheProgramsItStartedOutliveItUnheard) {
    FakeOpener fake("sleep 0.2; exit 1");
    int told = 0;
    {
        auto runtime = std::make_unique<platform::VirtualRuntime>();
        platform::DesktopUrlOpener opener(fake.program());
        opener.openURL(address, [&told](bool) { ++told; });
    }
    platform::VirtualRuntime later;
    ASSERT_TRUE(fake.runUntilEnded(later, 1));
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace core_tests
