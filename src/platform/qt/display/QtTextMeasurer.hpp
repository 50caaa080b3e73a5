#pragma once

#include "platform/render/TextMeasurer.hpp"

namespace platform {

// Measures with the fonts the Qt canvas draws with. Needs the Qt application object.
class QtTextMeasurer final : public TextMeasurer {
public:
    double advance(const std::string& text, const Font& font) const override;
    FontMetrics metrics(const Font& font) const override;
};

}  // namespace platform
