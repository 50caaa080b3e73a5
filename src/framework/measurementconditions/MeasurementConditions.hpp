#pragma once

#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"

#include <string>

// Who is measured. A record with public fields; one object exists per run, created by the sensor
// configuration from the class named in the configuration file and shared with the engine.
class MeasurementConditions {
public:
    static inline const std::string QUALIFIED_CLASS_NAME =
        "com.quarlix.framework.measurementconditions.MeasurementConditions";

    virtual ~MeasurementConditions() = default;

    int businessCustomerID = -1;  // -1: none
    int memberID = 1;
    std::string userName = "anonymous";
    int gender = -1;    // GendersEnum; -1: not given
    int ageGroup = -1;  // AgeGroupsEnum; -1: not given

    // The listing, one "name: value" line per field under its header line.
    virtual std::string toString() const;

    // Makes the class creatable by QUALIFIED_CLASS_NAME in ClassRegistry, as the configuration may
    // name it in place of a sensor's own conditions.
    static void registerCreatableClass() {
        ClassRegistry::addDefaultConstructible<MeasurementConditions, MeasurementConditions>(QUALIFIED_CLASS_NAME);
    }
};
