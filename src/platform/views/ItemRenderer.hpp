#pragma once

#include "platform/views/UIComponent.hpp"

#include <any>
#include <cstddef>

namespace platform {

// One row (or tile) of a list. The list hands it an item with setData every time it shows that item
// and whenever the list's data changes, so a renderer always shows its item as it is now; renderers are
// reused for other items as the list scrolls.
class ItemRenderer : public UIComponent {
public:
    std::string typeName() const override { return "ItemRenderer"; }

    const std::any& data() const { return _data; }
    size_t itemIndex() const { return _itemIndex; }
    bool selected() const { return _selected; }

    void setData(const std::any& data, size_t itemIndex);
    void setSelected(bool selected);

protected:
    // Shows the new data (by default the layout is redone).
    virtual void dataChanged() { invalidateDisplayList(); }
    virtual void selectedChanged() { invalidateDisplayList(); }

private:
    std::any _data;
    size_t _itemIndex = 0;
    bool _selected = false;
};

}  // namespace platform
