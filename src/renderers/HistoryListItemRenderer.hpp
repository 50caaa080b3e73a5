#pragma once

#include "models/persitent/VO/PulseMeasureVO.hpp"
#include "platform/views/ItemRenderer.hpp"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// One row of the history list, 79 units high: the value styled by its resting category or training
// zone, the unit, the category or zone label, the date and time and the comment. Categories and zones
// follow the user's profile and settings of the moment. Every record handed in is rendered afresh,
// since the list hands the same record again after its comment changed or the profile did.
class HistoryListItemRenderer : public platform::ItemRenderer {
public:
    static constexpr double ROW_HEIGHT = 79;

    struct Feedback {
        // Elements of the "historyPage" translations, and style names of the value.
        std::string labelElement;
        std::string valueStyleName;
    };
    // The label and the style of a value of that type for the current user.
    static Feedback feedbackOf(int value, int type);

    HistoryListItemRenderer();

    const std::shared_ptr<platform::Label>& HRValue() const { return _HRValue; }
    const std::shared_ptr<platform::Label>& feedBackLabel() const { return _feedBackLabel; }
    const std::shared_ptr<platform::Label>& dateLabel() const { return _dateLabel; }
    const std::shared_ptr<platform::Label>& commentLabel() const { return _commentLabel; }

protected:
    void createChildren() override;
    void dataChanged() override;
    void updateDisplayList(double width, double height) override;

private:
    void renderPulseMeasureItem(const PulseMeasureVO& measure);

    std::shared_ptr<platform::Label> _HRValue, _HRunit, _typeLabel, _feedBackLabel, _dateLabel, _commentLabel;
    double _specialDPIFactor = 1;
};
