#pragma once

#include "platform/views/ButtonBar.hpp"

namespace platform {

// The button bar of a tabbed view navigator: one button per tab, its title and icon.
class TabBar : public ButtonBar {
public:
    std::string typeName() const override { return "TabBar"; }

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
};

}  // namespace platform
