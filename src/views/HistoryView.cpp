/*
 * Shows UserModel's measure collection through a filter on _HRType, so the row list and the chart
 * work on the same records. Activation picks the type and the toggle button flips it; both then go
 * through updateView, which refilters, sets the titles, picks the list or the advice, and rebuilds
 * the chart for resting values. What is visible is decided in stateChanged, from the state and the
 * type together. A tap on a row pushes the detail page with that record, and a tap on a chart
 * point scrolls the list to the matching row.
 */
#include "views/HistoryView.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/event/MedicalLineChartEvent.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"
#include "framework/gui/medicalLineChart/models/RecordListCollection.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/PulseMeasureCollection.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "platform/views/ViewActivationEvent.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "renderers/HistoryListItemRenderer.hpp"
#include "views/DetailHistoryView.hpp"

#include <algorithm>
#include <limits>

namespace {

const std::string LIST_STATE = "listState", EMPTY_LIST = "emptyList", LANDSCAPE_GRAPH = "landscapeGraph";
constexpr double SCROLL_TWEEN_MS = 1000;

// Adapts the collection to the chart: the filtered view, the full source, and a reader that turns
// a field name into a number. NaN stands for "no value": a measure of 62 reads as 62.0 for
// "HRValue", but one without a timestamp reads as NaN for "timestamp", as does any other field
// name.
RecordListCollection<PulseMeasureVO> chartRecords(const PulseMeasureCollection& list) {
    return {list.view(), list.source(), [](const PulseMeasureVO& measure, const std::string& field) {
                if (field == "HRValue") return static_cast<double>(measure.HRValue);
                if (field == "timestamp") return measure.timestamp.value_or(std::numeric_limits<double>::quiet_NaN());
                return std::numeric_limits<double>::quiet_NaN();
            }};
}

}  // namespace

HistoryView::HistoryView() {
    setTitle("History");
    setDestructionPolicy(DestructionPolicy::Never);
    setBackground(0xFFFFFF, 0.6);
    setStates({LIST_STATE, EMPTY_LIST, LANDSCAPE_GRAPH});
    // No child exists yet, so stateChanged can change nothing at this point; createChildren
    // applies the state later.
    setCurrentState(EMPTY_LIST);
    addEventListener(platform::ViewEvents::VIEW_ACTIVATE, [this](const platform::Event& event) {
        // The cast is unchecked: VIEW_ACTIVATE has to be dispatched with a ViewActivationEvent.
        onViewActivate(static_cast<const platform::ViewActivationEvent&>(event).fromPop());
    });
    addEventListener(platform::ViewEvents::VIEW_DEACTIVATE, [this](const platform::Event&) { onViewDeactivate(); });
}

HistoryView::~HistoryView() = default;

