/*
 * Lays out a symbol, a value and a unit, and shows or hides them as the box changes stage. The
 * constructor reads the settings, builds both text fields and ends in the initial stage with all
 * three hidden. Enabling with a value shows them all; without one, a placeholder blinks on a timer
 * and the unit is hidden. Disabling leaves the symbol alone on display.
 */
#include "framework/gui/parameterbox/ParameterBox.hpp"

#include "framework/gui/parameterbox/ParameterBoxError.hpp"
#include "framework/gui/parameterbox/ParameterBoxStatesEnum.hpp"

using platform::TextField;

ParameterBox::ParameterBox(const std::optional<platform::XmlList>& settings,
                           const std::optional<platform::XmlList>& translations,
                           std::shared_ptr<platform::DisplayObject> symbol)
    : _symbol(std::move(symbol)) {
    // An absent or empty fragment keeps the default settings.
    if (settings && !settings->empty()) _parameterBoxSettings.read(*settings);
    if (translations && !translations->empty()) {
        bool carried = false;
        // Tests for the attribute's presence, not its content: unit="" is accepted and gives an
        // empty unit, while a fragment with no unit attribute on any element is refused.
        for (const auto& element : *translations) carried = carried || element.hasAttribute("unit");
        if (!carried)
            throw ParameterBoxError(ErrorManager::MISSING_PARAMETER,
                                    "Missing 'unit' attribute in parameterBoxTranslationsXml.");
        _unitText = translations->attribute("unit");
    }
    const auto& s = _parameterBoxSettings;
    _valueFormat = s.value.toTextFormat();
    _unitFormat = s.unit.toTextFormat();
    _value = std::make_shared<TextField>();
    _value->setName("value");
    _value->setSelectable(false);
    _value->setEmbedFonts(s.embedFonts);
    _value->setDefaultTextFormat(_valueFormat);
    // Anchored at its right edge, which stands at valuePosX: a longer value grows to the left.
    _value->setWidth(0);
    _value->setAutoSize(TextField::AutoSize::Right);
    _unit = std::make_shared<TextField>();
    _unit->setName("unit");
    _unit->setSelectable(false);
    _unit->setEmbedFonts(s.embedFonts);
    _unit->setDefaultTextFormat(_unitFormat);
    _unit->setAutoSize(TextField::AutoSize::Left);
    _unit->setText(_unitText);
    _unit->moveTo(s.unitPosX, s.unitPosY);
    if (_symbol) _symbol->moveTo(s.symbolPosX, s.symbolPosY);
    // Attached once for the life of the box; starting and stopping the timer is what turns
    // blinking on and off.
    _timerBlinkingMissingValue.addEventListener(platform::Timer::TIMER, this, &ParameterBox::blink);
    // During construction this call reaches ParameterBox::init even for a derived box, whose own
    // members do not exist yet.
    init();
}

ParameterBox::~ParameterBox() = default;

// The child check lets the stages call this repeatedly without adding a piece again, and the null
// check covers a box without a symbol.
void ParameterBox::show(const std::shared_ptr<platform::DisplayObject>& piece) {
    if (piece && !isChild(piece.get())) addChild(piece);
}

void ParameterBox::hide(const std::shared_ptr<platform::DisplayObject>& piece) {
    if (piece && isChild(piece.get())) removeChild(*piece);
}

void ParameterBox::showSymbol() { show(_symbol); }

void ParameterBox::stopBlinking() {
    _timerBlinkingMissingValue.stop();
    // The timer may have stopped in the hidden half of a blink, which would leave the value
    // invisible.
    _value->setVisible(true);
}

void ParameterBox::blink(const platform::Event&) { _value->setVisible(!_value->visible()); }

// The value's right edge stays at valuePosX whatever the text.
void ParameterBox::showValue(const std::string& value) {
    // With valuePosX 100 and a text 30 wide, the field is moved to x 70. The text must be set
    // before the width is read, or the old width would place it.
    const double right = _parameterBoxSettings.valuePosX;
    _value->setDefaultTextFormat(_valueFormat);
    _value->setText(value);
    _value->moveTo(right - _value->width(), _parameterBoxSettings.valuePosY);
    _value->setVisible(true);
}

void ParameterBox::presentValue(const std::string& value) {
    showSymbol();
    showValue(value);
    show(_value);
    show(_unit);
}

void ParameterBox::presentMissingValue() {
    showSymbol();
    hide(_unit);
    showValue(MISSING_VALUE);
    // Raises the placeholder 10 above the normal line: valuePosY 50 gives 40. It has to follow
    // showValue, which sets the normal height; the next real value puts it back.
    _value->setY(_parameterBoxSettings.valuePosY - 10);
    show(_value);
}

void ParameterBox::init() {
    stopBlinking();
    hide(_symbol);
    hide(_value);
    hide(_unit);
    _state = ParameterBoxStatesEnum::INITIAL;
}

// Repeated calls without a value neither lay out the placeholder again nor restart a running
// timer, so the blinking keeps its rhythm.
void ParameterBox::enable(const std::optional<std::string>& value) {
    if (!value) {
        if (_state != ParameterBoxStatesEnum::SEARCHING) presentMissingValue();
        if (!_timerBlinkingMissingValue.running()) _timerBlinkingMissingValue.start();
        _state = ParameterBoxStatesEnum::SEARCHING;
        return;
    }
    stopBlinking();
    presentValue(*value);
    _state = ParameterBoxStatesEnum::RUNNING;
}

// Also ends a search: the blinking stops before the value is hidden.
void ParameterBox::disable() {
    stopBlinking();
    showSymbol();
    hide(_value);
    hide(_unit);
    _state = ParameterBoxStatesEnum::CALIBRATING;
}
