/*
 * Shows measures of one heart-rate type in three view states: a list, an advice text when there is
 * none, and a full landscape chart. Activation and the type button go through updateView, which
 * filters the shared list first and then picks the state from what is left. Rotation sets the
 * state directly, and onStateChange then redraws. layOutState turns the state and _chartAboveList
 * into visibility and heights. Charts are not reused: newChart makes a fresh one, buildSerie fills
 * it and drawChart draws it, in that order.
 */
#include "views/history/HistoryView.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/event/MedicalLineChartEvent.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"
#include "framework/gui/medicalLineChart/models/RecordListCollection.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/DisplayOrientation.hpp"
#include "platform/services/OrientationChangeEvent.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewActivationEvent.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "renderers/history/HRTypeIcons.hpp"
#include "renderers/history/HistoryListItemRenderer.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "views/history/DetailHistoryView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint32_t chartBlue = 0x33B5E5;
constexpr uint32_t actionIconColor = 0xFFFFFF;

// The landscape periods, by the index of their button.
struct GraphPeriod {
    int filterType;
    // How many periods of that kind the series asks for: DAY with 14 asks for 14 days.
    int length;
    const char* buttonLabel;  // elements of "historyPage"
    const char* legend;
};
// The order matters twice: the index of a row is the index of its button in _filterButton, and
// applyLandscapeGraphBestFilter tries the rows from the first on, so they must run from the
// shortest period to the longest.
constexpr GraphPeriod graphPeriods[] = {
    {FilterSerieTypeEum::DAY, 14, "dayButtonLabel", "dayGraphLabel"},
    {FilterSerieTypeEum::WEEK, 10, "weekButtonLabel", "weekGraphLabel"},
    {FilterSerieTypeEum::MONTH, 12, "monthButtonLabel", "monthGraphLabel"},
};
constexpr int periodCount = static_cast<int>(std::size(graphPeriods));

platform::TextFormat colored(uint32_t color) {
    platform::TextFormat format;
    format.color = color;
    return format;
}

// Reads a record's field by name for the chart's collection. A measure without a timestamp and an
// unknown field name both give NaN, so neither can pass for a real 0.
double measureField(const PulseMeasureVO& record, const std::string& field) {
    if (field == "HRValue") return record.HRValue;
    if (field == "timestamp") return record.timestamp.value_or(std::numeric_limits<double>::quiet_NaN());
    return std::numeric_limits<double>::quiet_NaN();
}

platform::XmlElement historyTexts() { return AppConfig::appTranslationsXml().child("historyPage"); }

// Null while the platform has no orientation service, so that followOrientation can do nothing
// instead of asking for a service that is not there.
platform::DisplayOrientation* orientationService() {
    return platform::DisplayOrientation::hasCurrent() ? &platform::DisplayOrientation::current() : nullptr;
}

}  // namespace

HistoryView::HistoryView() : _specialDPIFactor(ApplicationGlobalModel::getInstance().specialDpiFactor()) {
    setTitle(TITLE);
    setDestructionPolicy(DestructionPolicy::Never);
    setBackground(0xFFFFFF, 0.6);
    setStates({LIST_STATE, EMPTY_LIST, LANDSCAPE_GRAPH});
    // No child exists yet; if this reaches layOutState, its test of _content ends it there, and
    // createChildren calls it again once there is something to lay out.
    setCurrentState(EMPTY_LIST);
    addEventListener(platform::ViewEvents::CREATION_COMPLETE,
                     [this](const platform::Event&) { onViewCreationComplete(); });
    addEventListener(platform::ViewEvents::VIEW_ACTIVATE, this, &HistoryView::onViewActivate);
    addEventListener(platform::ViewEvents::VIEW_DEACTIVATE, this, &HistoryView::onViewDeactivate);
}

// The orientation service can outlive the view, so its listener on this object has to be taken off
// here. The list is null when the view was never created on screen.
HistoryView::~HistoryView() {
    followOrientation(false);
    if (_measureList) platform::Tween::killTweensOf(_measureList.get());
}

