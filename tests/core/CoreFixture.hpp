#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "navigators/IMeasureView.hpp"
#include "navigators/TabbedView.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/RecordingAnalytics.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/services/RecordingRateDialog.hpp"
#include "platform/services/VirtualLifeCycle.hpp"
#include "platform/views/View.hpp"
#include "support/TempDir.hpp"

namespace core_tests {

// What the screens did that the tests look at: every call as a line.
struct ViewsLog {
    std::vector<std::string> calls;
};

// The root view of a tab: it allows quitting on the back key while it is active, as every tab's root
// view does, and logs its activations.
class RecordingRootView final : public platform::View {
public:
    RecordingRootView(ViewsLog& log, std::string name);
};

class RecordingMeasureView final : public IMeasureView {
public:
    explicit RecordingMeasureView(ViewsLog& log) : _log(log) {}
    void initView() override { _log.calls.push_back("initView"); }
    void removeNonValidBackButtonEventListener() override {
        _log.calls.push_back("removeNonValidBackButtonEventListener");
    }

private:
    ViewsLog& _log;
};

// A fresh storage directory and package configuration, a virtual loop, the platform services'
// stand-ins, and every static model forgotten before and after.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture();
    ~CoreFixture() override;

    // Moves time forward in small steps, waiting for the database at each, until the condition
    // holds or the time is spent; gives whether it holds.
    bool runUntil(const std::function<bool()>& condition, uint64_t limitMs = 30000);
    void runFor(uint64_t ms);
    // Waits for the database work, then forgets every model and the configuration, as a new start
    // of the application on the same files.
    void restart();
    // Sets the configuration up as the application does, and waits for its end.
    void setUpConfiguration();

    std::filesystem::path databaseFile() const;
    // Runs SQL on the database file directly, bypassing the application.
    void execSql(const std::string& sql) const;
    std::string sqlValue(const std::string& sql) const;
    // Root views named "help", "history", "measure", "checkUp" and "settings".
    TabbedView::RootViews rootViews();

    platform::VirtualRuntime runtime;
    testing_support::TempDir storage;
    platform::RecordingNativeAlert alert;
    platform::RecordingRateDialog rateDialog;
    platform::RecordingAnalytics analytics;
    platform::VirtualLifeCycle lifeCycle;
    ViewsLog views;

private:
    void waitForDatabase();
    void forgetEverything();
};

}  // namespace core_tests
