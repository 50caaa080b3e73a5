/*
 * Keeps one process-wide measurer pointer and falls back to arithmetic on the font size while none
 * is installed.
 */
#include "platform/render/TextMeasurer.hpp"

namespace platform {

namespace {
const TextMeasurer* installed = nullptr;
}

const TextMeasurer& TextMeasurer::current() {
    static const FixedAdvanceTextMeasurer fallback;
    return installed ? *installed : fallback;
}

void TextMeasurer::install(const TextMeasurer* measurer) { installed = measurer; }

double FixedAdvanceTextMeasurer::advance(const std::string& text, const Font& font) const {
    size_t codePoints = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é" (C3 A9) counts once
    // and measures 6 at size 10.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++codePoints;
    return static_cast<double>(codePoints) * font.size * 0.6;
}

FontMetrics FixedAdvanceTextMeasurer::metrics(const Font& font) const {
    return {font.size * 0.8, font.size * 0.2, 0};
}

}  // namespace platform
