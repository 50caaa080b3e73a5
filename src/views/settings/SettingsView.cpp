/*
 * Edits the user's profile and measuring settings in cards, with share buttons below and a
 * birth-date chooser that slides up over them. Controls are filled from the user model by
 * refreshView; a change goes through save, which sends the whole page to the model, and the
 * model's update event leads back to refreshView. The chooser runs through three states, with
 * ADD_DATE_CHOOSER as the step where the panel is shown but still below the edge, so that it can
 * slide both ways. onFirstDisplay sets the model pointer that activation and saving rely on, so it
 * has to run before them.
 */
#include "views/settings/SettingsView.hpp"

#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "framework/toolbox/utilities/DateUtils.hpp"
#include "helpers/LinkOpener.hpp"
#include "helpers/SocialMessageHelper.hpp"
#include "managers/viral/ViralManager.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/locale/LocaleDateFormat.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/services/UrlOpener.hpp"
#include "platform/storage/WallClock.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/DateSpinner.hpp"
#include "platform/display/Shape.hpp"
#include "platform/views/HSlider.hpp"
#include "platform/views/ImageSource.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewEvents.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "views/settings/DateChooserPanel.hpp"
#include "views/settings/SettingsPanel.hpp"

#include <cmath>

namespace {

using Bus = ApplicationEventDispatcher;

constexpr uint32_t TEXT_COLOR = 0x333333;
constexpr uint32_t NOTE_COLOR = 0x666666;
constexpr double STORE_ICON_SIZE = 28;

// Takes the full width of its parent, which gives a long translation room to wrap and a centred
// text something to be centred in.
std::shared_ptr<platform::Label> textLabel(double fontSize = 15, uint32_t color = TEXT_COLOR) {
    auto label = std::make_shared<platform::Label>();
    label->setPercentWidth(100);
    label->setMaxDisplayedLines(0);
    label->setStyle("fontSize", fontSize);
    label->setStyle("color", color);
    return label;
}

// A label with its switch at the right end of the row.
std::shared_ptr<platform::Group> switchRow(platform::Group& column, std::shared_ptr<platform::Label>& label,
                                           std::shared_ptr<platform::ToggleSwitch>& toggle) {
    auto row = column.addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    row->setPercentWidth(100);
    row->verticalAlign = "middle";
    row->gap = 10;
    // The label's width of 100 per cent takes up what the switch leaves free. Label and switch are
    // also handed back through the reference parameters, for the caller to fill and listen to.
    label = row->addElement(textLabel());
    toggle = row->addElement(std::make_shared<platform::ToggleSwitch>());
    return row;
}

std::shared_ptr<platform::HSlider> heartRateSlider(double minimum, double maximum) {
    auto slider = std::make_shared<platform::HSlider>();
    slider->setPercentWidth(100);
    slider->setMinimum(minimum);
    slider->setMaximum(maximum);
    // Whole beats only, so the number in the label and the slider's value agree within its range.
    slider->setStepSize(1);
    return slider;
}

// The store button's picture: a shopping bag.
void drawStoreIcon(platform::Graphics& graphics, double width, double height) {
    graphics.clear();
    // The whole box, so that the picture measures as its box rather than as its lines.
    graphics.beginFill(0xFFFFFF, 0);
    graphics.drawRect(0, 0, width, height);
    graphics.endFill();
    graphics.lineStyle(2, 0xFFFFFF);
    // In a box of 28 the body runs from 4.2 to 23.8 across and from 9.8 to 25.2 down; the lines
    // after it draw the handle, which starts inside the body and rises to 2.8.
    graphics.drawRoundRect(width * 0.15, height * 0.35, width * 0.7, height * 0.55, 4, 4);
    graphics.moveTo(width * 0.35, height * 0.45);
    graphics.lineTo(width * 0.35, height * 0.25);
    graphics.lineTo(width * 0.5, height * 0.1);
    graphics.lineTo(width * 0.65, height * 0.25);
    graphics.lineTo(width * 0.65, height * 0.45);
}

// For listeners that need nothing from the event. No handle is kept to remove one, so it suits
// this view and its own children; the bus listeners are registered by method instead, because they
// must come off again.
void onEvent(platform::DisplayObject& target, const std::string& type, std::function<void()> action) {
    target.addEventListener(type, [action = std::move(action)](const platform::Event&) { action(); });
}

}  // namespace