void HistoryView::createChildren() {
    View::createChildren();
    const auto texts = historyTexts();

    _content = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    _content->setPercentWidth(100);
    _content->setPercentHeight(100);
    // With no gap the chart's 35 per cent and the list's 65 fill the column exactly.
    _content->gap = 0;

    _group = _content->addElement(std::make_shared<platform::Group>());
    _group->setPercentWidth(100);
    _graphContainer = _group->addElement(std::make_shared<platform::UIComponent>());
    _graphContainer->setPercentWidth(100);
    _graphContainer->setPercentHeight(100);
    // Listens on the container the chart is drawn into, so a rotation or a new share of the height
    // leads to a redraw at the new size.
    _graphContainer->addEventListener(platform::ViewEvents::RESIZE,
                                      [this](const platform::Event&) { onGroupUpdateComplete(); });

    _measureList = _content->addElement(std::make_shared<platform::List>());
    _measureList->setPercentWidth(100);
    // onSelectChartItem multiplies a row number by this same product to get a scroll position; the
    // two must stay equal or a chart tap scrolls to the wrong row.
    _measureList->setItemSize(HistoryListItemRenderer::ROW_HEIGHT * _specialDPIFactor);
    _measureList->setItemRenderer([] { return std::make_shared<HistoryListItemRenderer>(); });
    _measureList->addEventListener(platform::ViewEvents::CHANGE,
                                   [this](const platform::Event&) { onChangeMeasureListIndex(); });

    _adviceContainer = _content->addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    _adviceContainer->setPercentWidth(100);
    _adviceContainer->setPercentHeight(100);
    _adviceContainer->paddingLeft = _adviceContainer->paddingRight = 20 * _specialDPIFactor;
    _adviceContainer->paddingTop = 60 * _specialDPIFactor;
    _adviceContainer->gap = 12 * _specialDPIFactor;
    _adviceContainer->horizontalAlign = "center";
    for (const char* element : {"adviceNoValues", "adviceDoMeasure"}) {
        auto advice = _adviceContainer->addElement(std::make_shared<platform::Label>());
        advice->setPercentWidth(100);
        advice->setMaxDisplayedLines(0);
        advice->setStyle("fontSize", 17 * _specialDPIFactor);
        advice->setStyle("color", 0x555555);
        advice->setStyle("textAlign", "center");
        advice->setText(texts.child(element).text());
    }

    // Neither this button nor the period bar is added to _content: layOutState puts one of them at
    // a time into the view's action content.
    _toggleTypeButton = std::make_shared<platform::Button>();
    _toggleTypeButton->setStyleName(ApplicationStyleSheet::ACTION_BAR_BUTTON);
    _toggleTypeButton->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                                        [this](const platform::Event&) { onToggleTypeButtonClick(); });
    _filterButton = std::make_shared<platform::ButtonBar>();
    _filterButton->setStyleName(ApplicationStyleSheet::ACTION_BAR_BUTTON_BAR);
    std::vector<platform::ButtonBarItem> periods;
    // Filled in the order of graphPeriods, which is what lets selectedIndex serve as an index into
    // it.
    for (const auto& period : graphPeriods) periods.push_back({texts.child(period.buttonLabel).text(), {}});
    _filterButton->setItems(std::move(periods));
    _filterButton->addEventListener(platform::ViewEvents::CHANGE,
                                    [this](const platform::Event&) { onFilterGraphChange(); });
    // State changes made before this point found no children, so the current state is applied now.
    layOutState();
}

// Ties the list to the user model's collection. The provider asks for view() at each call, so
// after a change of filter it needs no replacing; the collection's change event tells the list to
// read again. Without a collection the page stays on its empty state.
void HistoryView::onViewCreationComplete() {
    _dp = UserModel::getInstance().userPulseMeasureList();
    if (!_dp) return;
    // The functions below hold the collection itself rather than this view.
    auto list = _dp;
    _measureList->setDataProvider({
        .length = [list] { return list->view().size(); },
        .itemAt = [list](size_t index) { return std::any(list->view().at(index)); },
        .notifier = list,
        .changeType = PulseMeasureCollection::COLLECTION_CHANGE,
    });
}

