#include "renderers/history/HRTypeIcons.hpp"

#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/views/DrawnPicture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

platform::ImageSource drawn(platform::DrawnPicture::Draw draw) {
    return platform::ImageSource::single(
        [draw] { return std::make_shared<platform::DrawnPicture>(HRTypeIcons::SIZE, HRTypeIcons::SIZE, draw); });
}

// Continues the outline along a circle from one angle to another (radians, y downwards), in
// quadratic curves of at most an eighth of a turn each, close to the circle at icon sizes.
void arc(platform::Graphics& graphics, double x, double y, double radius, double from, double to) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (std::numbers::pi / 4))));
    const double step = (to - from) / pieces, reach = radius / std::cos(step / 2);
    for (int piece = 1; piece <= pieces; ++piece) {
        const double middle = from + (piece - 0.5) * step, end = from + piece * step;
        graphics.curveTo(x + reach * std::cos(middle), y + reach * std::sin(middle), x + radius * std::cos(end),
                         y + radius * std::sin(end));
    }
}

}  // namespace

platform::ImageSource HRTypeIcons::restingIcon(uint32_t color) {
    return drawn([color](platform::Graphics& graphics, double width, double height) {
        // The moon's disc less the disc of its shadow, smaller and up to the right: a crescent lit on
        // the left, as wide and as high as the icon.
        const double radius = std::min(width, height) / 2, x = width / 2, y = height / 2;
        const double shadowX = x + 0.5 * radius, shadowY = y - 0.3 * radius, shadowRadius = 0.8 * radius;
        // Where the two circles cross: the crescent's horns.
        const double dx = shadowX - x, dy = shadowY - y, distance = std::hypot(dx, dy);
        const double along = (radius * radius - shadowRadius * shadowRadius + distance * distance) / (2 * distance);
        const double across = std::sqrt(radius * radius - along * along);
        const double ux = dx / distance, uy = dy / distance;
        const double upperX = x + along * ux + across * uy, upperY = y + along * uy - across * ux;
        const double lowerX = x + along * ux - across * uy, lowerY = y + along * uy + across * ux;
        // The moon's edge from the upper horn round the left to the lower one, then the shadow's
        // edge back inside the disc.
        const double moonFrom = std::atan2(upperY - y, upperX - x);
        double moonTo = std::atan2(lowerY - y, lowerX - x);
        while (moonTo > moonFrom) moonTo -= 2 * std::numbers::pi;
        const double shadowFrom = std::atan2(lowerY - shadowY, lowerX - shadowX);
        double shadowTo = std::atan2(upperY - shadowY, upperX - shadowX);
        while (shadowTo < shadowFrom) shadowTo += 2 * std::numbers::pi;
        graphics.beginFill(color);
        graphics.moveTo(upperX, upperY);
        arc(graphics, x, y, radius, moonFrom, moonTo);
        arc(graphics, shadowX, shadowY, shadowRadius, shadowFrom, shadowTo);
        graphics.endFill();
    });
}

platform::ImageSource HRTypeIcons::trainingIcon(uint32_t color) {
    return drawn([color](platform::Graphics& graphics, double width, double height) {
        graphics.beginFill(color);
        graphics.moveTo(width * 0.60, 0);
        graphics.lineTo(width * 0.15, height * 0.58);
        graphics.lineTo(width * 0.47, height * 0.58);
        graphics.lineTo(width * 0.38, height);
        graphics.lineTo(width * 0.85, height * 0.40);
        graphics.lineTo(width * 0.53, height * 0.40);
        graphics.lineTo(width * 0.60, 0);
        graphics.endFill();
    });
}

platform::ImageSource HRTypeIcons::of(int hrType, uint32_t color) {
    return hrType == HRTypeEnum::RESTING ? restingIcon(color) : trainingIcon(color);
}
