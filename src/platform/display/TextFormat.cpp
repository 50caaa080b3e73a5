/*
 * Combines partially set formats and resolves them to concrete fonts and alignments.
 */
#include "platform/display/TextFormat.hpp"

namespace platform {

TextFormat TextFormat::mergedWith(const TextFormat& other) const {
    TextFormat merged = *this;
    // An unset field in the argument cannot clear one here; a set one wins even when it holds
    // false or zero.
    if (other.font) merged.font = other.font;
    if (other.size) merged.size = other.size;
    if (other.color) merged.color = other.color;
    if (other.bold) merged.bold = other.bold;
    if (other.italic) merged.italic = other.italic;
    if (other.underline) merged.underline = other.underline;
    if (other.align) merged.align = other.align;
    if (other.halo) merged.halo = other.halo;
    return merged;
}

Font TextFormat::toFont() const {
    Font f;
    // An empty name, or a size that is zero, negative or NaN, leaves the value Font starts with.
    if (font && !font->empty()) f.family = *font;
    if (size && *size > 0) f.size = *size;
    f.bold = bold.value_or(false);
    f.italic = italic.value_or(false);
    f.underline = underline.value_or(false);
    return f;
}

std::string TextFormat::resolvedAlign() const {
    const std::string a = align.value_or(LEFT);
    if (a == CENTER || a == RIGHT || a == JUSTIFY) return a;
    if (a == END) return RIGHT;
    // Matching is exact, so "Right" ends up here as left.
    return LEFT;
}

}  // namespace platform
