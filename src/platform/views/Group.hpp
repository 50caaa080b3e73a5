#pragma once

#include "platform/views/UIComponent.hpp"

#include <string>

namespace platform {

// A container that lays its child components out:
// - Basic: each child where it stands, at its preferred size or its percent share of the group;
// - Horizontal / Vertical: children one after the other, `gap` apart, inside the paddings; a child with
//   a percent size along the row shares what the others leave (in proportion to its percent), and
//   across the row takes its percent of the group; otherwise it keeps its preferred size. Across the
//   row children are aligned by horizontalAlign ("left", "center", "right", "justify") or verticalAlign
//   ("top", "middle", "bottom", "justify"); along it the whole row by the other alignment.
// Invisible children take no room. Other display objects are left where they are.
class Group : public UIComponent {
public:
    enum class Layout { Basic, Horizontal, Vertical };

    explicit Group(Layout layout = Layout::Basic) : _layout(layout) {}
    std::string typeName() const override { return "Group"; }

    Layout layout() const { return _layout; }
    void setLayout(Layout layout);
    double gap = 6;
    double paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    std::string horizontalAlign = "left";
    std::string verticalAlign = "top";

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    Layout _layout;
};

}  // namespace platform
