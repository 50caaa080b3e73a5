/*
 * Checks the text form of a measurement-conditions record and the code-to-name lookups of the
 * enumerations. The record keeps its choices as integer codes, and its toString turns them into
 * names, one labelled line per field under two headings. A code without a name yields a fixed text
 * instead of an error, so a record nobody filled in can still be listed.
 */
#include "framework/measurementconditions/BenchmarkDevicesEnum.hpp"
#include "framework/measurementconditions/BenchmarkMethodsEnum.hpp"
#include "framework/measurementconditions/CamTypesEnum.hpp"
#include "framework/measurementconditions/LightSourcesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"

#include <gtest/gtest.h>

namespace {

// The whole text is compared, so the order of the fields, the headings and the final newline are
// all part of the contract.
TEST(VeltrinMeasurementConditionsListing, AFreshRecordListsItsDefaults) {
    EXPECT_EQ(VeltrinMeasurementConditions().toString(),
              "-------------- General Measurement Conditions -----------\n"
              "businessCustomerID: -1\n"
              "memberID: 1\n"
              "userName: anonymous\n"
              "gender: UNKNOWN GENDER ID!\n"
              "ageGroup: UNKNOWN AGE GROUP ID!\n"
              "-------------- Veltrin Measurement conditions -----------\n"
              "lightSource: UNKNOWN LIGHT ID!\n"
              "webcamType: UNKNOWN CAM TYPE ID!\n"
              "webcamModel: NA\n"
              "webcamModelByUser: NA\n");
}

TEST(VeltrinMeasurementConditionsListing, GivenValuesAreListedByTheirNames) {
    VeltrinMeasurementConditions conditions;
    conditions.gender = 1;
    conditions.ageGroup = 5;
    conditions.lightSource = 0;
    conditions.webcamType = 2;
    const auto listing = conditions.toString();
    // Each expected piece runs from label to newline, so a longer name that merely starts with F
    // would not pass for gender.
    for (const char* line :
         {"gender: F\n", "ageGroup: 65+\n", "lightSource: SUNNY_DAYLIGHT\n", "webcamType: EXTERNAL\n"})
        EXPECT_NE(listing.find(line), std::string::npos) << line;
}

TEST(MeasurementConditionsEnums, UnknownCodesGiveTheFixedTexts) {
    EXPECT_EQ(LightSourcesEnum::toString(6), "NEON_LIGHT");
    EXPECT_EQ(LightSourcesEnum::toString(-1), "UNKNOWN LIGHT ID!");
    EXPECT_EQ(CamTypesEnum::toString(1), "INTEGRATED");
    EXPECT_EQ(BenchmarkDevicesEnum::toString(BenchmarkDevicesEnum::MANUAL), "MANUAL");
    // Zero is no device code, although it is a valid light source above.
    EXPECT_EQ(BenchmarkDevicesEnum::toString(0), "UNKNOWN BENCHMARK DEVICE ID!");
    EXPECT_EQ(BenchmarkMethodsEnum::toString(BenchmarkMethodsEnum::MANUAL), "MANUAL");
    EXPECT_EQ(BenchmarkMethodsEnum::toString(3), "UNKNOWN BENCHMARK METHOD ID!");
}

}  // namespace
