#pragma once

#include "platform/views/View.hpp"
#include "platform/xml/XmlElement.hpp"

#include <memory>

class MedicalLineChart;
class PulseMeasureCollection;

namespace platform {
class Button;
class Event;
class Label;
class List;
class UIComponent;
}  // namespace platform

// The root view of the History tab, made once and kept: the stored measures of one type, newest
// first, one row each, with a chart of the last ten resting values above the resting list, or the
// advice to measure when there is none. The type is the one chosen on the check-up screen, else the
// one stored (resting first); the action bar's button switches it. Activated again from the page
// above, it keeps the type shown.
class HistoryView : public platform::View {
public:
    static constexpr int PORTRAIT_CHART_LENGTH = 10;

    HistoryView();
    ~HistoryView() override;

    int HRType() const { return _HRType; }
    const std::shared_ptr<platform::List>& measureList() const { return _measureList; }
    const std::shared_ptr<platform::Button>& toggleTypeButton() const { return _toggleTypeButton; }
    const std::shared_ptr<MedicalLineChart>& chart() const { return _chart; }

    // A record passes when it is of the type shown.
    bool filterHRType(int recordType) const { return recordType == _HRType; }

protected:
    void createChildren() override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void onViewActivate(bool fromPop);
    void onViewDeactivate();
    void onToggleTypeButtonClick();
    void onChangeMeasureListIndex();
    void onSelectChartItem(const platform::Event& event);
    void updateView();
    void refreshData();
    void refreshPortaitGraph();

    std::shared_ptr<PulseMeasureCollection> _dp;
    int _HRType = 0;
    std::shared_ptr<MedicalLineChart> _chart;
    platform::XmlElement _historyPageTranslation;
    std::shared_ptr<platform::UIComponent> _group, _graphContainer, _adviceContainer;
    std::shared_ptr<platform::Label> _adviceNoValues, _adviceDoMeasure;
    std::shared_ptr<platform::List> _measureList;
    std::shared_ptr<platform::Button> _toggleTypeButton;
};
