/*
 * Edits a string at its end from key events and shows it through a child label. Taking the focus
 * first clears the input that had it, then registers key and press listeners on the topmost
 * ancestor; losing the focus removes them. Changes to text, prompt or focus go through showText,
 * which chooses what the label shows and asks for a redraw. Events are sent last, once the state
 * and the label are up to date.
 */
#include "platform/views/TextInput.hpp"

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/views/ViewEvents.hpp"

namespace platform {

namespace {

// One record shared by all text inputs. It is weak, so it keeps no input alive, and it must only
// ever hold a TextInput because setFocus casts it to one.
std::weak_ptr<DisplayObject>& focusedInput() {
    static std::weak_ptr<DisplayObject> focused;
    return focused;
}

// Writes one code point as one to four bytes, the lead byte first and six bits in each following
// byte. U+00E9 takes the second branch and gives 0xC3 0xA9.
void appendUtf8(std::string& text, uint32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t characterCount(const std::string& text) {
    size_t n = 0;
    // Skips continuation bytes (binary 10xxxxxx), so a two-byte letter such as U+00E9 counts once.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TextInput::TextInput() : _display(std::make_shared<Label>()) {
    // Presses land on the input itself instead of on its label.
    setMouseChildren(false);
    addElement(_display);
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event&) {
        if (enabled()) setFocus();
    });
}

// Takes the listeners off without sending FOCUS_OUT; the shared focus record expires by itself.
TextInput::~TextInput() {
    if (auto top = _top.lock()) {
        top->removeEventListener(KeyboardEvent::KEY_DOWN, _keyListener);
        top->removeEventListener(PointerEvent::POINTER_DOWN, _pressListener);
    }
}

void TextInput::setText(std::string text) {
    _text = std::move(text);
    showText();
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    showText();
}

void TextInput::showText() {
    // The prompt also disappears on focus, before anything is typed.
    const bool showPrompt = _text.empty() && !_focused;
    _display->setText(showPrompt ? _prompt : _text);
    _display->setAlpha(showPrompt ? 0.5 : 1);
    invalidateDisplayList();
}

void TextInput::listenToTop(bool listen) {
    // Earlier listeners go first, so a repeated call never leaves two sets registered.
    if (auto top = _top.lock()) {
        top->removeEventListener(KeyboardEvent::KEY_DOWN, _keyListener);
        top->removeEventListener(PointerEvent::POINTER_DOWN, _pressListener);
    }
    _top.reset();
    if (!listen) return;
    // An input without a parent is its own top.
    DisplayObject* top = this;
    while (top->parent()) top = top->parent();
    _top = top->weak_from_this();
    // The top can outlive this input, so its listeners hold only a weak reference and do nothing
    // once the input is gone.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    _keyListener = top->addEventListener(KeyboardEvent::KEY_DOWN, [weak](const Event& event) {
        if (auto self = weak.lock()) static_cast<TextInput&>(*self).onKeyDown(event);
    });
    _pressListener = top->addEventListener(PointerEvent::POINTER_DOWN, [weak](const Event& event) {
        auto self = weak.lock();
        if (!self) return;
        auto* hit = static_cast<const PointerEvent&>(event).hitTarget();
        auto* input = static_cast<TextInput*>(self.get());
        // A press on this input or inside it keeps the focus, including the press that has just
        // given it; a press that hits nothing takes it away.
        if (!hit || !(hit == input || input->contains(hit))) input->clearFocus();
    });
}

void TextInput::setFocus() {
    if (_focused) return;
    // The other input sends its FOCUS_OUT before this one sends FOCUS_IN.
    if (auto other = focusedInput().lock(); other && other.get() != this) static_cast<TextInput&>(*other).clearFocus();
    focusedInput() = weak_from_this();
    _focused = true;
    listenToTop(true);
    showText();
    dispatchEvent(Event(ViewEvents::FOCUS_IN));
}

void TextInput::clearFocus() {
    if (!_focused) return;
    // Cleared before any event goes out, so a listener that calls clearFocus again returns at
    // once.
    _focused = false;
    if (focusedInput().lock().get() == this) focusedInput().reset();
    listenToTop(false);
    showText();
    dispatchEvent(Event(ViewEvents::FOCUS_OUT));
}

void TextInput::onKeyDown(const Event& event) {
    if (!_focused || !enabled()) return;
    const auto& key = static_cast<const KeyboardEvent&>(event);
    if (key.keyCode() == KeyboardEvent::ENTER) {
        dispatchEvent(Event(ViewEvents::ENTER));
        return;
    }
    if (key.keyCode() == BACKSPACE) {
        if (_text.empty()) return;
        // Steps back over continuation bytes to the lead byte, so a whole character goes. For the
        // bytes 0x61 0xC3 0xA9, cut moves from 2 to 1 and only 0x61 remains.
        size_t cut = _text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
        _text.erase(cut);
    } else if (key.charCode() >= 0x20 && key.charCode() != 0x7F) {
        // The limit applies to typing only: setText may exceed it, after which typed characters
        // are ignored until enough are deleted.
        if (_maxChars > 0 && characterCount(_text) >= _maxChars) return;
        appendUtf8(_text, key.charCode());
    } else {
        return;
    }
    showText();
    dispatchEvent(Event(ViewEvents::CHANGE));
}

void TextInput::measure() {
    // A label 20 high gives 36 and is raised to 40; one 30 high gives 46.
    setMeasuredSize(200, std::max(40.0, _display->preferredHeight() + 16));
    setMeasuredMinSize(40, _display->preferredHeight() + 8);
}

void TextInput::updateDisplayList(double width, double height) {
    Graphics& g = graphics();
    g.clear();
    // The focused border takes focusColor, then accentColor, then the built-in blue.
    g.lineStyle(1, _focused ? getStyleColor("focusColor", getStyleColor("accentColor", 0x33B5E5)) : 0x999999, 1, true);
    g.beginFill(getStyleColor("contentBackgroundColor", 0xFFFFFF), getStyleNumber("contentBackgroundAlpha", 1));
    g.drawRoundRect(0.5, 0.5, std::max(0.0, width - 1), std::max(0.0, height - 1), 6);
    g.endFill();
    const double labelH = _display->preferredHeight();
    _display->moveTo(8, (height - labelH) / 2);
    _display->setLayoutSize(std::max(0.0, width - 16), labelH);
    // The caret's offset is capped at the label's width, so long text leaves it at the right edge:
    // x = 192 in an input 200 wide.
    if (_focused) {
        // The caret, after the text.
        const double caretX = 8 + std::min(width - 16, Label::GUTTER + (_text.empty() ? 0 : _display->textWidth()));
        g.lineStyle(1, getStyleColor("color", 0));
        g.moveTo(caretX, (height - labelH) / 2 + 2);
        g.lineTo(caretX, (height + labelH) / 2 - 2);
    }
}

}  // namespace platform
