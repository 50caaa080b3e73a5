/*
 * Type codes for pop-up messages; MessagePopUp lets ERROR displace the other two.
 */
#pragma once

#include <cstdint>
#include <string>

struct MessagePopUpTypesEnum {
    static constexpr uint32_t NOTICE = 0;
    static constexpr uint32_t WARNING = 1;
    static constexpr uint32_t ERROR = 2;

    static std::string toString(uint32_t id);
};
