#include "platform/views/Image.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/views/DensityClass.hpp"

#include <algorithm>

namespace platform {

Image::Image() : _clip(std::make_shared<Shape>()) {
    addChild(_clip);
}

void Image::setSource(const ImageSource& source) { setContent(source.create(DensityClass::current())); }

void Image::setContent(std::shared_ptr<DisplayObject> content) {
    if (_content && isChild(_content.get())) removeChild(*_content);
    _content = std::move(content);
    _natural = {};
    if (_content) {
        _content->setScale(1);
        _content->moveTo(0, 0);
        _natural = _content->getBounds(_content.get());
        addChildAt(_content, 0);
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
    setMeasuredSize(_natural.width, _natural.height);
    setMeasuredMinSize(0, 0);
}

void Image::updateDisplayList(double width, double height) {
    _clip->graphics().clear();
    if (!_content || _natural.isEmpty()) {
        if (_content) _content->setMask(nullptr);
        return;
    }
    double sx = width / _natural.width, sy = height / _natural.height;
    if (_scaleMode == ScaleMode::Letterbox) sx = sy = std::min(sx, sy);
    if (_scaleMode == ScaleMode::Zoom) sx = sy = std::max(sx, sy);
    _content->setScaleX(sx);
    _content->setScaleY(sy);
    _content->moveTo((width - _natural.width * sx) / 2 - _natural.x * sx, (height - _natural.height * sy) / 2 - _natural.y * sy);
    if (_scaleMode == ScaleMode::Stretch) _content->moveTo(-_natural.x * sx, -_natural.y * sy);
    if (_scaleMode == ScaleMode::Zoom) {
        _clip->graphics().fillRect(0, 0, width, height, 0);
        _content->setMask(_clip);
    } else {
        _content->setMask(nullptr);
    }
}

}  // namespace platform
