/*
 * Gives its visible buttons equal shares of the width and the full height. Measuring multiplies
 * the widest button by their number, so that equal shares suit the widest one too.
 */
#include "platform/views/ButtonRow.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::vector<UIComponent*> buttonsOf(const UIComponent& row) {
    std::vector<UIComponent*> buttons;
    for (const auto& child : row.children()) {
        // Hidden children and those that are not UIComponents are left out, so they take up
        // neither a share nor a gap.
        if (auto* component = dynamic_cast<UIComponent*>(child.get()); component && component->visible()) {
            buttons.push_back(component);
        }
    }
    return buttons;
}
}  // namespace

void ButtonRow::measure() {
    const auto buttons = buttonsOf(*this);
    double widest = 0, highest = 0, minWidest = 0, minHighest = 0;
    for (auto* button : buttons) {
        widest = std::max(widest, button->preferredWidth());
        highest = std::max(highest, button->preferredHeight());
        minWidest = std::max(minWidest, button->minWidth());
        minHighest = std::max(minHighest, button->minHeight());
    }
    // The test for an empty row matters because size() is unsigned and 0 - 1 would wrap to a huge
    // number.
    const double gaps = buttons.empty() ? 0 : gap * static_cast<double>(buttons.size() - 1);
    // Whole pixels a button: the layout rounds each edge, and a fraction short would cut the label.
    widest = std::ceil(widest);
    setMeasuredSize(widest * static_cast<double>(buttons.size()) + gaps, highest);
    setMeasuredMinSize(minWidest * static_cast<double>(buttons.size()) + gaps, minHighest);
}

void ButtonRow::updateDisplayList(double width, double height) {
    const auto buttons = buttonsOf(*this);
    if (buttons.empty()) return;
    const double n = static_cast<double>(buttons.size());
    // Three buttons in a width of 100 without a gap get 33.33 each; the rounded edges 0, 33, 67
    // and 100 make them 33, 34 and 33 wide. A row narrower than its gaps gives 0.
    const double each = std::max(0.0, (width - gap * (n - 1)) / n);
    double x = 0;
    for (auto* button : buttons) {
        // Whole pixels, the last button taking what rounding leaves, so neighbours touch exactly.
        const double left = std::round(x);
        const double right = button == buttons.back() ? width : std::round(x + each);
        button->moveTo(left, 0);
        button->setLayoutSize(right - left, height);
        // Advances by the unrounded share, so rounding errors do not add up along the row.
        x += each + gap;
    }
}

}  // namespace platform