void HistoryView::onViewActivate(const platform::Event& event) {
    // Registered before updateView, so that a state change made there already reaches
    // onStateChange.
    addEventListener(platform::ViewEvents::CURRENT_STATE_CHANGE, this, &HistoryView::onStateChange);
    // A return from the detail page keeps the type the user was looking at; otherwise the last
    // measured type is taken, which may be -1.
    if (!static_cast<const platform::ViewActivationEvent&>(event).fromPop())
        _HRType = ApplicationGlobalModel::getInstance().lastMeasureType();
    // With no last type, the first type that has measures is shown: 0 resting and 3 training
    // measures give TRAINING, none of either gives RESTING.
    if (_HRType == -1) {
        if (getNumberOfMeasureWithType(HRTypeEnum::RESTING) > 0)
            _HRType = HRTypeEnum::RESTING;
        else if (getNumberOfMeasureWithType(HRTypeEnum::TRAINING) > 0)
            _HRType = HRTypeEnum::TRAINING;
        else
            _HRType = HRTypeEnum::RESTING;
    }
    updateView();
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
}

// Undoes what activation set up, so that a page shown next is neither rotated on this view's
// behalf nor left with its quit-on-back flag, and no scroll goes on behind it.
void HistoryView::onViewDeactivate(const platform::Event&) {
    followOrientation(false);
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
    platform::Tween::killTweensOf(_measureList.get());
    _measureList->clearSelection();
    removeEventListener(platform::ViewEvents::CURRENT_STATE_CHANGE, this, &HistoryView::onStateChange);
}

// Counts in source() because view() holds only the type filtered for last, and would give 0 for
// the other one.
int HistoryView::getNumberOfMeasureWithType(int hrType) const {
    if (!_dp) return 0;
    return static_cast<int>(std::count_if(_dp->source().begin(), _dp->source().end(),
                                          [hrType](const auto& record) { return record->HRType == hrType; }));
}

void HistoryView::onToggleTypeButtonClick() {
    // Kept in this view only; the next activation that is not a return from the detail page takes
    // the model's type again.
    _HRType = _HRType == HRTypeEnum::RESTING ? HRTypeEnum::TRAINING : HRTypeEnum::RESTING;
    updateView();
}

void HistoryView::updateView() {
    // Must come first: the test for an empty list below reads the filtered view.
    refreshData();
    showType();
    if (!_dp || _dp->view().empty()) {
        setCurrentState(EMPTY_LIST);
        return;
    }
    // Switching between two types that both have measures leaves the state at LIST_STATE, so the
    // steps below are done here and not left to onStateChange.
    setCurrentState(LIST_STATE);
    scrollListToTop();
    // Training measures get neither a chart nor the landscape view, so the list takes the full
    // height and rotation is switched off.
    if (_HRType == HRTypeEnum::TRAINING) {
        showChartAboveList(false);
        followOrientation(false);
    } else {
        refreshPortaitGraph();
        showChartAboveList(true);
        followOrientation(true);
    }
}

void HistoryView::refreshData() {
    if (!_dp) return;
    // The filter stays in the shared collection after this call, so it captures a copy of the type
    // and not the view.
    const int type = _HRType;
    _dp->setFilterFunction([type](const PulseMeasureVO& record) { return record.HRType == type; });
    _dp->refresh();
}

void HistoryView::showType() {
    const bool training = _HRType == HRTypeEnum::TRAINING;
    // The icon of the type a tap shows.
    _toggleTypeButton->setIcon(HRTypeIcons::of(training ? HRTypeEnum::RESTING : HRTypeEnum::TRAINING, actionIconColor));
    // The title names the type on screen, while the icon above stands for the other one.
    setTitle(historyTexts().child(training ? "titleTraining" : "titleResting").text());
}

// Runs only between activation and deactivation. Coming back from landscape, it replaces the wide
// chart with the portrait one, since both use _chart and the same container.
void HistoryView::onStateChange(const platform::Event&) {
    const auto& state = currentState();
    if (state == LIST_STATE) {
        scrollListToTop();
        if (_HRType == HRTypeEnum::RESTING) {
            refreshPortaitGraph();
            followOrientation(true);
        }
    } else if (state == EMPTY_LIST) {
        // With no measures there is nothing to chart, so turning the device must not lead to the
        // landscape state.
        followOrientation(false);
    } else if (state == LANDSCAPE_GRAPH) {
        // The series is built from the filtered view, so the filter is applied anew before the
        // chart is made.
        refreshData();
        refreshLandscapeGraph();
    }
}

// Lays out at every change of state, active or not, unlike onStateChange.
void HistoryView::stateChanged(const std::string& oldState, const std::string& newState) {
    View::stateChanged(oldState, newState);
    layOutState();
}

