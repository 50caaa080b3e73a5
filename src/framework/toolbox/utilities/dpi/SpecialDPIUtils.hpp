#pragma once

namespace platform {
class TextField;
}

// Scales text by the display's size factor.
class SpecialDPIUtils {
public:
    SpecialDPIUtils() = delete;

    // The font size of the field's current text becomes its size, truncated to an integer, times the
    // factor. Text given to the field afterwards is not scaled, so callers scale after setting it.
    static void applySpecialDPIToTextfield(platform::TextField& field, double factor);
};