SettingsView::SettingsView(std::string storeDeveloperPageUrl)
    : _storeDeveloperPageUrl(std::move(storeDeveloperPageUrl)),
      _settingsPage(AppConfig::appTranslationsXml().child("settingsPage")),
      _specialDPIFactor(ApplicationGlobalModel::getInstance().specialDpiFactor()),
      _genderIds{GendersEnum::MALE, GendersEnum::FEMALE} {
    setDestructionPolicy(DestructionPolicy::Never);
    setBackground(0xFFFFFF, 0.6);
    setStates({WITHOUT_DATE_CHOOSER, ADD_DATE_CHOOSER, WITH_DATE_CHOOSER});
    // Moving from ADD to WITH slides the panel up. The transition is over only when end is called,
    // so the slide has to pass it on in both directions.
    addTransition(ADD_DATE_CHOOSER, WITH_DATE_CHOOSER, [this](std::function<void()> end) {
        // The slide's callback may run when the view is gone, so it holds the view weakly and
        // skips the placing then.
        std::weak_ptr<DisplayObject> weak = weak_from_this();
        slideDateChooser(true, [weak, end] {
            // The panel rests on the bottom edge, whatever the size became meanwhile.
            if (auto self = std::static_pointer_cast<SettingsView>(weak.lock())) self->placeDateChooser();
            end();
        });
    });
    addTransition(WITH_DATE_CHOOSER, ADD_DATE_CHOOSER,
                  [this](std::function<void()> end) { slideDateChooser(false, std::move(end)); });
    // Second half of closing: once the panel has slid down in ADD_DATE_CHOOSER, the chooser is
    // hidden altogether. At the end of opening the state is WITH_DATE_CHOOSER and nothing happens
    // here.
    onEvent(*this, platform::ViewEvents::STATE_TRANSITION_END, [this] {
        if (currentState() == ADD_DATE_CHOOSER) setCurrentState(WITHOUT_DATE_CHOOSER);
    });
    onEvent(*this, platform::ViewEvents::CREATION_COMPLETE, [this] { onFirstDisplay(); });
    onEvent(*this, platform::ViewEvents::VIEW_ACTIVATE, [this] { onActivate(); });
    onEvent(*this, platform::ViewEvents::VIEW_DEACTIVATE, [this] { onDeactivate(); });
}

// Stops a slide still under way; the container is null if the children were never created.
SettingsView::~SettingsView() {
    if (_dateChooserContainer) platform::Tween::killTweensOf(_dateChooserContainer.get());
}

double SettingsView::latestBirthDate(double nowMs) {
    // DateUtils keeps the day of the month where it can and takes the month's last day otherwise, so
    // that on 29 February the latest date still gives the minimum age today (28 February rather than
    // 1 March, on which its owner would be a day short of it).
    return DateUtils::removeYears(nowMs, MINIMUM_AGE_YEARS);
}

// At 40 this gives 220 - 40 = 180 for MALE and 226 - 40 = 186 for any other gender value. The age
// is not checked.
int SettingsView::computedHRMax(int gender, int age) { return (gender == GendersEnum::MALE ? 220 : 226) - age; }

// Valid only after createChildren, which makes the container.
const std::shared_ptr<platform::DateSpinner>& SettingsView::dateSpinner() const {
    return _dateChooserContainer->dateSpinner();
}

std::string SettingsView::settingsText(const char* element) const { return _settingsPage.child(element).text(); }

