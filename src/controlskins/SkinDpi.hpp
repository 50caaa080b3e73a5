#pragma once

#include <functional>

// What the skins read of the display's density: the global size factor F that multiplies the sizes
// the skins mark as scaled, and the device's density class that picks bitmap variants.
class SkinDpi {
public:
    SkinDpi() = delete;

    // F: 1 unless the application gives its global model's factor.
    static double specialDpiFactor();
    static void setSpecialDpiFactorSource(std::function<double()> source);
    // The density class of the stage (160, 240, 320, 480, or another class).
    static int runtimeDPI();
    // The class whose bitmaps a skin takes: 240, 320 and 480 their own, any other class 160.
    static int pictureDPI();
};
