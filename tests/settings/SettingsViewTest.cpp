// The settings screen on a new database: what it shows, what each change by the user stores, the
// birth-date chooser and its back-key handling, the share row and the store button.
#include "views/settings/SettingsView.hpp"

#include "ScreensFixture.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/services/RecordingUrlOpener.hpp"
#include "platform/services/ScriptedSocialSharing.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/DateSpinner.hpp"
#include "platform/views/HSlider.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "views/ApplicationRootViews.hpp"
#include "views/settings/DateChooserPanel.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace screens_tests {
namespace {

// Drives the settings screen with pointer events and compares what the controls show, what
// UserModel holds and how many saves were confirmed on the application's bus. A tap leads to a
// save, the save to a confirming event and the event to new values on the screen, so the fixture's
// helpers settle before anything is compared. The chooser tests also move the clock past the slide
// and watch the quit-on-back flag, which is false while the chooser is open. The plain tests build
// their own app, because they need another language, another address or no navigator.
constexpr char STORE_PAGE[] = "https://store.example.com/store/apps/developer?id=Quarlix";

// GoogleTest makes a new fixture for each test, so each one starts with its own app, its own
// screen and a count of 0 saves.
class SettingsViewTest : public ::testing::Test {
protected:
    SettingsViewTest() {
        ApplicationStyleSheet::apply();
        // Added before the screen is made, so that a save caused merely by showing the stored
        // values would be counted too.
        saves = ApplicationEventDispatcher::addEventListener(ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED,
                                                             [this](const platform::Event&) { ++confirmedSaves; });
        navigator = std::make_shared<platform::ViewNavigator>();
        navigator->setFirstView([] { return std::make_shared<SettingsView>(STORE_PAGE); });
        navigator->setWidth(360);
        navigator->setHeight(900);
        root->addChild(navigator);
        navigator->initialize();
        settle();
        view = std::dynamic_pointer_cast<SettingsView>(navigator->activeView());
    }
    ~SettingsViewTest() override {
        // The listener holds this, and the bus outlives the fixture, so it has to be removed
        // before the fixture goes.
        ApplicationEventDispatcher::removeEventListener(ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED, saves);
        root->removeChild(*navigator);
        platform::StyleSheet::application().reset();
    }

    // The call in the middle lets pending work through, the confirmation of a save included; the
    // second validation lays out what that changed, such as a newly computed maximum.
    void settle() {
        platform::UIComponent::validateNow();
        app.settle();
        platform::UIComponent::validateNow();
    }
    platform::Point centreOf(const platform::UIComponent& component) const {
        return component.localToGlobal({component.layoutWidth() / 2, component.layoutHeight() / 2});
    }
    // Settles before it returns, so a save started by the tap is already confirmed and
    // confirmedSaves can be compared at once.
    void tap(const platform::UIComponent& component) {
        const auto centre = centreOf(component);
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
        settle();
    }
    // Drags a slider's thumb sideways; the save follows the release.
    void dragThumb(const platform::HSlider& slider, double dx) {
        // Leaves the pointer down, so a call to release() must follow. The drag takes two moves:
        // for a dx of 40 the pointer goes 20 and then 40 to the right of where it grabbed.
        const auto grab = centreOf(*slider.thumb());
        root->pointerDown(grab.x, grab.y);
        root->pointerMove(grab.x + dx / 2, grab.y);
        root->pointerMove(grab.x + dx, grab.y);
    }
    void release(const platform::HSlider& slider) {
        // The thumb has moved with the drag, so its centre is read again instead of reusing the
        // point of the grab.
        const auto at = centreOf(*slider.thumb());
        root->pointerUp(at.x, at.y);
        settle();
    }
    void openChooser() {
        tap(*view->dateOfBirthButton());
        // The tap only starts the slide, and settling does not carry it to its end; the clock is
        // moved 50 ms beyond its length so that the panel is at rest.
        app.runtime.advance(SettingsView::CHOOSER_SLIDE_MS + 50);
        settle();
    }
    void backKey() {
        // Sent on the bus, where the open chooser listens. It may also be sent with the chooser
        // closed, which is how the tests show that nothing is saved then.
        ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
        settle();
    }
    void reactivate() {
        // Leaves the tab and comes back. The view is the same object afterwards, so the fixture's
        // pointer still refers to the screen shown.
        navigator->setActive(false);
        navigator->setActive(true);
        settle();
    }
    // These ask the model at each call, so a value read after a save is the one held now and not
    // one from before.
    const UserSettingsVO& stored() const { return *UserModel::getInstance().userSettingsVO(); }
    const UserProfileVO& profile() const { return *UserModel::getInstance().userProfileVO(); }
    bool quitOnBack() const { return ApplicationGlobalModel::getInstance().quitOnBackButton(); }

