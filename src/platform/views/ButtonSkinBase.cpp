/*
 * Lays out a button's label, icon and optional shadow over a border picture and a drawn
 * background. A state change only marks the border for replacement; the next layout swaps the
 * picture, redraws the background and places the contents, in that order. Derived skins set the
 * picture factories and override the drawing or layout steps. Measuring and layout use the same
 * paddings, gap and placement, so a change to one needs the matching change in the other.
 */
#include "platform/views/ButtonSkinBase.hpp"

#include "platform/views/ButtonBase.hpp"
#include "platform/views/DrawnPicture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ButtonSkinBase::ButtonSkinBase() {
    setMouseChildren(false);
    setMouseEnabled(true);
}

ButtonBase* ButtonSkinBase::button() const { return dynamic_cast<ButtonBase*>(hostComponent()); }

bool ButtonSkinBase::hasIcon() const {
    ButtonBase* host = button();
    // An icon counts only once the image has content, so until then it takes no room and no gap.
    // The image part is read here, so createChildren must have run.
    return host && host->hasIcon() && _iconDisplay->content();
}

void ButtonSkinBase::createChildren() {
    // The shadow is added before the label so that it lies behind it. The flag is read only here,
    // so setting it later has no effect.
    if (_wantsShadow) {
        _labelDisplayShadow = addElement(std::make_shared<Label>());
        _labelDisplayShadow->setColorStyleName("textShadowColor");
        setPart("labelDisplayShadow", _labelDisplayShadow);
    }
    _labelDisplay = addElement(std::make_shared<Label>());
    _labelDisplay->setStyle("textAlign", std::string("center"));
    _iconDisplay = addElement(std::make_shared<Image>());
    setPart("labelDisplay", _labelDisplay);
    setPart("iconDisplay", _iconDisplay);
}

std::string ButtonSkinBase::pictureKind(const std::string& state) const {
    return state.rfind("down", 0) == 0 ? "down" : "up";
}

ButtonSkinBase::Picture ButtonSkinBase::pictureOfKind(const std::string& kind) const {
    return kind == "down" ? downBorderSkin : upBorderSkin;
}

void ButtonSkinBase::stateChanged(const std::string& oldState, const std::string& newState) {
    // A move between two states of the same kind keeps the present picture.
    if (pictureKind(newState) != _borderKind) _replaceBorder = true;
    Skin::stateChanged(oldState, newState);
}

void ButtonSkinBase::measure() {
    const bool withLabel = !_labelDisplay->text().empty();
    const double labelW = withLabel ? _labelDisplay->preferredWidth() : 0;
    const double labelH = withLabel ? _labelDisplay->preferredHeight() : 0;
    const bool withIcon = hasIcon();
    const double iconW = withIcon ? _iconDisplay->preferredWidth() : 0;
    const double iconH = withIcon ? _iconDisplay->preferredHeight() : 0;
    const double gap = withLabel && withIcon ? layoutGap : 0;
    const std::string placement = getStyleString("iconPlacement", "left");
    double w, h;
    if (placement == "top" || placement == "bottom") {
        w = std::max(labelW, iconW);
        h = labelH + iconH + gap;
    } else {
        w = labelW + iconW + gap;
        h = std::max(labelH, iconH);
    }
    w += layoutPaddingLeft + layoutPaddingRight;
    h += layoutPaddingTop + layoutPaddingBottom;
    // A 60 × 20 label beside a 16 × 16 icon with the default gap and paddings needs 60 + 16 + 5 +
    // 20 = 101 by 20 + 20 = 40; the height is then raised to 43.
    setMeasuredSize(std::max(w, measuredDefaultWidth), std::max(h, measuredDefaultHeight));
    // The minimum width leaves out the label, which may be squeezed: 20 + 16 = 36 in the same
    // example. The default size does not apply here, so the minimum height stays 40.
    setMeasuredMinSize(layoutPaddingLeft + layoutPaddingRight + iconW, h);
}

