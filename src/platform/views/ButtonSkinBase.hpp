#pragma once

#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Skin.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class ButtonBase;

// The base of button skins: a label ("labelDisplay") and an optional icon ("iconDisplay") laid out
// inside paddings, with the `iconPlacement` style ("left", "right", "top", "bottom"), over a border
// picture chosen by state (upBorderSkin at rest, downBorderSkin in "down" states), which is the skin's
// back-most element, sized to the skin and replaced at the next layout after its kind changes. A skin
// may have a label shadow ("labelDisplayShadow"), one pixel below the label, showing the same text.
//
// Measuring: the label's and the icon's preferred sizes with the gap, plus the paddings, and at least the
// default size.
class ButtonSkinBase : public Skin {
public:
    using Picture = std::function<std::shared_ptr<DisplayObject>()>;

    ButtonSkinBase();

    const std::shared_ptr<Label>& labelDisplay() const { return _labelDisplay; }
    const std::shared_ptr<Label>& labelDisplayShadow() const { return _labelDisplayShadow; }
    const std::shared_ptr<Image>& iconDisplay() const { return _iconDisplay; }
    // The border picture shown now (none before the first layout).
    const std::shared_ptr<DisplayObject>& border() const { return _border; }
    ButtonBase* button() const;

    double layoutGap = 5;
    double layoutPaddingLeft = 10;
    double layoutPaddingRight = 10;
    double layoutPaddingTop = 10;
    double layoutPaddingBottom = 10;
    double layoutBorderSize = 1;
    double layoutCornerEllipseSize = 10;
    double measuredDefaultWidth = 32;
    double measuredDefaultHeight = 43;

protected:
    Picture upBorderSkin;
    Picture downBorderSkin;

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

    // Makes the label shadow (before the children are created).
    void useLabelShadow() { _wantsShadow = true; }
    // The picture kind of a state: "down" for the pressed states, "up" for the others.
    virtual std::string pictureKind(const std::string& state) const;
    virtual Picture pictureOfKind(const std::string& kind) const;
    // Drawn on the skin's own surface, under the picture, at every layout; nothing by default.
    virtual void drawBackground(double width, double height);
    // Lays the label, its shadow and the icon out inside the paddings.
    virtual void layoutContents(double width, double height);
    // Replaces a picture marked for replacement and sizes it w × h at (0, 0).
    void layoutBorder(double width, double height);
    bool hasIcon() const;

private:
    std::shared_ptr<Label> _labelDisplay;
    std::shared_ptr<Label> _labelDisplayShadow;
    std::shared_ptr<Image> _iconDisplay;
    std::shared_ptr<DisplayObject> _border;
    std::string _borderKind;
    bool _replaceBorder = true;
    bool _wantsShadow = false;
};

}  // namespace platform
