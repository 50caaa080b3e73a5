#pragma once

#include "platform/views/View.hpp"
#include "platform/xml/XmlElement.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>

class DateChooserPanel;
class SocialMessageHelper;
class UserModel;

namespace platform {
class Button;
class ButtonBar;
class DateSpinner;
class Event;
class HSlider;
class Label;
class Scroller;
class ToggleSwitch;
class UIComponent;
}  // namespace platform

// The root screen of the Settings tab: the user's birth date and gender, and the heart-rate settings
// (beep with each pulse, smart measure mode, maximum heart rate computed from the age or fixed,
// resting heart rate taken from the measures or fixed). Every change by the user is saved at once
// through the user model; the screen shows the stored values again whenever the model confirms a save
// ("user_settings_and_profile_updated") and at each activation. Setting the controls from the model
// never counts as a change. It also shares the application (tweet, Facebook invitation, e-mail),
// opens the maker's page in the application store from its action bar, and shows the version.
//
// The birth date is chosen in a panel that slides up over the content (states withoutDateChooser,
// addDateChooser, withDateChooser): Done, a tap beside the panel or the back key take the date and
// save it, Cancel leaves it. While the panel is open the back key belongs to it.
//
// The screen is kept for the whole run once made; it needs the configuration set up and the user
// loaded before its first display.
class SettingsView : public platform::View {
public:
    static inline const std::string WITHOUT_DATE_CHOOSER = "withoutDateChooser";
    static inline const std::string ADD_DATE_CHOOSER = "addDateChooser";
    static inline const std::string WITH_DATE_CHOOSER = "withDateChooser";
    static constexpr double CHOOSER_SLIDE_MS = 300;
    static constexpr double OVERLAY_ALPHA = 0.4;
    // A birth date gives at least this age today.
    static constexpr int MINIMUM_AGE_YEARS = 18;
    // The share row's top in the scrolled content, before the size factor; the buttons' spacing, and
    // the version label's distance below them.
    static constexpr double SHARE_ROW_TOP = 640;
    static constexpr double SHARE_BUTTON_SPACING = 15;
    static constexpr double VERSION_SPACING = 10;
    // The sliders' ranges, in beats per minute.
    static constexpr double HR_MAX_MINIMUM = 100, HR_MAX_MAXIMUM = 230;
    static constexpr double HR_REST_MINIMUM = 30, HR_REST_MAXIMUM = 120;

    // storeDeveloperPageUrl: the maker's page in the application store; without a web address there
    // is no store button.
    explicit SettingsView(std::string storeDeveloperPageUrl);
    ~SettingsView() override;

    // The latest birth date the chooser offers on the day of nowMs: the same day and time of day
    // MINIMUM_AGE_YEARS years before, or the last day of that month when it has no such day.
    static double latestBirthDate(double nowMs);
    // 220 minus the age for a man, 226 minus the age for anyone else.
    static int computedHRMax(int gender, int age);

    double dateOfBirthdata() const { return _dateOfBirthdata; }

