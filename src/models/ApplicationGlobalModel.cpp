/*
 * Keeps the single instance in a function-local holder that getInstance fills on demand and endRun
 * empties. The screens go through setOnce and the sharing manager through a check of its own, so
 * neither can be replaced during a run, while the database can.
 */
#include "models/ApplicationGlobalModel.hpp"

#include "database/Database.hpp"
#include "errors/ApplicationGlobalModelError.hpp"
#include "managers/viral/ViralManager.hpp"
#include "navigators/IMeasureView.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"

namespace {

std::unique_ptr<ApplicationGlobalModel>& instance() {
    static std::unique_ptr<ApplicationGlobalModel> model;
    return model;
}

// Only a held object blocks a second call: setting a null pointer leaves the field open, and a
// later real value is still accepted.
template <class T>
void setOnce(std::shared_ptr<T>& field, std::shared_ptr<T> value, const char* name) {
    if (field)
        throw ApplicationGlobalModelError(ErrorManager::COMMAND_NOT_AUTHORIZED, std::string(name) + " is already set");
    field = std::move(value);
}

}  // namespace

ApplicationGlobalModel::ApplicationGlobalModel() = default;
// Defined here, where Database and ViralManager are complete types; the header only declares them,
// and unique_ptr needs the full type to delete them.
ApplicationGlobalModel::~ApplicationGlobalModel() = default;

ApplicationGlobalModel& ApplicationGlobalModel::getInstance() {
    auto& model = instance();
    if (!model) model.reset(new ApplicationGlobalModel());
    return *model;
}

// The holder is already empty while the old instance is being destroyed, so a destructor that
// called getInstance would create a new one.
void ApplicationGlobalModel::endRun() { instance().reset(); }

void ApplicationGlobalModel::resetForTests() { endRun(); }

// Replaces and destroys a database set earlier, so pointers taken from database() before this call
// no longer hold.
void ApplicationGlobalModel::setDatabase(std::unique_ptr<Database> database) { _database = std::move(database); }

void ApplicationGlobalModel::setMainApplicationViewNavigator(std::shared_ptr<platform::ViewNavigator> navigator) {
    setOnce(_mainApplicationViewNavigator, std::move(navigator), "_mainApplicationViewNavigator");
}

void ApplicationGlobalModel::setMainTabbedViewNavigator(std::shared_ptr<platform::TabbedViewNavigator> navigator) {
    setOnce(_mainTabbedViewNavigator, std::move(navigator), "_mainTabbedViewNavigator");
}

void ApplicationGlobalModel::setMeasureView(std::shared_ptr<IMeasureView> view) {
    setOnce(_measureView, std::move(view), "_measureView");
}

void ApplicationGlobalModel::createViralManager(const std::string& facebookAppId, const std::string& sharePictureUrl) {
    if (_viralManager)
        throw ApplicationGlobalModelError(ErrorManager::COMMAND_NOT_AUTHORIZED, "_viralManager already created");
    _viralManager = std::make_unique<ViralManager>(facebookAppId, sharePictureUrl);
}
