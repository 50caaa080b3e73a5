#pragma once

#include "platform/render/Font.hpp"

#include <string>

namespace platform {

// Measures text for the layout of text fields. The backend installs the real font engine; without
// one, a fixed-advance measurer serves (every character 0.6 em wide, ascent 0.8 em, descent 0.2 em),
// so that layouts in tests are exact and machine-independent.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of a run of UTF-8 text on one line.
    virtual double advance(const std::string& text, const Font& font) const = 0;
    virtual FontMetrics metrics(const Font& font) const = 0;

    static const TextMeasurer& current();
    // Not owned; nullptr brings back the fixed-advance measurer.
    static void install(const TextMeasurer* measurer);
};

class FixedAdvanceTextMeasurer final : public TextMeasurer {
public:
    double advance(const std::string& text, const Font& font) const override;
    FontMetrics metrics(const Font& font) const override;
};

}  // namespace platform
