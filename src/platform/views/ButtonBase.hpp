#pragma once

#include "platform/views/ImageSource.hpp"
#include "platform/views/PointerTracker.hpp"
#include "platform/views/SkinnableComponent.hpp"

#include <string>

namespace platform {

class Label;
class Image;

// A pressable control with a label and an optional icon. States: "up", "down" while the user holds it
// with the pointer over it, "disabled". A press released over the button sends BUTTON_CLICK (last,
// as a listener may take the button away), unless a container took the press over on the way (it
// scrolled or turned a page: see PointerTracker). Its skin provides the parts "labelDisplay" (a Label) and,
// optionally, "iconDisplay" (an Image); the button gives them its label and icon.
class ButtonBase : public SkinnableComponent {
public:
    ButtonBase();
    std::string typeName() const override { return "Button"; }

    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    const ImageSource& icon() const { return _icon; }
    bool hasIcon() const { return !_icon.empty(); }
    void setIcon(ImageSource icon);

    bool isDown() const { return _pressed && _over; }
    std::string getCurrentSkinState() const override;

    std::shared_ptr<Label> labelDisplay() const;
    std::shared_ptr<Image> iconDisplay() const;

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
    void partsAttached() override;
    // The user's click, before BUTTON_CLICK is sent; toggle buttons change their selection here.
    virtual void clicked() {}

private:
    void onPointerDown(const Event& event);
    void setOver(bool over);
    void release();

    std::string _label;
    ImageSource _icon;
    bool _pressed = false;
    bool _over = false;
    PointerTracker _tracker;
};

}  // namespace platform
