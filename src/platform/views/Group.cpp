/*
 * Measures and places child components in a row or column, handing both jobs to UIComponent for
 * the Basic layout. One body serves both directions by working with sizes along and across the row
 * and swapping width and height at the ends. The gap, paddings and alignments are plain fields,
 * read afresh in each pass.
 */
#include "platform/views/Group.hpp"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Shared by measure and updateDisplayList, so that both count the same children and gaps. The raw
// pointers are borrowed from the child list and serve only for the current pass.
std::vector<UIComponent*> laidOut(const UIComponent& group) {
    std::vector<UIComponent*> list;
    for (const auto& child : group.children()) {
        if (auto* component = dynamic_cast<UIComponent*>(child.get()); component && component->visible()) {
            list.push_back(component);
        }
    }
    return list;
}
}  // namespace

void Group::setLayout(Layout layout) {
    _layout = layout;
    invalidateSize();
    invalidateDisplayList();
}

void Group::measure() {
    if (_layout == Layout::Basic) return UIComponent::measure();
    const bool horizontal = _layout == Layout::Horizontal;
    const auto list = laidOut(*this);
    double along = 0, across = 0;
    for (auto* child : list) {
        // A percent child has no size of its own to ask for, so it counts only with its minimum.
        const double w = child->percentWidth() ? child->minWidth() : child->preferredWidth();
        const double h = child->percentHeight() ? child->minHeight() : child->preferredHeight();
        along += horizontal ? w : h;
        across = std::max(across, horizontal ? h : w);
    }
    // Gaps lie between children only: widths of 50 and 70 with a gap of 6 measure 126.
    if (list.size() > 1) along += gap * static_cast<double>(list.size() - 1);
    const double padW = paddingLeft + paddingRight, padH = paddingTop + paddingBottom;
    if (horizontal) {
        setMeasuredSize(along + padW, across + padH);
    } else {
        setMeasuredSize(across + padW, along + padH);
    }
    setMeasuredMinSize(0, 0);
}

void Group::updateDisplayList(double width, double height) {
    if (_layout == Layout::Basic) return UIComponent::updateDisplayList(width, height);
    const bool horizontal = _layout == Layout::Horizontal;
    const auto list = laidOut(*this);
    const double innerW = std::max(0.0, width - paddingLeft - paddingRight);
    const double innerH = std::max(0.0, height - paddingTop - paddingBottom);
    const double room = horizontal ? innerW : innerH;
    const double crossRoom = horizontal ? innerH : innerW;
    const std::string& crossAlign = horizontal ? verticalAlign : horizontalAlign;
    const std::string& alongAlign = horizontal ? horizontalAlign : verticalAlign;

    // Collects what is taken before percent children get anything: the gaps and the preferred
    // sizes of the others.
    double fixed = list.size() > 1 ? gap * static_cast<double>(list.size() - 1) : 0;
    double percentTotal = 0;
    for (auto* child : list) {
        const auto& percent = horizontal ? child->percentWidth() : child->percentHeight();
        if (percent) {
            percentTotal += *percent;
        } else {
            fixed += horizontal ? child->preferredWidth() : child->preferredHeight();
        }
    }
    const double shared = std::max(0.0, room - fixed);
    // Percentages above 100 in total are scaled down to fit. With room 300, fixed 100 and two
    // children at 100 percent, shared is 200 and scale 0.5, so each gets 100. A total below 100 is
    // not scaled up and leaves room empty.
    const double scale = percentTotal > 100 ? 100 / percentTotal : 1;

    std::vector<double> sizes;
    double used = list.size() > 1 ? gap * static_cast<double>(list.size() - 1) : 0;
    for (auto* child : list) {
        const auto& percent = horizontal ? child->percentWidth() : child->percentHeight();
        const double size = percent ? shared * *percent * scale / 100 : (horizontal ? child->preferredWidth() : child->preferredHeight());
        sizes.push_back(size);
        used += size;
    }
    double position = 0;
    // Both words are accepted because the same code reads either the horizontal or the vertical
    // alignment; any other value, "justify" included, starts the row at the leading padding.
    if (alongAlign == "center" || alongAlign == "middle") position = (room - used) / 2;
    if (alongAlign == "right" || alongAlign == "bottom") position = room - used;
    // Children that need more than the room start at the padding and run over the far end, rather
    // than being pushed out before the start.
    position = std::max(0.0, position);

    for (size_t i = 0; i < list.size(); ++i) {
        UIComponent* child = list[i];
        const auto& crossPercent = horizontal ? child->percentHeight() : child->percentWidth();
        double cross = crossPercent ? crossRoom * *crossPercent / 100 : (horizontal ? child->preferredHeight() : child->preferredWidth());
        // Overrides both the percent and the preferred size across the row.
        if (crossAlign == "justify") cross = crossRoom;
        // Across the row a child is cut to the room, which also keeps crossPos from going
        // negative; along the row preferred sizes are not cut.
        cross = std::min(cross, crossRoom);
        double crossPos = 0;
        if (crossAlign == "center" || crossAlign == "middle") crossPos = (crossRoom - cross) / 2;
        if (crossAlign == "right" || crossAlign == "bottom") crossPos = crossRoom - cross;
        if (horizontal) {
            child->moveTo(paddingLeft + position, paddingTop + crossPos);
            child->setLayoutSize(sizes[i], cross);
        } else {
            child->moveTo(paddingLeft + crossPos, paddingTop + position);
            child->setLayoutSize(cross, sizes[i]);
        }
        position += sizes[i] + gap;
    }
}

}  // namespace platform
