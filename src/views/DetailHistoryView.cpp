/*
 * Builds the page's controls in code, then fills them once creation is complete and the record
 * passed as view data can be read. An update or a confirmed deletion is a two-step exchange: the
 * change is handed to UserModel, and waitForTheModel holds the page until a bus event reaches
 * onModelAnswer, which leaves. _waitedSuccessType acts as the lock: while it holds an event type,
 * a tap on quit, update or delete does nothing. The back key is taken over when the page is ready
 * and given back before it pops.
 */
#include "views/DetailHistoryView.hpp"

#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "helpers/SocialMessageHelper.hpp"
#include "managers/viral/ViralManager.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/NativeAlert.hpp"
#include "platform/services/NativeAlertEvent.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/TextInput.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"

namespace {
using Bus = ApplicationEventDispatcher;
constexpr double GAUGE_WIDTH = 300, GAUGE_HEIGHT = 50;

std::shared_ptr<platform::Button> button(const std::string& text) {
    auto made = std::make_shared<platform::Button>();
    made->setLabel(text);
    return made;
}
}  // namespace

DetailHistoryView::DetailHistoryView() {
    setTitle("DetailHistoryView");
    setTabBarVisible(false);
    setActionBarVisible(false);
    setBackground(0x1B1E24, 1);
    // Reading the record has to wait for this event, because displayDetailsContent writes into
    // controls that createChildren makes.
    addEventListener(platform::ViewEvents::CREATION_COMPLETE, [this](const platform::Event&) { onViewCreationComplete(); });
}

// The page can go while an answer or a dialog is still awaited, so each registration that may be
// open is undone here.
DetailHistoryView::~DetailHistoryView() {
    Bus::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &DetailHistoryView::onBackButtonDetails);
    // A non-empty type means that waitForTheModel has registered both listeners; the type is also
    // the key needed to remove the first one.
    if (!_waitedSuccessType.empty()) {
        Bus::removeEventListener(_waitedSuccessType, this, &DetailHistoryView::onModelAnswer);
        Bus::removeEventListener(MessagePopUpEvent::CLOSE, this, &DetailHistoryView::onModelAnswer);
    }
    if (_listeningToDialogs && platform::NativeAlert::hasCurrent())
        platform::NativeAlert::current().removeEventListener(platform::NativeAlertEvent::CLOSE, this,
                                                             &DetailHistoryView::onCloseDialog);
}

void DetailHistoryView::createChildren() {
    View::createChildren();
    const auto ui = AppConfig::appTranslationsXml().child("applicationUI");
    auto column = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    column->setPercentWidth(100);
    column->setPercentHeight(100);
    column->horizontalAlign = "center";
    column->paddingTop = 20;
    column->gap = 12;
    // The container gets its fixed size here, before any gauge exists; displayDetailsContent later
    // creates the gauge inside it.
    _gaugeContainer = column->addElement(std::make_shared<platform::UIComponent>());
    _gaugeContainer->setWidth(GAUGE_WIDTH);
    _gaugeContainer->setHeight(GAUGE_HEIGHT);
    auto valueRow = column->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    _pulseValueLabel = valueRow->addElement(std::make_shared<platform::Label>());
    _pulseValueLabel->setStyle("fontSize", 40.0);
    _pulseValueLabel->setStyle("color", 0xFFFFFF);
    _pulseUnitLabel = valueRow->addElement(std::make_shared<platform::Label>());
    _pulseUnitLabel->setStyle("color", 0xFFFFFF);
    _pulseUnitLabel->setText(ui.child("HRunit").text());
    _commentInput = column->addElement(std::make_shared<platform::TextInput>());
    _commentInput->setPercentWidth(90);
    _commentInput->setPrompt(AppConfig::appTranslationsXml().child("historyPage").child("commentPromptText").text());
    auto buttons = column->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    _btnQuit = buttons->addElement(button(ui.child("btnQuit").text()));
    _btnUpdate = buttons->addElement(button(ui.child("btnUpdate").text()));
    _btnDelete = buttons->addElement(button(ui.child("btnDelete").text()));
    auto shares = column->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    shares->gap = 15;
    _facebookBtn = shares->addElement(button("Facebook"));
    _twitterBtn = shares->addElement(button("Twitter"));
    _mailBtn = shares->addElement(button("E-mail"));

    // Wraps an action without arguments as a click listener. The listener holds its own copy of
    // the action, so it stays valid after createChildren returns.
    const auto on = [](const std::shared_ptr<platform::Button>& target, std::function<void()> action) {
        target->addEventListener(platform::ViewEvents::BUTTON_CLICK, [action](const platform::Event&) { action(); });
    };
    on(_btnQuit, [this] { onClickBtnQuit(); });
    on(_btnUpdate, [this] { onClickBtnUpdate(); });
    on(_btnDelete, [this] { onClickBtnDelete(); });
    on(_twitterBtn, [this] { share("twitter"); });
    on(_facebookBtn, [this] { share("facebook"); });
    on(_mailBtn, [this] { share("mail"); });
    // The keyboard goes on the enter key; nothing is stored.
    _commentInput->addEventListener(platform::ViewEvents::ENTER, [this](const platform::Event&) { _commentInput->clearFocus(); });
}

