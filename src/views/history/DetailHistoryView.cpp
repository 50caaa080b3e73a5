/*
 * Shows one stored pulse measure with its gauge, value and editable comment, and lets the user
 * update, delete or share it. The measure arrives as the view's data and is read once the page has
 * been created; without it the page opens empty and can only be left. Update, the back key and a
 * confirmed delete hand a change to the user model, then wait on the application bus for its
 * answer, which closes the page. The awaited event's name doubles as the busy mark, and a flag
 * tells whether the delete confirmation is open. Listeners are removed before the page is popped,
 * since popping destroys it.
 */
#include "views/history/DetailHistoryView.hpp"

#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "helpers/SocialMessageHelper.hpp"
#include "helpers/UserHeartRateBounds.hpp"
#include "managers/viral/ViralManager.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/NativeAlert.hpp"
#include "platform/services/NativeAlertEvent.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/TextInput.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "skins/ApplicationStyleSheet.hpp"

namespace {

// Size of the value's background before scaling; the layout multiplies it by the DPI factor, so a
// factor of 2 gives 560 by 160.
constexpr double BG_DETAILS_WIDTH = 280;
constexpr double BG_DETAILS_HEIGHT = 80;

// An empty style name leaves the button's default style, as for Quit, Update and Delete; the share
// buttons have a style and no label.
std::shared_ptr<platform::Button> button(const std::string& label, const std::string& styleName = "") {
    auto made = std::make_shared<platform::Button>();
    made->setLabel(label);
    if (!styleName.empty()) made->setStyleName(styleName);
    return made;
}

// Drops the event argument, which none of the click handlers needs. The action is kept by the
// target's listener, so whatever it captures must live as long as the button can be clicked.
void onClick(const std::shared_ptr<platform::Button>& target, std::function<void()> action) {
    target->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                             [action = std::move(action)](const platform::Event&) { action(); });
}

ApplicationGlobalModel& globalModel() { return ApplicationGlobalModel::getInstance(); }

}  // namespace

DetailHistoryView::DetailHistoryView() : _specialDPIFactor(globalModel().specialDpiFactor()) {
    setTitle(TITLE);
    setTabBarVisible(false);
    setActionBarVisible(false);
    addEventListener(platform::ViewEvents::CREATION_COMPLETE,
                     [this](const platform::Event&) { onViewCreationComplete(); });
}

// Covers a page destroyed while its confirmation is open: the alert would otherwise keep a
// listener pointing at a dead object. Does nothing when the dialog has already been dismissed.
DetailHistoryView::~DetailHistoryView() { dismissConfirmation(); }

