/*
 * Shows the last measure held by the shared ApplicationGlobalModel, with the view state deciding
 * which rows of one column are visible. Activating the view runs setHRDisplay, which picks the
 * notice, the question or the result pages from the model's value and type; answering the question
 * writes the type to the model and runs the same choice again. Saving goes through UserModel and
 * waits for an event on the application bus, so the listeners there and _waitingForTheSave change
 * together. createChildren must have run before a page is shown, as the show methods write
 * straight to its labels and list.
 */
#include "views/CheckUpView.hpp"

#include "components/pagedList/PagedList.hpp"
#include "components/pagedList/renderers/PagedListContentRenderer.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "enum/FlurryAnalyticsLogEventEnum.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "helpers/CheckUpPagesHelper.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "helpers/LinkOpener.hpp"
#include "helpers/SocialMessageHelper.hpp"
#include "helpers/UserHeartRateBounds.hpp"
#include "managers/viral/ViralManager.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/RoundedPanel.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewEvents.hpp"
#include "skins/ApplicationStyleSheet.hpp"

namespace {

using Bus = ApplicationEventDispatcher;
// The first four are the view's states: stateChanged compares against them to show and hide the
// rows.
const std::string NO_VALUE = "noValue", HR_CHOICE = "HR_Choice", WITHOUT_BTN = "without_btn", WITH_BTN = "with_btn";
// The panel and the gaps stay narrow so that the result pages keep as much of the height as can be:
// the gauge keeps a margin of its own around its bar.
constexpr double GAUGE_WIDTH = 280, GAUGE_HEIGHT = 50, GAP = 6;
// The dark rounded panel behind the gauge, the value and its unit: the neutral gauge's white bar and
// the white value read on it, over the screen's light background.
constexpr uint32_t PANEL_COLOR = 0x2B2B2B;
constexpr double PANEL_ALPHA = 0.9, PANEL_CORNER = 16;
// The choice buttons' pictures keep the 40:35 ratio of their skins' default size.
constexpr double CHOICE_WIDTH = 130, CHOICE_HEIGHT = CHOICE_WIDTH * 35 / 40;

// Does nothing when no analytics service is current, so callers need no check of their own.
void logEvent(const std::string& name) {
    if (platform::Analytics::hasCurrent()) platform::Analytics::current().logEvent(name);
}

std::shared_ptr<platform::Label> label(double fontSize, bool bold = false) {
    auto text = std::make_shared<platform::Label>();
    text->setStyle("fontSize", fontSize);
    text->setStyle("color", 0xFFFFFF);
    if (bold) text->setStyle("fontWeight", "bold");
    return text;
}

// The notice without a measure and the question stand on the light background of the screen, as the
// history's advice: dark grey, wrapped and centred in the width.
std::shared_ptr<platform::Label> notice(double fontSize, bool bold = false) {
    auto text = label(fontSize, bold);
    // Must follow label(), which has already set the colour to white.
    text->setStyle("color", 0x555555);
    text->setStyle("textAlign", "center");
    text->setMaxDisplayedLines(0);
    text->setPercentWidth(90);
    return text;
}

// An empty style name leaves the button with the skin of its type instead of a named look.
std::shared_ptr<platform::Button> button(const std::string& text, const std::string& styleName = "") {
    auto made = std::make_shared<platform::Button>();
    made->setLabel(text);
    if (!styleName.empty()) made->setStyleName(styleName);
    return made;
}

// Both sides are fixed to keep the picture's ratio: 130 wide gives 130 * 35 / 40 = 113.75 high.
std::shared_ptr<platform::Button> choiceButton(const std::string& text, const std::string& styleName) {
    auto made = button(text, styleName);
    made->setWidth(CHOICE_WIDTH);
    made->setHeight(CHOICE_HEIGHT);
    return made;
}

}  // namespace

