/*
 * Puts the application on the stage's display root, keeps its size equal to the stage's and lays a
 * timed splash image over it. The first view may be given before or after the skin exists: it is
 * stored, and both setFirstView and partsAttached pass it on when they find a navigator. The
 * splash has to be set before start, which reads it once.
 */
#include "platform/views/ViewNavigatorApplication.hpp"

#include "platform/display/DisplayRoot.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/views/ViewNavigatorApplicationSkin.hpp"

namespace platform {

ViewNavigatorApplication::ViewNavigatorApplication() = default;

ViewNavigatorApplication::~ViewNavigatorApplication() {
    if (_splashTask && Runtime::hasCurrent()) Runtime::current().cancel(*_splashTask);
    // The stored pointer is only compared until the current runtime proves to own that very stage,
    // so a stage that is already gone is not followed.
    if (_stage && Runtime::hasCurrent() && &Runtime::current().stage() == _stage) {
        _stage->removeEventListener(Stage::RESIZE, _resizeListener);
    }
}

std::shared_ptr<Skin> ViewNavigatorApplication::createDefaultSkin() const {
    return std::make_shared<ViewNavigatorApplicationSkin>();
}

std::shared_ptr<ViewNavigator> ViewNavigatorApplication::navigator() const {
    return skin() ? skin()->partAs<ViewNavigator>("navigator") : nullptr;
}

void ViewNavigatorApplication::setFirstView(ViewNavigator::ViewFactory factory, std::any data) {
    _firstView = std::move(factory);
    _firstViewData = std::move(data);
    // Copies are passed, so the stored pair remains for a later partsAttached.
    if (auto main = navigator()) main->setFirstView(_firstView, _firstViewData);
}

void ViewNavigatorApplication::partsAttached() {
    if (auto main = navigator(); main && _firstView) main->setFirstView(_firstView, _firstViewData);
}

void ViewNavigatorApplication::setSplashScreen(ImageSource image, uint32_t minimumDisplayTimeMs, Image::ScaleMode mode) {
    _splashImage = std::move(image);
    _splashMinimumMs = minimumDisplayTimeMs;
    _splashMode = mode;
}

void ViewNavigatorApplication::start(Stage& stage) {
    _stage = &stage;
    auto root = DisplayRoot::of(stage);
    root->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    setWidth(stage.stageWidth());
    setHeight(stage.stageHeight());
    // The listener holds a bare this, which is why the destructor removes it.
    _resizeListener = stage.addEventListener(Stage::RESIZE, [this](const Event&) {
        setWidth(_stage->stageWidth());
        setHeight(_stage->stageHeight());
    });
    if (!_splashImage.empty()) {
        _splash = std::make_shared<Image>();
        _splash->setScaleMode(_splashMode);
        _splash->setSource(_splashImage);
        _splash->setPercentWidth(100);
        _splash->setPercentHeight(100);
        // The splash takes every touch meant for what lies below it.
        _splash->graphics().fillRect(0, 0, stage.stageWidth(), stage.stageHeight(), 0, 0);
        addChild(_splash);
        // A weak pointer, so that the waiting task does not keep the application alive.
        std::weak_ptr<DisplayObject> weak = weak_from_this();
        _splashTask = Runtime::current().schedule(_splashMinimumMs, [weak] {
            if (auto self = weak.lock()) static_cast<ViewNavigatorApplication&>(*self).removeSplash();
        });
    }
    initialize();
    // The stage's size was set above, so this first layout already uses it.
    UIComponent::validateNow();
}

void ViewNavigatorApplication::removeSplash() {
    // The task has run by now; dropping its id leaves the destructor nothing to cancel.
    _splashTask.reset();
    if (_splash && isChild(_splash.get())) removeChild(*_splash);
    _splash.reset();
}

void ViewNavigatorApplication::updateDisplayList(double width, double height) {
    SkinnableComponent::updateDisplayList(width, height);
    if (_splash) {
        _splash->moveTo(0, 0);
        _splash->setLayoutSize(width, height);
    }
}

}  // namespace platform
