#include "platform/views/ButtonSkin.hpp"

#include "platform/render/Matrix.hpp"
#include "platform/views/ColorAdjust.hpp"
#include "platform/views/StockPictures.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ButtonSkin::ButtonSkin() {
    upBorderSkin = &StockPictures::buttonUpBorder;
    downBorderSkin = &StockPictures::buttonDownBorder;
}

void ButtonSkin::drawBackground(double width, double height) {
    const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    Graphics& g = graphics();
    if (currentState().rfind("down", 0) == 0) {
        g.beginFill(chrome);
    } else {
        g.beginGradientFill(GradientType::Linear, {ColorAdjust::lighten(chrome, 10), chrome}, {1, 1}, {0, 127.5},
                            Matrix::gradientBox(width, height, M_PI / 2));
    }
    g.drawRoundRect(1, 1, std::max(0.0, width - 2), std::max(0.0, height - 2), layoutCornerEllipseSize,
                    layoutCornerEllipseSize);
    g.endFill();
}

ButtonBarButtonSkin::ButtonBarButtonSkin(Position position) : _position(position) {
    useLabelShadow();
    upBorderSkin = &StockPictures::buttonUpBorder;
    downBorderSkin = &StockPictures::buttonDownBorder;
}

std::string ButtonBarButtonSkin::pictureKind(const std::string& state) const {
    return state.rfind("down", 0) == 0 ? "down" : "up";
}

void ButtonBarButtonSkin::drawSegment(double width, double height, uint32_t color, double alpha) {
    Graphics& g = graphics();
    const double r = std::min({cornerRadius, width / 2, height / 2});
    const double left = _position == Position::First ? r : 0;
    const double right = _position == Position::Last ? r : 0;
    g.beginFill(color, alpha);
    g.moveTo(left, 0);
    g.lineTo(width - right, 0);
    if (right > 0) g.curveTo(width, 0, width, right);
    g.lineTo(width, height - right);
    if (right > 0) g.curveTo(width, height, width - right, height);
    g.lineTo(left, height);
    if (left > 0) g.curveTo(0, height, 0, height - left);
    g.lineTo(0, left);
    if (left > 0) g.curveTo(0, 0, left, 0);
    g.endFill();
}

void ButtonBarButtonSkin::drawBackground(double width, double height) {
    const bool selected = currentState().find("Selected") != std::string::npos;
    drawSegment(width, height, selected ? getStyleColor("selectionColor", 0x33B5E5) : getStyleColor("chromeColor", 0xDDDDDD),
                1);
}

}  // namespace platform
