#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

// Sent by a line chart on itself when the pointer selects one of its dots; selectIndex is the index
// of the entry in the chart's series, gaps counted.
class MedicalLineChartEvent : public platform::Event {
public:
    static inline const std::string SELECT = "select";

    MedicalLineChartEvent(std::string type, int selectIndex, bool bubbles = false, bool cancelable = false);

    int selectIndex() const { return _selectIndex; }

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    int _selectIndex;
};
