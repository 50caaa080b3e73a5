#pragma once

#include "platform/render/Matrix.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

enum class GradientType { Linear, Radial };

// One colour stop of a gradient; ratio places it from 0 (start) to 255 (end), fractions allowed.
struct GradientStop {
    uint32_t color = 0;
    double alpha = 1;
    double ratio = 0;

    bool operator==(const GradientStop&) const = default;
};

struct SolidFill {
    uint32_t color = 0;
    double alpha = 1;

    bool operator==(const SolidFill&) const = default;
};

// The gradient is drawn in its own unit space: a linear one runs along x from -819.2 to 819.2, a
// radial one has that radius around the origin; `matrix` maps that space into the shape's.
struct GradientFill {
    GradientType type = GradientType::Linear;
    std::vector<GradientStop> stops;
    Matrix matrix;
    double focalPointRatio = 0;

    bool operator==(const GradientFill&) const = default;
};

using Fill = std::variant<SolidFill, GradientFill>;

// A stroke; thickness 0 is the thinnest line the device draws.
struct LineStyle {
    double thickness = 0;
    uint32_t color = 0;
    double alpha = 1;
    bool pixelHinting = false;

    bool operator==(const LineStyle&) const = default;
};

}  // namespace platform
