/*
 * Draws the control skins' pictures in code and files a maker for each under its name in the
 * application's shared library. registerAll stores closures, so drawing waits until a picture is
 * asked for. Pictures of a set pixel size go through registerFixed, those redrawn at each size
 * through registerScalable. create registers on demand, so its callers need no set-up call first.
 */
#include "controlskins/assets/ControlSkinAssets.hpp"

#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/Matrix.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/views/DrawnPicture.hpp"

#include <cmath>
#include <functional>

using platform::Graphics;
using platform::GradientType;
using platform::Matrix;

namespace {

// Each entry yields a full set of share buttons, a slider thumb and a background, and its number
// ends their names.
constexpr int DENSITIES[] = {160, 240, 320, 480};

// A picture drawn once at its pixel size (a bitmap of one density).
std::shared_ptr<platform::DisplayObject> fixed(const std::string& name, double width, double height,
                                               const std::function<void(Graphics&, double, double)>& draw) {
    auto shape = std::make_shared<platform::Shape>();
    draw(shape->graphics(), width, height);
    // The picture's box, whatever it draws, so it measures and stretches by its full size.
    shape->graphics().lineStyle();
    shape->graphics().fillRect(0, 0, width, height, 0, 0);
    shape->setName(name);
    return shape;
}

// A vector picture drawn anew at each size.
std::shared_ptr<platform::DisplayObject> scalable(const std::string& name, double width, double height,
                                                  platform::DrawnPicture::Draw draw) {
    auto picture = std::make_shared<platform::DrawnPicture>(width, height, std::move(draw));
    picture->setName(name);
    return picture;
}

// This only opens the fill: the caller draws the outline and then calls endFill. The quarter turn
// makes the gradient run from top to bottom.
void verticalGradient(Graphics& g, uint32_t top, uint32_t bottom, double w, double h, double alpha = 1) {
    g.beginGradientFill(GradientType::Linear, {top, bottom}, {alpha, alpha}, {0, 255},
                        Matrix::gradientBox(w, h, M_PI / 2));
}

// The share glyphs: an envelope, a bird-less "t" and an "f", in white on a coloured rounded square.
void shareButton(Graphics& g, double w, double h, uint32_t color, bool pressed, char glyph) {
    // Measures are counted in thirty-sixths of the width, so one drawing serves all densities: s
    // is 1 at 36 pixels and 1.5 at 54.
    const double s = w / 36;
    // The OR sets one bit in each channel and the AND clears the highest one; a channel already in
    // that form stays as it is. For 0x8A8A8A the raised button runs from 0xAAAAAA down to
    // 0x8A8A8A, the pressed one from 0x8A8A8A down to 0x0A0A0A.
    verticalGradient(g, pressed ? color : 0xFFFFFF & (color | 0x202020),
                     pressed ? 0x000000 | (color & 0x7F7F7F) : color, w, h);
    g.drawRoundRect(1 * s, 1 * s, w - 2 * s, h - 2 * s, 10 * s);
    g.endFill();
    // The line style is set only after the square is drawn, which so gets no outline.
    g.lineStyle(2.5 * s, 0xFFFFFF, 1);
    if (glyph == 'm') {
        g.drawRect(8 * s, 11 * s, 20 * s, 14 * s);
        g.moveTo(8 * s, 11 * s);
        g.lineTo(18 * s, 19 * s);
        g.lineTo(28 * s, 11 * s);
    } else if (glyph == 't') {
        g.moveTo(15 * s, 8 * s);
        g.lineTo(15 * s, 24 * s);
        g.curveTo(15 * s, 28 * s, 22 * s, 27 * s);
        g.moveTo(11 * s, 14 * s);
        g.lineTo(22 * s, 14 * s);
    } else {
        // Any glyph other than 'm' and 't' ends up here.
        g.moveTo(16 * s, 29 * s);
        g.lineTo(16 * s, 14 * s);
        g.curveTo(16 * s, 8 * s, 23 * s, 8 * s);
        g.moveTo(11 * s, 17 * s);
        g.lineTo(22 * s, 17 * s);
    }
    g.lineStyle();
}

// The choice buttons of the check-up: a rounded card with a glyph in its upper half (a crescent moon
// for resting, a rising zig-zag for training), darker while pressed.
void choiceCard(Graphics& g, double w, double h, bool training, bool pressed) {
    const uint32_t top = training ? (pressed ? 0xB34700 : 0xFF8A3D) : (pressed ? 0x1F6F8B : 0x4FC3E8);
    const uint32_t bottom = training ? (pressed ? 0x7A3000 : 0xE0601A) : (pressed ? 0x134A5E : 0x2A9BC4);
    verticalGradient(g, top, bottom, w, h);
    g.drawRoundRect(0, 0, w, h, std::min(w, h) * 0.25);
    g.endFill();
    // The radius follows the shorter side, so the glyph keeps its proportions on a stretched card:
    // at 40 by 35 it is 5.6, around the centre 20, 9.45.
    const double cx = w / 2, cy = h * 0.27, r = std::min(w, h) * 0.16;
    if (training) {
        g.lineStyle(std::max(1.0, r * 0.3), 0xFFFFFF, 1);
        g.moveTo(cx - r * 1.6, cy + r * 0.8);
        g.lineTo(cx - r * 0.5, cy - r * 0.2);
        g.lineTo(cx + r * 0.2, cy + r * 0.4);
        g.lineTo(cx + r * 1.6, cy - r * 0.9);
        g.lineStyle();
    } else {
        g.beginFill(0xFFFFFF);
        g.drawCircle(cx, cy, r);
        g.endFill();
        // The crescent is what a second disc leaves of the white one. It is painted in the
        // gradient's top colour, close to the card's own colour at this height, and sits up and to
        // the right: centre 22.52, 7.77 and radius 4.76 on a card of 40 by 35.
        g.beginFill(top);
        g.drawCircle(cx + r * 0.45, cy - r * 0.3, r * 0.85);
        g.endFill();
    }
}

void registerFixed(platform::SkinLibrary& library, const std::string& name, double width, double height,
                   std::function<void(Graphics&, double, double)> draw) {
    // The closure holds its own copies of name, size and drawing function, since it is run long
    // after registration, once for each picture made.
    library.registerGraphic(name, [name, width, height, draw] { return fixed(name, width, height, draw); });
}

void registerScalable(platform::SkinLibrary& library, const std::string& name, double width, double height,
                      platform::DrawnPicture::Draw draw) {
    library.registerGraphic(name, [name, width, height, draw] { return scalable(name, width, height, draw); });
}

}  // namespace

