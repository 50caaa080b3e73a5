/*
 * Passes data on even when it is unchanged, so an item can be shown afresh, but selection only
 * when it changes.
 */
#include "platform/views/ItemRenderer.hpp"

namespace platform {

void ItemRenderer::setData(const std::any& data, size_t itemIndex) {
    _data = data;
    _itemIndex = itemIndex;
    dataChanged();
}

void ItemRenderer::setSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    selectedChanged();
}

}  // namespace platform
