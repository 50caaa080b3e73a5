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
// A scroll indicator, a thin bar at the right edge, tells the content's length and how far it has
// moved; it is hidden until flashScrollIndicator() shows it.
class Scroller : public UIComponent {
public:
    // How long a flashed indicator stays whole, then how long it takes to fade out.
    static constexpr double INDICATOR_SHOWN_MS = 1200;
    static constexpr double INDICATOR_FADE_MS = 400;

    Scroller();
    std::string typeName() const override { return "Scroller"; }

    const std::shared_ptr<UIComponent>& content() const { return _content; }
    void setContent(std::shared_ptr<UIComponent> content);

    double verticalScrollPosition() const { return _position; }
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;
    void scrollToTop() { setVerticalScrollPosition(0); }

    // Shows the scroll indicator for a moment, then fades it out on the runtime's clock, as a page that
    // scrolls announces itself when it appears. It is painted only while the content is taller than the
    // scroller, as laid out from now on: content given just before is measured first.
    void flashScrollIndicator();
    // Whether the indicator is painted now, fading included.
    bool scrollIndicatorShown() const { return _indicator->visible() && _indicator->alpha() > 0; }
    const std::shared_ptr<Shape>& scrollIndicator() const { return _indicator; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void onPointerDown(const Event& event);
    void onWheel(const Event& event);
    void placeScrollIndicator();

    std::shared_ptr<UIComponent> _content;
    std::shared_ptr<Shape> _clip;
    std::shared_ptr<Shape> _indicator;
    double _position = 0;
    Point _pressPoint;
    double _pressPosition = 0;
    PointerTracker _tracker;
};

}  // namespace platform
