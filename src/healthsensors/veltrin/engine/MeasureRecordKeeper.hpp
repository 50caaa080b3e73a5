#pragma once

#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "platform/dialogs/FileReference.hpp"

#include <string>

// The record mode's file: once a measure has ended with a result, its record is written where the
// user chooses in the save dialog, proposed as "measure.bin". Saving does not hold the engine back:
// the dialog answers later, a cancel writes nothing, and a file that cannot be written is reported
// (VeltrinError IO_ERROR, shown) while the result of the measure stands.
class MeasureRecordKeeper {
public:
    static inline const std::string PROPOSED_FILE_NAME = "measure.bin";

    void save(const PulseMeasureData& record);

private:
    platform::FileReference _file;
};
