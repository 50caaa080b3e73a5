/*
 * Builds a switch from stacked shapes, sizes it to its texts and keeps the coloured halves and the
 * labels in step with the thumb. createChildren makes the layer tree that measure and
 * updateDisplayList rely on; updateDisplayList lays it out and redraws it. Between redraws the
 * host's thumb event leads straight to moveSlidingContent, which shifts two containers and draws
 * nothing. Background and labels are therefore laid out as for a thumb at position 0 and then
 * moved as a whole.
 */
#include "controlskins/ToggleSwitchSkin.hpp"

#include "controlskins/BitmapCache.hpp"
#include "controlskins/SkinDpi.hpp"
#include "platform/render/Matrix.hpp"
#include "platform/views/ColorAdjust.hpp"
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/FrameworkTexts.hpp"
#include "platform/views/StockPictures.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cmath>

using platform::ColorAdjust;

// The corner size is copied from the thumb height, so the header must go on declaring the height
// first: members are initialised in the order of their declaration. These sizes are constants, so
// a later change of the size factor does not reach an existing skin.
ToggleSwitchSkin::ToggleSwitchSkin()
    : layoutThumbWidth(25 * SkinDpi::specialDpiFactor()),
      layoutThumbHeight(25 * SkinDpi::specialDpiFactor()),
      layoutCornerEllipseSize(layoutThumbHeight),
      layoutStrokeWeight(1 * SkinDpi::specialDpiFactor()),
      layoutBorderSize(1 * SkinDpi::specialDpiFactor()),
      layoutTextShadowOffset(-1 * SkinDpi::specialDpiFactor()),
      layoutInnerPadding(7 * SkinDpi::specialDpiFactor()),
      layoutOuterPadding(11 * SkinDpi::specialDpiFactor()),
      _onText(platform::FrameworkTexts::current().toggleSwitchSelectedLabel),
      _offText(platform::FrameworkTexts::current().toggleSwitchUnselectedLabel) {}

// The listener captures this skin and must not outlive it. The host is held by a raw pointer, so
// it has to exist still, unless setHostComponent has replaced it or set it to null.
ToggleSwitchSkin::~ToggleSwitchSkin() {
    if (_listenedHost) _listenedHost->removeEventListener(platform::ViewEvents::THUMB_POSITION_CHANGE, _thumbListener);
}

void ToggleSwitchSkin::setHostComponent(platform::SkinnableComponent* host) {
    // The old host is released first, because the single id field is overwritten when the new host
    // is listened to.
    if (_listenedHost) _listenedHost->removeEventListener(platform::ViewEvents::THUMB_POSITION_CHANGE, _thumbListener);
    _listenedHost = host;
    if (host) {
        _thumbListener = host->addEventListener(platform::ViewEvents::THUMB_POSITION_CHANGE,
                                                [this](const platform::Event&) { moveSlidingContent(); });
    }
    platform::Skin::setHostComponent(host);
}

void ToggleSwitchSkin::createChildren() {
    _content = std::make_shared<platform::Sprite>();
    // Layer blending composes the children by themselves first, so the erasing disc cuts into this
    // layer and not into what lies behind the switch. The order of the addChild calls below is the
    // stacking order, from bottom to top.
    _content->setBlendMode(platform::BlendMode::Layer);
    addChild(_content);
    _slidingBackground = _content->addChild(std::make_shared<platform::Shape>());
    _contentShadow = _content->addChild(platform::StockPictures::toggleSwitchContentShadow());
    _slidingForeground = _content->addChild(std::make_shared<platform::Sprite>());
    _selectedLabel = _slidingForeground->addChild(std::make_shared<LabelDisplayComponent>());
    _unselectedLabel = _slidingForeground->addChild(std::make_shared<LabelDisplayComponent>("unselectedLabelColor"));
    // The skin's own shadow offset: the shadows sit above their texts.
    _selectedLabel->setShadowYOffset(layoutTextShadowOffset);
    _unselectedLabel->setShadowYOffset(layoutTextShadowOffset);
    _selectedLabel->setText(_onText);
    _unselectedLabel->setText(_offText);
    _track = _content->addChild(std::make_shared<platform::UIComponent>());
    _thumb = _content->addChild(std::make_shared<platform::UIComponent>());
    // The disc is added before any thumb bitmap, so the bitmaps that drawThumb adds later lie
    // above it and are not erased.
    _erase = _thumb->addChild(std::make_shared<platform::Shape>());
    _erase->setBlendMode(platform::BlendMode::Erase);
    _mask = _content->addChild(std::make_shared<platform::Shape>());
    _content->setMask(_mask);
    adopt(*_content);
    setPart("track", _track);
    setPart("thumb", _thumb);
    setPart("selectedLabelDisplay", _selectedLabel);
    setPart("unselectedLabelDisplay", _unselectedLabel);
}