void HistoryView::showChartAboveList(bool shown) {
    _chartAboveList = shown;
    layOutState();
}

void HistoryView::layOutState() {
    if (!_content) return;
    const auto& state = currentState();
    const bool landscape = state == LANDSCAPE_GRAPH;
    const bool listed = state == LIST_STATE;
    _group->setVisible(landscape || (listed && _chartAboveList));
    // In portrait the chart gets 100 - 65 = 35 per cent.
    _group->setPercentHeight(landscape ? 100 : 100 - LIST_PERCENT_WITH_CHART);
    _measureList->setVisible(listed);
    _measureList->setPercentHeight(_chartAboveList ? LIST_PERCENT_WITH_CHART : 100);
    _adviceContainer->setVisible(state == EMPTY_LIST);
    // The casts give both branches of the conditional one common type.
    setActionContent({landscape ? std::static_pointer_cast<platform::DisplayObject>(_filterButton)
                                : std::static_pointer_cast<platform::DisplayObject>(_toggleTypeButton)});
    _content->invalidateSize();
    _content->invalidateDisplayList();
}

void HistoryView::scrollListToTop() {
    // A chart selection's scroll still running would take the list away from the top again.
    platform::Tween::killTweensOf(_measureList.get());
    _measureList->scrollToTop();
    _measureList->clearSelection();
}

// Can be called repeatedly with the same value: auto-orientation is passed on each time, but
// _followingOrientation lets the listener be added or removed only when the value changes, so it
// is not registered twice.
void HistoryView::followOrientation(bool follow) {
    auto* orientation = orientationService();
    if (!orientation) return;
    orientation->setAutoOrients(follow);
    if (follow == _followingOrientation) return;
    _followingOrientation = follow;
    if (follow)
        orientation->addEventListener(platform::OrientationChangeEvent::ORIENTATION_CHANGE, this,
                                      &HistoryView::orientationChangeHandler);
    else
        orientation->removeEventListener(platform::OrientationChangeEvent::ORIENTATION_CHANGE, this,
                                         &HistoryView::orientationChangeHandler);
}

void HistoryView::orientationChangeHandler(const platform::Event& event) {
    const auto& orientation = static_cast<const platform::OrientationChangeEvent&>(event).afterOrientation();
    const auto& tabs = ApplicationGlobalModel::getInstance().mainTabbedViewNavigator();
    if (orientation == platform::DisplayOrientation::ROTATED_LEFT ||
        orientation == platform::DisplayOrientation::ROTATED_RIGHT) {
        if (tabs) tabs->setTabBarVisible(false);
        // Set before the state, because the redraw that follows the state change reads it: -1
        // makes refreshLandscapeGraph choose the period itself at each turn to landscape.
        _selectedGraphFilter = -1;
        setCurrentState(LANDSCAPE_GRAPH);
    } else {
        // Every orientation other than the two sideways ones brings the tab bar and the list back.
        if (tabs) tabs->setTabBarVisible(true);
        setCurrentState(LIST_STATE);
    }
}

void HistoryView::onChangeMeasureListIndex() {
    const int index = _measureList->selectedIndex();
    // An index below 0, as when the selection is cleared, is dropped before the cast to size_t
    // could turn it into a huge number. With 3 rows, index 3 is dropped too.
    if (!_dp || index < 0 || static_cast<size_t>(index) >= _dp->view().size() || !navigator()) return;
    navigator()->pushView([] { return std::make_shared<DetailHistoryView>(); },
                          _dp->view()[static_cast<size_t>(index)]);
}

void HistoryView::onFilterGraphChange() {
    _selectedGraphFilter = _filterButton->selectedIndex();
    refreshLandscapeGraph();
}