void DetailHistoryView::createChildren() {
    View::createChildren();
    const double f = _specialDPIFactor;
    const auto ui = AppConfig::appTranslationsXml().child("applicationUI");

    _detailContent = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    _detailContent->setPercentWidth(100);
    _detailContent->setPercentHeight(100);
    _detailContent->paddingLeft = _detailContent->paddingRight = 16 * f;
    _detailContent->paddingTop = 24 * f;
    _detailContent->gap = 16 * f;
    _detailContent->horizontalAlign = "center";

    // Stays empty until displayDetailsContent builds a gauge in it, because the gauge's kind and
    // range depend on the measure.
    _gaugeContainer = _detailContent->addElement(std::make_shared<platform::UIComponent>());
    _gaugeContainer->setPercentWidth(100);
    _gaugeContainer->setHeight(70 * f);

    _valueGroup = _detailContent->addElement(std::make_shared<platform::Group>());
    _valueGroup->setWidth(BG_DETAILS_WIDTH * f);
    _valueGroup->setHeight(BG_DETAILS_HEIGHT * f);
    // The picture is given its unscaled size and drawn in those units; the scaled width and height
    // set below make it fill the group.
    _bgDetails = _valueGroup->addElement(std::make_shared<platform::DrawnPicture>(
        BG_DETAILS_WIDTH, BG_DETAILS_HEIGHT, [](platform::Graphics& graphics, double width, double height) {
            graphics.beginFill(0xFFFFFF, 0.85);
            graphics.drawRoundRect(0, 0, width, height, 16, 16);
            graphics.endFill();
        }));
    _bgDetails->setWidth(BG_DETAILS_WIDTH * f);
    _bgDetails->setHeight(BG_DETAILS_HEIGHT * f);
    _pulseValueLabel = _valueGroup->addElement(std::make_shared<platform::Label>());
    _pulseValueLabel->setStyle("fontSize", 44 * f);
    _pulseValueLabel->setStyle("fontWeight", "bold");
    _pulseValueLabel->setStyle("color", 0x33B5E5);
    _pulseUnitLabel = _valueGroup->addElement(std::make_shared<platform::Label>());
    _pulseUnitLabel->setStyle("fontSize", 20 * f);
    _pulseUnitLabel->setStyle("color", 0x666666);
    _pulseUnitLabel->setText(ui.child("HRunit").text());
    // 116 units before scaling. Placed at 160 by updateDisplayList, the label ends at 276, inside
    // the 280 of the background.
    _pulseUnitLabel->setWidth(BG_DETAILS_WIDTH * f / 2 - 24 * f);

    _commentInput = _detailContent->addElement(std::make_shared<platform::TextInput>());
    _commentInput->setPercentWidth(100);
    _commentInput->setPrompt(AppConfig::appTranslationsXml().child("historyPage").child("commentPromptText").text());
    // Enter only closes the editing; it stores nothing.
    _commentInput->addEventListener(platform::ViewEvents::ENTER,
                                    [this](const platform::Event&) { onSoftKeyboardDeactivate(); });

    auto actions = _detailContent->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    actions->gap = 10 * f;
    _btnQuit = actions->addElement(button(ui.child("btnQuit").text()));
    _btnUpdate = actions->addElement(button(ui.child("btnUpdate").text()));
    _btnDelete = actions->addElement(button(ui.child("btnDelete").text()));
    // Set as narrow as Arial, as the tab bar is: the three words side by side stay inside the page's
    // margins in every language (the French and German ones run past them in the wider face).
    for (const auto& action : {_btnQuit, _btnUpdate, _btnDelete}) action->setStyle("fontFamily", std::string("Arial"));

    auto shares = _detailContent->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    shares->gap = 20 * f;
    _twitterBtn = shares->addElement(button("", ApplicationStyleSheet::TWITTER_BUTTON));
    _facebookBtn = shares->addElement(button("", ApplicationStyleSheet::FACEBOOK_BUTTON));
    _mailBtn = shares->addElement(button("", ApplicationStyleSheet::EMAIL_BUTTON));

    onClick(_btnQuit, [this] { onClickBtnQuit(); });
    onClick(_btnUpdate, [this] { onClickBtnUpdate(); });
    onClick(_btnDelete, [this] { onClickBtnDelete(); });
    onClick(_twitterBtn, [this] { onClickTwitterBtn(); });
    onClick(_facebookBtn, [this] { onClickFacebookBtn(); });
    onClick(_mailBtn, [this] { onClickMailBtn(); });
}

// Places the two labels by hand, as the value's position depends on its measured width. It runs
// again whenever the display list is invalidated, so a new value text needs that invalidation.
void DetailHistoryView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    // The value ends and the unit begins about the middle of the background.
    const double half = BG_DETAILS_WIDTH * _specialDPIFactor / 2;
    // A distance from the container's right edge, not an x position. With a factor of 1 it is 130,
    // so the value ends at 280 - 130 = 150, and a text 70 wide starts at 80. The unit begins at
    // 160, 10 further on, however many digits the value has.
    const double valueRight = half - 10 * _specialDPIFactor;
    const double unitLeft = half + 20 * _specialDPIFactor;
    const double containerWidth = BG_DETAILS_WIDTH * _specialDPIFactor;
    const double containerHeight = BG_DETAILS_HEIGHT * _specialDPIFactor;
    _pulseValueLabel->setX(containerWidth - valueRight - _pulseValueLabel->preferredWidth());
    _pulseValueLabel->setY((containerHeight - _pulseValueLabel->preferredHeight()) / 2);
    _pulseUnitLabel->setX(unitLeft);
    _pulseUnitLabel->setY((containerHeight - _pulseUnitLabel->preferredHeight()) / 2);
}

