#pragma once

#include "platform/views/ButtonSkinBase.hpp"

#include <cstdint>

namespace platform {

// The stock skin of button-bar buttons: a segment of the bar, filled with `selectionColor` while
// selected, `chromeColor` otherwise, with a label shadow. The label takes the `color` style, and while
// not selected the `unselectedLabelColor` style where one is declared (a light chrome wants a dark
// label). `cornerRadius` rounds the outer ends of the first and last segments.
class ButtonBarButtonSkin : public ButtonSkinBase {
public:
    enum class Position { First, Middle, Last };
    explicit ButtonBarButtonSkin(Position position);

    Position position() const { return _position; }
    double cornerRadius = 4;

protected:
    std::string pictureKind(const std::string& state) const override;
    void createChildren() override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;
    void drawBackground(double width, double height) override;
    // The fill of the segment's shape, rounded on its outer ends.
    void drawSegment(double width, double height, uint32_t color, double alpha);

private:
    void colorLabelFor(const std::string& state);

    Position _position;
};

}  // namespace platform
