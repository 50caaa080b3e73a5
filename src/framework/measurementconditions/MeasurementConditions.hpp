#pragma once

#include <string>

// Who is measured. A record with public fields; one object exists per run, created by the sensor
// configuration from the class named in the configuration file and shared with the engine.
class MeasurementConditions {
public:
    virtual ~MeasurementConditions() = default;

    int businessCustomerID = -1;  // -1: none
    int memberID = 1;
    std::string userName = "anonymous";
    int gender = -1;    // GendersEnum; -1: not given
    int ageGroup = -1;  // AgeGroupsEnum; -1: not given

    // The listing, one "name: value" line per field under its header line.
    virtual std::string toString() const;
};