    const std::shared_ptr<platform::Scroller>& scroller() const { return _scroller; }
    const std::shared_ptr<platform::Label>& dateOfBirthLabel() const { return _dateOfBirthLabel; }
    const std::shared_ptr<platform::Button>& dateOfBirthButton() const { return _dateOfBirthButton; }
    const std::shared_ptr<platform::Label>& dateOfBirthWarringLabel() const { return _dateOfBirthWarringLabel; }
    const std::shared_ptr<platform::ButtonBar>& genderButton() const { return _genderButton; }
    const std::shared_ptr<platform::ToggleSwitch>& beepWithPulseSwitcher() const { return _beepWithPulseSwitcher; }
    const std::shared_ptr<platform::ToggleSwitch>& minMeasureTimeSwitcher() const { return _minMeasureTimeSwitcher; }
    const std::shared_ptr<platform::Label>& minMeasureTimeInfoLabel() const { return _minMeasureTimeInfoLabel; }
    const std::shared_ptr<platform::Label>& HRmaxLabel() const { return _HRmaxLabel; }
    const std::shared_ptr<platform::HSlider>& HRmaxSlider() const { return _HRmaxSlider; }
    const std::shared_ptr<platform::Label>& HRmaxFromProfileLabel() const { return _HRmaxFromProfileLabel; }
    const std::shared_ptr<platform::ToggleSwitch>& HRmaxFromProfileSwitcher() const { return _HRmaxFromProfileSwitcher; }
    const std::shared_ptr<platform::Label>& HRrestLabel() const { return _HRrestLabel; }
    const std::shared_ptr<platform::HSlider>& HRrestSlider() const { return _HRrestSlider; }
    const std::shared_ptr<platform::Label>& HRrestFromDBLabel() const { return _HRrestFromDBLabel; }
    const std::shared_ptr<platform::ToggleSwitch>& HRrestFromDBSwitcher() const { return _HRrestFromDBSwitcher; }
    const std::shared_ptr<platform::Button>& facebookBtn() const { return _facebookBtn; }
    const std::shared_ptr<platform::Button>& twitterBtn() const { return _twitterBtn; }
    const std::shared_ptr<platform::Button>& mailBtn() const { return _mailBtn; }
    const std::shared_ptr<platform::Label>& versionLabel() const { return _versionLabel; }
    // nullptr without a store page.
    const std::shared_ptr<platform::Button>& appButton() const { return _appButton; }
    const std::shared_ptr<DateChooserPanel>& dateChooserContainer() const { return _dateChooserContainer; }
    const std::shared_ptr<platform::DateSpinner>& dateSpinner() const;
    const std::shared_ptr<platform::UIComponent>& chooserOverlay() const { return _chooserOverlay; }

protected:
    void createChildren() override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;
    void updateDisplayList(double width, double height) override;

private:
    void createProfilePanel(platform::Group& column);
    void createMeasurePanel(platform::Group& column);
    void createHeartRatePanel(platform::Group& column);
    void createShareRow(platform::UIComponent& content);
    void createDateChooser();
    void layOutShareRow(double width);
    void placeDateChooser();
    std::string settingsText(const char* element) const;

    void onFirstDisplay();
    void onActivate();
    void onDeactivate();
    void refreshView();
    void showSmartMeasureInfo();
    void showHRMax(double value);
    void showHRRest(double value);
    double HRMaxFromProfileOrStored() const;
    double HRRestFromMeasuresOrStored() const;
    void save();
    void onUserSettingsAndProfileUpdated(const platform::Event& event);

    void openDateChooser();
    void takeChosenDate();
    void cancelDateChooser();
    void closeDateChooser();
    void endBackKeyHandling();
    void onBackButton(const platform::Event& event);
    void slideDateChooser(bool open, std::function<void()> end);

    void onClickAppButton();
    void onClickTwitterBtn();
    void onClickFacebookBtn();
    void onClickMailBtn();

    std::string _storeDeveloperPageUrl;
    UserModel* _userModel = nullptr;
    std::unique_ptr<SocialMessageHelper> _socialMessageHelper;
    double _dateOfBirthdata = 0;
    int _meanRestingHR = -1;
    platform::XmlElement _settingsPage;
    double _specialDPIFactor = 1;
    // The language the birth date is written in: the device's, not the translations'.
    std::string _dateLocale;
    // The gender of each button of the gender bar, in order.
    std::array<int, 2> _genderIds{};
    bool _listeningToSaves = false;
    bool _listeningToBackKey = false;

    std::shared_ptr<platform::Scroller> _scroller;
    std::shared_ptr<platform::UIComponent> _content;
    // The cards of settings, above the share row.
    std::shared_ptr<platform::UIComponent> _cards;
    std::shared_ptr<platform::Label> _dateOfBirthLabel, _dateOfBirthWarringLabel;
    std::shared_ptr<platform::Button> _dateOfBirthButton;
    std::shared_ptr<platform::ButtonBar> _genderButton;
    std::shared_ptr<platform::Label> _beepWithPulseLabel, _minMeasureTimeLabel, _minMeasureTimeInfoLabel;
    std::shared_ptr<platform::ToggleSwitch> _beepWithPulseSwitcher, _minMeasureTimeSwitcher;
    std::shared_ptr<platform::Label> _HRmaxLabel, _HRmaxFromProfileLabel, _HRrestLabel, _HRrestFromDBLabel;
    std::shared_ptr<platform::HSlider> _HRmaxSlider, _HRrestSlider;
    std::shared_ptr<platform::ToggleSwitch> _HRmaxFromProfileSwitcher, _HRrestFromDBSwitcher;
    std::shared_ptr<platform::Button> _facebookBtn, _twitterBtn, _mailBtn;
    std::shared_ptr<platform::Label> _versionLabel;
    std::shared_ptr<platform::UIComponent> _contentEnd;
    std::shared_ptr<platform::Button> _appButton;
    std::shared_ptr<platform::UIComponent> _chooserOverlay;
    std::shared_ptr<DateChooserPanel> _dateChooserContainer;
};
