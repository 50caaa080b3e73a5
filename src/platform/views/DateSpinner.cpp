/*
 * Keeps the selection as year, month and day fields and shows it as three columns of labels, the
 * middle row holding the selected values. Setters and user turns alike change the fields, pass
 * them through clampToBounds and invalidate the display; updateDisplayList then rewrites the texts
 * from the fields. Drags, taps and the mouse wheel are reduced to whole steps for turn, whose
 * result decides whether CHANGE is sent. Comparisons with the bounds use the local midnight that
 * dateOf computes.
 */
#include "platform/views/DateSpinner.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {

namespace {
// Takes month as 1..12, since it indexes the table with month - 1. The century rule makes 2000 a
// leap year but 1900 a common one.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}
}  // namespace

double DateSpinner::dateOf(int year, int month, int day) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    // A negative flag lets mktime work out whether daylight saving applies on that day; a fixed 0
    // or 1 would shift midnight by an hour for part of the year.
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts)) * 1000.0;
}

void DateSpinner::calendarDayOf(double dateMs, int& year, int& month, int& day) {
    // Rounds down rather than towards zero, so that times before the epoch keep their day: -1 ms
    // becomes second -1, the last second of the previous day in UTC, not second 0.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(dateMs / 1000.0));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    year = parts.tm_year + 1900;
    month = parts.tm_mon + 1;
    day = parts.tm_mday;
}

DateSpinner::DateSpinner() {
    setMouseChildren(false);
    for (auto& wheel : _cells) {
        for (size_t row = 0; row < wheel.size(); ++row) {
            wheel[row] = addElement(std::make_shared<Label>());
            wheel[row]->setStyle("textAlign", "center");
            // Rows 0 and 2 are the neighbours of the selected value, so they are dimmed.
            if (row != 1) wheel[row]->setAlpha(0.4);
        }
    }
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
    addEventListener(WheelEvent::MOUSE_WHEEL, [this](const Event& event) { onWheel(event); });
    // Fills the labels with texts before the first real layout pass.
    updateDisplayList(0, 0);
}

double DateSpinner::selectedDate() const { return dateOf(_year, _month, _day); }

// The time of day is lost here: only the calendar day is stored, so selectedDate afterwards gives
// that day's midnight.
void DateSpinner::setSelectedDate(double dateMs) {
    calendarDayOf(dateMs, _year, _month, _day);
    clampToBounds();
    invalidateDisplayList();
}

// An empty optional lifts the bound; a selection that the bound had moved stays where it was put.
void DateSpinner::setMinDate(std::optional<double> dateMs) {
    _minDate = dateMs;
    clampToBounds();
    invalidateDisplayList();
}

void DateSpinner::setMaxDate(std::optional<double> dateMs) {
    _maxDate = dateMs;
    clampToBounds();
    invalidateDisplayList();
}

void DateSpinner::setMonthNames(MonthNames names) {
    _monthNames = std::move(names);
    invalidateDisplayList();
}

// A bound may carry a time of day: its own day is still selectable, because an earlier midnight is
// replaced by the same day. The selection is read again for the second test since the first may
// have moved it; if the bounds cross, the latest date wins.
void DateSpinner::clampToBounds() {
    const double date = selectedDate();
    if (_minDate && date < *_minDate) calendarDayOf(*_minDate, _year, _month, _day);
    if (_maxDate && selectedDate() > *_maxDate) calendarDayOf(*_maxDate, _year, _month, _day);
}

bool DateSpinner::turn(Wheel wheel, int steps) {
    const double before = selectedDate();
    if (wheel == DAY) {
        const int days = daysInMonth(_year, _month);
        // The second modulo makes negative steps wrap too. In a 31-day month, day 1 turned by -1
        // gives -1, then 30, then day 31. The day wheel wraps inside its month and never carries
        // into the month; the month wheel likewise leaves the year alone.
        _day = ((_day - 1 + steps) % days + days) % days + 1;
    } else if (wheel == MONTH) {
        _month = ((_month - 1 + steps) % 12 + 12) % 12 + 1;
    } else {
        _year += steps;
    }
    // Turning the month or year can leave a day that does not exist: 31 March turned back one
    // month in 2024 becomes 29 February. This must precede clampToBounds, as mktime would roll the
    // excess into March.
    _day = std::min(_day, daysInMonth(_year, _month));
    clampToBounds();
    invalidateDisplayList();
    // Compared after clamping, so a turn that a bound undoes counts as no change.
    return selectedDate() != before;
}

// Uses the same wrapping as turn, so a neighbour row shows the value one step away before any
// bound is applied.
std::string DateSpinner::textOf(Wheel wheel, int offset) const {
    if (wheel == DAY) {
        const int days = daysInMonth(_year, _month);
        return std::to_string(((_day - 1 + offset) % days + days) % days + 1);
    }
    if (wheel == MONTH) return _monthNames[static_cast<size_t>(((_month - 1 + offset) % 12 + 12) % 12)];
    return std::to_string(_year + offset);
}

