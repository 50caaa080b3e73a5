#pragma once

#include "platform/amf3/Amf3.hpp"

// Deep copies through the AMF3 round trip of the record file: the copy shares nothing with its
// source, records held twice through shared pointers inside the source are held twice by the copy,
// and registered records come back as the same C++ types. Any type the codec carries can be
// cloned: a record registered in platform::Amf3Registry::shared(), a vector of numbers or of
// records, an Amf3Value tree. Throws platform::Amf3Error for a record type that has not been
// registered (a fault of the caller, who must register its records first) and for a cycle.
class CloningTools final {
public:
    CloningTools() = delete;

    template <class T>
    static T clone(const T& source) {
        return platform::Amf3::decode<T>(platform::Amf3::encode(source));
    }
};
