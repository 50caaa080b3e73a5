#pragma once

#include "platform/views/Label.hpp"
#include "platform/views/UIComponent.hpp"

#include <memory>
#include <string>

// A label of the toggle switch skin with a shadow copy behind it (colour style `textShadowColor`, alpha
// `textShadowAlpha`), shifted by shadowYOffset. Laid out centred in its box, as wide as its text allows,
// shortened with "..." when it does not fit; the shadow shows the same (shortened) text. Each layout
// and measure starts again from the full text.
class LabelDisplayComponent : public platform::UIComponent {
public:
    // The colour style of the text; empty: the normal text colour.
    explicit LabelDisplayComponent(const std::string& colorStyleName = "");

    const std::string& text() const { return _label->text(); }
    void setText(const std::string& text);
    bool isTruncated() const { return _label->isTruncated(); }
    void showShadow(bool visible) { _shadow->setVisible(visible); }
    bool shadowShown() const { return _shadow->visible(); }
    double shadowYOffset() const { return _shadowYOffset; }
    void setShadowYOffset(double offset);
    double baseline() const { return _label->y() + _label->baseline(); }

    const std::shared_ptr<platform::Label>& label() const { return _label; }
    const std::shared_ptr<platform::Label>& shadow() const { return _shadow; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<platform::Label> _label;
    std::shared_ptr<platform::Label> _shadow;
    double _shadowYOffset = 0;
};
