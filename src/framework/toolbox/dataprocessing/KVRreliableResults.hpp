#pragma once

#include "framework/toolbox/dataprocessing/MeasureDataSet.hpp"

// The reliable mean of a series of heart rates, with the heart rate's defaults.
class KVRreliableResults : public MeasureDataSet {
public:
    explicit KVRreliableResults(std::vector<int32_t> values = {}, double factor = 1.5, int32_t minimumSize = 5)
        : MeasureDataSet(std::move(values), factor, minimumSize) {}
};