void ButtonSkinBase::layoutBorder(double width, double height) {
    const std::string kind = pictureKind(currentState());
    // The flag starts true, so the first layout makes a picture. It is cleared even when the
    // factory is empty or returns null, so the attempt is not repeated at each layout.
    if (_replaceBorder || kind != _borderKind) {
        if (_border && isChild(_border.get())) removeChild(*_border);
        _border.reset();
        _borderKind = kind;
        _replaceBorder = false;
        if (Picture make = pictureOfKind(kind)) {
            _border = make();
            // The picture is part of the button's touch area.
            if (_border) addChildAt(_border, 0);
        }
    }
    if (_border) {
        _border->moveTo(0, 0);
        setPictureSize(*_border, width, height);
    }
}

void ButtonSkinBase::drawBackground(double, double) {}

void ButtonSkinBase::layoutContents(double width, double height) {
    const bool withLabel = !_labelDisplay->text().empty();
    const bool withIcon = hasIcon();
    _iconDisplay->setVisible(withIcon);
    const double iconW = withIcon ? _iconDisplay->preferredWidth() : 0;
    const double iconH = withIcon ? _iconDisplay->preferredHeight() : 0;
    const double gap = withLabel && withIcon ? layoutGap : 0;
    const double left = layoutPaddingLeft, top = layoutPaddingTop;
    // Clamped to 0, since a skin smaller than its paddings would otherwise give the label a
    // negative size.
    const double viewW = std::max(0.0, width - layoutPaddingLeft - layoutPaddingRight);
    const double viewH = std::max(0.0, height - layoutPaddingTop - layoutPaddingBottom);
    const double labelH = withLabel ? std::min(viewH, _labelDisplay->preferredHeight()) : 0;
    const std::string placement = getStyleString("iconPlacement", "left");
    double labelX = left, labelY = top + (viewH - labelH) / 2, labelW = viewW;
    double iconX = left, iconY = top + (viewH - iconH) / 2;
    if (placement == "top" || placement == "bottom") {
        // Label, gap and icon are centred as one block. If the block is higher than the room,
        // start lies above the top padding and the excess is split evenly between both ends.
        const double block = labelH + gap + iconH;
        const double start = top + (viewH - block) / 2;
        iconX = left + (viewW - iconW) / 2;
        if (placement == "top") {
            iconY = start;
            labelY = start + iconH + gap;
        } else {
            labelY = start;
            iconY = start + labelH + gap;
        }
    } else {
        // The icon keeps its preferred width and the label takes the rest. At 101 wide, the label
        // from the measuring example gets 81 - 16 - 5 = 60, and with the icon at the left it
        // starts at 10 + 16 + 5 = 31.
        labelW = std::max(0.0, viewW - iconW - gap);
        if (placement == "right") {
            iconX = left + labelW + gap;
        } else {
            labelX = left + iconW + gap;
        }
    }
    _labelDisplay->setVisible(withLabel);
    _labelDisplay->setLayoutSize(labelW, labelH);
    // Centring can give half pixels, as in 10 + (23 - 20) / 2 = 11.5, which is rounded to 12.
    _labelDisplay->moveTo(std::round(labelX), std::round(labelY));
    _iconDisplay->setLayoutSize(iconW, iconH);
    _iconDisplay->moveTo(std::round(iconX), std::round(iconY));
    if (_labelDisplayShadow) {
        // The button sets text only on the label, so the shadow copies it, with the alignment, at
        // each layout.
        _labelDisplayShadow->setText(_labelDisplay->text());
        _labelDisplayShadow->setStyle("textAlign", _labelDisplay->getStyle("textAlign"));
        _labelDisplayShadow->setVisible(withLabel);
        _labelDisplayShadow->setAlpha(getStyleNumber("textShadowAlpha", 0.55));
        _labelDisplayShadow->setLayoutSize(labelW, labelH);
        // Reads the label's position after it was moved, so this must follow the label's
        // placement.
        _labelDisplayShadow->moveTo(_labelDisplay->x(), _labelDisplay->y() + 1);
    }
}

void ButtonSkinBase::updateDisplayList(double width, double height) {
    layoutBorder(width, height);
    // Cleared before each drawing, or the fills of earlier layouts and states would pile up.
    graphics().clear();
    drawBackground(width, height);
    layoutContents(width, height);
}

}  // namespace platform
