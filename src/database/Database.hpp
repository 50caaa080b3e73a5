#pragma once

#include <optional>
#include <string>

#include "platform/sql/SqlError.hpp"
#include "platform/sql/SqlText.hpp"

class SQLService;

// Creates the content of a new database file, or checks and announces the existing one. An existing
// file whose schema is empty (a crash during the first creation) gets the content of a new one.
// createDatabase reports through the bus events "DB_created" and "DB_initialized" and through a
// DatabaseError; both events come after the call has returned, so the caller may register for them
// before or right after it.
class Database {
public:
    // The schema revision that this program writes and knows.
    static constexpr int DB_REVISION_NUMBER = 1;

    static constexpr platform::SqlText CREATE_TABLE_USER_PROFILE_SQL =
        "CREATE TABLE User_profile ("
        "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "dateOfBirth DATE NOT NULL, "
        "gender TINYINT NOT NULL DEFAULT 0, "
        "isSynchronized BOOL NOT NULL DEFAULT 0, "
        "userProfileSet BOOL NOT NULL DEFAULT 0, "
        "userName VARCHAR(24) NOT NULL DEFAULT user, "
        "nortessaId MEDIUMINT NOT NULL, "
        "nortessaKey VARCHAR(64) NOT NULL)";
    static constexpr platform::SqlText CREATE_TABLE_USER_SETTINGS_SQL =
        "CREATE TABLE User_settings ("
        "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "beepWithPulse BOOL NOT NULL DEFAULT 1, "
        "smartMeasureMode BOOL NOT NULL DEFAULT 1, "
        "HRRest SMALLINT NOT NULL DEFAULT 65, "
        "HRMax SMALLINT NOT NULL DEFAULT 175, "
        "isHRMaxComputed BOOL NOT NULL DEFAULT 1, "
        "isHRRestFromDB BOOL NOT NULL DEFAULT 1, "
        "user_profile_id INTEGER NOT NULL "
        "CONSTRAINT unique_user_profile_id UNIQUE ON CONFLICT FAIL "
        "CONSTRAINT fk_user_profile REFERENCES User_profile(id))";
    static constexpr platform::SqlText CREATE_TABLE_PULSE_MEASURE_SQL =
        "CREATE TABLE Pulse_measure ("
        "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "isValid BOOL NOT NULL DEFAULT 1, "
        "timestamp DATETIME NOT NULL, "
        "HRValue SMALLINT NOT NULL, "
        "HRType TINYINT NOT NULL DEFAULT 0, "
        "isSynchronized BOOL NOT NULL DEFAULT 0, "
        "sensorModel VARCHAR(32) NOT NULL DEFAULT 'NA', "
        "comment VARCHAR(100) NOT NULL DEFAULT '', "
        "user_profile_id INTEGER NOT NULL CONSTRAINT fk_user_profile_id REFERENCES User_profile(id))";
    static constexpr platform::SqlText CREATE_TABLE_SETTINGS_SQL =
        "CREATE TABLE Settings ("
        "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "currentUserProfileId INTEGER NOT NULL CONSTRAINT id_user_profile REFERENCES User_profile(id), "
        "userAlreadyRate BOOL NOT NULL DEFAULT 0, "
        "userDeclineRate BOOL NOT NULL DEFAULT 0, "
        "successAttemptBeforeRate INTEGER NOT NULL DEFAULT 0, "
        "failAttemptBeforeRate INTEGER NOT NULL DEFAULT 0, "
        "version VARCHAR(8) NOT NULL, "
        "dbRevision INTEGER NOT NULL)";