void SettingsView::createChildren() {
    View::createChildren();
    _scroller = addElement(std::make_shared<platform::Scroller>());
    _scroller->setPercentWidth(100);
    _scroller->setPercentHeight(100);
    // A basic layout, so the share row below the cards is placed by hand in layOutShareRow.
    _content = std::make_shared<platform::Group>(platform::Group::Layout::Basic);
    _scroller->setContent(_content);

    auto column = _content->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    _cards = column;
    // The share row stands below the cards, so when their height changes, for instance through a
    // longer info text, the view has to place the row again.
    onEvent(*column, platform::ViewEvents::RESIZE, [this] { invalidateDisplayList(); });
    column->setPercentWidth(100);
    column->paddingLeft = column->paddingRight = column->paddingTop = 10;
    column->gap = 10;
    createProfilePanel(*column);
    createMeasurePanel(*column);
    createHeartRatePanel(*column);
    createShareRow(*_content);
    // Created after the scroller, so that the overlay and the panel lie over the page.
    createDateChooser();

    if (platform::UrlOpener::isWebAddress(_storeDeveloperPageUrl)) {
        _appButton = std::make_shared<platform::Button>();
        _appButton->setStyleName(ApplicationStyleSheet::ACTION_BAR_BUTTON);
        // The source is given a function that draws a new shape at each call, rather than one
        // finished shape.
        _appButton->setIcon(platform::ImageSource::single([] {
            auto icon = std::make_shared<platform::Shape>();
            drawStoreIcon(icon->graphics(), STORE_ICON_SIZE, STORE_ICON_SIZE);
            return icon;
        }));
        onEvent(*_appButton, platform::ViewEvents::BUTTON_CLICK, [this] { onClickAppButton(); });
        setActionContent({_appButton});
    } else {
        platform::Trace::line("SettingsView: no store page address is set; the store button is left out");
    }
}

void SettingsView::createProfilePanel(platform::Group& column) {
    auto panel = column.addElement(std::make_shared<SettingsPanel>());
    _dateOfBirthLabel = panel->addElement(textLabel());
    _dateOfBirthButton = panel->addElement(std::make_shared<platform::Button>());
    _dateOfBirthButton->setPercentWidth(100);
    onEvent(*_dateOfBirthButton, platform::ViewEvents::BUTTON_CLICK, [this] { openDateChooser(); });
    _dateOfBirthWarringLabel = panel->addElement(textLabel(12, NOTE_COLOR));
    _genderButton = panel->addElement(std::make_shared<platform::ButtonBar>());
    _genderButton->setPercentWidth(100);
    // The unselected gender stands on the light chrome: dark, where the selected one is white on blue.
    _genderButton->setStyle("unselectedLabelColor", 0x555555);
    // There is no save button on the page: each change stores at once.
    onEvent(*_genderButton, platform::ViewEvents::CHANGE, [this] { save(); });
}

void SettingsView::createMeasurePanel(platform::Group& column) {
    auto panel = column.addElement(std::make_shared<SettingsPanel>());
    switchRow(*panel, _beepWithPulseLabel, _beepWithPulseSwitcher);
    onEvent(*_beepWithPulseSwitcher, platform::ViewEvents::CHANGE, [this] { save(); });
    switchRow(*panel, _minMeasureTimeLabel, _minMeasureTimeSwitcher);
    onEvent(*_minMeasureTimeSwitcher, platform::ViewEvents::CHANGE, [this] {
        // The note under the switch depends on its position, so it is changed right away and does
        // not wait for the model's answer.
        showSmartMeasureInfo();
        save();
    });
    auto infoPanel = panel->addElement(std::make_shared<SettingsPanel>());
    _minMeasureTimeInfoLabel = infoPanel->addElement(textLabel(12, NOTE_COLOR));
}

void SettingsView::createHeartRatePanel(platform::Group& column) {
    auto panel = column.addElement(std::make_shared<SettingsPanel>());
    _HRmaxLabel = panel->addElement(textLabel());
    _HRmaxSlider = panel->addElement(heartRateSlider(HR_MAX_MINIMUM, HR_MAX_MAXIMUM));
    switchRow(*panel, _HRmaxFromProfileLabel, _HRmaxFromProfileSwitcher);
    _HRrestLabel = panel->addElement(textLabel());
    _HRrestSlider = panel->addElement(heartRateSlider(HR_REST_MINIMUM, HR_REST_MAXIMUM));
    switchRow(*panel, _HRrestFromDBLabel, _HRrestFromDBSwitcher);

    // The value is shown before saving because save reads the heart rates from the sliders; the
    // other way round, the old value would be stored with the new switch position.
    onEvent(*_HRmaxFromProfileSwitcher, platform::ViewEvents::CHANGE, [this] {
        showHRMax(HRMaxFromProfileOrStored());
        save();
    });
    onEvent(*_HRrestFromDBSwitcher, platform::ViewEvents::CHANGE, [this] {
        showHRRest(HRRestFromMeasuresOrStored());
        save();
    });
    // A value the user sets by hand is no longer the computed one, nor the one from the measures.
    onEvent(*_HRmaxSlider, platform::ViewEvents::CHANGE, [this] {
        showHRMax(_HRmaxSlider->value());
        _HRmaxFromProfileSwitcher->setSelected(false);
    });
    onEvent(*_HRrestSlider, platform::ViewEvents::CHANGE, [this] {
        showHRRest(_HRrestSlider->value());
        _HRrestFromDBSwitcher->setSelected(false);
    });
    // Dragging updates only the label and the switch; the value is stored once, when the change
    // ends.
    onEvent(*_HRmaxSlider, platform::ViewEvents::CHANGE_END, [this] { save(); });
    onEvent(*_HRrestSlider, platform::ViewEvents::CHANGE_END, [this] { save(); });
}