void HistoryView::createChildren() {
    View::createChildren();
    _historyPageTranslation = AppConfig::appTranslationsXml().child("historyPage");
    _dp = UserModel::getInstance().userPulseMeasureList();

    auto column = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    column->setPercentWidth(100);
    column->setPercentHeight(100);
    column->gap = 0;
    _group = column->addElement(std::make_shared<platform::Group>());
    _group->setPercentWidth(100);
    // The chart's 35 and the list's 65 share the column; updateView gives the list all 100 when
    // the chart is hidden.
    _group->setPercentHeight(35);
    _graphContainer = _group->addElement(std::make_shared<platform::UIComponent>());
    _graphContainer->setPercentWidth(100);
    _graphContainer->setPercentHeight(100);

    _measureList = column->addElement(std::make_shared<platform::List>());
    _measureList->setPercentWidth(100);
    _measureList->setPercentHeight(65);
    // onSelectChartItem computes its scroll target with the same product, so the two must change
    // together or a tap would scroll to the wrong row.
    _measureList->setItemSize(HistoryListItemRenderer::ROW_HEIGHT * ApplicationGlobalModel::getInstance().specialDpiFactor());
    _measureList->setItemRenderer([] { return std::make_shared<HistoryListItemRenderer>(); });
    platform::ListDataProvider rows;
    // The callbacks read the collection at each call, so a new filter needs no new provider. No
    // notifier is set, however, so refreshData has to refresh the list itself.
    rows.length = [this] { return _dp ? _dp->view().size() : 0; };
    rows.itemAt = [this](size_t index) { return std::any(_dp->view().at(index)); };
    _measureList->setDataProvider(std::move(rows));
    _measureList->addEventListener(platform::ViewEvents::CHANGE, [this](const platform::Event&) { onChangeMeasureListIndex(); });

    auto advice = std::make_shared<platform::Group>(platform::Group::Layout::Vertical);
    advice->setPercentWidth(100);
    advice->paddingTop = 40;
    advice->horizontalAlign = "center";
    _adviceContainer = column->addElement(advice);
    _adviceNoValues = advice->addElement(std::make_shared<platform::Label>());
    _adviceNoValues->setText(_historyPageTranslation.child("adviceNoValues").text());
    _adviceDoMeasure = advice->addElement(std::make_shared<platform::Label>());
    _adviceDoMeasure->setMaxDisplayedLines(0);
    _adviceDoMeasure->setText(_historyPageTranslation.child("adviceDoMeasure").text());

    _toggleTypeButton = std::make_shared<platform::Button>();
    _toggleTypeButton->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                                        [this](const platform::Event&) { onToggleTypeButtonClick(); });
    setActionContent({_toggleTypeButton});
    // Now that the children exist, the state set in the constructor is applied to them.
    stateChanged("", currentState());
}

void HistoryView::stateChanged(const std::string& oldState, const std::string& newState) {
    View::stateChanged(oldState, newState);
    // The state can be set before createChildren has run; there is nothing to show or hide then.
    if (!_measureList) return;
    _measureList->setVisible(newState == LIST_STATE);
    _group->setVisible(newState == LANDSCAPE_GRAPH || (newState == LIST_STATE && _HRType == HRTypeEnum::RESTING));
    _adviceContainer->setVisible(newState == EMPTY_LIST);
    // Showing or hiding children changes how the column's space is shared, so the column is
    // measured and laid out again.
    if (const auto* parent = dynamic_cast<platform::UIComponent*>(_measureList->parent())) {
        const_cast<platform::UIComponent*>(parent)->invalidateSize();
        const_cast<platform::UIComponent*>(parent)->invalidateDisplayList();
    }
}

// After a pop the type stays as it was. Otherwise it comes from the model, where -1 means that no
// type was chosen.
void HistoryView::onViewActivate(bool fromPop) {
    if (!fromPop) _HRType = ApplicationGlobalModel::getInstance().lastMeasureType();
    if (_HRType == -1) {
        // The search uses the full source, because the view may still be filtered by the type
        // shown before. With only training records the result is training; with both types, or no
        // record at all, it is resting.
        const auto& all = _dp->source();
        const auto ofType = [&](int type) {
            return std::any_of(all.begin(), all.end(), [type](const auto& record) { return record->HRType == type; });
        };
        _HRType = ofType(HRTypeEnum::RESTING) || !ofType(HRTypeEnum::TRAINING) ? HRTypeEnum::RESTING : HRTypeEnum::TRAINING;
    }
    updateView();
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
}

void HistoryView::onViewDeactivate() {
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
    // The row that opened the detail page is no longer selected when the user comes back.
    _measureList->clearSelection();
}

void HistoryView::onChangeMeasureListIndex() {
    const int index = _measureList->selectedIndex();
    // A negative index means that no row is selected. The upper bound covers a view that has
    // become shorter through filtering.
    if (index < 0 || static_cast<size_t>(index) >= _dp->view().size() || !navigator()) return;
    // The detail page reads its data as a shared pointer to PulseMeasureVO, so the record itself
    // must be passed, not a copy or an index.
    navigator()->pushView([] { return std::make_shared<DetailHistoryView>(); }, _dp->view()[index]);
}

