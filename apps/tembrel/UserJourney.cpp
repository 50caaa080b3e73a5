/*
 * Lays out one long walk as a queue of steps, nearly all of it in the constructor; only the steps
 * for the result pages are added on the way, once the pages can be counted. Each step finds its
 * view again through the tab navigator whenever it is polled, so nothing is held from before the
 * application built it. The picture of a measure's end is the exception to the polling: an event
 * listener on the console takes it, and that listener has to be removed before the journey goes.
 */
#include "UserJourney.hpp"

#include "ApplicationLauncher.hpp"
#include "ConsoleStartButton.hpp"
#include "Finger.hpp"
#include "TabBarTap.hpp"

#include "components/pagedList/PagedList.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "views/CheckUpView.hpp"
#include "views/HelpView.hpp"
#include "views/history/DetailHistoryView.hpp"
#include "views/history/HistoryView.hpp"
#include "views/settings/SettingsView.hpp"

namespace {

using Tabs = ApplicationTabbedViewIndexEnum;
using Step = ScreenWalk::Step;

// None before the application has built its tabs.
platform::TabbedViewNavigator* tabs() { return ApplicationGlobalModel::getInstance().mainTabbedViewNavigator().get(); }

bool isShown(int tab) { return tabs() && tabs()->selectedIndex() == tab; }
// Also false while there are no tabs, so its negation alone does not prove that the bar was
// hidden.
bool tabBarShown() { return tabs() && tabs()->tabBarShown(); }

// The active view of the tab, while that tab is the one shown.
template <class V>
std::shared_ptr<V> shownView(int tab) {
    // The cast also tells apart views that share a tab: on the History tab the list and the detail
    // page each give null when asked for as the other.
    return isShown(tab) ? std::dynamic_pointer_cast<V>(tabs()->activeView()) : nullptr;
}

}  // namespace

// The add calls run in the order the user goes, and each part starts on the screen where the part
// before it ends. The picture function is copied into _picture before the walk takes it by move,
// which holds because _picture is declared ahead of _walk.
UserJourney::UserJourney(const ApplicationLauncher& launcher, std::shared_ptr<platform::DisplayRoot> root,
                         DisplayTurner turnDisplay, ScreenWalk::Picture picture, ScreenWalk::Ending ending)
    : _launcher(launcher), _root(std::move(root)), _turnDisplay(std::move(turnDisplay)), _picture(picture),
      _walk(std::move(picture), std::move(ending)) {
    addMeasure("measure");
    addCheckUp("checkup", true);
    addMeasure("measure-again");
    addCheckUp("checkup-again", false);
    addHistory();
    // A filled date of birth is the sign that the settings have been loaded into the view, so the
    // picture does not show an empty form.
    addTab("settings", Tabs::SETTINGS, [] {
        auto settings = shownView<SettingsView>(Tabs::SETTINGS);
        return settings && !settings->dateOfBirthLabel()->text().empty();
    });
    addTab("help", Tabs::HELP, [] {
        auto help = shownView<HelpView>(Tabs::HELP);
        return help && help->pageList()->length() > 0;
    });
}

// The listener captures this, and the console may outlive the journey.
UserJourney::~UserJourney() { stopWatchingTheEnd(); }

// Queues two steps: one presses start, the other only waits while the application measures and
// changes tab by itself. Both measures use it, so the first start step also sits through the
// launch, within 30 s instead of a step's default 20 s.
void UserJourney::addMeasure(const std::string& name) {
    _walk.add({.name = name + "-start",
               .awaited = "the Measure tab to offer its start button",
               .reached = [this] {
                   return _launcher.tabsShown() && isShown(Tabs::MEASURE) &&
                          ConsoleStartButton::offered(_launcher.measureConsole().get(), *_root);
               },
               .action = "press the start button",
               .act = [this, name] {
                   if (!ConsoleStartButton::press(_launcher.measureConsole().get(), *_root)) return false;
                   pictureTheEnd(name + "-end");
                   return true;
               },
               .boundMs = START_LIMIT_MS});
    // The step before required the Measure tab, so finding Check-up selected means that the
    // application has moved on. Having no name, this step takes no picture on arrival, only those
    // of the wait: a measure of 42 s gives about 8, one every 5 s.
    _walk.add({.awaited = "the measure to end with a heart rate on the Check-up tab",
               .reached = [] { return isShown(Tabs::CHECKUP); },
               .boundMs = MEASURE_LIMIT_MS,
               .waitingName = name,
               .picturesWhileWaitingMs = MEASURE_PICTURES_MS});
}