// Only creates the parts. Their positions depend on the view's width and the height of the cards,
// so layOutShareRow sets them.
void SettingsView::createShareRow(platform::UIComponent& content) {
    const auto shareButton = [&content](const std::string& styleName) {
        auto button = content.addElement(std::make_shared<platform::Button>());
        button->setStyleName(styleName);
        return button;
    };
    _facebookBtn = shareButton(ApplicationStyleSheet::FACEBOOK_BUTTON);
    _twitterBtn = shareButton(ApplicationStyleSheet::TWITTER_BUTTON);
    _mailBtn = shareButton(ApplicationStyleSheet::EMAIL_BUTTON);
    onEvent(*_facebookBtn, platform::ViewEvents::BUTTON_CLICK, [this] { onClickFacebookBtn(); });
    onEvent(*_twitterBtn, platform::ViewEvents::BUTTON_CLICK, [this] { onClickTwitterBtn(); });
    onEvent(*_mailBtn, platform::ViewEvents::BUTTON_CLICK, [this] { onClickMailBtn(); });
    _versionLabel = content.addElement(textLabel(12, NOTE_COLOR));
    _versionLabel->setStyle("textAlign", "center");
    // Ends the scrolled content below the version label, which it covers.
    _contentEnd = content.addElement(std::make_shared<platform::UIComponent>());
    _contentEnd->setHeight(VERSION_SPACING);
}

void SettingsView::createDateChooser() {
    const auto buttons = AppConfig::appTranslationsXml().child("applicationUI");
    _chooserOverlay = addElement(std::make_shared<platform::UIComponent>());
    _chooserOverlay->setPercentWidth(100);
    _chooserOverlay->setPercentHeight(100);
    // A tap beside the panel takes the date, as Done does. Once closing has begun the state is
    // ADD_DATE_CHOOSER, so a second tap during the slide does not take and save the date again.
    onEvent(*_chooserOverlay, platform::PointerEvent::CLICK, [this] {
        if (currentState() == WITH_DATE_CHOOSER) takeChosenDate();
    });
    _dateChooserContainer =
        addElement(std::make_shared<DateChooserPanel>(buttons.child("btnCancel").text(), buttons.child("btnDone").text()));
    // Both act as soon as they are pressed.
    onEvent(*_dateChooserContainer->doneButton(), platform::PointerEvent::POINTER_DOWN, [this] { takeChosenDate(); });
    onEvent(*_dateChooserContainer->cancelButton(), platform::PointerEvent::POINTER_DOWN, [this] { cancelDateChooser(); });
    // Hidden from the start; stateChanged shows and hides both from here on.
    _chooserOverlay->setVisible(false);
    _dateChooserContainer->setVisible(false);
}

void SettingsView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    auto& overlay = _chooserOverlay->graphics();
    // This runs at every layout, so the old rectangle is cleared first; otherwise the
    // half-transparent fills would add up and darken.
    overlay.clear();
    overlay.beginFill(0x000000, OVERLAY_ALPHA);
    overlay.drawRect(0, 0, width, height);
    overlay.endFill();
    // During a slide the animation sets the panel's position, and placing it here would make it
    // jump to the end. The opening slide's callback makes up for a size that changed meanwhile.
    if (!transitionRunning()) placeDateChooser();
    layOutShareRow(width);
}

