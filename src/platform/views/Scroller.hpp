#pragma once

#include "platform/display/Shape.hpp"
#include "platform/views/PointerTracker.hpp"
#include "platform/views/UIComponent.hpp"

#include <memory>

namespace platform {

// A vertical viewport over one content component: the content takes the scroller's width and its own
// preferred height, is clipped to the scroller and moves up by the scroll position (clamped to the
// content). Dragging up and down scrolls it, and so does the mouse wheel (a wheel turn that cannot move
// it any further is left to the containers); SCROLL follows each move. A press that does not drag
// passes on to the content as usual; one that drags is the scroller's alone, and no tap of the control
// it started on.
class Scroller : public UIComponent {
public:
    Scroller();
    std::string typeName() const override { return "Scroller"; }

    const std::shared_ptr<UIComponent>& content() const { return _content; }
    void setContent(std::shared_ptr<UIComponent> content);

    double verticalScrollPosition() const { return _position; }
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;
    void scrollToTop() { setVerticalScrollPosition(0); }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void onPointerDown(const Event& event);
    void onWheel(const Event& event);

    std::shared_ptr<UIComponent> _content;
    std::shared_ptr<Shape> _clip;
    double _position = 0;
    Point _pressPoint;
    double _pressPosition = 0;
    PointerTracker _tracker;
};

}  // namespace platform
