#pragma once

#include "platform/views/Group.hpp"
#include "platform/views/ImageSource.hpp"
#include "platform/views/View.hpp"

#include <memory>

// The first view of the main view stack, shown while the application starts and kept beneath the tab
// container for the whole run: the splash picture over the whole view, zoomed to cover it.
class SplashScreenView : public platform::View {
public:
    static inline const std::string TITLE = "SplashScreenView";

    SplashScreenView();

    // The splash picture in its 160, 240, 320 and 480 DPI variants.
    static platform::ImageSource splashImage();

    const std::shared_ptr<platform::Group>& splashContainer() const { return _splashContainer; }
    const std::shared_ptr<platform::Group>& busyIndicatorContainer() const { return _busyIndicatorContainer; }

protected:
    void createChildren() override;

private:
    void onCreationComplete();

    std::shared_ptr<platform::Group> _splashContainer;
    std::shared_ptr<platform::Group> _busyIndicatorContainer;
};
