#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "models/persitent/VO/SettingsVO.hpp"
#include "platform/sql/SqlText.hpp"

// The application's single Settings row in memory. The rate-prompt counters and flags change in
// memory at once, so that a caller can test the new value in the same step, and are then written
// without waiting; the version changes in memory only once its write is done. Results are announced
// on the application bus; failures by a DatabaseError alone.
class SettingsModel {
public:
    static constexpr platform::SqlText LOAD_SETTINGS_SQL = "SELECT * FROM Settings";
    static constexpr platform::SqlText UPDATE_VERSION_SQL = "UPDATE settings SET version = :version WHERE id = :id";
    static constexpr platform::SqlText UPDATE_SUCCESSATTEMPTBEFORERATE_SQL =
        "UPDATE settings SET successAttemptBeforeRate = :successAttemptBeforeRate WHERE id = :id";
    static constexpr platform::SqlText UPDATE_FAILATTEMPTBEFORERATE_SQL =
        "UPDATE settings SET failAttemptBeforeRate = :failAttemptBeforeRate WHERE id = :id";
    static constexpr platform::SqlText UPDATE_USERALREADYRATE_SQL =
        "UPDATE settings SET userAlreadyRate = :userAlreadyRate WHERE id = :id";
    static constexpr platform::SqlText UPDATE_USERDECLINERATE_SQL =
        "UPDATE settings SET userDeclineRate = :userDeclineRate WHERE id = :id";

    static SettingsModel& getInstance();
    SettingsModel(const SettingsModel&) = delete;
    SettingsModel& operator=(const SettingsModel&) = delete;

    // Reads the row; "settings_model_loaded".
    void load();
    // Forgets the row at once, then reads it again; "settings_model_loaded".
    void reLoad();
    // Stores the version; "version_updated" once it is written.
    void updateVersion(const std::string& version);

    void addSuccessAttemptBeforeRate();
    void resetSuccessAttemptBeforeRate();
    void addFailAttemptBeforeRate();
    void resetFailAttemptBeforeRate();
    void updateUserAlreadyRate(bool value);
    void updateUserDeclineRate(bool value);

    // The loaded row; none before the first load completes and while a reLoad runs.
    const std::optional<SettingsVO>& settingsVO() const { return _settingsVO; }

    // Forgets the instance. Tests only, once the database work has ended.
    static void resetForTests();

private:
    SettingsModel();
    friend std::default_delete<SettingsModel>;
    ~SettingsModel() = default;

    SettingsVO& loadedRow(const char* operation);
    void writeColumn(platform::SqlText statement, const std::string& parameter, int value, const std::string& prefix);

    std::optional<SettingsVO> _settingsVO;
};
