#pragma once

#include "platform/render/Font.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The format of a text: every field unset means "keep what is there" when applied, and the
// defaults (DejaVu Sans, 12, black, plain, left) when resolved.
struct TextFormat {
    static inline const std::string LEFT = "left";
    static inline const std::string CENTER = "center";
    static inline const std::string RIGHT = "right";
    static inline const std::string JUSTIFY = "justify";
    static inline const std::string START = "start";
    static inline const std::string END = "end";

    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> align;
    // A one-pixel ring of this colour (0xAARRGGBB, the alpha in the top byte) drawn around every
    // glyph, so that a light text reads on a light ground too; none by default.
    std::optional<uint32_t> halo;

    // The fields set in `other` replace those here.
    TextFormat mergedWith(const TextFormat& other) const;
    Font toFont() const;
    uint32_t resolvedColor() const { return color.value_or(0) & 0xFFFFFF; }
    // "left", "center", "right" or "justify": start reads as left, end as right, anything else left.
    std::string resolvedAlign() const;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
