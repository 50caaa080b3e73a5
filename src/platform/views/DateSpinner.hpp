#pragma once

#include "platform/views/PointerTracker.hpp"
#include "platform/views/UIComponent.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Label;

// A date chooser of three wheels: day, month, year. Dates are milliseconds since the epoch, taken at
// local midnight; the selected date stays between the earliest and the latest selectable dates. A tap
// above or below a wheel's middle row, a drag of a whole row, or the mouse wheel over it (a notch, or a
// touchpad's scroll of a row's height, down for the later values) turns that wheel by one step per row
// (a day is clamped to the length of its month); each turn by the user sends CHANGE. Setting the date
// or the bounds from code sends nothing.
class DateSpinner : public UIComponent {
public:
    static constexpr double ROW_HEIGHT = 40;

    DateSpinner();
    std::string typeName() const override { return "DateSpinner"; }

    double selectedDate() const;
    void setSelectedDate(double dateMs);
    const std::optional<double>& minDate() const { return _minDate; }
    const std::optional<double>& maxDate() const { return _maxDate; }
    void setMinDate(std::optional<double> dateMs);
    void setMaxDate(std::optional<double> dateMs);
    // The names the month wheel shows, January first; English abbreviations unless set.
    using MonthNames = std::array<std::string, 12>;
    const MonthNames& monthNames() const { return _monthNames; }
    void setMonthNames(MonthNames names);

    int year() const { return _year; }
    int month() const { return _month; }  // 1..12
    int day() const { return _day; }

    // Local midnight of a calendar day, and back.
    static double dateOf(int year, int month, int day);
    static void calendarDayOf(double dateMs, int& year, int& month, int& day);

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    enum Wheel { DAY = 0, MONTH = 1, YEAR = 2 };
    // Turns a wheel by steps; true when the date changed.
    bool turn(Wheel wheel, int steps);
    void clampToBounds();
    Wheel wheelAt(double localX) const;
    void onPointerDown(const Event& event);
    void onWheel(const Event& event);
    std::string textOf(Wheel wheel, int offset) const;

    int _year = 2000, _month = 1, _day = 1;
    std::optional<double> _minDate, _maxDate;
    MonthNames _monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::array<std::shared_ptr<Label>, 3>, 3> _cells;  // [wheel][row above, middle, below]
    PointerTracker _tracker;
    Wheel _pressedWheel = DAY;
    Point _pressPoint;
    int _stepsTaken = 0;
    Wheel _wheelTurned = DAY;
    double _wheelDistance = 0;
};

}  // namespace platform
