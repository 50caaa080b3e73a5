#pragma once

#include "platform/views/Image.hpp"
#include "platform/views/ViewNavigatorApplicationSkin.hpp"

#include <memory>

// The application's skin: a background bitmap for the device's density, behind the navigator and its
// views, scaled at every layout until it covers the whole application (centred, the overflow cut off).
class AppSkin : public platform::ViewNavigatorApplicationSkin {
public:
    const std::shared_ptr<platform::Image>& background() const { return _background; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<platform::Image> _background;
};