void DetailHistoryView::onViewCreationComplete() {
    _socialMessageHelper = std::make_unique<SocialMessageHelper>();
    // While the page is open the back key must reach onBackButtonDetails instead of quitting the
    // application; leave() sets this back.
    globalModel().setQuitOnBackButton(false);
    ApplicationEventDispatcher::addEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this,
                                                 &DetailHistoryView::onBackButtonDetails);
    // The pointer form of any_cast gives null for missing or foreign data instead of throwing, so
    // the selection then stays unset and the handlers that need a measure check for that.
    if (const auto* record = std::any_cast<PulseMeasureCollection::Record>(&data())) _selectedPulseMeasure = *record;
    displayDetailsContent();
}

// With no measure the gauge is never created and the labels keep their initial texts.
void DetailHistoryView::displayDetailsContent() {
    if (!_selectedPulseMeasure) return;
    const auto& measure = *_selectedPulseMeasure;
    const auto& user = UserModel::getInstance();
    // The training gauge's range is computed from the user's maximum and mean resting heart rates.
    // Any type other than TRAINING is drawn on the resting gauge, which needs no range here.
    if (measure.HRType == HRTypeEnum::TRAINING) {
        const int max = user.getHRMax();
        _HRLinearGauge = std::make_unique<HRLinearGauge>(
            _gaugeContainer, HRTypeEnum::TRAINING, HRLinearGauge::trainingMinValue(max, user.getRestingHRMean()), max);
    } else {
        _HRLinearGauge = std::make_unique<HRLinearGauge>(_gaugeContainer, HRTypeEnum::RESTING);
    }
    _HRLinearGauge->drawAndSetValue(UserHeartRateBounds::of(measure.HRType), measure.HRValue);
    _commentInput->setText(measure.comment);
    _pulseValueLabel->setText(std::to_string(measure.HRValue));
    // The value's place follows its width.
    invalidateDisplayList();
}

// Leaves without storing, so an edited comment is dropped. If a change is still waiting for its
// answer, the listeners go first, so that the late answer cannot pop a second time.
void DetailHistoryView::onClickBtnQuit() {
    stopListeningToTheBus();
    leave();
}

void DetailHistoryView::onClickBtnUpdate() {
    // The confirmation's answer may start a change of its own.
    if (!_listeningToDialogs) storeComment();
}

// Unlike Quit, the back key stores the comment before leaving. Its last call may pop and so
// destroy the page when there is no measure, so nothing may follow it.
void DetailHistoryView::onBackButtonDetails(const platform::Event&) {
    if (_listeningToDialogs) {
        // The back key closes the page's own dialog first, as its No; the page stays.
        dismissConfirmation();
        // The key listener and the quit setting are left untouched here, so the next back key
        // comes to this method again.
        return;
    }
    ApplicationEventDispatcher::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this,
                                                    &DetailHistoryView::onBackButtonDetails);
    // A second back key while a change is being stored quits the application.
    globalModel().setQuitOnBackButton(true);
    // A change already waiting pops the page when it is answered; the model serves one at a time.
    if (_awaitedEvent.empty()) storeComment();
}

// With a measure, the page stays open until the model answers; without one there is nothing to
// store and it closes at once.
void DetailHistoryView::storeComment() {
    if (!_selectedPulseMeasure) {
        stopListeningToTheBus();
        leave();
        return;
    }
    UserModel::getInstance().updatePulseMeasureComment(_selectedPulseMeasure, _commentInput->text());
    waitForModelAnswer(ApplicationDataEvent::PULSEMEASURE_DATA_UPDATED);
}

void DetailHistoryView::onClickBtnDelete() {
    if (_listeningToDialogs || !_selectedPulseMeasure) return;
    const auto ui = AppConfig::appTranslationsXml().child("applicationUI");
    auto& alert = platform::NativeAlert::current();
    alert.addEventListener(platform::NativeAlertEvent::CLOSE, this, &DetailHistoryView::onCloseDialog);
    // Set before the dialog is shown: from here on Update and Delete are ignored and the back key
    // closes the dialog.
    _listeningToDialogs = true;
    alert.show(DELETE_CONFIRMATION_POPUP_UID, "", ui.child("deleteConfirmationText").text(), ui.child("btnNo").text(),
               {ui.child("btnYes").text()});
}

