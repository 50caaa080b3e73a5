#pragma once

#include "platform/views/ButtonRow.hpp"
#include "platform/views/Skin.hpp"

#include <functional>
#include <memory>

namespace platform {

class ButtonBarButton;

// The skin of a button bar: the factories of its first, middle and last buttons and the row that holds
// them ("dataGroup"). Factories and row are made when the children are created, unless a derived skin
// already made them.
class ButtonBarSkin : public Skin {
public:
    using ButtonFactory = std::function<std::shared_ptr<ButtonBarButton>()>;

    ButtonFactory firstButton;
    ButtonFactory middleButton;
    ButtonFactory lastButton;
    std::shared_ptr<ButtonRow> dataGroup;

    // The button for position index of count: the first, the last, or a middle one (a lone button is a
    // first one).
    std::shared_ptr<ButtonBarButton> createButton(size_t index, size_t count) const;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

}  // namespace platform
