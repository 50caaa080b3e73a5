/*
 * Sorts a dpi value into the nearest density class, the limits lying midway between neighbouring
 * classes.
 */
#include "platform/views/DensityClass.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Stage.hpp"

namespace platform {

// A value exactly on a limit goes to the higher class: 139 gives 120, while 140 gives 160.
int DensityClass::of(double dpi) {
    if (dpi < 140) return 120;
    if (dpi < 200) return 160;
    if (dpi < 280) return 240;
    if (dpi < 400) return 320;
    if (dpi < 560) return 480;
    return 640;
}

int DensityClass::current() { return Runtime::hasCurrent() ? of(Runtime::current().stage().dpi()) : 160; }

int DensityClass::pictureClass(int densityClass) {
    return densityClass == 240 || densityClass == 320 || densityClass == 480 ? densityClass : 160;
}

}  // namespace platform
