#pragma once

#include "framework/measurementconditions/MeasurementConditions.hpp"

#include <string>

// The conditions of a camera pulse measure: who is measured and what the camera set-up is.
class VeltrinMeasurementConditions : public MeasurementConditions {
public:
    static inline const std::string QUALIFIED_CLASS_NAME =
        "com.quarlix.healthsensors.veltrin.engine.measuredata.VeltrinMeasurementConditions";

    int lightSource = -1;  // LightSourcesEnum; -1: not given
    int webcamType = -1;   // CamTypesEnum; -1: not given
    // The camera's name as its sensor reports it at connection.
    std::string webcamModel = "NA";
    std::string webcamModelByUser = "NA";

    std::string toString() const override;

    // Makes the class creatable by QUALIFIED_CLASS_NAME, as a MeasurementConditions, in ClassRegistry.
    static void registerCreatableClass();
};
