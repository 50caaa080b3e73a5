#pragma once

#include "platform/views/UIComponent.hpp"

#include <functional>

namespace platform {

// A vector picture drawn anew at the size it is given, so that its lines keep their width whatever
// its size. Its natural size is the one given at construction.
class DrawnPicture : public UIComponent {
public:
    using Draw = std::function<void(Graphics& graphics, double width, double height)>;

    DrawnPicture(double naturalWidth, double naturalHeight, Draw draw);
    std::string typeName() const override { return "DrawnPicture"; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double _naturalWidth, _naturalHeight;
    Draw _draw;
};

// Sizes a picture: a component takes the size as its layout size, any other node is scaled to it.
void setPictureSize(DisplayObject& picture, double width, double height);

}  // namespace platform
