/*
 * Answers density questions from a replaceable factor source and the platform's density class.
 */
#include "controlskins/SkinDpi.hpp"

#include "platform/views/DensityClass.hpp"

namespace {
// A local static is created at first use, whatever the order of static initialisation.
std::function<double()>& factorSource() {
    static std::function<double()> source;
    return source;
}
}  // namespace

// Asks the source at each call.
double SkinDpi::specialDpiFactor() { return factorSource() ? factorSource()() : 1.0; }

void SkinDpi::setSpecialDpiFactorSource(std::function<double()> source) { factorSource() = std::move(source); }

int SkinDpi::runtimeDPI() { return platform::DensityClass::current(); }

int SkinDpi::pictureDPI() { return platform::DensityClass::pictureClass(runtimeDPI()); }