void DetailHistoryView::onCloseDialog(const platform::Event& event) {
    const auto& closed = static_cast<const platform::NativeAlertEvent&>(event);
    // The alert is shared, so the closing of a dialog with another id is ignored and the listener
    // stays in place for this page's own.
    if (closed.dialogId() != DELETE_CONFIRMATION_POPUP_UID) return;
    platform::NativeAlert::current().removeEventListener(platform::NativeAlertEvent::CLOSE, this,
                                                         &DetailHistoryView::onCloseDialog);
    _listeningToDialogs = false;
    // Yes is the one extra button and is reported as "1"; every other answer keeps the measure and
    // the page.
    if (closed.answer() != "1") return;
    UserModel::getInstance().setNonValidPulseMeasure(_selectedPulseMeasure);
    waitForModelAnswer(ApplicationDataEvent::PULSEMEASURE_DATA_DELETED);
}

// Expects the change to have been handed to the model already. The buttons are not enabled again
// because the answer closes the page.
void DetailHistoryView::waitForModelAnswer(const std::string& successType) {
    // The user model serves one change at a time: no second one until this one is answered.
    _btnUpdate->setEnabled(false);
    _btnDelete->setEnabled(false);
    _awaitedEvent = successType;
    ApplicationEventDispatcher::addEventListener(successType, this, &DetailHistoryView::onModelAnswer);
    // The closing of a message popup ends the wait as well, so the page does not hang when the
    // success event does not come.
    ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::CLOSE, this, &DetailHistoryView::onModelAnswer);
}

void DetailHistoryView::onModelAnswer(const platform::Event&) {
    stopListeningToTheBus();
    leave();
}

// May be called in any state: each part is skipped or harmless when nothing is being listened to.
void DetailHistoryView::stopListeningToTheBus() {
    ApplicationEventDispatcher::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this,
                                                    &DetailHistoryView::onBackButtonDetails);
    if (!_awaitedEvent.empty()) {
        ApplicationEventDispatcher::removeEventListener(_awaitedEvent, this, &DetailHistoryView::onModelAnswer);
        ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::CLOSE, this,
                                                        &DetailHistoryView::onModelAnswer);
        // Cleared only after the removal above, which needs the name to find the listener.
        _awaitedEvent.clear();
    }
    dismissConfirmation();
}

void DetailHistoryView::dismissConfirmation() {
    if (!_listeningToDialogs) return;
    // The flag and the listener go before the dialog is dismissed, so a close event it may send
    // cannot reach onCloseDialog as an answer.
    _listeningToDialogs = false;
    // The alert may no longer exist when the page is destroyed; then there is nothing to
    // unsubscribe from.
    if (!platform::NativeAlert::hasCurrent()) return;
    auto& alert = platform::NativeAlert::current();
    alert.removeEventListener(platform::NativeAlertEvent::CLOSE, this, &DetailHistoryView::onCloseDialog);
    alert.dismiss(DELETE_CONFIRMATION_POPUP_UID);
}

void DetailHistoryView::leave() {
    globalModel().setQuitOnBackButton(true);
    // Last: popping destroys this page.
    if (auto* stack = navigator()) stack->popView();
}

// A click does nothing without a viral manager or a measure. The message is built from the stored
// value and type, not from the comment being edited; the other two share buttons work alike.
void DetailHistoryView::onClickTwitterBtn() {
    if (auto* viral = globalModel().viralManager(); viral && _selectedPulseMeasure)
        viral->postTwitter(_socialMessageHelper->composeTweetMessageWithData(_selectedPulseMeasure->HRValue,
                                                                             _selectedPulseMeasure->HRType));
}

void DetailHistoryView::onClickFacebookBtn() {
    if (auto* viral = globalModel().viralManager(); viral && _selectedPulseMeasure)
        viral->postWallFacebook(_socialMessageHelper->composeFbWallPostMessageWithData(_selectedPulseMeasure->HRValue,
                                                                                       _selectedPulseMeasure->HRType));
}

void DetailHistoryView::onClickMailBtn() {
    if (auto* viral = globalModel().viralManager(); viral && _selectedPulseMeasure)
        viral->sendEmail(_socialMessageHelper->composeMailMessageWithData(_selectedPulseMeasure->HRValue,
                                                                          _selectedPulseMeasure->HRType));
}

void DetailHistoryView::onSoftKeyboardDeactivate() { _commentInput->clearFocus(); }