void SettingsView::layOutShareRow(double width) {
    // Cards whose texts run longer than the layout planned for push the row down rather than lie under it.
    const double top = std::max(SHARE_ROW_TOP * _specialDPIFactor, _cards->y() + _cards->layoutHeight() + VERSION_SPACING);
    // The middle button is centred on the view and the other two are set off from it. In a width
    // of 320 a button 40 wide starts at 140, and the one on its right at 180 plus the spacing.
    const double twitterLeft = (width - _twitterBtn->preferredWidth()) / 2;
    _twitterBtn->moveTo(twitterLeft, top);
    _facebookBtn->moveTo(twitterLeft - SHARE_BUTTON_SPACING - _facebookBtn->preferredWidth(), top);
    _mailBtn->moveTo(twitterLeft + _twitterBtn->preferredWidth() + SHARE_BUTTON_SPACING, top);
    const double versionTop = top + _facebookBtn->preferredHeight() + VERSION_SPACING;
    _versionLabel->moveTo(0, versionTop);
    const double endTop = versionTop + VERSION_SPACING;
    // Only a real move asks for a new measurement of the content; doing so at every pass would
    // have each layout call for the next. The exact comparison works because equal inputs give the
    // same sum.
    if (_contentEnd->y() != endTop) {
        _contentEnd->moveTo(0, endTop);
        _content->invalidateSize();
    }
}

// In a view 480 high, a panel of 220 rests at 260 when open and at 480, just below the edge, in
// either of the other states.
void SettingsView::placeDateChooser() {
    const bool open = currentState() == WITH_DATE_CHOOSER;
    _dateChooserContainer->setY(open ? layoutHeight() - _dateChooserContainer->height() : layoutHeight());
}

// Sets up once what stays the same for the life of the view: the model, the message helper, the
// date language and the fixed texts. Values that can change are left to refreshView.
void SettingsView::onFirstDisplay() {
    _userModel = &UserModel::getInstance();
    _socialMessageHelper = std::make_unique<SocialMessageHelper>();
    _dateLocale = platform::SystemInformation::systemLanguage();
    dateSpinner()->setMonthNames(platform::LocaleDateFormat::shortMonthNames(_dateLocale));
    setTitle(settingsText("title"));
    _versionLabel->setText("Tembrel " + AppConfig::applicationVersion());
    setCurrentState(WITHOUT_DATE_CHOOSER);
    _dateOfBirthLabel->setText(settingsText("dateOfBirthLabel"));
    _dateOfBirthWarringLabel->setText(settingsText("dateOfBirthWarring"));
    _beepWithPulseLabel->setText(settingsText("beepWithPulseLabel"));
    _minMeasureTimeLabel->setText(settingsText("minMeasureTimeLabel"));
    // The male label must come first: _genderIds and refreshView both take index 0 for MALE.
    _genderButton->setItems({{settingsText("genderMaleLabel"), {}}, {settingsText("genderFemaleLabel"), {}}});
    invalidateDisplayList();
}

void SettingsView::onActivate() {
    _scroller->scrollToTop();
    // Read once per activation and kept, so every refresh and switch change until the next one
    // works with the same mean. It must be set before refreshView uses it.
    _meanRestingHR = _userModel->meanRestingHR();
    // Also ends a back-key listener that an open chooser may have left, so the page starts from a
    // known state.
    endBackKeyHandling();
    setCurrentState(WITHOUT_DATE_CHOOSER);
    _HRmaxFromProfileLabel->setText(settingsText("HRmaxFromProfileLabel"));
    _HRrestFromDBLabel->setText(settingsText("HRrestFromDBLabel"));
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
    refreshView();
}

void SettingsView::onDeactivate() {
    // A chooser left open would otherwise keep the back key of the other tabs' pages: it closes as
    // Cancel does. The quit-on-back flag is the next screen's to set.
    if (currentState() == WITHOUT_DATE_CHOOSER) return;
    // Drops the date turned to but not taken, so the spinner agrees with the stored one again.
    dateSpinner()->setSelectedDate(_dateOfBirthdata);
    // Removes the listener directly instead of calling endBackKeyHandling, which would also set
    // the quit-on-back flag.
    if (_listeningToBackKey) {
        Bus::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &SettingsView::onBackButton);
        _listeningToBackKey = false;
    }
    // No transition is registered for this step, so the chooser goes at once, and stateChanged
    // stops a slide in progress.
    setCurrentState(WITHOUT_DATE_CHOOSER);
}

