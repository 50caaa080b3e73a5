/*
 * Keeps the title and the three contents in the bar and copies them into the skin's parts when
 * those exist. The setters therefore work before there is a skin, and partsAttached replays the
 * kept values through them.
 */
#include "platform/views/ActionBar.hpp"

#include "platform/views/ActionBarSkin.hpp"
#include "platform/views/Label.hpp"

namespace platform {

std::shared_ptr<Skin> ActionBar::createDefaultSkin() const { return std::make_shared<ActionBarSkin>(); }

void ActionBar::setTitle(std::string title) {
    _title = std::move(title);
    if (auto label = skin() ? skin()->partAs<Label>("titleDisplay") : nullptr) label->setText(_title);
}

void ActionBar::setNavigationContent(Content content) {
    _navigation = std::move(content);
    fill("navigationGroup", _navigation);
}

void ActionBar::setActionContent(Content content) {
    _action = std::move(content);
    fill("actionGroup", _action);
}

void ActionBar::setTitleContent(Content content) {
    _titleContent = std::move(content);
    fill("titleGroup", _titleContent);
    // The label gives way to title content and returns when that is set to empty.
    if (auto label = skin() ? skin()->partAs<Label>("titleDisplay") : nullptr) label->setVisible(_titleContent.empty());
}

void ActionBar::fill(const std::string& partName, const Content& content) {
    auto group = skin() ? skin()->partAs<UIComponent>(partName) : nullptr;
    if (!group) return;
    // Emptied first, so that filling the same part again does not add the elements twice.
    group->removeChildren();
    for (const auto& element : content) group->addElement(element);
    group->invalidateSize();
    invalidateSize();
}

void ActionBar::partsAttached() {
    // The setters take their argument by value, so each member is copied before being moved back
    // into itself.
    setTitle(_title);
    setNavigationContent(_navigation);
    setActionContent(_action);
    setTitleContent(_titleContent);
}

}  // namespace platform