    ScreensFixture app;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
    std::shared_ptr<platform::ViewNavigator> navigator;
    std::shared_ptr<SettingsView> view;
    // The id given by addEventListener, needed by the destructor to remove that same listener.
    uint64_t saves = 0;
    // Counts confirmations and not requests, so it rises only once a save has gone through.
    int confirmedSaves = 0;
};

TEST_F(SettingsViewTest, ShowsTheDefaultsOfANewDatabase) {
    ASSERT_TRUE(view);
    EXPECT_EQ(view->title(), "Settings");
    EXPECT_EQ(view->currentState(), SettingsView::WITHOUT_DATE_CHOOSER);
    EXPECT_EQ(view->dateOfBirthLabel()->text(), "Date of birth");
    EXPECT_EQ(view->dateOfBirthButton()->label(), "Dec 26, 1991");
    EXPECT_EQ(view->genderButton()->items().at(0).label, "Male");
    EXPECT_EQ(view->genderButton()->items().at(1).label, "Female");
    EXPECT_EQ(view->genderButton()->selectedIndex(), 0);
    EXPECT_TRUE(view->beepWithPulseSwitcher()->selected());
    EXPECT_TRUE(view->minMeasureTimeSwitcher()->selected());
    EXPECT_EQ(view->minMeasureTimeInfoLabel()->text(), "The measure ends as soon as the heart rate is reliable.");
    EXPECT_TRUE(view->HRmaxFromProfileSwitcher()->selected());
    // The computed maximum, because the switch is on. The stored one differs: it is 175 and shows
    // once the switch is turned off.
    EXPECT_EQ(view->HRmaxSlider()->value(), 185);
    EXPECT_EQ(view->HRmaxLabel()->text(), "Maximum heart rate: 185 bpm");
    EXPECT_EQ(view->HRmaxFromProfileLabel()->text(), "Maximum heart rate from my age");
    EXPECT_TRUE(view->HRrestFromDBSwitcher()->selected());
    // The switch asks for the value from the measures, and a new database has none, so it is 0.
    EXPECT_EQ(view->HRrestLabel()->text(), "Resting heart rate: 0 bpm");
    EXPECT_EQ(view->HRrestFromDBLabel()->text(), "Resting heart rate from my measures");
    EXPECT_EQ(view->versionLabel()->text(), "Tembrel v1.4.1");
    EXPECT_TRUE(quitOnBack());
    // Showing the stored values is no change of the user's.
    EXPECT_EQ(confirmedSaves, 0);
}

TEST_F(SettingsViewTest, TheFemaleButtonMovesTheComputedMaximumOnceTheSaveIsConfirmed) {
    tap(*view->genderButton()->buttonAt(1));
    EXPECT_EQ(confirmedSaves, 1);
    EXPECT_EQ(profile().gender, GendersEnum::FEMALE);
    EXPECT_EQ(view->genderButton()->selectedIndex(), 1);
    // Only the gender changed. The maximum is still computed from the profile, so the confirmed
    // save moves it from 185 to 191, on the slider and in the label alike.
    EXPECT_EQ(view->HRmaxSlider()->value(), 191);
    EXPECT_EQ(view->HRmaxLabel()->text(), "Maximum heart rate: 191 bpm");
}

TEST_F(SettingsViewTest, EachSwitchStoresItsSetting) {
    tap(*view->beepWithPulseSwitcher());
    EXPECT_FALSE(stored().beepWithPulse);

    tap(*view->minMeasureTimeSwitcher());
    EXPECT_FALSE(stored().smartMeasureMode);
    EXPECT_EQ(view->minMeasureTimeInfoLabel()->text(), "Every measure lasts 30 seconds.");

    // Off, the maximum is the stored one rather than the computed one.
    tap(*view->HRmaxFromProfileSwitcher());
    EXPECT_FALSE(stored().isHRMaxComputed);
    EXPECT_EQ(view->HRmaxLabel()->text(), "Maximum heart rate: 175 bpm");
    EXPECT_EQ(stored().HRMax, 175);

    tap(*view->HRrestFromDBSwitcher());
    EXPECT_FALSE(stored().isHRRestFromDB);
    // Built from the stored value, so this checks that label and model agree, whatever the number
    // is.
    EXPECT_EQ(view->HRrestLabel()->text(), "Resting heart rate: " + std::to_string(stored().HRRest) + " bpm");
    // Four taps and four confirmations: a switch makes one save, and showing the values that come
    // back does not start another.
    EXPECT_EQ(confirmedSaves, 4);
    // The profile went along unchanged.
    EXPECT_EQ(profile().gender, GendersEnum::MALE);
    EXPECT_EQ(view->dateOfBirthButton()->label(), "Dec 26, 1991");
}

TEST_F(SettingsViewTest, MovingASliderTurnsItsSwitchOffAndLettingGoStoresTheValue) {
    // fromSwitch is the switch that has the value taken from the profile or the measures; a slider
    // moved by hand has to turn it off.
    struct Case {
        std::shared_ptr<platform::HSlider> slider;
        std::shared_ptr<platform::ToggleSwitch> fromSwitch;
        std::shared_ptr<platform::Label> label;
        const char* text;
    };
    const Case cases[] = {
        {view->HRmaxSlider(), view->HRmaxFromProfileSwitcher(), view->HRmaxLabel(), "Maximum heart rate: "},
        {view->HRrestSlider(), view->HRrestFromDBSwitcher(), view->HRrestLabel(), "Resting heart rate: "},
    };
    for (const auto& c : cases) {
        // Taken at the start of the row, so that the second slider is judged by its own save and
        // not by the first one's.
        const int saved = confirmedSaves;
        dragThumb(*c.slider, 40);
        // Read with the pointer still down. The label is compared with it again after the release,
        // so a confirmed save that brought back another value would show.
        const int value = static_cast<int>(c.slider->value());
        EXPECT_FALSE(c.fromSwitch->selected()) << c.text;
        EXPECT_EQ(c.label->text(), c.text + std::to_string(value) + " bpm");
        // Gives a save started during the drag the chance to be confirmed; without it the
        // unchanged count below would prove little.
        app.settle();
        EXPECT_EQ(confirmedSaves, saved) << "no save while the slider moves";
        release(*c.slider);
        EXPECT_EQ(confirmedSaves, saved + 1) << c.text;
        EXPECT_EQ(c.label->text(), c.text + std::to_string(value) + " bpm");
    }
    // Checked after both rows, so it also shows that saving the resting value left the maximum as
    // it was stored before.
    EXPECT_FALSE(stored().isHRMaxComputed);
    EXPECT_EQ(stored().HRMax, static_cast<int>(view->HRmaxSlider()->value()));
    EXPECT_FALSE(stored().isHRRestFromDB);
    EXPECT_EQ(stored().HRRest, static_cast<int>(view->HRrestSlider()->value()));
}

TEST_F(SettingsViewTest, TheRestingValueFromTheMeasuresIsReadAtActivation) {
    app.storeMeasure(HRTypeEnum::RESTING, 60);
    app.storeMeasure(HRTypeEnum::RESTING, 63);
    // New measures do not reach a screen that is already open: the label keeps its 0 until the tab
    // is activated again.
    EXPECT_EQ(view->HRrestLabel()->text(), "Resting heart rate: 0 bpm");
    reactivate();
    // 60 and 63 average 61.5, and the screen shows the whole number above it, 62.
    EXPECT_EQ(view->HRrestLabel()->text(), "Resting heart rate: 62 bpm");
    EXPECT_EQ(view->HRrestSlider()->value(), 62);
}

TEST_F(SettingsViewTest, TheShareRowStandsCentredBelowTheSettings) {
    const auto& twitter = *view->twitterBtn();
    const auto& facebook = *view->facebookBtn();
    const auto& mail = *view->mailBtn();
    const double width = view->scroller()->layoutWidth();
    // The middle button is centred in the scroller's width; the other two are then measured from
    // it, one spacing to either side.
    EXPECT_DOUBLE_EQ(twitter.x(), (width - twitter.width()) / 2);
    EXPECT_DOUBLE_EQ(facebook.x() + facebook.width() + SettingsView::SHARE_BUTTON_SPACING, twitter.x());
    EXPECT_DOUBLE_EQ(twitter.x() + twitter.width() + SettingsView::SHARE_BUTTON_SPACING, mail.x());
    for (const auto* button : {&twitter, &facebook, &mail}) EXPECT_EQ(button->y(), SettingsView::SHARE_ROW_TOP);
    EXPECT_DOUBLE_EQ(view->versionLabel()->y(), facebook.y() + facebook.height() + SettingsView::VERSION_SPACING);
    // A spacer 10 below the version label's top, of its own height 10, ends the content.
    const double contentHeight = view->scroller()->content()->height();
    EXPECT_DOUBLE_EQ(contentHeight, view->versionLabel()->y() + 2 * SettingsView::VERSION_SPACING);
    // The content ends 20 below the label's top, so a label higher than 20 could not be scrolled
    // into view whole.
    EXPECT_LE(view->versionLabel()->y() + view->versionLabel()->height(), contentHeight);
}

TEST_F(SettingsViewTest, TheShareButtonsAndTheStoreButtonReachTheirServices) {
    platform::ScriptedSocialSharing sharing;
    platform::RecordingUrlOpener browser;
    ApplicationGlobalModel::getInstance().createViralManager("123456789012345", "https://pictures.example.org");
    // Forgets whatever creating the manager may have called, so that the sizes below count the
    // taps alone.
    sharing.clearCalls();
    tap(*view->twitterBtn());
    tap(*view->mailBtn());
    ASSERT_EQ(sharing.calls().size(), 2u);
    // Compares the beginning only, as the rest of the message is not fixed here; a failure prints
    // the whole call.
    EXPECT_EQ(sharing.calls()[0].rfind("tweet Try out Tembrel App", 0), 0u) << sharing.calls()[0];
    EXPECT_EQ(sharing.calls()[1].rfind("mail Tembrel||Try out Tembrel App", 0), 0u) << sharing.calls()[1];
    // Set before the tap, so that the Facebook button leads straight to one request, the third
    // call recorded.
    sharing.facebookLoggedIn = true;
    tap(*view->facebookBtn());
    ASSERT_EQ(sharing.calls().size(), 3u);
    EXPECT_EQ(sharing.calls()[2].rfind("request ", 0), 0u) << sharing.calls()[2];

    ASSERT_TRUE(view->appButton());
    EXPECT_EQ(view->actionContent().size(), 1u);
    tap(*view->appButton());
    EXPECT_EQ(browser.opened(), std::vector<std::string>{STORE_PAGE});
}

TEST(SettingsViewStore, TheApplicationsSettingsTabIsThisScreenWithItsStorePage) {
    ScreensFixture app;
    auto root = platform::DisplayRoot::of(app.runtime.stage());
    // make() gives a list of factories indexed by tab; the last pair of parentheses runs the one
    // for the settings.
    const auto made = ApplicationRootViews::make("", STORE_PAGE)[ApplicationTabbedViewIndexEnum::SETTINGS]();
    const auto view = std::dynamic_pointer_cast<SettingsView>(made);
    ASSERT_TRUE(view);
    root->addChild(view);
    view->initialize();
    EXPECT_TRUE(view->appButton());
    // The screen is kept when its tab is left, so an open chooser does not go away with it and has
    // to be closed on leaving.
    EXPECT_EQ(view->destructionPolicy(), platform::View::DestructionPolicy::Never);
    root->removeChild(*view);
}

TEST(SettingsViewDates, TheBirthDateIsWrittenInTheDevicesLanguage) {
    ScreensFixture app("fr");
    auto root = platform::DisplayRoot::of(app.runtime.stage());
    auto navigator = std::make_shared<platform::ViewNavigator>();
    navigator->setFirstView([] { return std::make_shared<SettingsView>(""); });
    root->addChild(navigator);
    navigator->initialize();
    platform::UIComponent::validateNow();
    const auto view = std::dynamic_pointer_cast<SettingsView>(navigator->activeView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->dateOfBirthButton()->label(), "26 déc. 1991");
    // The spinner's names follow the same language as the button; the list starts at 0, so 11 is
    // December.
    EXPECT_EQ(view->dateSpinner()->monthNames()[11], "déc.");
    root->removeChild(*navigator);
}

TEST(SettingsViewStore, WithoutAWebAddressThereIsNoStoreButton) {
    ScreensFixture app;
    auto root = platform::DisplayRoot::of(app.runtime.stage());
    // No address, a local file and a store scheme: none is a web address, so the button must be
    // missing and the action bar empty.
    for (const char* address : {"", "file:///etc/passwd", "market://details"}) {
        auto view = std::make_shared<SettingsView>(address);
        root->addChild(view);
        view->initialize();
        EXPECT_FALSE(view->appButton()) << address;
        EXPECT_TRUE(view->actionContent().empty()) << address;
        root->removeChild(*view);
    }
}

// The date chooser.

TEST_F(SettingsViewTest, TheChooserOpensOnTheBirthDateAndRestsOnTheBottomEdge) {
    openChooser();
    EXPECT_EQ(view->currentState(), SettingsView::WITH_DATE_CHOOSER);
    EXPECT_TRUE(view->chooserOverlay()->visible());
    const auto& panel = *view->dateChooserContainer();
    // Holds only once the slide is over, which openChooser() has made sure of.
    EXPECT_DOUBLE_EQ(panel.y() + panel.height(), view->layoutHeight());
    // While the chooser is open the back key closes it, so the application must not quit on it.
    EXPECT_FALSE(quitOnBack());
    EXPECT_EQ(view->dateSpinner()->year(), 1991);
    // The limit is worked out from the fixture's time, which the screen has to use as well,
    // instead of a date written here.
    EXPECT_EQ(view->dateSpinner()->maxDate(), SettingsView::latestBirthDate(ScreensFixture::nowMs()));
    // Centred, with the buttons at its edges.
    const auto& spinner = *panel.dateSpinner();
    // Equal space on both sides; the buttons are then compared with the spinner's edges and not
    // with the panel's.
    EXPECT_DOUBLE_EQ(spinner.x(), (panel.width() - spinner.width()) / 2);
    EXPECT_DOUBLE_EQ(panel.cancelButton()->x(), spinner.x());
    EXPECT_DOUBLE_EQ(panel.doneButton()->x() + panel.doneButton()->width(), spinner.x() + spinner.width());
    EXPECT_EQ(panel.cancelButton()->label(), "Cancel");
    EXPECT_EQ(panel.doneButton()->label(), "Done");
}

TEST_F(SettingsViewTest, DoneTheOverlayAndTheBackKeyTakeTheDateAndSaveIt) {
    const auto tapOverlay = [this] {
        // Beside the panel, near the top.
        const auto at = view->chooserOverlay()->localToGlobal({20, 20});
        root->pointerDown(at.x, at.y);
        root->pointerUp(at.x, at.y);
        settle();
    };
    // The ways share one loop because they must have the same effect: the date is taken, saved
    // once, and the panel slides away.
    const struct {
        const char* way;
        std::function<void()> take;
    } ways[] = {
        {"Done", [this] { tap(*view->dateChooserContainer()->doneButton()); }},
        {"overlay", tapOverlay},
        {"back key", [this] { backKey(); }},
    };
    // Goes up by one for each way, 1980, 1981 and 1982, so a date left by the way before cannot
    // pass for the new one.
    int year = 1980;
    for (const auto& way : ways) {
        openChooser();
        view->dateSpinner()->setSelectedDate(platform::DateSpinner::dateOf(year, 5, 17));
        const int saved = confirmedSaves;
        way.take();
        // The save is confirmed while the panel is still sliding: the state below stays
        // ADD_DATE_CHOOSER until the clock has passed the slide.
        EXPECT_EQ(confirmedSaves, saved + 1) << way.way;
        EXPECT_EQ(view->currentState(), SettingsView::ADD_DATE_CHOOSER) << way.way;
        app.runtime.advance(SettingsView::CHOOSER_SLIDE_MS + 50);
        settle();
        EXPECT_EQ(view->currentState(), SettingsView::WITHOUT_DATE_CHOOSER) << way.way;
        EXPECT_FALSE(view->dateChooserContainer()->visible());
        EXPECT_EQ(profile().dateOfBirth, platform::DateSpinner::dateOf(year, 5, 17)) << way.way;
        EXPECT_EQ(view->dateOfBirthButton()->label(), "May 17, " + std::to_string(year));
        EXPECT_TRUE(quitOnBack()) << way.way;
        ++year;
    }
    // Closed, the back key is the application's again.
    backKey();
    // One save for each of the three ways; this last back key has added none.
    EXPECT_EQ(confirmedSaves, 3);
}

TEST_F(SettingsViewTest, TheMouseWheelTurnsTheBirthDateSpinner) {
    openChooser();
    const auto& spinner = *view->dateSpinner();
    // Five sixths of the width is the middle of the last of three equal columns, here the year's:
    // in a spinner 300 wide, x would be 250.
    const auto yearWheel = spinner.localToGlobal({spinner.layoutWidth() * 5 / 6, spinner.layoutHeight() / 2});
    // One notch in the negative direction turns the year back by one, from 1991 to 1990; month and
    // day stay as they were.
    root->wheel(yearWheel.x, yearWheel.y, 0, -platform::WheelEvent::NOTCH_PIXELS, true);
    tap(*view->dateChooserContainer()->doneButton());
    EXPECT_EQ(view->dateOfBirthButton()->label(), "Dec 26, 1990");
    EXPECT_EQ(profile().dateOfBirth, platform::DateSpinner::dateOf(1990, 12, 26));
}

TEST_F(SettingsViewTest, CancelLeavesTheBirthDateAndSavesNothing) {
    openChooser();
    view->dateSpinner()->setSelectedDate(platform::DateSpinner::dateOf(1970, 1, 1));
    tap(*view->dateChooserContainer()->cancelButton());
    // A tap on the overlay while the panel slides away does nothing.
    const auto at = view->chooserOverlay()->localToGlobal({20, 20});
    root->pointerDown(at.x, at.y);
    root->pointerUp(at.x, at.y);
    // Until here the clock has stood still since the cancel, so the tap above did fall within the
    // slide.
    app.runtime.advance(SettingsView::CHOOSER_SLIDE_MS + 50);
    settle();
    EXPECT_EQ(confirmedSaves, 0);
    EXPECT_EQ(view->currentState(), SettingsView::WITHOUT_DATE_CHOOSER);
    // The spinner had been turned to 1970. It is back on the stored date, so the next opening does
    // not start from the cancelled one.
    EXPECT_EQ(view->dateSpinner()->year(), 1991);
    EXPECT_EQ(view->dateOfBirthButton()->label(), "Dec 26, 1991");
    EXPECT_TRUE(quitOnBack());
    // A back-key listener left over from the closed chooser would now save a date, and the count
    // would no longer be 0.
    backKey();
    EXPECT_EQ(confirmedSaves, 0);
}

TEST_F(SettingsViewTest, AChooserLeftOpenClosesWithoutItsDateWhenTheTabIsLeft) {
    openChooser();
    view->dateSpinner()->setSelectedDate(platform::DateSpinner::dateOf(1970, 1, 1));
    navigator->setActive(false);
    settle();
    // The clock is not advanced before this: on leaving the tab the chooser closes at once,
    // without its slide.
    EXPECT_EQ(view->currentState(), SettingsView::WITHOUT_DATE_CHOOSER);
    // A sub-page of another tab now owns the back key.
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
    backKey();
    // Still 0, so neither leaving the tab nor the back key took the 1970 date set above.
    EXPECT_EQ(confirmedSaves, 0);
    navigator->setActive(true);
    settle();
    EXPECT_EQ(view->currentState(), SettingsView::WITHOUT_DATE_CHOOSER);
    EXPECT_EQ(view->dateSpinner()->year(), 1991);
    // The flag was set to false above on behalf of another tab; activating this one has to make it
    // true again.
    EXPECT_TRUE(quitOnBack());
}

TEST(SettingsViewDates, TheLatestBirthDateGivesTheMinimumAgeToday) {
    const auto local = [](int year, int month, int day, int hour) {
        std::tm fields{};
        // tm_year counts from 1900 and tm_mon from 0, so December 2026 is stored as 126 and 11.
        fields.tm_year = year - 1900;
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        // A negative value lets mktime find out whether daylight saving time applies on that date,
        // so that the hour given is the hour on the local clock.
        fields.tm_isdst = -1;
        return static_cast<double>(std::mktime(&fields)) * 1000.0;
    };
    // 2026 less 18 is 2008, with day and hour unchanged: whoever was born on that day turns 18
    // today.
    EXPECT_EQ(SettingsView::latestBirthDate(local(2026, 12, 26, 15)), local(2008, 12, 26, 15));
    // No 29 February 18 years before: the day before 1 March, so that the age is 18 today.
    EXPECT_EQ(SettingsView::latestBirthDate(local(2028, 2, 29, 9)), local(2010, 2, 28, 9));
    // 2012 does have a 29 February, but whoever was born on it is still 17 on 28 February 2030, so
    // the 28th is the latest day.
    EXPECT_EQ(SettingsView::latestBirthDate(local(2030, 2, 28, 9)), local(2012, 2, 28, 9));
}

}  // namespace
}  // namespace screens_tests
