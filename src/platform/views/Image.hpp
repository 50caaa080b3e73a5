#pragma once

#include "platform/display/Shape.hpp"
#include "platform/views/ImageSource.hpp"
#include "platform/views/UIComponent.hpp"

#include <memory>

namespace platform {

// A picture (bitmap or drawing) sized to the component. The variant of the source is chosen by the
// current density class when the source is set. Stretch fills the box; Letterbox scales uniformly to fit
// inside it; Zoom scales uniformly until it covers the box, centred, and cuts off the overflow.
class Image : public UIComponent {
public:
    enum class ScaleMode { Stretch, Letterbox, Zoom };

    Image();
    std::string typeName() const override { return "Image"; }

    void setSource(const ImageSource& source);
    // A picture given directly (nullptr: none).
    void setContent(std::shared_ptr<DisplayObject> content);
    const std::shared_ptr<DisplayObject>& content() const { return _content; }

    ScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(ScaleMode mode);

    // The picture's own size.
    double naturalWidth() const { return _natural.width; }
    double naturalHeight() const { return _natural.height; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<DisplayObject> _content;
    std::shared_ptr<Shape> _clip;
    Rectangle _natural;
    ScaleMode _scaleMode = ScaleMode::Stretch;
};

}  // namespace platform