void HistoryView::onToggleTypeButtonClick() {
    _HRType = _HRType == HRTypeEnum::RESTING ? HRTypeEnum::TRAINING : HRTypeEnum::RESTING;
    updateView();
}

// The order matters: the list reads the collection's view through its provider, so the collection
// is refiltered before the list is refreshed.
void HistoryView::refreshData() {
    _dp->setFilterFunction([this](const PulseMeasureVO& record) { return filterHRType(record.HRType); });
    _dp->refresh();
    _measureList->refresh();
}

void HistoryView::updateView() {
    refreshData();
    const bool training = _HRType == HRTypeEnum::TRAINING;
    // The button shows the type a tap brings.
    _toggleTypeButton->setLabel(
        AppConfig::appTranslationsXml().child("checkUpPages").child(training ? "HRChoiceResting" : "HRChoiceTraining").text());
    setTitle(_historyPageTranslation.child(training ? "titleTraining" : "titleResting").text());
    // The advice replaces both list and chart, so neither is scrolled or rebuilt for an empty
    // view.
    if (_dp->view().empty()) {
        setCurrentState(EMPTY_LIST);
        return;
    }
    setCurrentState(LIST_STATE);
    _measureList->setPercentHeight(training ? 100 : 65);
    _measureList->scrollToTop();
    _measureList->clearSelection();
    // A switch between two types that both have records stays in the same state, yet the chart's
    // visibility depends on the type too. The direct call applies it in that case.
    stateChanged(LIST_STATE, LIST_STATE);
    if (!training) refreshPortaitGraph();
}

// A new chart is made at each update instead of changing the old one. It draws the collection's
// current view, so refreshData must have run with the resting type.
void HistoryView::refreshPortaitGraph() {
    // Layout is brought up to date first, since the container may only just have been made visible
    // or resized.
    platform::UIComponent::validateNow();
    _chart = std::make_shared<MedicalLineChart>(ApplicationGlobalModel::getInstance().specialDpiFactor());
    _chart->setPaddingLeft(25);
    _chart->setPaddingBottom(15);
    _chart->setPaddingRight(10);
    _chart->setPaddingTop(10);
    _chart->firstLineColor = 0x33B5E5;
    _chart->dotColor = 0x33B5E5;
    _chart->dotBgColor = 0xFFFFFF;
    _chart->tickColor = 0xDDDDDD;
    platform::TextFormat axisLabels;
    axisLabels.color = 0xCCCCCC;
    _chart->setAxisLabelTextFormat(axisLabels);
    _chart->setShowGoalGraduation(false);
    _chart->setShowDataTips(false);
    _chart->setShowXAxisLabel(false);
    _chart->setShowXAxis(false);
    _chart->createSingleSerie(chartRecords(*_dp), "HRValue", "timestamp", FilterSerieTypeEum::LAST, PORTRAIT_CHART_LENGTH);
    _chart->addEventListener(MedicalLineChartEvent::SELECT, this, &HistoryView::onSelectChartItem);
    _chart->drawChart(_graphContainer);
}

void HistoryView::onSelectChartItem(const platform::Event& event) {
    const int selectIndex = static_cast<const MedicalLineChartEvent&>(event).selectIndex();
    // Chart points run from oldest to newest and rows the other way, so the index is mirrored.
    // With 10 dots, point 9 gives row 0 and point 0 gives row 9; the result is held at 0 or above.
    const double row = std::max(0, _chart->nbDots() - 1 - selectIndex);
    const double target = std::min(row * HistoryListItemRenderer::ROW_HEIGHT *
                                       ApplicationGlobalModel::getInstance().specialDpiFactor(),
                                   _measureList->maxScrollPosition());
    // The tween's callbacks hold the list weakly, so they do not prolong its life.
    const std::weak_ptr<platform::List> list = _measureList;
    platform::Tween::animate(_measureList,
                             {{"scrollPosition", [list] { return list.lock()->scrollPosition(); },
                               [list](double position) { list.lock()->setScrollPosition(position); }, target}},
                             SCROLL_TWEEN_MS);
}
