#pragma once

#include "framework/gui/parameterbox/IParameterBox.hpp"
#include "framework/gui/parameterbox/ParameterBoxSettings.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Timer.hpp"

#include <memory>
#include <optional>

// The value of one health parameter with its unit and a symbol beside it. Its look tells the stage of
// the measure: nothing (init), the symbol alone (disable: calibrating), a blinking "_ _" (enable
// without a value: searching), the value and its unit (enable with a value: running). The value is a
// text shown unchanged, its field anchored at its right edge. Refusals are ParameterBoxError.
class ParameterBox : public platform::Sprite, public IParameterBox {
public:
    static inline const std::string MISSING_VALUE = "_ _";

    // settings and translations: the box's fragments of the console's two documents; none or empty
    // keeps the defaults (unit "unit").
    ParameterBox(const std::optional<platform::XmlList>& settings = std::nullopt,
                 const std::optional<platform::XmlList>& translations = std::nullopt,
                 std::shared_ptr<platform::DisplayObject> symbol = nullptr);
    ~ParameterBox() override;

    uint32_t state() const override { return static_cast<uint32_t>(_state); }
    void init() override;
    void enable(const std::optional<std::string>& value = std::nullopt) override;
    void disable() override;

    const ParameterBoxSettings& settings() const { return _parameterBoxSettings; }
    const std::string& unit() const { return _unitText; }
    const platform::TextField& valueField() const { return *_value; }
    const platform::TextField& unitField() const { return *_unit; }
    const std::shared_ptr<platform::DisplayObject>& symbol() const { return _symbol; }
    bool blinking() const { return _timerBlinkingMissingValue.running(); }

protected:
    void showSymbol();
    void show(const std::shared_ptr<platform::DisplayObject>& piece);
    void hide(const std::shared_ptr<platform::DisplayObject>& piece);
    void stopBlinking();
    // The symbol, the value and its unit.
    void presentValue(const std::string& value);
    // The symbol and "_ _", without the unit.
    void presentMissingValue();

    int _state = -1;

private:
    void blink(const platform::Event&);
    void showValue(const std::string& value);

    ParameterBoxSettings _parameterBoxSettings;
    std::string _unitText = "unit";
    platform::TextFormat _valueFormat;
    platform::TextFormat _unitFormat;
    std::shared_ptr<platform::DisplayObject> _symbol;
    std::shared_ptr<platform::TextField> _value;
    std::shared_ptr<platform::TextField> _unit;
    platform::Timer _timerBlinkingMissingValue{750, 0};
};