// Makes a chart without data and stores it in _chart, which buildSerie, addLegendOf and drawChart
// then work on. The portrait one does without data tips and the x axis.
std::shared_ptr<MedicalLineChart> HistoryView::newChart(bool landscape) {
    auto chart = std::make_shared<MedicalLineChart>(_specialDPIFactor);
    chart->setPaddingLeft(25);
    chart->setPaddingBottom(landscape ? 20 : 15);
    chart->setPaddingRight(landscape ? 15 : 10);
    chart->setPaddingTop(landscape ? 20 : 10);
    chart->firstLineColor = chartBlue;
    chart->dotColor = chartBlue;
    chart->dotBgColor = 0xFFFFFF;
    chart->tickColor = 0xDDDDDD;
    chart->setAxisLabelTextFormat(colored(0xCCCCCC));
    chart->setShowGoalGraduation(false);
    if (landscape) {
        chart->dataTipsColor = chartBlue;
        chart->dataTipsBgColor = 0xFFFFFF;
        chart->setDataTipsLabelTextFormat(colored(chartBlue));
        chart->setRoundMeanPrecision(0);
    } else {
        chart->setShowDataTips(false);
        chart->setShowXAxisLabel(false);
        chart->setShowXAxis(false);
    }
    chart->addEventListener(MedicalLineChartEvent::SELECT, this, &HistoryView::onSelectChartItem);
    // The chart shown before goes, and its pointer handling with it.
    _chart = chart;
    return chart;
}

// Needs a chart from newChart. Without a collection the chart simply stays without a series.
void HistoryView::buildSerie(int filterType, int length) {
    if (!_dp) return;
    _chart->createSingleSerie(RecordListCollection<PulseMeasureVO>(_dp->view(), _dp->source(), measureField), "HRValue",
                              "timestamp", filterType, length);
}

void HistoryView::refreshPortaitGraph() {
    newChart(false);
    buildSerie(FilterSerieTypeEum::LAST, 10);
    drawChart();
}

void HistoryView::refreshLandscapeGraph() {
    newChart(true);
    // -1 and anything past the last period fall through to the automatic choice, so graphPeriods
    // is not read out of range.
    if (_selectedGraphFilter >= 0 && _selectedGraphFilter < periodCount) {
        const auto& period = graphPeriods[_selectedGraphFilter];
        buildSerie(period.filterType, period.length);
        addLegendOf(_selectedGraphFilter);
    } else {
        applyLandscapeGraphBestFilter();
    }
    drawChart();
}

void HistoryView::applyLandscapeGraphBestFilter() {
    // The shortest period that has a value; the longest one stays even without any.
    int chosen = 0;
    // If the day series comes out with length 0 and the week series with 6, the loop stops at 1.
    // The break on the last index comes before the increment, so chosen ends at 2 at most and is a
    // valid index below.
    for (; chosen < periodCount; ++chosen) {
        buildSerie(graphPeriods[chosen].filterType, graphPeriods[chosen].length);
        if (_chart->serieLength() > 0 || chosen == periodCount - 1) break;
    }
    addLegendOf(chosen);
    // Recorded so that a later refresh keeps this period, and the bar marks the button that
    // matches the chart.
    _selectedGraphFilter = chosen;
    _filterButton->setSelectedIndex(chosen);
}

// Reads graphPeriods unchecked, so the caller must pass an index from 0 to periodCount - 1.
void HistoryView::addLegendOf(int graphFilter) {
    _chart->addLegend(historyTexts().child(graphPeriods[graphFilter].legend).text(), colored(chartBlue));
}

void HistoryView::drawChart() {
    // A resize can arrive before any chart has been made.
    if (_chart) _chart->drawChart(_graphContainer);
}

void HistoryView::onGroupUpdateComplete() {
    // Fits the chart to the group's new size.
    if (_chart && _group->visible()) drawChart();
}

void HistoryView::onSelectChartItem(const platform::Event& event) {
    const int selectIndex = static_cast<const MedicalLineChartEvent&>(event).selectIndex();
    // Dots run from the oldest to the newest, rows the other way round: of 10 dots, the last
    // (index 9) gives row 0 and index 7 gives row 2.
    const int row = _chart->nbDots() - 1 - selectIndex;
    const double rowHeight = HistoryListItemRenderer::ROW_HEIGHT * _specialDPIFactor;
    // A landscape series counts its empty periods too: its rows may fall outside the list.
    const double target = std::clamp(row * rowHeight, 0.0, _measureList->maxScrollPosition());
    // The getter and setter share ownership of the list, so they stay valid for as long as the
    // animation keeps them; scrollListToTop, deactivation and the destructor stop it by the list's
    // address.
    auto list = _measureList;
    platform::Tween::animate(list,
                             {{"scrollPosition", [list] { return list->scrollPosition(); },
                               [list](double position) { list->setScrollPosition(position); }, target}},
                             CHART_SCROLL_DURATION_MS);
}
