#pragma once

namespace platform {

// The classification of a screen density into the classes 120, 160, 240, 320, 480 and 640.
class DensityClass {
public:
    DensityClass() = delete;

    static int of(double dpi);
    // The class of the current runtime's stage (160 without a runtime).
    static int current();
    // The class whose picture a skin that offers 160, 240, 320 and 480 pictures takes: 240, 320 and 480
    // keep their own, every other class takes 160.
    static int pictureClass(int densityClass);
};

}  // namespace platform
