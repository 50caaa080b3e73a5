/*
 * Supplies the button factories and the row of the bar, then leaves the building to the base skin.
 * What has been set beforehand is kept.
 */
#include "controlskins/ActionContentButtonBarSkin.hpp"

#include "controlskins/ActionContentButtonBarFirstButtonSkin.hpp"
#include "controlskins/ActionContentButtonBarLastButtonSkin.hpp"
#include "controlskins/ActionContentButtonBarMiddleButtonSkin.hpp"
#include "platform/views/ButtonBarButton.hpp"

namespace {
// The skin type is the only difference between the three factories; each call makes a new button
// with a skin of its own.
template <class SegmentSkin>
platform::ButtonBarSkin::ButtonFactory segment() {
    return [] {
        auto button = std::make_shared<platform::ButtonBarButton>();
        button->setSkin(std::make_shared<SegmentSkin>());
        return button;
    };
}
}  // namespace

void ActionContentButtonBarSkin::createChildren() {
    if (!firstButton) firstButton = segment<ActionContentButtonBarFirstButtonSkin>();
    if (!middleButton) middleButton = segment<ActionContentButtonBarMiddleButtonSkin>();
    if (!lastButton) lastButton = segment<ActionContentButtonBarLastButtonSkin>();
    if (!dataGroup) {
        dataGroup = std::make_shared<platform::ButtonRow>();
        dataGroup->gap = 0;
    }
    // Comes last, so that the base skin finds the factories and the row in place.
    ButtonBarSkin::createChildren();
}