void DateSpinner::measure() {
    setMeasuredSize(240, 3 * ROW_HEIGHT);
    setMeasuredMinSize(120, 3 * ROW_HEIGHT);
}

void DateSpinner::updateDisplayList(double width, double height) {
    const double columnW = width / 3;
    // Centres the three rows: a height of 160 gives top 20, rows at 20, 60 and 100, and lines at
    // 60 and 100.
    const double top = (height - 3 * ROW_HEIGHT) / 2;
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int row = 0; row < 3; ++row) {
            auto& cell = _cells[wheel][row];
            // The text is set before the preferred height is read, as the height is used to centre
            // the label in its row.
            cell->setText(textOf(static_cast<Wheel>(wheel), row - 1));
            const double h = cell->preferredHeight();
            cell->moveTo(columnW * wheel, top + ROW_HEIGHT * row + (ROW_HEIGHT - h) / 2);
            cell->setLayoutSize(columnW, h);
        }
    }
    Graphics& g = graphics();
    g.clear();
    g.fillRect(0, 0, width, height, getStyleColor("contentBackgroundColor", 0xFFFFFF));
    g.lineStyle(1, getStyleColor("accentColor", 0x33B5E5));
    for (double y : {top + ROW_HEIGHT, top + 2 * ROW_HEIGHT}) {
        g.moveTo(0, y);
        g.lineTo(width, y);
    }
}

DateSpinner::Wheel DateSpinner::wheelAt(double localX) const {
    return static_cast<Wheel>(std::clamp(static_cast<int>(localX / (layoutWidth() / 3)), 0, 2));
}

void DateSpinner::onPointerDown(const Event& event) {
    if (!enabled() || layoutWidth() <= 0) return;
    const Point local = globalToLocal(static_cast<const PointerEvent&>(event).stagePoint());
    // The wheel is fixed at the press, so a drag that strays into another column goes on turning
    // the first one.
    _pressedWheel = wheelAt(local.x);
    _pressPoint = local;
    _stepsTaken = 0;
    _tracker.begin(
        *this,
        [this](Point p) {
            const Point local = globalToLocal(p);
            const auto gesture = _tracker.follow(_pressPoint, local, PointerTracker::Axis::Vertical);
            if (gesture == PointerTracker::Gesture::Across) return _tracker.end();  // neither a tap nor a turn
            const double dy = local.y - _pressPoint.y;
            // Dragging down brings the earlier values into the middle.
            const int steps = -static_cast<int>(std::trunc(dy / ROW_HEIGHT));
            if (steps == _stepsTaken) return;
            // Steps are counted from the press point and only the difference is turned: with one
            // step taken, dy = -85 gives 2, so the wheel turns by 1 more. Dragging back undoes
            // steps in the same way.
            const bool changed = turn(_pressedWheel, steps - _stepsTaken);
            // Recorded even when a bound stopped the turn, so the same step is not tried again at
            // each move.
            _stepsTaken = steps;
            if (changed) dispatchEvent(Event(ViewEvents::CHANGE));
        },
        [this](Point p) {
            if (_tracker.gesture() != PointerTracker::Gesture::Tap) return;
            const double top = (layoutHeight() - 3 * ROW_HEIGHT) / 2;
            const double y = globalToLocal(p).y - top;
            // Measured from the top of the rows: 30 is the row above (-1), 50 the middle (0) and
            // 85 the row below (1).
            const int steps = y < ROW_HEIGHT ? -1 : y >= 2 * ROW_HEIGHT ? 1 : 0;
            if (steps != 0 && turn(_pressedWheel, steps)) dispatchEvent(Event(ViewEvents::CHANGE));
        });
}

void DateSpinner::onWheel(const Event& event) {
    if (!enabled() || layoutWidth() <= 0) return;
    const auto& wheel = static_cast<const WheelEvent&>(event);
    if (wheel.deltaY() == 0) return;
    const Wheel turned = wheelAt(globalToLocal(wheel.stagePoint()).x);
    // A part of a row scrolled over one wheel must not count towards another.
    if (turned != _wheelTurned) _wheelDistance = 0;
    _wheelTurned = turned;
    // A wheel's notch turns one row; a touchpad turns a row for each row height it scrolls.
    _wheelDistance += wheel.notched() ? wheel.deltaY() / WheelEvent::NOTCH_PIXELS * ROW_HEIGHT : wheel.deltaY();
    const int steps = static_cast<int>(std::trunc(_wheelDistance / ROW_HEIGHT));
    // Less than a row so far: the distance is kept and the event consumed, so that containers do
    // not react to it meanwhile.
    if (steps == 0) return event.stopPropagation();
    // Keeps the remainder: 45 pixels turn one row and leave 5. Taken off before the turn, so
    // distance does not pile up against a bound.
    _wheelDistance -= steps * ROW_HEIGHT;
    // Down brings the later values into the middle, as a list scrolled down shows its later rows. A turn
    // that cannot move the wheel (past a bound) is left to the containers.
    if (!turn(turned, steps)) return;
    event.stopPropagation();
    dispatchEvent(Event(ViewEvents::CHANGE));
}

}  // namespace platform