    static constexpr platform::SqlText CREATE_FK_DELETE_PULSE_MEASURE_SQL =
        "CREATE TRIGGER fkd_Pulse_measure_user_profile_id_User_profile_id "
        "BEFORE DELETE ON User_profile FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'delete on table \"User_profile\" violates foreign key constraint') "
        "WHERE (SELECT user_profile_id FROM Pulse_measure WHERE user_profile_id = OLD.id) IS NOT NULL; END";
    static constexpr platform::SqlText CREATE_FK_DELETE_USER_SETTINGS_SQL =
        "CREATE TRIGGER fkd_User_settings_user_profile_id_User_profile_id "
        "BEFORE DELETE ON User_profile FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'delete on table \"User_profile\" violates foreign key constraint') "
        "WHERE (SELECT user_profile_id FROM User_settings WHERE user_profile_id = OLD.id) IS NOT NULL; END";
    static constexpr platform::SqlText CREATE_FK_INSERT_PULSE_MEASURE_SQL =
        "CREATE TRIGGER fki_Pulse_measure_user_profile_id_User_profile_id "
        "BEFORE INSERT ON Pulse_measure FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'insert on table \"Pulse_measure\" violates foreign key constraint') "
        "WHERE (SELECT id FROM User_profile WHERE id = NEW.user_profile_id) IS NULL; END";
    static constexpr platform::SqlText CREATE_FK_INSERT_USER_SETTINGS_SQL =
        "CREATE TRIGGER fki_User_settings_user_profile_id_User_profile_id "
        "BEFORE INSERT ON User_settings FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'insert on table \"User_settings\" violates foreign key constraint') "
        "WHERE (SELECT id FROM User_profile WHERE id = NEW.user_profile_id) IS NULL; END";
    static constexpr platform::SqlText CREATE_FK_UPDATE_PULSE_MEASURE_SQL =
        "CREATE TRIGGER fku_Pulse_measure_user_profile_id_User_profile_id "
        "BEFORE UPDATE ON Pulse_measure FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'update on table \"Pulse_measure\" violates foreign key constraint') "
        "WHERE (SELECT id FROM User_profile WHERE id = NEW.user_profile_id) IS NULL; END";
    static constexpr platform::SqlText CREATE_FK_UPDATE_USER_SETTINGS_SQL =
        "CREATE TRIGGER fku_User_settings_user_profile_id_User_profile_id "
        "BEFORE UPDATE ON User_settings FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'update on table \"User_settings\" violates foreign key constraint') "
        "WHERE (SELECT id FROM User_profile WHERE id = NEW.user_profile_id) IS NULL; END";
    static constexpr platform::SqlText CREATE_ID_CONSTRAINT_DELETE_SETTINGS_SQL =
        "CREATE TRIGGER idd_Settings_current_user_profile_id_User_profile_id "
        "BEFORE DELETE ON User_profile FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'delete on table \"User_profile\" violates currentUserProfileId constraint') "
        "WHERE (SELECT currentUserProfileId FROM Settings WHERE currentUserProfileId = OLD.id) IS NOT NULL; END";
    static constexpr platform::SqlText CREATE_ID_CONSTRAINT_INSERT_SETTINGS_SQL =
        "CREATE TRIGGER idi_Settings_current_user_profile_id_User_profile_id "
        "BEFORE INSERT ON Settings FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'insert on table \"Settings\" violates currentUserProfileId constraint') "
        "WHERE (SELECT id FROM User_profile WHERE id = NEW.currentUserProfileId) IS NULL; END";
    static constexpr platform::SqlText CREATE_ID_CONSTRAINT_UPDATE_SETTINGS_SQL =
        "CREATE TRIGGER idu_Settings_current_user_profile_id_User_profile_id "
        "BEFORE UPDATE ON Settings FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'update on table \"Settings\" violates currentUserProfileId constraint') "
        "WHERE (SELECT id FROM User_profile WHERE id = NEW.currentUserProfileId) IS NULL; END";
    static constexpr platform::SqlText CREATE_UNIQUE_ROW_SETTINGS_TRIGGER_SQL =
        "CREATE TRIGGER unique_settings_row "
        "BEFORE INSERT ON Settings FOR EACH ROW BEGIN "
        "SELECT RAISE(ROLLBACK, 'settings table can not contains more than a row') "
        "WHERE (SELECT id FROM Settings WHERE id = 1) IS NOT NULL; END";

    static constexpr platform::SqlText CREATE_USER_PROFILE_DEFAULT_SQL =
        "INSERT INTO User_profile (dateOfBirth, nortessaId, nortessaKey) VALUES (:dateOfBirth, 0, 0)";
    static constexpr platform::SqlText CREATE_USER_SETTINGS_DEFAULT_SQL =
        "INSERT INTO User_settings (user_profile_id) VALUES (:userProfileId)";
    static constexpr platform::SqlText CREATE_SETTINGS_DEFAULT_SQL =
        "INSERT INTO Settings (currentUserProfileId, version, dbRevision) "
        "VALUES (:currentUserProfile, :version, :dbRevision)";
    // Whether an existing file is a whole database of this application: its settings row.
    static constexpr platform::SqlText CHECK_SETTINGS_ROW_SQL = "SELECT * FROM Settings ORDER BY id LIMIT 1";
    // Whether a file that fails that check holds anything at all.
    static constexpr platform::SqlText COUNT_SCHEMA_OBJECTS_SQL = "SELECT count(*) FROM sqlite_master";

    // The application version written into a new file is AppConfig's, read when the file is created.
    Database();
    // The same, with the version given (tools and tests that run without the configuration).
    explicit Database(std::string applicationVersion);

    void createDatabase();

    // The default profile's birth date for a file created at nowMs: the same local date and time 35
    // calendar years earlier, 29 February becoming 1 March in a year without it.
    static double defaultDateOfBirth(double nowMs);

private:
    void createContent();
    void checkExistingFile();
    void createInFileWithoutSchema(const platform::SqlError& checkError);
    void onCreationError(const platform::SqlError& error);

    SQLService& _service;
    std::optional<std::string> _applicationVersion;
};