void SettingsView::refreshView() {
    const auto& profile = _userModel->userProfileVO();
    const auto& settings = _userModel->userSettingsVO();
    // Until the model has both a profile and settings, the controls keep what they show; the code
    // below reads both without further tests.
    if (!profile || !settings) return;
    // A profile without a birth date leaves the date already held in place.
    _dateOfBirthdata = profile->dateOfBirth.value_or(_dateOfBirthdata);
    _dateOfBirthButton->setLabel(platform::LocaleDateFormat::formatDay(_dateOfBirthdata, _dateLocale));
    _genderButton->setSelectedIndex(profile->gender == GendersEnum::MALE ? 0 : 1);

    _beepWithPulseSwitcher->setSelected(settings->beepWithPulse);
    _minMeasureTimeSwitcher->setSelected(settings->smartMeasureMode);
    showSmartMeasureInfo();

    // The switches must be set before the values, because the two functions that choose a value
    // read the switches and not the settings.
    _HRmaxFromProfileSwitcher->setSelected(settings->isHRMaxComputed);
    showHRMax(HRMaxFromProfileOrStored());
    _HRrestFromDBSwitcher->setSelected(settings->isHRRestFromDB);
    showHRRest(HRRestFromMeasuresOrStored());

    _HRmaxFromProfileLabel->setText(settingsText("HRmaxFromProfileLabel"));
    _HRrestFromDBLabel->setText(settingsText("HRrestFromDBLabel"));
    invalidateDisplayList();
}

void SettingsView::showSmartMeasureInfo() {
    // The switch on stands for the 15-second text, off for the 30-second one.
    _minMeasureTimeInfoLabel->setText(
        settingsText(_minMeasureTimeSwitcher->selected() ? "measureTime15sInfoLabel" : "measureTime30sInfoLabel"));
}

// The label tells the value handed to the slider, which may lie outside the slider's range (a resting
// rate of 0 while no measure is stored).
void SettingsView::showHRMax(double value) {
    _HRmaxSlider->setValue(value);
    _HRmaxLabel->setText(settingsText("maxHRLabel") + " " + std::to_string(std::lround(value)) + " " +
                         settingsText("HRunit"));
}

void SettingsView::showHRRest(double value) {
    _HRrestSlider->setValue(value);
    _HRrestLabel->setText(settingsText("restingHRLabel") + " " + std::to_string(std::lround(value)) + " " +
                          settingsText("HRunit"));
}

// Asks the switch on screen, so a tap takes effect before anything is stored. Profile and settings
// must be present, as neither pointer is tested.
double SettingsView::HRMaxFromProfileOrStored() const {
    if (!_HRmaxFromProfileSwitcher->selected()) return _userModel->userSettingsVO()->HRMax;
    return computedHRMax(_userModel->userProfileVO()->gender, _userModel->getUserAge());
}

double SettingsView::HRRestFromMeasuresOrStored() const {
    if (!_HRrestFromDBSwitcher->selected()) return _userModel->userSettingsVO()->HRRest;
    // A mean of -1 is shown as 0 instead of a negative rate.
    return _meanRestingHR == -1 ? 0 : _meanRestingHR;
}

// Gathers every control on the page, whichever one changed, so all of them must hold valid values
// before it is called; refreshView sees to that at activation.
void SettingsView::save() {
    const int selected = _genderButton->selectedIndex();
    UserProfileAndSettingsValues values;
    values.dateOfBirth = _dateOfBirthdata;
    // With no gender button selected the index is negative, and the stored gender is kept instead
    // of reading outside _genderIds.
    values.gender = selected >= 0 ? _genderIds[static_cast<size_t>(selected)] : _userModel->userProfileVO()->gender;
    values.bepWithPulse = _beepWithPulseSwitcher->selected();
    values.smartMeasureMode = _minMeasureTimeSwitcher->selected();
    values.HRmaxFromProfile = _HRmaxFromProfileSwitcher->selected();
    values.HRrestFromDb = _HRrestFromDBSwitcher->selected();
    values.HRmax = _HRmaxSlider->value();
    values.HRrest = _HRrestSlider->value();
    _userModel->saveUserProfileAndSettings(values);
    // The flag keeps later saves from registering the same listener again, so one update leads to
    // one refresh.
    if (!_listeningToSaves) {
        Bus::addEventListener(ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED, this,
                              &SettingsView::onUserSettingsAndProfileUpdated);
        _listeningToSaves = true;
    }
}

// A new birth date or gender changes the computed maximum, and this refresh is what brings the new
// figure to the slider and label.
void SettingsView::onUserSettingsAndProfileUpdated(const platform::Event&) { refreshView(); }

