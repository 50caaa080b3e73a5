#pragma once

#include "platform/views/Label.hpp"
#include "platform/views/UIComponent.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A one-line text entry. A tap gives it the keyboard focus (FOCUS_IN), a press anywhere else takes it
// away (FOCUS_OUT); one text input has the focus at a time. While focused, typed characters are added
// at the end and backspace removes the last one, each sending CHANGE; the enter key sends ENTER.
// Setting the text from code sends nothing. The prompt shows, greyed, while the text is empty.
class TextInput : public UIComponent {
public:
    static constexpr uint32_t BACKSPACE = 8;

    TextInput();
    ~TextInput() override;
    std::string typeName() const override { return "TextInput"; }

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& prompt() const { return _prompt; }
    // What the input shows: the text, or the prompt while the text is empty.
    const std::shared_ptr<Label>& display() const { return _display; }
    void setPrompt(std::string prompt);
    // 0: no limit; counted in characters.
    size_t maxChars() const { return _maxChars; }
    void setMaxChars(size_t maxChars) { _maxChars = maxChars; }

    bool hasFocus() const { return _focused; }
    void setFocus();
    void clearFocus();

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void onKeyDown(const Event& event);
    void showText();
    void listenToTop(bool listen);

    std::string _text;
    std::string _prompt;
    size_t _maxChars = 0;
    bool _focused = false;
    std::shared_ptr<Label> _display;
    std::weak_ptr<DisplayObject> _top;
    uint64_t _keyListener = 0;
    uint64_t _pressListener = 0;
};

}  // namespace platform
