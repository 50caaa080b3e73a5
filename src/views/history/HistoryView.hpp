#pragma once

#include "models/persitent/PulseMeasureCollection.hpp"
#include "platform/views/View.hpp"

#include <memory>
#include <string>

class MedicalLineChart;

namespace platform {
class Button;
class ButtonBar;
class Event;
class List;
}  // namespace platform

// The root view of the History tab, made once and kept for the run: the user's valid measures of one
// heart-rate type, newest first, in the shared list of the user model filtered in place, with a chart
// of the last 10 resting values above them. Turned sideways on the resting list it gives the whole
// screen to a chart of mean values per day, week or month. A tap on a row opens the measure's detail
// page on the tab's stack. The type shown is taken again at each activation, except on the return
// from the detail page.
class HistoryView : public platform::View {
public:
    static inline const std::string LIST_STATE = "listState";
    static inline const std::string EMPTY_LIST = "emptyList";
    static inline const std::string LANDSCAPE_GRAPH = "landscapeGraph";
    static inline const std::string TITLE = "History";
    // The list's share of the height below the portrait chart.
    static constexpr double LIST_PERCENT_WITH_CHART = 65;
    static constexpr int CHART_SCROLL_DURATION_MS = 1000;

    HistoryView();
    ~HistoryView() override;

    int HRType() const { return _HRType; }
    int selectedGraphFilter() const { return _selectedGraphFilter; }
    const std::shared_ptr<MedicalLineChart>& chart() const { return _chart; }
    const std::shared_ptr<platform::List>& measureList() const { return _measureList; }
    const std::shared_ptr<platform::Group>& group() const { return _group; }
    const std::shared_ptr<platform::UIComponent>& graphContainer() const { return _graphContainer; }
    const std::shared_ptr<platform::Group>& adviceContainer() const { return _adviceContainer; }
    const std::shared_ptr<platform::Button>& toggleTypeButton() const { return _toggleTypeButton; }
    const std::shared_ptr<platform::ButtonBar>& filterButton() const { return _filterButton; }

protected:
    void createChildren() override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void onViewCreationComplete();
    void onViewActivate(const platform::Event& event);
    void onViewDeactivate(const platform::Event& event);
    void onToggleTypeButtonClick();
    void onChangeMeasureListIndex();
    void onFilterGraphChange();
    void onSelectChartItem(const platform::Event& event);
    void onStateChange(const platform::Event& event);
    void orientationChangeHandler(const platform::Event& event);
    void onGroupUpdateComplete();

    void updateView();
    void refreshData();
    void refreshPortaitGraph();
    void refreshLandscapeGraph();
    void applyLandscapeGraphBestFilter();
    std::shared_ptr<MedicalLineChart> newChart(bool landscape);
    void buildSerie(int filterType, int length);
    void addLegendOf(int graphFilter);
    void drawChart();
    int getNumberOfMeasureWithType(int hrType) const;

    // The button icon and the title of the type shown.
    void showType();
    void followOrientation(bool follow);
    void showChartAboveList(bool shown);
    void layOutState();
    void scrollListToTop();

    std::shared_ptr<PulseMeasureCollection> _dp;
    int _HRType = -1;
    int _selectedGraphFilter = -1;
    std::shared_ptr<MedicalLineChart> _chart;
    double _specialDPIFactor;
    bool _chartAboveList = false;
    bool _followingOrientation = false;

    std::shared_ptr<platform::Group> _content, _group, _adviceContainer;
    std::shared_ptr<platform::UIComponent> _graphContainer;
    std::shared_ptr<platform::List> _measureList;
    std::shared_ptr<platform::Button> _toggleTypeButton;
    std::shared_ptr<platform::ButtonBar> _filterButton;
};
