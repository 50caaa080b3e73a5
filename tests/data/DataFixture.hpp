#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/TempDir.hpp"

namespace data_tests {

// A fresh storage directory, a virtual loop, the pop-ups and the data-layer notices of one test.
// The models and the statement service start from nothing and are forgotten at the end, once the
// database work has ended.
class DataFixture : public ::testing::Test {
protected:
    DataFixture();
    ~DataFixture() override;

    // Runs the loop and waits for the statement runner until neither has anything left to do.
    void settle();
    // Forgets the models and the service, as a new start of the application on the same files.
    void restart();

    std::filesystem::path databaseFile() const;
    // The data-layer notices heard on the bus, in order.
    const std::vector<std::string>& notices() const { return _notices; }
    void clearNotices() { _notices.clear(); }
    // The texts of the error pop-ups shown, in order.
    std::vector<std::string> errorsShown() const { return _popUps.shownBodies(); }

    platform::VirtualRuntime runtime;
    testing_support::TempDir storage;

private:
    void forgetModels();

    testing_support::PopUpRecorder _popUps;
    std::vector<std::string> _notices;
    std::vector<uint64_t> _listenerIds;
};

// The technical text of a DatabaseError with this detail, as shown outside production.
std::string databaseErrorText(const std::string& detail);

}  // namespace data_tests
