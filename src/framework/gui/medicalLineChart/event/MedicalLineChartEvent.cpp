/*
 * Carries the index of the selected entry along with the usual event data. Cloning goes through
 * the copy constructor, so a copy keeps its type and the index, and the text form lists both with
 * the flags.
 */
#include "framework/gui/medicalLineChart/event/MedicalLineChartEvent.hpp"

MedicalLineChartEvent::MedicalLineChartEvent(std::string type, int selectIndex, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), _selectIndex(selectIndex) {}

std::unique_ptr<platform::Event> MedicalLineChartEvent::clone() const {
    return std::make_unique<MedicalLineChartEvent>(*this);
}

std::string MedicalLineChartEvent::toString() const {
    auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    return "[MedicalLineChartEvent type=\"" + type() + "\" selectIndex=" + std::to_string(_selectIndex) +
           " bubbles=" + flag(bubbles()) + " cancelable=" + flag(cancelable()) + "]";
}
