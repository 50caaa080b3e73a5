/*
 * Turns pointer input into the skin states and the click, and hands the label and icon to the
 * skin's parts. A press starts the tracker, whose callbacks update the over flag until release
 * clears both flags. Label and icon are stored here, so they can be set before a skin exists and
 * survive a change of skin.
 */
#include "platform/views/ButtonBase.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/views/ButtonSkin.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/ViewEvents.hpp"

namespace platform {

ButtonBase::ButtonBase() {
    // A hit on the label or the icon is a hit on the button.
    setMouseChildren(false);
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
}

std::shared_ptr<Skin> ButtonBase::createDefaultSkin() const { return std::make_shared<ButtonSkin>(); }

void ButtonBase::setLabel(std::string label) {
    _label = std::move(label);
    if (auto part = labelDisplay()) part->setText(_label);
    invalidateSize();
}

void ButtonBase::setIcon(ImageSource icon) {
    _icon = std::move(icon);
    if (auto part = iconDisplay()) part->setSource(_icon);
    // The skin's measured size includes the icon, so it must be measured again along with the
    // button.
    if (skin()) skin()->invalidateSize();
    invalidateSize();
}

std::shared_ptr<Label> ButtonBase::labelDisplay() const { return skin() ? skin()->partAs<Label>("labelDisplay") : nullptr; }

std::shared_ptr<Image> ButtonBase::iconDisplay() const { return skin() ? skin()->partAs<Image>("iconDisplay") : nullptr; }

void ButtonBase::partsAttached() {
    if (auto part = labelDisplay()) part->setText(_label);
    if (auto part = iconDisplay()) part->setSource(_icon);
}

std::string ButtonBase::getCurrentSkinState() const {
    if (!enabled()) return "disabled";
    return isDown() ? "down" : "up";
}

void ButtonBase::setOver(bool over) {
    _over = over;
    invalidateSkinState();
}

void ButtonBase::onPointerDown(const Event& event) {
    if (!enabled()) return;
    _pressed = true;
    setOver(true);
    (void)event;
    // The first callback follows the pointer, the second ends the press and may click, the third
    // ends it without a click.
    _tracker.begin(
        *this, [this](Point p) { setOver(hitTestPoint(p.x, p.y)); },
        [this](Point p) {
            const bool over = hitTestPoint(p.x, p.y);
            // Released before the click is reported, so clicked() and the listeners find isDown()
            // false.
            release();
            if (!over || !enabled()) return;
            // A listener may drop the last other reference to the button; this one keeps it alive
            // until the dispatch returns.
            auto keep = weak_from_this().lock();
            clicked();
            dispatchEvent(Event(ViewEvents::BUTTON_CLICK));
        },
        [this] { release(); });
}

void ButtonBase::release() {
    _pressed = false;
    setOver(false);
}

}  // namespace platform
