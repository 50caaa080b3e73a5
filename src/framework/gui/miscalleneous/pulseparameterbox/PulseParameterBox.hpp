#pragma once

#include "framework/gui/miscalleneous/beatingheart/BeatingHeart.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/IPulseParameterBox.hpp"
#include "framework/gui/parameterbox/ParameterBox.hpp"

#include <memory>

// The heart-rate box: a parameter box whose symbol is the beating heart, driven in step with the
// box's stages, and which can be frozen at the end of a measure on the final value (heart still and
// red) or on "_ _" (heart still and white). init() also puts the heart at rest, so that no hidden
// heart goes on beating.
class PulseParameterBox : public ParameterBox, public IPulseParameterBox {
public:
    // A symbol that is not a BeatingHeart is refused (ParameterBoxError).
    PulseParameterBox(const std::optional<platform::XmlList>& settings = std::nullopt,
                      const std::optional<platform::XmlList>& translations = std::nullopt,
                      std::shared_ptr<platform::DisplayObject> symbol = nullptr);

    void init() override;
    void enable(const std::optional<std::string>& value = std::nullopt) override;
    void disable() override;
    void freeze(const std::optional<std::string>& value = std::nullopt) override;

    BeatingHeart* heart() const { return _heart.get(); }

private:
    std::shared_ptr<BeatingHeart> _heart;
};