CheckUpView::CheckUpView(std::string shopAddress) : _shopAddress(std::move(shopAddress)) {
    // The view outlives a change of tab, so leaving and coming back are handled by the deactivate
    // and activate listeners below rather than by the destructor and constructor.
    setDestructionPolicy(DestructionPolicy::Never);
    setStates({NO_VALUE, HR_CHOICE, WITHOUT_BTN, WITH_BTN});
    // The children do not exist yet. This records the starting state, and createChildren applies
    // it to them at its end.
    setCurrentState(WITHOUT_BTN);
    addEventListener(platform::ViewEvents::CREATION_COMPLETE, [this](const platform::Event&) { onViewCreationComplete(); });
    addEventListener(platform::ViewEvents::VIEW_ACTIVATE, [this](const platform::Event&) { onViewActivate(); });
    addEventListener(platform::ViewEvents::VIEW_DEACTIVATE, [this](const platform::Event&) { onViewDeactivate(); });
}

// The bus holds listeners registered with this view's pointer. A view destroyed while a save is
// pending would otherwise still be called.
CheckUpView::~CheckUpView() { stopListeningToTheSave(); }

void CheckUpView::createChildren() {
    View::createChildren();
    _checkUpPagesTranslationXML = AppConfig::appTranslationsXml().child("checkUpPages");
    _restingCheckUpPagesTranslationXML = AppConfig::appTranslationsXml().child("restingCheckUpPages");
    const auto& texts = _checkUpPagesTranslationXML;

    auto column = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    // The member has the base type UIComponent, enough for invalidating the layout later. Group's
    // own fields, such as the gap and paddings, are set through the local pointer.
    _column = column;
    column->setPercentWidth(100);
    column->setPercentHeight(100);
    column->horizontalAlign = "center";
    column->paddingTop = GAP;
    column->gap = GAP;

    auto panel = std::make_shared<platform::RoundedPanel>(platform::Group::Layout::Vertical, PANEL_COLOR, PANEL_ALPHA,
                                                           PANEL_CORNER);
    panel->horizontalAlign = "center";
    panel->paddingLeft = panel->paddingRight = 10;
    panel->paddingTop = panel->paddingBottom = 4;
    panel->gap = 0;
    _bgGauge = column->addElement(panel);
    // An empty component of fixed size that serves as the drawing area: each HRLinearGauge is
    // given it when made, whatever the type of measure.
    _gaugeContainer = panel->addElement(std::make_shared<platform::UIComponent>());
    _gaugeContainer->setWidth(GAUGE_WIDTH);
    _gaugeContainer->setHeight(GAUGE_HEIGHT);
    auto valueRow = panel->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Horizontal));
    _pulseValueLabel = valueRow->addElement(label(40, true));
    _pulseUnitLabel = valueRow->addElement(label(18));

    // Created without text; showHRChoicePage fills it in. The two notice labels further down get
    // theirs in showNoValuePage.
    _choiceQuestLabel = column->addElement(notice(16));
    auto choiceRow = std::make_shared<platform::Group>(platform::Group::Layout::Horizontal);
    choiceRow->gap = 20;
    _choiceRow = column->addElement(choiceRow);
    _restingButton = choiceRow->addElement(choiceButton(texts.child("HRChoiceResting").text(), ApplicationStyleSheet::RESTING_BUTTON));
    _trainingButton =
        choiceRow->addElement(choiceButton(texts.child("HRChoiceTraining").text(), ApplicationStyleSheet::TRAINING_BUTTON));

    _pageList = column->addElement(std::make_shared<PagedList>());
    _pageList->setPercentWidth(100);
    _pageList->setPercentHeight(100);
    _pageList->setItemRenderer([] { return std::make_shared<PagedListContentRenderer>(); });
    platform::ListDataProvider pages;
    // The list reads _resultPagesList through these functions and holds no pages of its own here.
    // Whoever changes the vector must call refresh() afterwards, or the list goes on with a length
    // and items that no longer match; at() throws for an index past the end.
    pages.length = [this] { return _resultPagesList.size(); };
    pages.itemAt = [this](size_t index) { return std::any(_resultPagesList.at(index)); };
    _pageList->setDataProvider(std::move(pages));

    auto shareRow = std::make_shared<platform::Group>(platform::Group::Layout::Horizontal);
    shareRow->gap = 15;
    _shareRow = column->addElement(shareRow);
    _facebookBtn = shareRow->addElement(button("", ApplicationStyleSheet::FACEBOOK_BUTTON));
    _twitterBtn = shareRow->addElement(button("", ApplicationStyleSheet::TWITTER_BUTTON));
    _mailBtn = shareRow->addElement(button("", ApplicationStyleSheet::EMAIL_BUTTON));

    _noValueMainLabel = column->addElement(notice(18, true));
    _noValueSecondLabel = column->addElement(notice(16));

    const auto ui = AppConfig::appTranslationsXml().child("applicationUI");
    // White words on the dark bar, as the other screens' action buttons.
    _saveButton = button(ui.child("btnSave").text(), ApplicationStyleSheet::ACTION_BAR_BUTTON);
    // Neither this button nor Save joins the column. They go to the bar through
    // setNavigationContent and setActionContent, and this one gets its click listener in
    // onViewCreationComplete, once the locale and address are known to allow it.
    _navAppButton = button(texts.child("shopButtonLabel").text(), ApplicationStyleSheet::ACTION_BAR_BUTTON);

    const auto on = [](const std::shared_ptr<platform::Button>& target, std::function<void()> action) {
        target->addEventListener(platform::ViewEvents::BUTTON_CLICK, [action](const platform::Event&) { action(); });
    };
    on(_restingButton, [this] { chooseType(HRTypeEnum::RESTING, FlurryAnalyticsLogEventEnum::USERCHOOSERESTINGHR); });
    on(_trainingButton, [this] { chooseType(HRTypeEnum::TRAINING, FlurryAnalyticsLogEventEnum::USERCHOOSETRAININGHR); });
    on(_saveButton, [this] { BtnSaveClick(); });
    on(_twitterBtn, [this] { share("twitter"); });
    on(_facebookBtn, [this] { share("facebook"); });
    on(_mailBtn, [this] { share("mail"); });
    // Applies the state chosen before the children existed, since stateChanged returns early until
    // the panel is there.
    stateChanged("", currentState());
}

