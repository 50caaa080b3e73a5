#pragma once

#include <string>
#include <utility>

// One entry of a chart series: the label under it on the X axis and its values. A first value of -1
// marks a gap (an empty bucket); a second value of -1 means the entry has none.
struct LabeledData {
    LabeledData(std::string label, double firstValue, double secondValue = -1)
        : label(std::move(label)), firstValue(firstValue), secondValue(secondValue) {}

    std::string label;
    double firstValue;
    double secondValue;

    bool isGap() const { return firstValue == -1; }
    bool operator==(const LabeledData&) const = default;
};
