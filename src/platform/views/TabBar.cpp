/*
 * Gives the tab bar a TabBarSkin as its default skin.
 */
#include "platform/views/TabBar.hpp"

#include "platform/views/TabBarSkin.hpp"

namespace platform {

std::shared_ptr<Skin> TabBar::createDefaultSkin() const { return std::make_shared<TabBarSkin>(); }

}  // namespace platform