void ToggleSwitchSkin::measure() {
    const double t = layoutThumbWidth, b = layoutBorderSize;
    // The longer text sets the width for both, so the measured size does not depend on which side
    // is on. With a factor of 1 and a longest text of 30, the width is 25 + 30 + 7 + 11 + 2 = 75
    // and the height 27.
    const double longest = std::max(_selectedLabel->preferredWidth(), _unselectedLabel->preferredWidth());
    setMeasuredSize(t + longest + layoutInnerPadding + layoutOuterPadding + 2 * b, layoutThumbHeight + 2 * b);
    setMeasuredMinSize(t + 2 * b, layoutThumbHeight + 2 * b);
}

void ToggleSwitchSkin::moveSlidingContent() {
    auto* host = dynamic_cast<platform::ToggleSwitch*>(hostComponent());
    // Without a ToggleSwitch as host there is no thumb position, and before createChildren there
    // is no track; nothing moves then.
    if (!host || !_track) return;
    // Position 0 is the track's left end and 1 its right: a track of 73 and a thumb of 25 give an
    // x from 0 to 48.
    const double x = (_track->layoutWidth() - _thumb->layoutWidth()) * host->thumbPosition() + _track->x();
    const double y = _thumb->y();
    _slidingBackground->moveTo(x, y);
    _slidingForeground->moveTo(x, y);
}

void ToggleSwitchSkin::replace(const std::shared_ptr<platform::UIComponent>& part, std::shared_ptr<platform::DisplayObject>& shown,
                               const std::shared_ptr<platform::Shape>& drawing) {
    // The previous bitmap goes first, or each redraw would stack another one on the part. `shown`
    // refers to the caller's field, which is null on the first call.
    if (shown && part->isChild(shown.get())) part->removeChild(*shown);
    shown = BitmapCache::of(drawing);
    part->addChild(shown);
}

void ToggleSwitchSkin::drawTrack(double w) {
    const double s = layoutStrokeWeight, t = layoutThumbHeight;
    auto outline = std::make_shared<platform::Shape>();
    outline->graphics().lineStyle(s, 0x000000, 0.3, true);
    // A corner wider than the outline's height would fold the arcs over: at most the height.
    const double corner = std::min(layoutCornerEllipseSize - s / 2, t - s);
    // A line straddles its path, so an inset of half a stroke keeps its whole thickness inside the
    // track.
    outline->graphics().drawRoundRect(s / 2, s / 2, w - s, t - s, corner);
    replace(_track, _trackBitmap, outline);
}