void UserJourney::addCheckUp(const std::string& name, bool training) {
    const auto checkUp = [] { return shownView<CheckUpView>(Tabs::CHECKUP); };
    _walk.add({.name = name + "-choice",
               .awaited = "the Check-up tab to ask whether the measure was taken at rest or in training",
               .reached = [this, checkUp] {
                   // The Resting button stands for the whole question, whichever answer is about
                   // to be tapped.
                   auto view = checkUp();
                   return view && Finger::canTouch(*view->restingButton(), *_root);
               },
               .action = training ? "tap the Training button" : "tap the Resting button",
               .act = [this, checkUp, training] {
                   auto view = checkUp();
                   return view && Finger::tap(training ? *view->trainingButton() : *view->restingButton(), *_root);
               }});
    const std::string pagesName = name + (training ? "-training" : "-resting");
    _walk.add({.name = pagesName,
               .awaited = "the result pages of the check-up",
               .reached = [this, checkUp] {
                   auto view = checkUp();
                   return view && view->pageList()->length() > 0 && Finger::canTouch(*view->pageList(), *_root);
               },
               .action = "browse the result pages",
               .act = [this, checkUp, pagesName] {
                   auto view = checkUp();
                   if (!view) return false;
                   // The page steps go in front of those already queued, so the pages are browsed
                   // before the tap on Measure or Save added below.
                   _walk.addNext(browsePages(pagesName, view->pageList()));
                   return true;
               }});
    // Training leaves by the Measure tab, where the second measure starts. Resting ends with Save,
    // which has to bring up the History tab, as addHistory waits for that tab without tapping it.
    if (training) {
        _walk.add(TabBarTap::step(_root, Tabs::MEASURE, "Measure"));
    } else {
        _walk.add({.awaited = "the Save button",
                   .reached = [this, checkUp] {
                       auto view = checkUp();
                       return view && Finger::canTouch(*view->saveButton(), *_root);
                   },
                   .action = "tap the Save button",
                   .act = [this, checkUp] {
                       auto view = checkUp();
                       return view && Finger::tap(*view->saveButton(), *_root);
                   }});
    }
}

