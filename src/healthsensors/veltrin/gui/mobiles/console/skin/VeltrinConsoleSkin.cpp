/*
 * Registers a factory for each graphic, clip and sound of the console under a fixed name. The
 * graphics are vector drawings: shape() makes an empty Shape, runs a drawing callback on its
 * graphics at once and returns it, so each call of a factory gives an object of its own. Dial,
 * time bar and buttons are drawn around (0, 0), and the radii constants keep the first two from
 * overlapping.
 */
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"

#include "platform/display/FrameClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/skin/SkinLibrary.hpp"

#include <cmath>
#include <numbers>

namespace {
using platform::GradientType;
using platform::Graphics;
using platform::Matrix;
using platform::Shape;

constexpr uint32_t accent = 0x33B5E5;
constexpr double pi = std::numbers::pi;
constexpr double dialRadius = 118;
constexpr double timeBarRadius = 126;

std::shared_ptr<Shape> shape(const std::function<void(Graphics&)>& draw) {
    auto s = std::make_shared<Shape>();
    draw(s->graphics());
    return s;
}

// An arc from the top, clockwise, as a polyline of short segments.
void arc(Graphics& g, double radius, double fraction) {
    // A full circle gets 120 segments of 3 degrees, a quarter (0.25) gets 30. The minimum of 1
    // keeps the division by steps defined when fraction is 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(fraction * 120)));
    for (int i = 0; i <= steps; ++i) {
        // Angle 0 points right and y grows downwards, so -pi / 2 is the top and a growing angle
        // turns clockwise. With fraction 0.25 the last point has angle 0, which is (radius, 0).
        const double angle = -pi / 2 + 2 * pi * fraction * i / steps;
        const double x = radius * std::cos(angle), y = radius * std::sin(angle);
        if (i == 0)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
}

// The path climbs from the bottom tip up the left side to the notch at (0, -5 * s) and returns
// down the right, ending where it began. The halves mirror each other, so a change to one needs
// the same in the other.
void heartOutline(Graphics& g, double size) {
    const double s = size / 20;
    g.moveTo(0, 8 * s);
    g.curveTo(-12 * s, 0, -10 * s, -6 * s);
    g.curveTo(-6 * s, -11 * s, 0, -5 * s);
    g.curveTo(6 * s, -11 * s, 10 * s, -6 * s);
    g.curveTo(12 * s, 0, 0, 8 * s);
}

std::shared_ptr<Shape> startButton(uint32_t fill, uint32_t rim, double glyphAlpha) {
    return shape([=](Graphics& g) {
        g.lineStyle(2, rim);
        g.beginGradientFill(GradientType::Radial, {fill, 0x101418}, {1, 1}, {0, 255},
                            Matrix::gradientBox(44, 44, 0, -22, -22));
        g.drawCircle(0, 0, 22);
        g.endFill();
        // Ends the rim's stroke, which would otherwise outline the triangle too.
        g.lineStyle();
        g.beginFill(0xFFFFFF, glyphAlpha);
        g.moveTo(-6, -10);
        g.lineTo(11, 0);
        g.lineTo(-6, 10);
        g.endFill();
    });
}
}  // namespace

void VeltrinConsoleSkin::registerIn(platform::SkinLibrary& library) {
    library.registerGraphic("consoleBackground", [] {
        return shape([](Graphics& g) {
            // The angle pi / 2 makes the gradient run from top to bottom. Its box has to match the
            // rectangle, whose origin lies 175 below the top edge and 305 above the bottom one.
            g.beginGradientFill(GradientType::Linear, {0x20252C, 0x0B0D10}, {1, 1}, {0, 255},
                                Matrix::gradientBox(320, 480, pi / 2, -160, -175));
            g.drawRect(-160, -175, 320, 480);
        });
    });
    library.registerGraphic("ConsoleBase", [] {
        return shape([](Graphics& g) {
            g.lineStyle(3, accent, 0.9);
            g.beginGradientFill(GradientType::Radial, {0x2B323B, 0x14181D}, {1, 1}, {0, 255},
                                Matrix::gradientBox(2 * dialRadius, 2 * dialRadius, 0, -dialRadius, -dialRadius));
            g.drawCircle(0, 0, dialRadius);
            g.endFill();
            // The window of the curve, a little darker, around the graph area.
            g.lineStyle(1, accent, 0.35);
            g.beginFill(0x0A0C0F, 0.85);
            g.drawRoundRect(-82, 20, 164, 53, 12);
            g.endFill();
            // Hour marks around the dial.
            g.lineStyle(2, 0x5C6773, 0.8);
            for (int i = 0; i < 12; ++i) {
                const double a = 2 * pi * i / 12;
                g.moveTo((dialRadius - 10) * std::cos(a), (dialRadius - 10) * std::sin(a));
                g.lineTo((dialRadius - 4) * std::cos(a), (dialRadius - 4) * std::sin(a));
            }
        });
    });
    library.registerClip("TimeBar", [] {
        std::vector<std::shared_ptr<platform::DisplayObject>> frames;
        // Frames count from 1: frame 31 draws 30 / 60, a half circle, and frame 61 the full one.
        // The line, 6 wide at radius 126, covers 123 to 129, outside the dial's rim.
        for (int n = 1; n <= 61; ++n) {
            frames.push_back(shape([n](Graphics& g) {
                // Even for fraction 0 arc() would emit one zero-length segment, so the first frame
                // is left empty.
                if (n == 1) return;
                g.lineStyle(6, accent, 0.95);
                arc(g, timeBarRadius, (n - 1) / 60.0);
            }));
        }
        return std::make_shared<platform::FrameClip>(frames);
    });
    library.registerGraphic("StartStopButtonActive", [] { return startButton(accent, 0xFFFFFF, 1); });
    library.registerGraphic("StartStopButtonInactive", [] { return startButton(0x4A525C, 0x6B7580, 0.4); });
    library.registerGraphic("MessageFrame", [] {
        return shape([](Graphics& g) {
            g.lineStyle(1.5, accent, 0.8);
            g.beginFill(0x0A0C0F, 0.6);
            g.drawRoundRect(-138, -17, 276, 34, 16);
            g.endFill();
        });
    });
    library.registerGraphic("Heart", [] {
        return shape([](Graphics& g) {
            g.beginFill(0xFFFFFF);
            heartOutline(g, 22);
            g.endFill();
        });
    });
    library.registerGraphic("GraphCursor", [] {
        return shape([](Graphics& g) {
            g.beginFill(0xFFFFFF, 0.9);
            g.drawCircle(5, 5, 4);
            g.endFill();
        });
    });
    library.registerGraphic("WarningSymbol", [] {
        return shape([](Graphics& g) {
            g.beginFill(0xFFBB33);
            g.moveTo(9, 0);
            g.lineTo(18, 16);
            g.lineTo(0, 16);
            g.endFill();
            g.beginFill(0x14181D);
            g.drawRect(8, 5, 2, 6);
            g.drawRect(8, 12, 2, 2);
            g.endFill();
        });
    });
    library.registerSound("PulseBeat", [] {
        constexpr int rate = 22050;
        // Multiplying first matters in integer arithmetic: 70 / 1000 alone would be 0, while this
        // gives 1543 samples.
        std::vector<float> samples(rate * 70 / 1000);
        for (size_t i = 0; i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // After 70 ms the decay leaves about 1.5 percent of the starting level, so the beep
            // fades out rather than being cut off.
            samples[i] = static_cast<float>(0.6 * std::exp(-t * 60) * std::sin(2 * pi * 1000 * t));
        }
        return std::make_shared<platform::Sound>("PulseBeat", std::move(samples), rate);
    });
}
