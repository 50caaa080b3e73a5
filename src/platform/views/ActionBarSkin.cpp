#include "platform/views/ActionBarSkin.hpp"

#include "platform/render/Matrix.hpp"
#include "platform/render/TextMeasurer.hpp"
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/StockPictures.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The steps a title's size is made smaller by, in pixels: a whole pixel would leave room unused.
constexpr double TITLE_SIZE_STEP = 0.5;
}  // namespace

ActionBarSkin::ActionBarSkin() : borderPicture(&StockPictures::actionBarBackground) {}

void ActionBarSkin::createChildren() {
    if (borderPicture) {
        _border = borderPicture();
        if (_border) {
            _border->setMouseEnabled(false);
            addChild(_border);
        }
    }
    auto row = [this](const std::string& name) {
        auto group = addElement(std::make_shared<Group>(Group::Layout::Horizontal));
        group->gap = 0;
        group->verticalAlign = "middle";
        setPart(name, group);
        return group;
    };
    _navigationGroup = row("navigationGroup");
    _titleGroup = row("titleGroup");
    _actionGroup = row("actionGroup");
    _titleDisplay = addElement(std::make_shared<Label>());
    _titleDisplay->setStyle("textAlign", std::string("center"));
    _titleDisplay->setStyle("fontWeight", std::string("bold"));
    _titleDisplay->setStyle("color", 0xFFFFFF);
    setPart("titleDisplay", _titleDisplay);
}

void ActionBarSkin::measure() {
    const double title = _titleDisplay->visible() ? _titleDisplay->preferredWidth() : _titleGroup->preferredWidth();
    const double w = _navigationGroup->preferredWidth() + _actionGroup->preferredWidth() + title +
                     2 * layoutTitleGroupHorizontalPadding;
    const double h = std::max({layoutContentGroupHeight, _navigationGroup->preferredHeight(), _actionGroup->preferredHeight(),
                               _titleGroup->preferredHeight(), _titleDisplay->preferredHeight()});
    setMeasuredSize(w, h);
    setMeasuredMinSize(0, h);
}

void ActionBarSkin::updateDisplayList(double width, double height) {
    if (_border) {
        _border->moveTo(0, 0);
        setPictureSize(*_border, width, height);
    }
    graphics().clear();
    if (dropShadowHeight > 0) {
        graphics().beginGradientFill(GradientType::Linear, {0x000000, 0x000000}, {0.3, 0}, {0, 255},
                                     Matrix::gradientBox(width, dropShadowHeight, M_PI / 2, 0, height));
        graphics().drawRect(0, height, width, dropShadowHeight);
        graphics().endFill();
    }
    const double navW = std::min(width, _navigationGroup->preferredWidth());
    const double actW = std::min(width - navW, _actionGroup->preferredWidth());
    _navigationGroup->moveTo(0, 0);
    _navigationGroup->setLayoutSize(navW, height);
    _actionGroup->moveTo(width - actW, 0);
    _actionGroup->setLayoutSize(actW, height);
    const double pad = layoutTitleGroupHorizontalPadding;
    const double titleX = navW + pad, titleW = std::max(0.0, width - navW - actW - 2 * pad);
    _titleGroup->moveTo(titleX, 0);
    _titleGroup->setLayoutSize(titleW, height);
    // A title longer than its room between the contents is set smaller, down to the smallest title
    // size, to stay on one line: two lines in the bar's height would be cramped. One longer still
    // takes a second line at that size rather than being cut; the wrapped label measures its height
    // at the width given here on the next pass. Each pass fits the bar's own size afresh.
    const double size = getStyleNumber("fontSize", 14), smallest = size * layoutTitleSmallestScale;
    TextFormat format = _titleDisplay->styledFormat();
    const auto fits = [&](double fontSize) {
        format.size = fontSize;
        return TextMeasurer::current().advance(_titleDisplay->text(), format.toFont()) + 2 * Label::GUTTER <= titleW;
    };
    double titleSize = size;
    bool oneLine = fits(titleSize);
    while (!oneLine && titleSize - TITLE_SIZE_STEP >= smallest) oneLine = fits(titleSize -= TITLE_SIZE_STEP);
    _titleDisplay->setStyle("fontSize", titleSize);
    const int lines = oneLine ? 1 : 0;
    if (_titleDisplay->maxDisplayedLines() != lines) _titleDisplay->setMaxDisplayedLines(lines);
    const double labelH = std::min(height, _titleDisplay->preferredHeight());
    _titleDisplay->moveTo(titleX, std::round((height - labelH) / 2));
    _titleDisplay->setLayoutSize(titleW, labelH);
}

}  // namespace platform
