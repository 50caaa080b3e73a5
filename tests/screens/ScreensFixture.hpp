#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/TempDir.hpp"

namespace screens_tests {

// What a screen finds when the application has started: the configuration set up in one language
// from the shipped package, a new database in a storage directory of its own, and the default user
// loaded, all on a virtual loop with the wall clock held at local noon of 26 December 2026.
class ScreensFixture {
public:
    // The system languages of the ten translations, as the system names them.
    static inline const std::vector<std::string> LANGUAGES = {"zh-CN", "de", "en", "es", "fr",
                                                              "it", "ja", "ko", "pt", "ru"};
    // A test's name for one of them: its letters alone ("zh-CN" is "zh").
    static std::string languageName(const ::testing::TestParamInfo<std::string>& info) {
        return info.param.substr(0, info.param.find('-'));
    }

    explicit ScreensFixture(const std::string& language = "en");
    ~ScreensFixture();

    // Runs the loop and waits for the database until neither has anything left to do.
    void settle();
    // Stores a profile of that age today and gender, with the heart-rate settings given.
    void setProfile(int age, int gender, bool maxFromProfile = true, int fixedMax = 175, bool restFromMeasures = true,
                    int fixedRest = 65);
    // Stores measures taken today, newest last in the list, through the user model.
    void storeMeasure(int type, int value);

    static double nowMs();
    // Local noon of a calendar day, in milliseconds since the epoch.
    static double localNoon(int year, int month, int day);

    platform::VirtualRuntime runtime;
    testing_support::TempDir storage;
    testing_support::PopUpRecorder popUps;
};

}  // namespace screens_tests
