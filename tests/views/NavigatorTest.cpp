/*
 * Drives the navigation stack, the tab container and the application through pushes, pops, tab
 * switches and resizes, and checks the order in which views are created, activated, deactivated
 * and destroyed. Views built by the fixture's factories append their events to one journal that
 * the fixture owns. A typical test places a navigator, empties the journal, acts, and compares
 * what was added with an exact list, so an extra, missing or reordered event fails it. Sizes and
 * visibility are read after a layout pass, and the last test needs no navigator at all.
 */
#include "ViewTestSupport.hpp"

#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewActivationEvent.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"

#include <string>
#include <vector>

using namespace platform;

namespace {

// A view that writes its life cycle into a shared journal as "<name>:<event>".
class JournalView : public View {
public:
    // The journal is held by reference and written to even from the destructor, so it must outlive
    // every view built on it.
    JournalView(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {
        setTitle(_name);
        addEventListener(ViewEvents::CREATION_COMPLETE, [this](const Event&) { _journal.push_back(_name + ":created"); });
        addEventListener(ViewEvents::VIEW_ACTIVATE, [this](const Event& e) {
            // The cast is unchecked: it relies on VIEW_ACTIVATE being sent as a
            // ViewActivationEvent. A return to a view is journalled as "home:activate(pop)", a
            // first showing as "home:activate".
            _journal.push_back(_name + (static_cast<const ViewActivationEvent&>(e).fromPop() ? ":activate(pop)" : ":activate"));
        });
        addEventListener(ViewEvents::VIEW_DEACTIVATE, [this](const Event&) { _journal.push_back(_name + ":deactivate"); });
    }
    ~JournalView() override { _journal.push_back(_name + ":destroyed"); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class Navigators : public ViewTest {
protected:
    // Views still on the root journal their destruction. This body runs before the journal member
    // is destroyed, whereas the base class is torn down after it, so the root has to be emptied
    // here.
    ~Navigators() override { root->removeChildren(); }
    // Returns a factory, not a view: each call builds a fresh one, which lets a navigator recreate
    // a view it has destroyed. Name and policy are captured by value because the factory runs
    // after this method has returned.
    ViewNavigator::ViewFactory view(const std::string& name, View::DestructionPolicy policy = View::DestructionPolicy::Auto) {
        return [this, name, policy] {
            auto v = std::make_shared<JournalView>(name, journal);
            v->setDestructionPolicy(policy);
            return v;
        };
    }
    // Hands over the entries gathered so far and leaves the journal empty, so the next call
    // reports only what happened in between.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(Navigators, TheFirstViewIsCreatedThenActivated) {
    auto navigator = std::make_shared<ViewNavigator>();
    navigator->setFirstView(view("home"));
    place(navigator);
    EXPECT_EQ(take(), (Journal{"home:created", "home:activate"}));
    EXPECT_TRUE(navigator->activeView()->isActive());
    EXPECT_EQ(navigator->actionBar()->title(), "home");
}

TEST_F(Navigators, PushDeactivatesTheTopThenActivatesTheNewViewAndPopComesBack) {
    auto navigator = std::make_shared<ViewNavigator>();
    navigator->setFirstView(view("home"));
    place(navigator);
    take();
    navigator->pushView(view("detail"), std::string("row 3"));
    // The new view is built while the old one is still active, and the old one goes only once the
    // new one has been activated.
    EXPECT_EQ(take(), (Journal{"detail:created", "home:deactivate", "detail:activate", "home:destroyed"}));
    // The cast needs the exact stored type. A std::any holding a plain literal would contain a
    // const char* and make it throw, hence the explicit std::string in the push.
    EXPECT_EQ(std::any_cast<std::string>(navigator->activeView()->data()), "row 3");
    EXPECT_EQ(navigator->length(), 2u);

    navigator->popView();
    // Under the Auto policy home was destroyed by the push, so the pop runs its factory again
    // before detail is deactivated.
    EXPECT_EQ(take(), (Journal{"home:created", "detail:deactivate", "home:activate(pop)", "detail:destroyed"}));
    EXPECT_EQ(navigator->length(), 1u);
}

TEST_F(Navigators, AViewThatIsNeverDestroyedIsKeptUnderThePushedOne) {
    auto navigator = std::make_shared<ViewNavigator>();
    navigator->setFirstView(view("home", View::DestructionPolicy::Never));
    place(navigator);
    auto home = navigator->activeView();
    take();
    navigator->pushView(view("page"));
    navigator->popView();
    // The same object has to come back, not an equal one; the journal agrees, as it holds no
    // second "home:created".
    EXPECT_EQ(navigator->activeView(), home);
    EXPECT_EQ(take(), (Journal{"page:created", "home:deactivate", "page:activate", "page:deactivate",
                               "home:activate(pop)", "page:destroyed"}));
}

TEST_F(Navigators, AListenerThatPushesSeesAConsistentStack) {
    auto navigator = std::make_shared<ViewNavigator>();
    navigator->setFirstView(view("home"));
    place(navigator);
    size_t lengthSeen = 0;
    navigator->pushView([&] {
        auto v = std::make_shared<View>();
        // Reads the length from inside the activation event: 2 means that the stack already counts
        // the new view when its listeners run.
        v->addEventListener(ViewEvents::VIEW_ACTIVATE, [&](const Event&) { lengthSeen = navigator->length(); });
        return v;
    });
    EXPECT_EQ(lengthSeen, 2u);
}

TEST_F(Navigators, TheActionBarFollowsTheActiveViewAndHidesWhenItDoesNotWantIt) {
    auto navigator = std::make_shared<ViewNavigator>();
    navigator->setWidth(320);
    navigator->setHeight(480);
    navigator->setFirstView(view("home"));
    place(navigator);
    auto home = navigator->activeView();
    EXPECT_TRUE(navigator->actionBar()->visible());
    EXPECT_GT(home->y(), 0);
    // The bar's height comes off the view's: a bar 80 high, for example, would leave 400 of the
    // 480.
    EXPECT_DOUBLE_EQ(home->layoutHeight(), 480 - navigator->actionBar()->layoutHeight());

    home->setActionBarVisible(false);
    UIComponent::validateNow();
    EXPECT_FALSE(navigator->actionBar()->visible());
    EXPECT_EQ(home->y(), 0);
    EXPECT_DOUBLE_EQ(home->layoutHeight(), 480);
}

class Tabs : public Navigators {
protected:
    // Builds three tabs with "measure" selected but does not place them, so a test can put them on
    // the root or inside another view. The Never policy keeps the first views alive, so switching
    // tabs journals only activations and deactivations.
    std::shared_ptr<TabbedViewNavigator> makeTabs() {
        auto tabs = std::make_shared<TabbedViewNavigator>();
        tabs->setWidth(320);
        tabs->setHeight(480);
        for (const char* name : {"help", "history", "measure"}) {
            auto navigator = std::make_shared<ViewNavigator>();
            navigator->setLabel(name);
            navigator->setFirstView(view(name, View::DestructionPolicy::Never));
            tabs->addTab(navigator);
        }
        tabs->setSelectedIndex(2);
        return tabs;
    }
};

TEST_F(Tabs, EveryTabsFirstViewIsCreatedAndOnlyTheSelectedOneIsActive) {
    auto tabs = place(makeTabs());
    const Journal all = take();
    // Counting entries leaves the order of creation among the tabs open; only the last entry, the
    // activation, is fixed.
    EXPECT_EQ(std::count(all.begin(), all.end(), "help:created"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "history:created"), 1);
    EXPECT_EQ(all.back(), "measure:activate");
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->tabBar()->selectedIndex(), 2);
    EXPECT_TRUE(tabs->navigators()[2]->visible());
    EXPECT_FALSE(tabs->navigators()[0]->visible());
}

TEST_F(Tabs, SelectingFromCodeSwitchesViewsWithoutAChangeEvent) {
    auto tabs = place(makeTabs());
    int changes = 0;
    tabs->addEventListener(ViewEvents::CHANGE, [&](const Event&) { ++changes; });
    take();
    tabs->setSelectedIndex(0);
    EXPECT_EQ(take(), (Journal{"measure:deactivate", "help:activate"}));
    EXPECT_EQ(changes, 0);
    // Selecting the tab that is already selected must not deactivate and reactivate its view.
    tabs->setSelectedIndex(0);
    EXPECT_TRUE(take().empty());
}

TEST_F(Tabs, ATapOnATabSelectsItAndSendsChange) {
    auto tabs = place(makeTabs());
    int changes = 0;
    tabs->addEventListener(ViewEvents::CHANGE, [&](const Event&) { ++changes; });
    take();
    auto bar = tabs->tabBar();
    ASSERT_TRUE(bar->visible());
    // With three tabs of equal width, a sixth of the bar is the middle of the first: on a bar 320
    // wide that is about 53, within 0 to 107.
    const Point centre = bar->localToGlobal({bar->layoutWidth() / 6, bar->layoutHeight() / 2});
    tap(centre.x, centre.y);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(take(), (Journal{"measure:deactivate", "help:activate"}));
}

TEST_F(Tabs, TheTabBarHidesForAViewThatDoesNotWantItAndFromCode) {
    auto tabs = place(makeTabs());
    EXPECT_TRUE(tabs->tabBarShown());
    // The page goes onto the selected tab's own stack, so its wish decides about the bar, and the
    // navigator gains the bar's space, up to the full 480.
    tabs->navigators()[2]->pushView([] {
        auto page = std::make_shared<View>();
        page->setTabBarVisible(false);
        return page;
    });
    UIComponent::validateNow();
    EXPECT_FALSE(tabs->tabBar()->visible());
    EXPECT_DOUBLE_EQ(tabs->navigators()[2]->layoutHeight(), 480);
    tabs->navigators()[2]->popView();
    UIComponent::validateNow();
    EXPECT_TRUE(tabs->tabBar()->visible());
    // The active view wants the bar again by now, so this shows that hiding it from code wins over
    // the view.
    tabs->setTabBarVisible(false);
    UIComponent::validateNow();
    EXPECT_FALSE(tabs->tabBar()->visible());
}

// The failed-measure page is pushed on the application's main stack above the view holding the tabs:
// the measure tab's own view must stay active meanwhile.
TEST_F(Tabs, APagePushedAboveTheTabContainerLeavesTheActiveTabsViewActive) {
    // Filled in by the factory below, so it is null until main has created its first view. The
    // container's Never policy matters here too: a rebuilt container would replace these tabs with
    // new ones.
    std::shared_ptr<TabbedViewNavigator> tabs;
    auto main = std::make_shared<ViewNavigator>();
    main->setFirstView([&] {
        auto container = std::make_shared<JournalView>("container", journal);
        container->setDestructionPolicy(View::DestructionPolicy::Never);
        tabs = makeTabs();
        tabs->setPercentWidth(100);
        tabs->setPercentHeight(100);
        container->addElement(tabs);
        return container;
    });
    place(main);
    take();
    main->pushView(view("failed"));
    // What counts is the entry that is absent: there is no "measure:deactivate", although the
    // container around the tabs is deactivated.
    EXPECT_EQ(take(), (Journal{"failed:created", "container:deactivate", "failed:activate"}));
    EXPECT_TRUE(tabs->activeView()->isActive());
    main->popView();
    EXPECT_EQ(take(), (Journal{"failed:deactivate", "container:activate(pop)", "failed:destroyed"}));
}

TEST_F(Navigators, TheApplicationShowsItsSplashForItsMinimumTimeAndFillsTheStage) {
    auto app = std::make_shared<ViewNavigatorApplication>();
    app->setFirstView(view("splash"));
    app->setSplashScreen(ImageSource::single([] {
                             auto s = std::make_shared<Shape>();
                             s->graphics().beginFill(0xFF0000);
                             s->graphics().drawRect(0, 0, 10, 10);
                             return s;
                         }),
                         2000);
    app->start(runtime.stage());
    EXPECT_TRUE(app->splashScreenShown());
    EXPECT_EQ(app->navigator()->activeView()->title(), "splash");
    EXPECT_EQ(app->layoutWidth(), 320);
    // Stops one millisecond short of the 2000 ms minimum, so the next single millisecond tests the
    // exact boundary.
    runtime.advance(1999);
    EXPECT_TRUE(app->splashScreenShown());
    runtime.advance(1);
    EXPECT_FALSE(app->splashScreenShown());
    // The application was given no size of its own: the new stage size has to reach the navigator
    // once the loop has run.
    runtime.stage().setSize(480, 320);
    runtime.runUntilIdle();
    EXPECT_EQ(app->navigator()->layoutWidth(), 480);
    EXPECT_EQ(app->navigator()->layoutHeight(), 320);
}

TEST_F(Navigators, AViewChangesStateAndEndsItsTransitionWhenTheAnimationCallsBack) {
    auto view = std::make_shared<View>();
    view->setStates({"normal", "chooser"});
    std::function<void()> endAnimation;
    // The transition stores its end callback without calling it, which leaves the test to decide
    // when the animation is over.
    view->addTransition("normal", "chooser", [&](std::function<void()> end) { endAnimation = std::move(end); });
    std::vector<std::string> seen;
    view->addEventListener(ViewEvents::CURRENT_STATE_CHANGE, [&](const Event&) { seen.push_back("change:" + view->currentState()); });
    view->addEventListener(ViewEvents::STATE_TRANSITION_END, [&](const Event&) { seen.push_back("end"); });
    EXPECT_EQ(view->currentState(), "normal");

    view->setCurrentState("chooser");
    EXPECT_TRUE(view->transitionRunning());
    ASSERT_TRUE(endAnimation);
    endAnimation();
    endAnimation();  // a second call changes nothing
    view->setCurrentState("normal");  // no transition back
    // The change is reported when the state switches, not when the animation ends. Two calls of
    // the callback give one "end", and the way back, having no transition, gives none.
    EXPECT_EQ(seen, (Journal{"change:chooser", "end", "change:normal"}));
    EXPECT_THROW(view->setCurrentState("landscape"), std::invalid_argument);
}