void CheckUpView::onViewCreationComplete() {
    _socialMessageHelper = std::make_unique<SocialMessageHelper>();
    setTitle(_checkUpPagesTranslationXML.child("title").text());
    // Both conditions are needed: a French locale with an empty address shows no shop button, and
    // neither does another locale with an address.
    if (AppConfig::applicationLocale() == AppLocaleEnum::fr_FR && !_shopAddress.empty()) {
        _navAppButton->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                                        [this](const platform::Event&) { onNavButtonClick(); });
        setNavigationContent({_navAppButton});
    }
}

void CheckUpView::stateChanged(const std::string& oldState, const std::string& newState) {
    View::stateChanged(oldState, newState);
    // The state can be set before createChildren has run, as the constructor does; the pointers
    // used below are still null then.
    if (!_bgGauge) return;
    const bool noValue = newState == NO_VALUE, choice = newState == HR_CHOICE;
    const bool result = newState == WITHOUT_BTN || newState == WITH_BTN;
    _noValueMainLabel->setVisible(noValue);
    _noValueSecondLabel->setVisible(noValue);
    // The gauge and value stay visible while the question is asked as well as with the results, so
    // the user sees the measure being asked about.
    _bgGauge->setVisible(!noValue);
    _choiceQuestLabel->setVisible(choice);
    _choiceRow->setVisible(choice);
    _pageList->setVisible(result);
    _shareRow->setVisible(result);
    // Content is replaced at each change of state, so the Save button leaves the bar as soon as
    // the state is anything but WITH_BTN.
    setActionContent(newState == WITH_BTN ? Content{_saveButton} : Content{});
    _column->invalidateSize();
    _column->invalidateDisplayList();
}

void CheckUpView::onViewActivate() {
    // A flag in the shared model, so onViewDeactivate must set it back, or it would stay on for
    // the other tabs.
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
    setHRDisplay();
}

void CheckUpView::onViewDeactivate() {
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
    // The pages are dropped while the view is hidden and rebuilt by setHRDisplay on the next
    // activation, which therefore follows any new measure or change in the user's data.
    _resultPagesList.clear();
    _pageList->refresh();
}

