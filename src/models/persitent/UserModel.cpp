/*
 * Loads one user's profile, settings and measures, writes changes to them and derives age, resting
 * rate and maximum rate. Load() starts three queries whose results gather in a PendingLoad, and
 * completeLoad() publishes them together once the last has arrived. The changing methods first
 * pass the loadedProfile() check, then send their statements, and their completion callbacks
 * update the members before sending the event. The resting mean is cached in _meanRestingHR and
 * recomputed when a resting measure is added or removed.
 */
#include "models/persitent/UserModel.hpp"

#include <cmath>
#include <ctime>

#include "errors/DatabaseError.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/utilities/CloningTools.hpp"
#include "models/persitent/VO/PulseMeasureVO.hpp"
#include "platform/amf3/Amf3.hpp"
#include "platform/storage/WallClock.hpp"
#include "services/SQLService.hpp"

namespace {
std::unique_ptr<UserModel>& instance() {
    static std::unique_ptr<UserModel> model;
    return model;
}

std::tm localFields(double millisecondsSinceEpoch) {
    // Rounding down keeps instants before 1970 in the right second: -500 ms gives -1, the last
    // second of the day before in UTC, where a plain cast would give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(millisecondsSinceEpoch / 1000.0));
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

// The copies of a save keep their type through the deep copy under these names.
void registerCopiedTypes() {
    // Runs from getInstance() before the model exists, so both types are defined by the time
    // saveUserProfileAndSettings() clones them.
    auto& registry = platform::Amf3Registry::shared();
    registry.define<UserProfileVO>("models.persitent.VO.UserProfileVO")
        .field("id", &UserProfileVO::id)
        .dateField("dateOfBirth", &UserProfileVO::dateOfBirth)
        .field("gender", &UserProfileVO::gender)
        .field("isSynchronized", &UserProfileVO::isSynchronized)
        .field("userProfileSet", &UserProfileVO::userProfileSet)
        .field("userName", &UserProfileVO::userName)
        .field("nortessaKey", &UserProfileVO::nortessaKey)
        .field("nortessaId", &UserProfileVO::nortessaId);
    registry.define<UserSettingsVO>("models.persitent.VO.UserSettingsVO")
        .field("id", &UserSettingsVO::id)
        .field("beepWithPulse", &UserSettingsVO::beepWithPulse)
        .field("smartMeasureMode", &UserSettingsVO::smartMeasureMode)
        .field("HRRest", &UserSettingsVO::HRRest)
        .field("HRMax", &UserSettingsVO::HRMax)
        .field("isHRMaxComputed", &UserSettingsVO::isHRMaxComputed)
        .field("isHRRestFromDB", &UserSettingsVO::isHRRestFromDB)
        .field("user_profile_id", &UserSettingsVO::user_profile_id);
}

// How many of the newest resting measures make the mean.
constexpr size_t restingMeasuresInMean = 3;
}  // namespace

UserModel& UserModel::getInstance() {
    if (!instance()) {
        // The model is stored only after the service has been obtained and the types registered;
        // if either step throws, nothing is kept and the next call starts again.
        SQLService::getInstance();
        registerCopiedTypes();
        instance().reset(new UserModel());
    }
    return *instance();
}

void UserModel::resetForTests() { instance().reset(); }

void UserModel::Load(int currentUserProfileId) {
    // Each call has its own pending set, kept alive by the three callbacks, so the parts of two
    // overlapping loads cannot mix and the members keep their old values until a set is complete.
    auto pending = std::make_shared<PendingLoad>();
    const platform::SqlParameters byProfile = {{"currentUserProfileId", currentUserProfileId}};
    const std::string profileId = std::to_string(currentUserProfileId);
    auto& service = SQLService::getInstance();

    service.execute<UserProfileVO>(
        {LOAD_USERPROFILE_SQL, byProfile},
        [this, pending, profileId](const SQLService::Rows<UserProfileVO>& rows) {
            if (!rows) throw DatabaseError("LoadUserProfile error : no profile row " + profileId);
            pending->profile = std::make_shared<const UserProfileVO>(rows->front());
            completeLoad(pending);
        },
        [](const platform::SqlError& error) { throw DatabaseError("LoadUserProfile error : " + error.details()); });
    service.execute<UserSettingsVO>(
        {LOAD_USERSETTINGS_SQL, byProfile},
        [this, pending, profileId](const SQLService::Rows<UserSettingsVO>& rows) {
            if (!rows) throw DatabaseError("LoadUserSettings error : no settings row for the profile " + profileId);
            pending->settings = std::make_shared<const UserSettingsVO>(rows->front());
            completeLoad(pending);
        },
        [](const platform::SqlError& error) { throw DatabaseError("LoadUserSettings error : " + error.details()); });
    service.execute<PulseMeasureVO>(
        {LOAD_PULSEMEASURE_SQL, byProfile},
        [this, pending](const SQLService::Rows<PulseMeasureVO>& rows) {
            std::vector<Measure> records;
            // Having no measures is a normal state, unlike a missing profile or settings row: the
            // list is then empty and the mean is -1.
            if (rows) {
                records.reserve(rows->size());
                for (const auto& row : *rows) records.push_back(std::make_shared<PulseMeasureVO>(row));
            }
            pending->measures = std::make_shared<PulseMeasureCollection>(std::move(records));
            // The mean is worked out before the list is published, so the change events sent while
            // its view is filtered and restored reach no listener of the model's list.
            pending->meanRestingHR = restingMeanOf(*pending->measures);
            completeLoad(pending);
        },
        [](const platform::SqlError& error) { throw DatabaseError("LoadPulseMeasures error : " + error.details()); });
}

void UserModel::completeLoad(const std::shared_ptr<PendingLoad>& pending) {
    // Called after each of the three results; the first two calls stop here and the third,
    // whichever query it belongs to, goes on.
    if (!pending->profile || !pending->settings || !pending->measures) return;
    // All four members are replaced before the event, so its listeners see one consistent user.
    _userProfileVO = pending->profile;
    _userSettingsVO = pending->settings;
    _userPulseMeasureList = pending->measures;
    _meanRestingHR = pending->meanRestingHR;
    ApplicationDataEvent::send(ApplicationDataEvent::USERMODEL_LOADED);
}

const UserProfileVO& UserModel::loadedProfile(const char* operation) const {
    // All three parts are required although only the profile is returned, so a caller that passes
    // this check may also use the settings and the list. Some callers ignore the result and want
    // just the check.
    if (!_userProfileVO || !_userSettingsVO || !_userPulseMeasureList)
        throw DatabaseError(std::string(operation) + " error : the user is not loaded");
    return *_userProfileVO;
}

void UserModel::addPulseMeasure(int hrType, int hrValue) {
    const int profileId = loadedProfile("InsertPulseMeasure").id;
    // The record stays outside the list until the insert succeeds; the callback shares ownership
    // of it, so a failed write simply lets it go.
    auto record = std::make_shared<PulseMeasureVO>();
    record->HRType = hrType;
    record->HRValue = hrValue;
    record->timestamp = platform::WallClock::nowMs();
    SQLService::getInstance().executeModify(
        {{INSERT_PULSEMEASURE_SQL,
          {{"userProfileId", profileId},
           {"HRType", hrType},
           {"HRValue", hrValue},
           {"timestamp", platform::SqlValue::date(record->timestamp)}}}},
        [this, record](const std::vector<platform::SqlResult>& results) {
            // The id exists only once the row is inserted. One statement was sent, so its result
            // is the first.
            record->id = static_cast<int32_t>(results.front().lastInsertRowID);
            // Position 0 keeps the list newest first, the order in which restingMeanOf() relies on
            // it.
            _userPulseMeasureList->addItemAt(record, 0);
            // The mean is brought up to date before the handler and the event, so both find it
            // already counting this measure. Other types do not affect it.
            if (record->HRType == HRTypeEnum::RESTING) updateRestingHRMean();
            if (_measureSavedHandler) _measureSavedHandler();
            ApplicationDataEvent::send(ApplicationDataEvent::PULSEMEASURE_DATA_SAVED);
        },
        [](const platform::SqlError& error) { throw DatabaseError("InsertPulseMeasure error : " + error.details()); });
}

void UserModel::updatePulseMeasureComment(const Measure& measure, const std::string& comment) {
    loadedProfile("UpdatePulseMeasureComment");
    // The statement sets several columns, so the record's present type, value and timestamp are
    // sent along with the new comment to keep them as they are.
    SQLService::getInstance().executeModify(
        {{UPDATE_PULSEMEASURE_SQL,
          {{"HRType", measure->HRType},
           {"HRValue", measure->HRValue},
           {"timestamp", platform::SqlValue::date(measure->timestamp)},
           {"comment", comment},
           {"id", measure->id}}}},
        [this, measure, comment](const std::vector<platform::SqlResult>&) {
            // The shared record is changed in place, so holders of it see the comment too;
            // itemUpdated() then announces a change that the list could not notice by itself.
            measure->comment = comment;
            _userPulseMeasureList->itemUpdated(measure);
            ApplicationDataEvent::send(ApplicationDataEvent::PULSEMEASURE_DATA_UPDATED);
        },
        [](const platform::SqlError& error) {
            throw DatabaseError("UpdatePulseMeasureComment error : " + error.details());
        });
}

void UserModel::setNonValidPulseMeasure(const Measure& measure) {
    loadedProfile("SetNonValidPulseMeasure");
    SQLService::getInstance().executeModify(
        {{SET_NONVALID_PULSEMEASURE_SQL, {{"id", measure->id}}}},
        [this, measure](const std::vector<platform::SqlResult>&) {
            // Removal goes by object identity, so the measure must be the very record from the
            // list; an equal copy would not be found. It comes before the mean is recomputed, or
            // the removed value would still count.
            _userPulseMeasureList->removeItem(measure);
            if (measure->HRType == HRTypeEnum::RESTING) updateRestingHRMean();
            ApplicationDataEvent::send(ApplicationDataEvent::PULSEMEASURE_DATA_DELETED);
        },
        [](const platform::SqlError& error) {
            throw DatabaseError("SetNonValidPulseMeasure error : " + error.details());
        });
}

void UserModel::saveUserProfileAndSettings(const UserProfileAndSettingsValues& values) {
    // The changes go into copies, because the current records are shared with readers and must
    // stay as they are until the write is confirmed. Fields that the values do not cover, such as
    // the name and the ids, come over from the old record.
    auto profile = std::make_shared<UserProfileVO>(CloningTools::clone(loadedProfile("SaveSettings")));
    profile->dateOfBirth = values.dateOfBirth;
    profile->gender = values.gender;
    profile->userProfileSet = true;
    profile->isSynchronized = false;

    auto settings = std::make_shared<UserSettingsVO>(CloningTools::clone(*_userSettingsVO));
    settings->beepWithPulse = values.bepWithPulse;
    settings->smartMeasureMode = values.smartMeasureMode;
    settings->isHRMaxComputed = values.HRmaxFromProfile;
    settings->isHRRestFromDB = values.HRrestFromDb;
    // A fixed rate replaces the old one only when its option is off; otherwise the earlier number
    // is kept and written back. The cast drops the fraction: 61.8 becomes 61.
    if (!settings->isHRMaxComputed) settings->HRMax = static_cast<int32_t>(values.HRmax);
    if (!settings->isHRRestFromDB) settings->HRRest = static_cast<int32_t>(values.HRrest);

    // Both updates go in a single request, whose one completion covers the profile and the
    // settings together.
    SQLService::getInstance().executeModify(
        {{UPDATE_USERPROFILE_SQL,
          {{"dateOfBirth", platform::SqlValue::date(profile->dateOfBirth)},
           {"gender", profile->gender},
           {"isSynchronized", profile->isSynchronized},
           {"userProfileSet", profile->userProfileSet},
           {"userName", profile->userName},
           {"nortessaId", profile->nortessaId},
           {"nortessaKey", profile->nortessaKey},
           {"id", profile->id}}},
         {UPDATE_USERSETTINGS_SQL,
          {{"beepWithPulse", settings->beepWithPulse},
           {"smartMeasureMode", settings->smartMeasureMode},
           {"HRRest", settings->HRRest},
           {"HRMax", settings->HRMax},
           {"isHRMaxComputed", settings->isHRMaxComputed},
           {"isHRRestFromDB", settings->isHRRestFromDB},
           {"id", settings->id}}}},
        [this, profile, settings](const std::vector<platform::SqlResult>&) {
            // Both pointers are switched before the event, so a listener cannot meet a new profile
            // with old settings.
            _userProfileVO = profile;
            _userSettingsVO = settings;
            ApplicationDataEvent::send(ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED);
        },
        [](const platform::SqlError& error) { throw DatabaseError("SaveSettings error : " + error.details()); });
}

int UserModel::getUserAge() const { return getUserAge(platform::WallClock::nowMs()); }

int UserModel::getUserAge(double todayMs) const {
    // Without a profile or a date of birth the age is 0, which getHRMax() then subtracts like any
    // other age.
    if (!_userProfileVO || !_userProfileVO->dateOfBirth) return 0;
    const std::tm today = localFields(todayMs);
    const std::tm birth = localFields(*_userProfileVO->dateOfBirth);
    int age = today.tm_year - birth.tm_year;
    // The difference in years is one too high until the birthday is reached. Born on 15 June 1990,
    // a user on 14 June 2020 gets 30 - 1 = 29, and 30 from the next day.
    if (today.tm_mon < birth.tm_mon || (today.tm_mon == birth.tm_mon && today.tm_mday < birth.tm_mday)) --age;
    return age;
}

int UserModel::getRestingHRMean() const {
    // Before a load there is no setting to consult, so the cached mean is returned, which starts
    // at -1.
    if (!_userSettingsVO) return _meanRestingHR;
    return _userSettingsVO->isHRRestFromDB ? _meanRestingHR : _userSettingsVO->HRRest;
}

void UserModel::updateRestingHRMean() {
    if (_userPulseMeasureList) _meanRestingHR = restingMeanOf(*_userPulseMeasureList);
}

// Borrows the collection's own filter to pick out the resting measures, then clears it. The two
// refreshes each send a change event, and the first goes out while the view holds resting measures
// only.
int UserModel::restingMeanOf(PulseMeasureCollection& measures) {
    measures.setFilterFunction([](const PulseMeasureVO& measure) { return measure.HRType == HRTypeEnum::RESTING; });
    measures.refresh();
    // This is a reference to the live view, so the values must be summed before the second refresh
    // fills it with all records again.
    const auto& resting = measures.view();
    // The view keeps the list's order, so the first entries are the newest; with fewer than three
    // resting measures, the mean is taken over those there are.
    const size_t count = std::min(resting.size(), restingMeasuresInMean);
    int mean = -1;
    if (count > 0) {
        int sum = 0;
        for (size_t index = 0; index < count; ++index) sum += resting[index]->HRValue;
        // Adding 0.5 before rounding down rounds halves up: 61 and 62 give 61.5, then 62.0, so 62.
        // Dividing as integers would give 61.
        mean = static_cast<int>(std::floor(static_cast<double>(sum) / static_cast<double>(count) + 0.5));
    }
    // Clearing the filter does not touch the view; the refresh after it is what brings the other
    // measures back.
    measures.setFilterFunction({});
    measures.refresh();
    return mean;
}

int UserModel::getHRMax() const {
    // 0 stands for a user who is not loaded.
    if (!_userSettingsVO || !_userProfileVO) return 0;
    if (!_userSettingsVO->isHRMaxComputed) return _userSettingsVO->HRMax;
    // At age 40 this gives 180 for MALE and 186 for any other gender value. The age is taken from
    // the clock at each call, so the result can change without a save.
    return (_userProfileVO->gender == GendersEnum::MALE ? 220 : 226) - getUserAge();
}