void SettingsView::openDateChooser() {
    // A second tap while the chooser is open or sliding is ignored; it would register the back-key
    // listener twice.
    if (currentState() != WITHOUT_DATE_CHOOSER) return;
    // With the flag off, the back key no longer quits but reaches onBackButton through the bus.
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
    Bus::addEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &SettingsView::onBackButton);
    _listeningToBackKey = true;
    auto& spinner = *dateSpinner();
    // Worked out at each opening, because the limit moves with today's date, and set before the
    // selected date that it bounds.
    spinner.setMaxDate(latestBirthDate(platform::WallClock::nowMs()));
    spinner.setSelectedDate(_dateOfBirthdata);
    // The two steps are both needed: the first shows the panel below the edge, the second starts
    // the slide, which is registered only from ADD to WITH.
    setCurrentState(ADD_DATE_CHOOSER);
    setCurrentState(WITH_DATE_CHOOSER);
}

void SettingsView::takeChosenDate() {
    // Copied from the spinner before save, which sends _dateOfBirthdata and does not look at the
    // spinner.
    _dateOfBirthdata = dateSpinner()->selectedDate();
    closeDateChooser();
    save();
}

void SettingsView::cancelDateChooser() {
    // Turns the spinner back to the date held, and nothing is saved.
    dateSpinner()->setSelectedDate(_dateOfBirthdata);
    closeDateChooser();
}

void SettingsView::closeDateChooser() {
    endBackKeyHandling();
    // Starts the slide down; the end of that transition then sets WITHOUT_DATE_CHOOSER.
    setCurrentState(ADD_DATE_CHOOSER);
}

// Can be called whether or not the listener is registered, as onActivate does: the flag guards the
// removal, while quit-on-back is switched on in either case.
void SettingsView::endBackKeyHandling() {
    if (_listeningToBackKey) {
        Bus::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &SettingsView::onBackButton);
        _listeningToBackKey = false;
    }
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
}

// The back key keeps the chosen date, as Done does, and does not cancel.
void SettingsView::onBackButton(const platform::Event&) { takeChosenDate(); }

// Uses the chooser's parts without testing them, so the states may change only after
// createChildren; onFirstDisplay makes the first change.
void SettingsView::stateChanged(const std::string& oldState, const std::string& newState) {
    View::stateChanged(oldState, newState);
    const bool shown = newState != WITHOUT_DATE_CHOOSER;
    _chooserOverlay->setVisible(shown);
    _dateChooserContainer->setVisible(shown);
    // A slide still running would go on moving the hidden panel away from its closed position.
    if (!shown) platform::Tween::killTweensOf(_dateChooserContainer.get());
    // Opening starts from the closed position; closing slides from wherever the panel stands.
    if (!shown || oldState == WITHOUT_DATE_CHOOSER) placeDateChooser();
}

void SettingsView::slideDateChooser(bool open, std::function<void()> end) {
    // The panel, just shown, has its size once laid out.
    platform::UIComponent::validateNow();
    // The same two end points as in placeDateChooser; they must agree, or the panel would jump at
    // the next layout after the slide.
    const double toY = open ? layoutHeight() - _dateChooserContainer->height() : layoutHeight();
    platform::Tween::Options options;
    // Carries the transition's end into the animation; if it were dropped, the transition would
    // not finish and a closing chooser would not be hidden.
    options.onComplete = std::move(end);
    platform::Tween::to(_dateChooserContainer, {{"y", toY}}, CHOOSER_SLIDE_MS, std::move(options));
}

void SettingsView::onClickAppButton() { LinkOpener::open(_storeDeveloperPageUrl); }

void SettingsView::onClickTwitterBtn() {
    // Without a viral manager the tap does nothing; the other two share buttons behave the same
    // way.
    if (auto* viral = ApplicationGlobalModel::getInstance().viralManager())
        viral->postTwitter(_socialMessageHelper->composeShareAppTweetMessage());
}

void SettingsView::onClickFacebookBtn() {
    // Takes no message from _socialMessageHelper, unlike the tweet and the mail.
    if (auto* viral = ApplicationGlobalModel::getInstance().viralManager()) viral->fbInviteFriends();
}

void SettingsView::onClickMailBtn() {
    if (auto* viral = ApplicationGlobalModel::getInstance().viralManager())
        viral->sendEmail(_socialMessageHelper->composeShareAppMailMessage());
}