void CheckUpView::setHRDisplay() {
    const auto& model = ApplicationGlobalModel::getInstance();
    // -1 stands for no measure. It is tested first, because the type has no meaning without a
    // value.
    if (model.lastMeasureValue() == -1) {
        showNoValuePage();
        return;
    }
    // The old gauge drew in the same container as the next one will, so it is cleared before it is
    // released.
    if (_HRLinearGauge) {
        _HRLinearGauge->clear();
        _HRLinearGauge.reset();
    }
    if (model.lastMeasureType() == HRTypeEnum::RESTING)
        showRestingHRPages();
    else if (model.lastMeasureType() == HRTypeEnum::TRAINING)
        showTrainingHRPages();
    else
        showHRChoicePage();
}

void CheckUpView::showNoValuePage() {
    setCurrentState(NO_VALUE);
    _noValueMainLabel->setText(_checkUpPagesTranslationXML.child("noValueMain").text());
    _noValueSecondLabel->setText(_checkUpPagesTranslationXML.child("noValueSecond").text());
}

void CheckUpView::showHRChoicePage() {
    setCurrentState(HR_CHOICE);
    // Type -1 is neither resting nor training: the gauge is drawn neutral, without bounds or
    // value, until the user answers.
    _HRLinearGauge = std::make_unique<HRLinearGauge>(_gaugeContainer, -1);
    _HRLinearGauge->drawAndSetValue();
    showHeartRateValue();
    _choiceQuestLabel->setText(_checkUpPagesTranslationXML.child("HRChoiceAsk").text());
}

void CheckUpView::showHeartRateValue() {
    _pulseValueLabel->setText(std::to_string(ApplicationGlobalModel::getInstance().lastMeasureValue()));
    _pulseUnitLabel->setText(_checkUpPagesTranslationXML.child("unit").text());
}

void CheckUpView::showRestingHRPages() {
    const auto& model = ApplicationGlobalModel::getInstance();
    // The model decides whether Save is offered, so coming back to a measure already stored does
    // not offer it again.
    setCurrentState(model.isLastMeasureSaved() ? WITHOUT_BTN : WITH_BTN);
    const auto& user = UserModel::getInstance();
    const int age = user.getUserAge();
    const int gender = user.userProfileVO()->gender;
    // The same bounds go to the gauge and to the page helper, so that the band shown and the text
    // chosen agree.
    const auto bounds = UserHeartRateBounds::resting();
    _HRLinearGauge = std::make_unique<HRLinearGauge>(_gaugeContainer, HRTypeEnum::RESTING);
    _HRLinearGauge->drawAndSetValue(bounds, model.lastMeasureValue());
    showHeartRateValue();
    showResultPages(CheckUpPagesHelper::restingPages(model.lastMeasureValue(), gender, age, bounds), 0);
}

void CheckUpView::showTrainingHRPages() {
    const auto& model = ApplicationGlobalModel::getInstance();
    setCurrentState(model.isLastMeasureSaved() ? WITHOUT_BTN : WITH_BTN);
    const auto& user = UserModel::getInstance();
    const int max = user.getHRMax(), rest = user.getRestingHRMean();
    const auto bounds = UserHeartRateBounds::training();
    // The training scale depends on the user: it ends at the maximum heart rate and starts at a
    // value derived from that and the mean resting rate. The resting gauge is made without limits
    // of its own.
    _HRLinearGauge = std::make_unique<HRLinearGauge>(_gaugeContainer, HRTypeEnum::TRAINING,
                                                     HRLinearGauge::trainingMinValue(max, rest), max);
    _HRLinearGauge->drawAndSetValue(bounds, model.lastMeasureValue());
    showHeartRateValue();
    auto pages = CheckUpPagesHelper::trainingPages();
    // Takes the page count while pages still holds them; the next statement moves the vector away.
    const int zonePage = CheckUpPagesHelper::trainingPageIndex(model.lastMeasureValue(), bounds,
                                                               static_cast<int>(pages.size()));
    showResultPages(std::move(pages), zonePage);
}

