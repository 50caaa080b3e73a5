#pragma once

#include "platform/runtime/Runtime.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/SkinnableComponent.hpp"
#include "platform/views/ViewNavigator.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class Stage;

// The application shell: the main view navigator over the application background, sized to the stage
// and laid out again when the stage changes size (a turned device). A splash screen, when given, covers
// everything from start() for at least its minimum display time. Its skin (ViewNavigatorApplicationSkin)
// provides the "navigator".
class ViewNavigatorApplication : public SkinnableComponent {
public:
    ViewNavigatorApplication();
    ~ViewNavigatorApplication() override;
    std::string typeName() const override { return "ViewNavigatorApplication"; }

    // The first view of the main navigator.
    void setFirstView(ViewNavigator::ViewFactory factory, std::any data = {});
    void setSplashScreen(ImageSource image, uint32_t minimumDisplayTimeMs, Image::ScaleMode mode = Image::ScaleMode::Zoom);

    // Puts the application on the stage's display root and creates it.
    void start(Stage& stage);

    std::shared_ptr<ViewNavigator> navigator() const;
    bool splashScreenShown() const { return _splash != nullptr; }

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
    void partsAttached() override;
    void updateDisplayList(double width, double height) override;

private:
    void removeSplash();

    ViewNavigator::ViewFactory _firstView;
    std::any _firstViewData;
    ImageSource _splashImage;
    uint32_t _splashMinimumMs = 0;
    Image::ScaleMode _splashMode = Image::ScaleMode::Zoom;
    std::shared_ptr<Image> _splash;
    std::optional<TaskId> _splashTask;
    Stage* _stage = nullptr;
    uint64_t _resizeListener = 0;
};

}  // namespace platform
