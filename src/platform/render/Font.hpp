#pragma once

#include <compare>
#include <string>

namespace platform {

// A resolved font: what a text measurer and a canvas need to shape a run of text.
struct Font {
    std::string family = "DejaVu Sans";
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // Field by field, as a key of a table of fonts.
    auto operator<=>(const Font&) const = default;
};

struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

}  // namespace platform