void DetailHistoryView::onViewCreationComplete() {
    _socialMessageHelper = std::make_unique<SocialMessageHelper>();
    // With the flag off, the back key is left to onBackButtonDetails instead of quitting the
    // application.
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
    Bus::addEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &DetailHistoryView::onBackButtonDetails);
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type. The page then opens without a value, and the buttons have no record to act on.
    if (const auto* record = std::any_cast<std::shared_ptr<PulseMeasureVO>>(&data())) _selectedPulseMeasure = *record;
    if (_selectedPulseMeasure) displayDetailsContent();
}

// The gauge's scale comes from the user's profile as it is now, not from the record, so an old
// measure is drawn against today's ranges.
void DetailHistoryView::displayDetailsContent() {
    const auto& user = UserModel::getInstance();
    const auto& measure = *_selectedPulseMeasure;
    if (measure.HRType == HRTypeEnum::TRAINING) {
        const int max = user.getHRMax(), rest = user.getRestingHRMean();
        _HRLinearGauge = std::make_unique<HRLinearGauge>(_gaugeContainer, HRTypeEnum::TRAINING,
                                                         HRLinearGauge::trainingMinValue(max, rest), max);
        _HRLinearGauge->drawAndSetValue(HeartRate::getTraningHeartRateRanges(max, rest), measure.HRValue);
    } else {
        _HRLinearGauge = std::make_unique<HRLinearGauge>(_gaugeContainer, HRTypeEnum::RESTING);
        // The ranges come as a pointer that can be null for this age and gender. The gauge is then
        // left undrawn, while the comment and the value are still filled in below.
        const auto* bounds = HeartRate::getRestingHeartRateRanges(user.getUserAge(), user.userProfileVO()->gender);
        if (bounds) _HRLinearGauge->drawAndSetValue(*bounds, measure.HRValue);
    }
    _commentInput->setText(measure.comment);
    _pulseValueLabel->setText(std::to_string(measure.HRValue));
}

// Reached straight from Quit, or from onModelAnswer once a change has ended.
void DetailHistoryView::leave() {
    Bus::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &DetailHistoryView::onBackButtonDetails);
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
    // Popping destroys this page: the last thing done.
    if (auto* stack = navigator()) stack->popView();
}

// Quit is ignored while a change is pending, since onModelAnswer will pop the page itself.
void DetailHistoryView::onClickBtnQuit() {
    if (_waitedSuccessType.empty()) leave();
}

void DetailHistoryView::onClickBtnUpdate() {
    // One change at a time: the model serves one pending change.
    if (!_waitedSuccessType.empty() || !_selectedPulseMeasure) return;
    // The record is not written here: the model receives it together with the new text.
    UserModel::getInstance().updatePulseMeasureComment(_selectedPulseMeasure, _commentInput->text());
    waitForTheModel(ApplicationDataEvent::PULSEMEASURE_DATA_UPDATED);
}

