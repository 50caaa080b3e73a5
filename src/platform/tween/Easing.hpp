#pragma once

#include <functional>

namespace platform {

// Maps the elapsed fraction of a tween (0..1) to the fraction of the change applied.
using Easing = std::function<double(double)>;

struct Easings {
    static double linear(double t) { return t; }
    static double quadOut(double t) { return t * (2 - t); }
    static double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
    static double cubicOut(double t) {
        const double u = t - 1;
        return u * u * u + 1;
    }
};

}  // namespace platform
