/*
 * Chooses a skin, wears it as the first child and passes the control's state on to it.
 * createChildren attaches the first skin; setSkin and a later change of style name take the old
 * one off before putting the new one on. Measuring and layout are handed to the skin.
 */
#include "platform/views/SkinnableComponent.hpp"

namespace platform {

SkinnableComponent::~SkinnableComponent() {
    // Others may still hold the skin after the control is gone, so its raw host pointer must be
    // cleared.
    if (_skin) _skin->releaseHost();
}

std::shared_ptr<Skin> SkinnableComponent::createDefaultSkin() const { return std::make_shared<Skin>(); }

void SkinnableComponent::setSkin(std::shared_ptr<Skin> skin) {
    if (skin == _skin) return;
    detachSkin();
    _skin = std::move(skin);
    _skinChosenByStyle = false;
    // Before initialization the skin is only stored, and createChildren attaches it.
    if (initialized()) attachSkin();
}

void SkinnableComponent::createChildren() {
    if (!_skin) chooseSkin();
    attachSkin();
}

void SkinnableComponent::chooseSkin() {
    StyleSheet::SkinFactory factory;
    if (!styleName().empty()) factory = StyleSheet::application().skinFor(styleName());
    // The style name's skin wins over the type's; the default skin is built only when neither
    // gives a factory.
    if (!factory) factory = StyleSheet::application().skinFor(typeName());
    _skin = factory ? factory() : createDefaultSkin();
    _skinChosenByStyle = true;
}

void SkinnableComponent::styleChanged(const std::string& name) {
    UIComponent::styleChanged(name);
    if (name != "styleName" || !_skinChosenByStyle || !initialized()) return;
    detachSkin();
    chooseSkin();
    attachSkin();
}

void SkinnableComponent::attachSkin() {
    if (!_skin) return;
    // The host is set before the skin is added and given its state, and partsAttached runs once
    // all that is done.
    _skin->setHostComponent(this);
    addElementAt(_skin, 0);
    _skin->setCurrentState(getCurrentSkinState());
    partsAttached();
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::detachSkin() {
    if (!_skin) return;
    // Runs while the skin is still worn, so overrides can still reach its parts.
    partsDetached();
    if (isChild(_skin.get())) removeChild(*_skin);
    _skin->setHostComponent(nullptr);
    _skin.reset();
}

void SkinnableComponent::invalidateSkinState() {
    if (_skin) _skin->setCurrentState(getCurrentSkinState());
}

void SkinnableComponent::setEnabled(bool enabled) {
    UIComponent::setEnabled(enabled);
    invalidateSkinState();
}

void SkinnableComponent::commitProperties() { invalidateSkinState(); }

void SkinnableComponent::measure() {
    if (!_skin) return UIComponent::measure();
    setMeasuredSize(_skin->preferredWidth(), _skin->preferredHeight());
    setMeasuredMinSize(_skin->minWidth(), _skin->minHeight());
}

void SkinnableComponent::updateDisplayList(double width, double height) {
    if (_skin) _skin->setLayoutSize(width, height);
}

}  // namespace platform
