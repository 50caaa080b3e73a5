#pragma once

#include <functional>
#include <memory>
#include <string>

#include "models/persitent/PulseMeasureCollection.hpp"
#include "models/persitent/UserProfileAndSettingsValues.hpp"
#include "models/persitent/VO/UserProfileVO.hpp"
#include "models/persitent/VO/UserSettingsVO.hpp"
#include "platform/sql/SqlText.hpp"

// The current user in memory: profile, heart-rate settings and valid measures, newest first. Every
// change is written first and applied in memory only once the database confirms it; the model then
// announces it on the application bus. A failure changes nothing in memory, sends no event and is
// reported by a DatabaseError.
class UserModel {
public:
    static constexpr platform::SqlText LOAD_USERPROFILE_SQL =
        "SELECT * FROM User_profile WHERE id = :currentUserProfileId";
    static constexpr platform::SqlText LOAD_USERSETTINGS_SQL =
        "SELECT * FROM User_settings WHERE user_profile_id = :currentUserProfileId";
    // Measures of the same instant keep the order in which they were stored.
    static constexpr platform::SqlText LOAD_PULSEMEASURE_SQL =
        "SELECT * FROM Pulse_measure WHERE user_profile_id = :currentUserProfileId AND isValid = 1 "
        "ORDER BY timestamp DESC, id DESC";
    static constexpr platform::SqlText INSERT_PULSEMEASURE_SQL =
        "INSERT INTO Pulse_measure (user_profile_id, HRType, HRValue, timestamp) "
        "VALUES (:userProfileId, :HRType, :HRValue, :timestamp)";
    static constexpr platform::SqlText UPDATE_PULSEMEASURE_SQL =
        "UPDATE Pulse_measure SET HRType = :HRType, HRValue = :HRValue, timestamp = :timestamp, comment = :comment, "
        "isSynchronized = 0 WHERE id = :id";
    static constexpr platform::SqlText SET_NONVALID_PULSEMEASURE_SQL =
        "UPDATE Pulse_measure SET isValid = 0 WHERE id = :id";
    static constexpr platform::SqlText UPDATE_USERPROFILE_SQL =
        "UPDATE User_profile SET dateOfBirth = :dateOfBirth, gender = :gender, isSynchronized = :isSynchronized, "
        "userProfileSet = :userProfileSet, userName = :userName, nortessaId = :nortessaId, nortessaKey = :nortessaKey "
        "WHERE id = :id";
    static constexpr platform::SqlText UPDATE_USERSETTINGS_SQL =
        "UPDATE User_settings SET beepWithPulse = :beepWithPulse, smartMeasureMode = :smartMeasureMode, "
        "HRRest = :HRRest, HRMax = :HRMax, isHRMaxComputed = :isHRMaxComputed, isHRRestFromDB = :isHRRestFromDB "
        "WHERE id = :id";

    using Measure = PulseMeasureCollection::Record;

    static UserModel& getInstance();
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    // Reads the profile, its settings and its valid measures at once; "user_model_loaded" once all
    // three are in, whatever their order. A missing profile or settings row is a DatabaseError.
    void Load(int currentUserProfileId);
    // Stores a measure taken now; "pulse_measure_data_saved", the record then first in the list.
    void addPulseMeasure(int hrType, int hrValue);
    // "pulse_measure_data_updated"; only the record's comment changes in memory.
    void updatePulseMeasureComment(const Measure& measure, const std::string& comment);
    // Marks the measure not valid (the row stays); "pulse_measure_data_deleted", the record then
    // out of the list.
    void setNonValidPulseMeasure(const Measure& measure);
    // Stores the profile and the settings in one transaction; "user_settings_and_profile_updated",
    // after which both are new records (a reader that kept the old ones keeps the old values).
    void saveUserProfileAndSettings(const UserProfileAndSettingsValues& values);

    // Whole years on the local date of todayMs (now by default); the new age counts on the birthday.
    int getUserAge() const;
    int getUserAge(double todayMs) const;
    // The resting rate for the training zones: the mean of the measures, or the fixed one; -1 when
    // it is to come from the measures and none is stored.
    int getRestingHRMean() const;
    // The mean of the newest three resting measures at most, rounded half up; -1 without any. The
    // list's view is left without a filter.
    void updateRestingHRMean();
    // 220 (men) or 226 (anyone else) minus the age when computed, else the fixed maximum.
    int getHRMax() const;

    // Set once loaded; the list stays the same object for the whole run.
    const std::shared_ptr<PulseMeasureCollection>& userPulseMeasureList() const { return _userPulseMeasureList; }
    const std::shared_ptr<const UserProfileVO>& userProfileVO() const { return _userProfileVO; }
    const std::shared_ptr<const UserSettingsVO>& userSettingsVO() const { return _userSettingsVO; }
    int meanRestingHR() const { return _meanRestingHR; }

    // Told when a new measure is stored, before "pulse_measure_data_saved": the global model keeps
    // that the last measure was saved.
    void setMeasureSavedHandler(std::function<void()> handler) { _measureSavedHandler = std::move(handler); }

    // Forgets the instance. Tests only, once the database work has ended.
    static void resetForTests();

private:
    UserModel() = default;
    friend std::default_delete<UserModel>;
    ~UserModel() = default;

    struct PendingLoad {
        std::shared_ptr<const UserProfileVO> profile;
        std::shared_ptr<const UserSettingsVO> settings;
        std::shared_ptr<PulseMeasureCollection> measures;
        int meanRestingHR = -1;
    };
    void completeLoad(const std::shared_ptr<PendingLoad>& pending);
    static int restingMeanOf(PulseMeasureCollection& measures);
    const UserProfileVO& loadedProfile(const char* operation) const;

    std::shared_ptr<const UserProfileVO> _userProfileVO;
    std::shared_ptr<const UserSettingsVO> _userSettingsVO;
    std::shared_ptr<PulseMeasureCollection> _userPulseMeasureList;
    int _meanRestingHR = -1;
    std::function<void()> _measureSavedHandler;
};
