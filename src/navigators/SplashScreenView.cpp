/*
 * Draws the start-up picture as vectors and shows it in a view that fills its space. The
 * constructor sets up the view and waits for its creation event; createChildren builds the two
 * containers, and the event handler then puts the image into the first of them.
 */
#include "navigators/SplashScreenView.hpp"

#include "platform/render/Matrix.hpp"

#include <algorithm>
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/ViewEvents.hpp"

namespace {

// The splash at 160 DPI: a dark background with the application's red heart in its middle.
constexpr double SPLASH_WIDTH = 320;
constexpr double SPLASH_HEIGHT = 480;

// Works at whatever size it is given, the background first and the heart over it. At 320 by 480
// the heart's size is 96, its centre line x = 160, and its outline starts and ends at the lower
// tip, y = 288.
void drawSplash(platform::Graphics& g, double width, double height) {
    g.beginGradientFill(platform::GradientType::Linear, {0x262B33, 0x0E1014}, {1, 1}, {0, 255},
                        platform::Matrix::gradientBox(width, height, 3.14159265358979 / 2));
    g.drawRect(0, 0, width, height);
    g.endFill();
    const double size = std::min(width, height) * 0.3;
    const double x = width / 2;
    const double y = height / 2 - size / 2;
    g.beginFill(0xE53935);
    g.moveTo(x, y + size);
    g.curveTo(x - size, y + size * 0.45, x - size * 0.62, y + size * 0.05);
    g.curveTo(x - size * 0.2, y - size * 0.15, x, y + size * 0.25);
    g.curveTo(x + size * 0.2, y - size * 0.15, x + size * 0.62, y + size * 0.05);
    g.curveTo(x + size, y + size * 0.45, x, y + size);
    g.endFill();
}

}  // namespace

SplashScreenView::SplashScreenView() {
    setTitle(TITLE);
    setActionBarVisible(false);
    setDestructionPolicy(DestructionPolicy::Never);
    addEventListener(platform::ViewEvents::CREATION_COMPLETE, [this](const platform::Event&) { onCreationComplete(); });
}

platform::ImageSource SplashScreenView::splashImage() {
    platform::ImageSource source;
    for (const int densityClass : {160, 240, 320, 480}) {
        const double scale = densityClass / 160.0;
        // The scale is captured by value because the picture is built after the loop step may have
        // ended. Class 240 gives 1.5, hence 480 by 720.
        source.addVariant(densityClass, [scale] {
            return std::make_shared<platform::DrawnPicture>(SPLASH_WIDTH * scale, SPLASH_HEIGHT * scale, drawSplash);
        });
    }
    return source;
}

void SplashScreenView::createChildren() {
    View::createChildren();
    _splashContainer = addElement(std::make_shared<platform::Group>());
    _splashContainer->setPercentWidth(100);
    _splashContainer->setPercentHeight(100);
    // Added second, so it lies above the splash container.
    _busyIndicatorContainer = addElement(std::make_shared<platform::Group>());
}

void SplashScreenView::onCreationComplete() {
    auto image = std::make_shared<platform::Image>();
    image->setScaleMode(platform::Image::ScaleMode::Zoom);
    image->setSource(splashImage());
    image->setPercentWidth(100);
    image->setPercentHeight(100);
    _splashContainer->addElement(image);
}