// Called while the walk runs, with the pages already built. Each swipe is checked by the step
// after it, which waits for the page it should have led to.
std::vector<ScreenWalk::Step> UserJourney::browsePages(const std::string& name,
                                                       const std::shared_ptr<PagedList>& pages) {
    const size_t count = pages->length();
    // Measured in the root's coordinates. For a list 320 wide the finger moves 160: to the right
    // for the page before, to the left for the next.
    const double halfPage = pages->getBounds(_root.get()).width / 2;
    const auto onPage = [pages](size_t page) { return [pages, page] { return pages->currentPage() == page; }; };
    const auto swipe = [this, pages](double dx) {
        return [this, pages, dx] { return Finger::swipe(*pages, *_root, dx, 0); };
    };
    std::vector<Step> steps;
    // Unpictured steps back to the first page. With 3 pages opened on the last (index 2), they
    // wait for pages 3 and 2 and swipe back from each; the loop below then pictures pages 1, 2 and
    // 3. Opened on the first page, this loop adds nothing.
    for (size_t page = pages->currentPage(); page > 0; --page)
        steps.push_back({.awaited = "result page " + std::to_string(page + 1),
                         .reached = onPage(page),
                         .action = "swipe back to the page before",
                         .act = swipe(halfPage)});
    for (size_t page = 0; page < count; ++page) {
        Step step{.name = name + "-page-" + std::to_string(page + 1),
                  .awaited = "result page " + std::to_string(page + 1),
                  .reached = onPage(page)};
        // The last page gets no action, as there is no page to swipe to.
        if (page + 1 < count) {
            step.action = "swipe to the next page";
            step.act = swipe(-halfPage);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

void UserJourney::addHistory() {
    const auto history = [] { return shownView<HistoryView>(Tabs::HISTORY); };
    // The saved measure is looked for in the first row; null while the list is not shown.
    const auto firstRow = [history] {
        auto view = history();
        return view ? view->measureList()->rendererAt(0) : nullptr;
    };
    _walk.add({.name = "history",
               .awaited = "the History tab to list the saved measure",
               .reached = [this, history, firstRow] {
                   auto view = history();
                   auto row = firstRow();
                   return view && view->currentState() == HistoryView::LIST_STATE && row &&
                          Finger::canTouch(*row, *_root);
               },
               .action = "tap the new row",
               .act = [this, firstRow] {
                   auto row = firstRow();
                   return row && Finger::tap(*row, *_root);
               }});
    // Null until the detail page has taken the place of the list as the tab's active view, and
    // null again once it is left.
    const auto detail = [] { return shownView<DetailHistoryView>(Tabs::HISTORY); };
    _walk.add({.name = "history-detail",
               .awaited = "the detail page of the measure",
               .reached = [this, detail] {
                   auto view = detail();
                   return view && Finger::canTouch(*view->btnQuit(), *_root);
               },
               .action = "tap the Quit button",
               .act = [this, detail] {
                   auto view = detail();
                   return view && Finger::tap(*view->btnQuit(), *_root);
               }});
    // The turner returns nothing, so the action always counts as done; whether the turn took
    // effect is for the next step to find out.
    const auto turn = [this](bool sideways) {
        return [this, sideways] {
            _turnDisplay(sideways);
            return true;
        };
    };
    // Unnamed, as the list has its picture already. It keeps the display from being turned while
    // the detail page is still up.
    _walk.add({.awaited = "the History list again",
               .reached = [history] { return history() && history()->currentState() == HistoryView::LIST_STATE; },
               .action = "turn the display sideways",
               .act = turn(true)});
    _walk.add({.name = "history-landscape",
               .awaited = "the landscape chart without the tab bar",
               .reached = [history] {
                   auto view = history();
                   return view && view->currentState() == HistoryView::LANDSCAPE_GRAPH && view->chart() &&
                          !tabBarShown();
               },
               .action = "turn the display upright",
               .act = turn(false)});
    // The tab bar must be back as well, since the Settings step that follows taps it.
    _walk.add({.name = "history-upright",
               .awaited = "the History list with the tab bar again",
               .reached = [history] {
                   auto view = history();
                   return view && view->currentState() == HistoryView::LIST_STATE && tabBarShown();
               }});
}

// A listener takes this picture because the walk would be too late: it polls every 50 ms and lets
// a screen settle for at least 250 ms, by when the Check-up tab may be up.
void UserJourney::pictureTheEnd(const std::string& name) {
    // Leaves at most one listener in place, so a second measure is not pictured under the first
    // one's name as well.
    stopWatchingTheEnd();
    const auto console = _launcher.measureConsole();
    // Before the measure screen hears the end and selects the Check-up tab.
    constexpr int BEFORE_THE_SCREEN = 1000;
    _endListener = console->addEventListener(
        HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT.type(),
        [this, name](const platform::Event&) {
            stopWatchingTheEnd();
            _picture(name);
        },
        BEFORE_THE_SCREEN);
    // Held weakly, so that the journey does not keep the console alive.
    _watchedConsole = console;
}

// May be called at any time and more than once: after the reset, or when the console is gone,
// there is nothing left to remove.
void UserJourney::stopWatchingTheEnd() {
    if (auto console = _watchedConsole.lock())
        console->removeEventListener(HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT.type(), _endListener);
    _watchedConsole.reset();
}

// Adds a tap on the tab, then a pictured wait for its content. The same name serves the picture
// and the failure text, and `shown` has to check for itself that the tab is the selected one.
void UserJourney::addTab(const std::string& name, int tab, std::function<bool()> shown) {
    _walk.add(TabBarTap::step(_root, tab, name));
    _walk.add({.name = name, .awaited = "the " + name + " tab", .reached = std::move(shown)});
}
