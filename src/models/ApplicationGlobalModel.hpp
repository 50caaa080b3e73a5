#pragma once

#include <memory>
#include <string>

class Database;
class IMeasureView;
class ViralManager;

namespace platform {
class TabbedViewNavigator;
class ViewNavigator;
}  // namespace platform

// The one shared state of the application, kept for the whole run: the main view stack, the tab
// navigator and the measure screen (each set once), the database object, the sharing manager, the
// last measure and whether it was saved, and whether the back key quits.
class ApplicationGlobalModel {
public:
    static ApplicationGlobalModel& getInstance();
    ApplicationGlobalModel(const ApplicationGlobalModel&) = delete;
    ApplicationGlobalModel& operator=(const ApplicationGlobalModel&) = delete;

    Database* database() const { return _database.get(); }
    void setDatabase(std::unique_ptr<Database> database);

    int lastMeasureValue() const { return _lastMeasureValue; }
    void setLastMeasureValue(int value) { _lastMeasureValue = value; }
    // An HRTypeEnum value, or -1 while the user has not chosen one.
    int lastMeasureType() const { return _lastMeasureType; }
    void setLastMeasureType(int type) { _lastMeasureType = type; }
    bool isLastMeasureSaved() const { return _isLastMeasureSaved; }
    void setIsLastMeasureSaved(bool saved) { _isLastMeasureSaved = saved; }
    // Set by each tab's root view while it is active; cleared while a sub-page is open.
    bool quitOnBackButton() const { return _quitOnBackButton; }
    void setQuitOnBackButton(bool quit) { _quitOnBackButton = quit; }

    // The set-once fields refuse a second value with ApplicationGlobalModelError (COMMAND_NOT_AUTHORIZED)
    // and keep the first.
    // The main view stack: the splash view, the tab container above it, the failed-measure page on top.
    const std::shared_ptr<platform::ViewNavigator>& mainApplicationViewNavigator() const {
        return _mainApplicationViewNavigator;
    }
    void setMainApplicationViewNavigator(std::shared_ptr<platform::ViewNavigator> navigator);
    const std::shared_ptr<platform::TabbedViewNavigator>& mainTabbedViewNavigator() const {
        return _mainTabbedViewNavigator;
    }
    void setMainTabbedViewNavigator(std::shared_ptr<platform::TabbedViewNavigator> navigator);
    const std::shared_ptr<IMeasureView>& measureView() const { return _measureView; }
    void setMeasureView(std::shared_ptr<IMeasureView> view);

    // Builds the sharing manager with the Facebook application identifier and the share picture's
    // address; a second call is refused like a set-once field.
    void createViralManager(const std::string& facebookAppId, const std::string& sharePictureUrl);
    ViralManager* viralManager() const { return _viralManager.get(); }

    // The factor by which the skins, the charts and some views scale their design sizes.
    double specialDpiFactor() const { return 1; }

    // Drops the instance with the screens, the database and the sharing manager it holds, at the end
    // of a run: while the loop and the platform services they leave still exist, rather than at the
    // program's exit, after them. A later getInstance() makes a new one.
    static void endRun();
    // Forgets the instance. Tests only.
    static void resetForTests();

private:
    ApplicationGlobalModel();
    ~ApplicationGlobalModel();
    friend std::default_delete<ApplicationGlobalModel>;

    std::unique_ptr<Database> _database;
    int _lastMeasureValue = -1;
    int _lastMeasureType = -1;
    bool _isLastMeasureSaved = false;
    bool _quitOnBackButton = false;
    std::shared_ptr<platform::ViewNavigator> _mainApplicationViewNavigator;
    std::shared_ptr<platform::TabbedViewNavigator> _mainTabbedViewNavigator;
    std::shared_ptr<IMeasureView> _measureView;
    std::unique_ptr<ViralManager> _viralManager;
};
