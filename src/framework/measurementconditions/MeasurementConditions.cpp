#include "framework/measurementconditions/MeasurementConditions.hpp"

#include "framework/toolbox/enum/AgeGroupsEnum.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"

std::string MeasurementConditions::toString() const {
    return "-------------- General Measurement Conditions -----------\n"
           "businessCustomerID: " + std::to_string(businessCustomerID) + "\n" +
           "memberID: " + std::to_string(memberID) + "\n" +
           "userName: " + userName + "\n" +
           "gender: " + GendersEnum::toString(gender) + "\n" +
           "ageGroup: " + AgeGroupsEnum::toString(ageGroup) + "\n";
}
