#pragma once

#include <cstdint>

namespace platform {

// The type markers of AMF3 and the bounds of its variable-length 29-bit integer (U29).
struct Amf3Markers {
    static constexpr std::uint8_t UNDEFINED = 0x00;
    static constexpr std::uint8_t NULL_VALUE = 0x01;
    static constexpr std::uint8_t FALSE_VALUE = 0x02;
    static constexpr std::uint8_t TRUE_VALUE = 0x03;
    static constexpr std::uint8_t INTEGER = 0x04;
    static constexpr std::uint8_t DOUBLE = 0x05;
    static constexpr std::uint8_t STRING = 0x06;
    static constexpr std::uint8_t XML_DOCUMENT = 0x07;
    static constexpr std::uint8_t DATE = 0x08;
    static constexpr std::uint8_t ARRAY = 0x09;
    static constexpr std::uint8_t OBJECT = 0x0A;
    static constexpr std::uint8_t XML = 0x0B;
    static constexpr std::uint8_t BYTE_ARRAY = 0x0C;
    static constexpr std::uint8_t VECTOR_INT = 0x0D;
    static constexpr std::uint8_t VECTOR_UINT = 0x0E;
    static constexpr std::uint8_t VECTOR_DOUBLE = 0x0F;
    static constexpr std::uint8_t VECTOR_OBJECT = 0x10;
    static constexpr std::uint8_t DICTIONARY = 0x11;

    static constexpr std::uint32_t U29_MAX = (1u << 29) - 1;
    static constexpr std::int32_t INTEGER_MIN = -(1 << 28);
    static constexpr std::int32_t INTEGER_MAX = (1 << 28) - 1;
    // The largest length or count that fits beside the reference flag of a U29.
    static constexpr std::uint32_t LENGTH_MAX = (1u << 28) - 1;
};

}  // namespace platform
