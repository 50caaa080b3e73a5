/*
 * Keeps the beating heart in step with the parameter box: each change of stage is passed to both,
 * and freezing adds a stage of its own. The heart is optional, so the box also works without a
 * symbol.
 */
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"

#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBoxStatesEnum.hpp"
#include "framework/gui/parameterbox/ParameterBoxError.hpp"
#include "platform/xml/TextUtils.hpp"

namespace {
// The rate as an unsigned whole number, any fraction dropped; 0 when it is no number.
uint32_t bpmOf(const std::string& value) {
    const auto number = platform::readNumber(value);
    if (!number) return 0;
    return platform::truncatedToUint32(*number);
}
}  // namespace

PulseParameterBox::PulseParameterBox(const std::optional<platform::XmlList>& settings,
                                     const std::optional<platform::XmlList>& translations,
                                     std::shared_ptr<platform::DisplayObject> symbol)
    : ParameterBox(settings, translations, symbol), _heart(std::dynamic_pointer_cast<BeatingHeart>(symbol)) {
    // The cast gives null both for no symbol and for one of another type; only the second is
    // refused.
    if (symbol && !_heart)
        throw ParameterBoxError(ErrorManager::INVALID_PARAMETER, "Invalid parameter in PulseParameterBox constructor!");
}

void PulseParameterBox::init() {
    ParameterBox::init();
    if (_heart) _heart->disable();
}

void PulseParameterBox::enable(const std::optional<std::string>& value) {
    if (!value) {
        // The base class writes _state from its own enum, so both enums must give SEARCHING the
        // same number. A repeated call leaves the resting heart alone.
        if (_heart && _state != PulseParameterBoxStatesEnum::SEARCHING) _heart->disable();
        ParameterBox::enable(value);
        return;
    }
    stopBlinking();
    // A value that gives 0, such as "abc" or "0.5", makes the heart throw here, before the new
    // value is shown or the state changes.
    if (_heart) _heart->enable(bpmOf(*value));
    ParameterBox::enable(value);
}

void PulseParameterBox::disable() {
    ParameterBox::disable();
    if (_heart) _heart->disable();
}

void PulseParameterBox::freeze(const std::optional<std::string>& value) {
    stopBlinking();
    if (_heart) _heart->freeze(value.has_value());
    if (value)
        presentValue(*value);
    else
        presentMissingValue();
    // Set directly, because the present methods do not touch the state.
    _state = PulseParameterBoxStatesEnum::FREEZED;
}
