/*
 * Fits one child picture into the component's box by scaling and moving it. setContent() records
 * the picture's natural size, measure() offers that size to the layout, and updateDisplayList()
 * works out the scale from it. Pictures that are themselves components differ: their natural size
 * is taken in measure(), and they are resized instead of scaled.
 */
#include "platform/views/Image.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/views/DensityClass.hpp"
#include "platform/views/DrawnPicture.hpp"

#include <algorithm>

namespace platform {

Image::Image() : _clip(std::make_shared<Shape>()) {
    addChild(_clip);
}

void Image::setSource(const ImageSource& source) { setContent(source.create(DensityClass::current())); }

void Image::setContent(std::shared_ptr<DisplayObject> content) {
    // The old picture may have been given to another parent since, so it is removed only if it is
    // still a child here.
    if (_content && isChild(_content.get())) removeChild(*_content);
    _content = std::move(content);
    _natural = {};
    if (_content) {
        _content->setScale(1);
        _content->moveTo(0, 0);
        _natural = _content->getBounds(_content.get());
        addChildAt(_content, 0);
        adopt(*_content);
        _content->setMouseEnabled(false);
    }
    invalidateSize();
    invalidateDisplayList();
}

void Image::setScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    invalidateDisplayList();
}

void Image::measure() {
    // A component draws nothing before it is laid out: its natural size is its own preferred one,
    // which it has measured by now, before its parent.
    if (const auto* component = dynamic_cast<const UIComponent*>(_content.get()))
        _natural = {0, 0, component->preferredWidth(), component->preferredHeight()};
    setMeasuredSize(_natural.width, _natural.height);
    setMeasuredMinSize(0, 0);
}

void Image::updateDisplayList(double width, double height) {
    _clip->graphics().clear();
    // An empty natural size would mean a division by zero below.
    if (!_content || _natural.isEmpty()) {
        if (_content) _content->setMask(nullptr);
        return;
    }
    double sx = width / _natural.width, sy = height / _natural.height;
    // A 100 × 50 picture in a 200 × 200 box has sx = 2 and sy = 4: Letterbox takes 2 and shows 200
    // × 100, Zoom takes 4 and shows 400 × 200.
    if (_scaleMode == ScaleMode::Letterbox) sx = sy = std::min(sx, sy);
    if (_scaleMode == ScaleMode::Zoom) sx = sy = std::max(sx, sy);
    const double shownWidth = _natural.width * sx, shownHeight = _natural.height * sy;
    if (dynamic_cast<UIComponent*>(_content.get())) {
        // Drawn anew at the size shown, so that its lines keep their width.
        setPictureSize(*_content, shownWidth, shownHeight);
    } else {
        _content->setScaleX(sx);
        _content->setScaleY(sy);
    }
    // The picture's bounds need not begin at 0: with _natural.x = -10 and a scale of 2, it is
    // moved 20 further right.
    _content->moveTo((width - shownWidth) / 2 - _natural.x * sx, (height - shownHeight) / 2 - _natural.y * sy);
    if (_scaleMode == ScaleMode::Stretch) _content->moveTo(-_natural.x * sx, -_natural.y * sy);
    if (_scaleMode == ScaleMode::Zoom) {
        _clip->graphics().fillRect(0, 0, width, height, 0);
        _content->setMask(_clip);
    } else {
        _content->setMask(nullptr);
    }
}

}  // namespace platform
