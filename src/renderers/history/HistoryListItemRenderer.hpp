#pragma once

#include "models/persitent/PulseMeasureCollection.hpp"
#include "platform/views/ItemRenderer.hpp"

#include <memory>
#include <string>

namespace platform {
class DrawnPicture;
class Image;
class Label;
}  // namespace platform

// One row of the history list: the value with its unit and the icon of its type, the category of a
// resting value or the zone of a training value, the value styled by that category or zone, the date
// and time of the measure, and the comment. Its data is a PulseMeasureCollection::Record. The row is
// rendered at every data assignment, the same record included, so that it follows a comment stored
// in the record and a change of the profile (the bounds are the user's as they are now).
class HistoryListItemRenderer : public platform::ItemRenderer {
public:
    // The row height before the size factor; the history screen scrolls by it per row.
    static constexpr double ROW_HEIGHT = 79;
    static inline const std::string RESTING_STATE = "resting";
    static inline const std::string TRAINING_STATE = "training";

    HistoryListItemRenderer();

    const std::string& currentState() const { return _currentState; }
    const std::shared_ptr<platform::Label>& HRValue() const { return _HRValue; }
    const std::shared_ptr<platform::Label>& HRunit() const { return _HRunit; }
    const std::shared_ptr<platform::Label>& feedBackLabel() const { return _feedBackLabel; }
    const std::shared_ptr<platform::Label>& dateLabel() const { return _dateLabel; }
    const std::shared_ptr<platform::Label>& commentLabel() const { return _commentLabel; }
    const std::shared_ptr<platform::Image>& typeIcon() const { return _typeIcon; }

    // The date and time of a timestamp in ms, local time, as the device's language writes them; empty
    // without one.
    static std::string dateTimeFormatter(const std::optional<double>& timestampMs);

protected:
    void createChildren() override;
    void dataChanged() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void renderPulseMeasureItem(const PulseMeasureVO& measure);
    void setCurrentState(const std::string& state);

    double _specialDPIFactor;
    std::string _currentState = RESTING_STATE;
    std::shared_ptr<platform::DrawnPicture> _bgItemrenderer, _bgValueList, _dateIcon, _commentIcon;
    std::shared_ptr<platform::Image> _typeIcon;
    std::shared_ptr<platform::Label> _HRValue, _HRunit, _feedBackLabel, _dateLabel, _commentLabel;
};
