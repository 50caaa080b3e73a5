#pragma once

#include "framework/gui/medicalLineChart/models/RecordListCollection.hpp"
#include "models/persitent/PulseMeasureCollection.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace charts_tests {

// The application configuration set up from the shipped package on a phone speaking `language`,
// the local time zone set to `zone`, and the wall clock stopped at `nowMs` (settable).
class ChartFixture {
public:
    explicit ChartFixture(const std::string& language = "en", const char* zone = "Europe/Paris");
    ~ChartFixture();
    ChartFixture(const ChartFixture&) = delete;
    ChartFixture& operator=(const ChartFixture&) = delete;

    void setNow(double nowMs) { _nowMs = nowMs; }

    platform::VirtualRuntime runtime;
    testing_support::PopUpRecorder popUps;

private:
    std::optional<std::string> _previousZone;
    double _nowMs = 0;
};

// Milliseconds of a local date and time, in the zone in force.
double localMs(int year, int month, int day, int hour = 12, int minute = 0, int second = 0, int millisecond = 0);

// A measure list as the user model keeps it, newest first.
struct Measure {
    int value;
    double timestampMs;
    int type = 0;  // resting
};
std::shared_ptr<PulseMeasureCollection> measureList(const std::vector<Measure>& measures);
// The chart's view of the list: as filtered at its last refresh, over the whole list.
RecordListCollection<PulseMeasureVO> chartData(const PulseMeasureCollection& list);

// A container with a laid-out size, as a view framework gives it.
class SizedContainer : public platform::Sprite {
public:
    SizedContainer(double width, double height) : _width(width), _height(height) {}
    double width() const override { return _width; }
    double height() const override { return _height; }
    void resize(double width, double height) {
        _width = width;
        _height = height;
    }

private:
    double _width, _height;
};

}  // namespace charts_tests
