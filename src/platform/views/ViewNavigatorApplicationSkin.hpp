#pragma once

#include "platform/views/Skin.hpp"
#include "platform/views/ViewNavigator.hpp"

#include <memory>

namespace platform {

// The skin of a view-navigator application: the application background (`backgroundColor`,
// `backgroundAlpha`) and the main view navigator ("navigator") over the whole application. A derived
// skin that adds children before calling createChildren puts them behind the navigator.
class ViewNavigatorApplicationSkin : public Skin {
public:
    const std::shared_ptr<ViewNavigator>& navigator() const { return _navigator; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<ViewNavigator> _navigator;
};

}  // namespace platform