void ControlSkinAssets::registerAll() {
    platform::SkinLibrary& library = platform::SkinLibrary::application();

    struct Share {
        const char* skin;
        uint32_t color;
        char glyph;
    };
    for (const Share& share : {Share{"EmailButtonSkin", 0x8A8A8A, 'm'}, Share{"TwitterButtonSkin", 0x2AA9E0, 't'},
                               Share{"FacebookButtonSkin", 0x3B5998, 'f'}}) {
        for (int dpi : DENSITIES) {
            // 36 is the side at 160, so 240 gives 54 and 480 gives 108.
            const double side = 36.0 * dpi / 160;
            for (bool pressed : {false, true}) {
                // This makes names such as "EmailButtonSkin_up240"; whoever asks for a picture has
                // to build the same string.
                const std::string name = std::string(share.skin) + (pressed ? "_down" : "_up") + std::to_string(dpi);
                // `share` is copied because the list it comes from is gone when the closure runs.
                registerFixed(library, name, side, side, [share, pressed](Graphics& g, double w, double h) {
                    shareButton(g, w, h, share.color, pressed, share.glyph);
                });
            }
        }
    }
    for (int dpi : DENSITIES) {
        const double side = 24.0 * dpi / 160;
        registerFixed(library, "HSliderThumbSkin_sliderThumb" + std::to_string(dpi), side, side,
                      [](Graphics& g, double w, double h) {
                          g.beginGradientFill(GradientType::Linear, {0xFFFFFF, 0xD6D6D6}, {1, 1}, {0, 255},
                                              Matrix::gradientBox(w, h, M_PI / 2));
                          g.lineStyle(std::max(1.0, w / 24), 0x000000, 0.35);
                          // The radius gives up one line width so that the stroke stays inside the
                          // box: at 72 pixels the line is 3 and the radius 33, which puts the
                          // outer edge at 34.5 of 36.
                          g.drawCircle(w / 2, h / 2, w / 2 - std::max(1.0, w / 24));
                          g.endFill();
                          g.lineStyle();
                      });
        const double bw = 320.0 * dpi / 160, bh = 480.0 * dpi / 160;
        registerFixed(library, "AppSkin_background" + std::to_string(dpi), bw, bh, [](Graphics& g, double w, double h) {
            verticalGradient(g, 0xF4F7FA, 0xD9E2EA, w, h);
            g.drawRect(0, 0, w, h);
            g.endFill();
            // A faint pulse line across the lower third.
            g.lineStyle(w / 160, 0xFFFFFF, 0.6);
            // One step u is a twentieth of the width. At 320 by 480 it is 16 and the line lies at
            // 345.6, with its peak at 297.6 and its trough at 377.6.
            const double y = h * 0.72, u = w / 20;
            g.moveTo(0, y);
            g.lineTo(7 * u, y);
            g.lineTo(8 * u, y - 3 * u);
            g.lineTo(9 * u, y + 2 * u);
            g.lineTo(10 * u, y);
            g.lineTo(w, y);
            g.lineStyle();
        });
    }
    for (bool training : {false, true}) {
        for (bool pressed : {false, true}) {
            // The four results, such as "trainingButtonDown", must match the names that the choice
            // button skins pass on.
            const std::string name =
                std::string(training ? "training" : "resting") + "Button" + (pressed ? "Down" : "Up");
            registerScalable(library, name, 40, 35, [training, pressed](Graphics& g, double w, double h) {
                choiceCard(g, w, h, training, pressed);
            });
        }
    }
    // Although its name ends in a density, this picture is redrawn at each size, so the strip at
    // its foot stays 3 high on a tab of any height.
    registerScalable(library, "TabbedViewNavigatorTabBarTab_selected_160", 64, 49, [](Graphics& g, double w, double h) {
        g.fillRect(0, 0, w, h, 0xFFFFFF, 0.18);
        g.fillRect(0, h - 3, w, 3, 0x33B5E5);
    });
    // Draws nothing: unselected tabs show their label and icon over a transparent background.
    registerScalable(library, "TabbedViewNavigatorTabBarTab_unselected", 320, 480, [](Graphics&, double, double) {});
    registerScalable(library, "ActionBarBackground", 320, 43, [](Graphics& g, double w, double h) {
        verticalGradient(g, 0x3A3F44, 0x1F2326, w, h);
        g.drawRect(0, 0, w, h);
        g.endFill();
        g.lineStyle(1, 0x33B5E5, 1, true);
        // Half a unit above the edge, a line of thickness 1 fills exactly the last row: 42 to 43
        // at a height of 43.
        g.moveTo(0, h - 0.5);
        g.lineTo(w, h - 0.5);
        g.lineStyle();
    });
    // The raised state shows nothing, but its name has to be registered for create to find it.
    registerScalable(library, "TransparentActionButton_up", 40, 43, [](Graphics&, double, double) {});
    registerScalable(library, "TransparentActionButton_down", 40, 43, [](Graphics& g, double w, double h) {
        g.fillRect(0, 0, w, h, 0xFFFFFF, 0.15);
    });
}

std::shared_ptr<platform::DisplayObject> ControlSkinAssets::create(const std::string& name) {
    platform::SkinLibrary& library = platform::SkinLibrary::application();
    // The first request fills the library. An unknown name registers everything again and is then
    // refused by createGraphic.
    if (!library.hasSymbol(name)) registerAll();
    return library.createGraphic(name);
}