void CheckUpView::showResultPages(PagedListRecords pages, int pageInView) {
    // The order matters: the vector is filled first because the list reads from it, refresh()
    // makes the list notice, and the layout is validated at once so that the pages are in place
    // before one is brought into view. An empty set skips that last step, having no index to show.
    _resultPagesList = std::move(pages);
    _pageList->refresh();
    platform::UIComponent::validateNow();
    if (!_resultPagesList.empty()) _pageList->ensureIndexIsVisible(static_cast<size_t>(pageInView));
}

void CheckUpView::chooseType(int type, const std::string& analyticsEvent) {
    logEvent(analyticsEvent);
    // Stored before setHRDisplay, which branches on it: with RESTING it now goes to
    // showRestingHRPages instead of back to the question.
    ApplicationGlobalModel::getInstance().setLastMeasureType(type);
    _resultPagesList.clear();
    setHRDisplay();
}

void CheckUpView::BtnSaveClick() {
    auto& model = ApplicationGlobalModel::getInstance();
    // One save at a time: a second click while the answer is awaited would add the measure again.
    if (_waitingForTheSave) return;
    // Stored after a pop-up closed meanwhile and brought the button back: never twice.
    if (model.isLastMeasureSaved()) {
        setCurrentState(WITHOUT_BTN);
        return;
    }
    UserModel::getInstance().addPulseMeasure(model.lastMeasureType(), model.lastMeasureValue());
    // Takes the button away while the save is pending. It returns through onCloseSaveErrorPopUp if
    // the measure is still not saved.
    setCurrentState(WITHOUT_BTN);
    _waitingForTheSave = true;
    Bus::addEventListener(ApplicationDataEvent::PULSEMEASURE_DATA_SAVED, this, &CheckUpView::onSaveSucceed);
    Bus::addEventListener(MessagePopUpEvent::CLOSE, this, &CheckUpView::onCloseSaveErrorPopUp);
}

// Ends the wait whichever event came first, and removes both listeners so that a later pop-up or
// save elsewhere does not reach this view. The destructor calls it too, even with no save pending.
void CheckUpView::stopListeningToTheSave() {
    _waitingForTheSave = false;
    Bus::removeEventListener(ApplicationDataEvent::PULSEMEASURE_DATA_SAVED, this, &CheckUpView::onSaveSucceed);
    Bus::removeEventListener(MessagePopUpEvent::CLOSE, this, &CheckUpView::onCloseSaveErrorPopUp);
}

void CheckUpView::onSaveSucceed(const platform::Event&) {
    stopListeningToTheSave();
    // With no tab navigator in the model the measure is still saved; the view just stays where it
    // is.
    if (const auto& tabs = ApplicationGlobalModel::getInstance().mainTabbedViewNavigator())
        tabs->setSelectedIndex(ApplicationTabbedViewIndexEnum::HISTORY);
}

void CheckUpView::onCloseSaveErrorPopUp(const platform::Event&) {
    stopListeningToTheSave();
    // The close event does not say which pop-up it was, so the model is asked again: Save comes
    // back only if the measure is still unsaved.
    setCurrentState(ApplicationGlobalModel::getInstance().isLastMeasureSaved() ? WITHOUT_BTN : WITH_BTN);
}

void CheckUpView::onNavButtonClick() {
    logEvent(FlurryAnalyticsLogEventEnum::USERCHOOSETOGOTOSHOP);
    LinkOpener::open(_shopAddress);
}

void CheckUpView::share(const std::string& service) {
    auto* viral = ApplicationGlobalModel::getInstance().viralManager();
    const auto& model = ApplicationGlobalModel::getInstance();
    // Without a viral manager the share buttons do nothing.
    if (!viral) return;
    const int value = model.lastMeasureValue(), type = model.lastMeasureType();
    // Any name other than the two tested here is sent as an e-mail, so a new service needs its own
    // branch before the last one.
    if (service == "twitter")
        viral->postTwitter(_socialMessageHelper->composeTweetMessageWithData(value, type));
    else if (service == "facebook")
        viral->postWallFacebook(_socialMessageHelper->composeFbWallPostMessageWithData(value, type));
    else
        viral->sendEmail(_socialMessageHelper->composeMailMessageWithData(value, type));
}