void ToggleSwitchSkin::drawThumb() {
    const double t = layoutThumbWidth, s = layoutStrokeWeight, c = layoutCornerEllipseSize;
    uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    if (currentState().find("down") != std::string::npos) chrome = ColorAdjust::darken(chrome, 60);
    auto disc = std::make_shared<platform::Shape>();
    platform::Graphics& g = disc->graphics();
    g.beginGradientFill(platform::GradientType::Linear, {ColorAdjust::scaleDown(chrome, 70), ColorAdjust::scaleDown(chrome, 55)},
                        {1, 1}, {0, 255}, platform::Matrix::gradientBox(t, t, M_PI / 2));
    g.drawRoundRect(0, 0, t, t, c);
    g.endFill();
    // The second disc is inset by one stroke on each side and leaves a rim of the first one
    // visible. Its corner shrinks by two strokes to stay fully round: 25 outside and 23 inside at
    // a factor of 1.
    g.beginGradientFill(platform::GradientType::Linear,
                        {ColorAdjust::scaleDown(chrome, 30), chrome, ColorAdjust::lighten(chrome, 20)}, {1, 1, 1},
                        {0, 178.5, 255}, platform::Matrix::gradientBox(t - 2 * s, t - 2 * s, M_PI / 2));
    g.drawRoundRect(s, s, t - 2 * s, t - 2 * s, c - 2 * s);
    g.endFill();
    replace(_thumb, _thumbBitmap, disc);
}

void ToggleSwitchSkin::updateDisplayList(double width, double height) {
    const double b = layoutBorderSize, t = layoutThumbHeight, c = layoutCornerEllipseSize;
    // Thumb width and height are equal, so this minimum also keeps the travel w - t from going
    // negative.
    const double w = std::max(width - 2 * b, layoutThumbWidth);
    const double h = std::max(height - 2 * b, layoutThumbHeight);
    _content->moveTo(b, b + (h - t) / 2);
    _track->moveTo(0, 0);
    _track->setLayoutSize(w, t);
    _thumb->setY(0);
    _thumb->setLayoutSize(layoutThumbWidth, t);
    const double labelWidth = std::max(0.0, w - t - layoutInnerPadding - layoutOuterPadding);
    // At position 0 this label lies outside the track on the left. With w 73 it starts at -37; the
    // full travel of 48 brings it to 11, the outer padding, and its width of 30 ends 7 before the
    // thumb.
    _selectedLabel->moveTo(-(w - t) + layoutOuterPadding, 0);
    _selectedLabel->setLayoutSize(labelWidth, t);
    _unselectedLabel->moveTo(t + layoutInnerPadding, 0);
    _unselectedLabel->setLayoutSize(labelWidth, t);
    _contentShadow->moveTo(0, 0);
    platform::setPictureSize(*_contentShadow, w, t);

    platform::Graphics& back = _slidingBackground->graphics();
    back.clear();
    back.beginFill(getStyleColor("accentColor", 0x33B5E5));
    // The accent part runs from t - w to t / 2 and the chrome part from there to w. They meet
    // under the thumb's centre and cover the track at both ends of the travel.
    back.drawRect(t - w, 0, w - t / 2, t);
    back.fillRect(t / 2, 0, w - t / 2, t, getStyleColor("chromeColor", 0xDDDDDD));
    drawTrack(w);
    _erase->graphics().clear();
    _erase->graphics().beginFill(0x000000);
    _erase->graphics().drawRoundRect(0, 0, t, t, c);
    _erase->graphics().endFill();
    drawThumb();
    _mask->graphics().clear();
    _mask->graphics().beginFill(0x000000);
    _mask->graphics().drawRoundRect(0, 0, w, t, c);
    _mask->graphics().endFill();
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0.3);
    graphics().drawRoundRect(0, (h - t) / 2, w + 2 * b, t + 2 * b, c + b);
    graphics().endFill();

    const bool disabled = currentState().find("disabled") != std::string::npos;
    setAlpha(disabled ? 0.5 : 1);
    _selectedLabel->showShadow(!disabled);
    _unselectedLabel->showShadow(!disabled);
    // This follows the layout because the travel depends on the new track width. The sliding
    // content is then moved directly, so that it is placed even if no thumb event arrives.
    if (auto* host = dynamic_cast<platform::ToggleSwitch*>(hostComponent())) host->positionThumb();
    moveSlidingContent();
}
