#pragma once

#include "platform/views/ImageSource.hpp"
#include "platform/views/SkinnableComponent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ButtonBarButton;

struct ButtonBarItem {
    std::string label;
    ImageSource icon;
};

// A row of buttons of which at most one is selected. The user's click on a button not selected
// selects it and sends CHANGE; setting the selected index from code sends nothing. Buttons come from
// the skin's factories (ButtonBarSkin).
class ButtonBar : public SkinnableComponent {
public:
    std::string typeName() const override { return "ButtonBar"; }

    const std::vector<ButtonBarItem>& items() const { return _items; }
    void setItems(std::vector<ButtonBarItem> items);
    // -1: none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    size_t buttonCount() const { return _buttons.size(); }
    std::shared_ptr<ButtonBarButton> buttonAt(size_t index) const;

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
    void partsAttached() override;
    void partsDetached() override;

private:
    void rebuild();
    void showSelection();
    void onButtonClick(size_t index);

    std::vector<ButtonBarItem> _items;
    std::vector<std::shared_ptr<ButtonBarButton>> _buttons;
    int _selectedIndex = -1;
};

}  // namespace platform