// Gives up the back key before asking for the update, so a second press no longer comes here. The
// page does not pop at this point: that is left to onModelAnswer.
void DetailHistoryView::onBackButtonDetails(const platform::Event&) {
    Bus::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &DetailHistoryView::onBackButtonDetails);
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
    onClickBtnUpdate();
}

void DetailHistoryView::onClickBtnDelete() {
    // Without a native alert there is no way to confirm, so nothing is deleted.
    if (!_waitedSuccessType.empty() || !platform::NativeAlert::hasCurrent()) return;
    const auto ui = AppConfig::appTranslationsXml().child("applicationUI");
    auto& alert = platform::NativeAlert::current();
    // Delete can be tapped again before a dialog has been closed. The flag keeps the listener
    // registered once, to match the single removal in onCloseDialog.
    if (!_listeningToDialogs) {
        _listeningToDialogs = true;
        alert.addEventListener(platform::NativeAlertEvent::CLOSE, this, &DetailHistoryView::onCloseDialog);
    }
    alert.show(DELETE_CONFIRMATION_POP_UP_ID, "", ui.child("deleteConfirmationText").text(), ui.child("btnNo").text(),
               {ui.child("btnYes").text()});
}

void DetailHistoryView::onCloseDialog(const platform::NativeAlertEvent& event) {
    // The alert is shared by the application, so the closing of another dialog can arrive here
    // too; it is ignored and the listener stays.
    if (event.dialogId() != DELETE_CONFIRMATION_POP_UP_ID) return;
    // Listening ends whichever answer was given; a later tap on Delete registers again.
    _listeningToDialogs = false;
    platform::NativeAlert::current().removeEventListener(platform::NativeAlertEvent::CLOSE, this,
                                                         &DetailHistoryView::onCloseDialog);
    // Only "1" counts as Yes. After any other answer the page stays open with its record
    // unchanged.
    if (event.answer() != "1" || !_selectedPulseMeasure) return;
    UserModel::getInstance().setNonValidPulseMeasure(_selectedPulseMeasure);
    waitForTheModel(ApplicationDataEvent::PULSEMEASURE_DATA_DELETED);
}

// Both events lead to the same handler, so the page leaves on success and on failure alike. After
// an update, for example, _waitedSuccessType holds PULSEMEASURE_DATA_UPDATED until one of the two
// arrives.
void DetailHistoryView::waitForTheModel(const std::string& successType) {
    _waitedSuccessType = successType;
    Bus::addEventListener(successType, this, &DetailHistoryView::onModelAnswer);
    Bus::addEventListener(MessagePopUpEvent::CLOSE, this, &DetailHistoryView::onModelAnswer);
}

void DetailHistoryView::onModelAnswer(const platform::Event&) {
    // The type must still be set here, as it names the listener to remove. Only one of the two
    // events came, so both listeners are taken off.
    Bus::removeEventListener(_waitedSuccessType, this, &DetailHistoryView::onModelAnswer);
    Bus::removeEventListener(MessagePopUpEvent::CLOSE, this, &DetailHistoryView::onModelAnswer);
    // Cleared before leaving, because the pop runs the destructor, which reads a non-empty type as
    // listeners still registered.
    _waitedSuccessType.clear();
    leave();
}

// Any name other than "twitter" and "facebook" ends up as an e-mail. The page does not wait for
// the outcome and stays open.
void DetailHistoryView::share(const std::string& service) {
    auto* viral = ApplicationGlobalModel::getInstance().viralManager();
    if (!viral || !_selectedPulseMeasure) return;
    const int value = _selectedPulseMeasure->HRValue, type = _selectedPulseMeasure->HRType;
    if (service == "twitter")
        viral->postTwitter(_socialMessageHelper->composeTweetMessageWithData(value, type));
    else if (service == "facebook")
        viral->postWallFacebook(_socialMessageHelper->composeFbWallPostMessageWithData(value, type));
    else
        viral->sendEmail(_socialMessageHelper->composeMailMessageWithData(value, type));
}
