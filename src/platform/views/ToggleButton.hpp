#pragma once

#include "platform/views/ButtonBase.hpp"

namespace platform {

// A button that the user's click selects and deselects; its states add "AndSelected" while selected
// ("upAndSelected", "downAndSelected", "disabledAndSelected"). Selecting it from code sends nothing; a
// click by the user sends CHANGE, then BUTTON_CLICK.
class ToggleButton : public ButtonBase {
public:
    std::string typeName() const override { return "ToggleButton"; }

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    std::string getCurrentSkinState() const override;

protected:
    void clicked() override;
    // Whether the user's click changes the selection (a button bar decides on its own).
    virtual bool togglesOnClick() const { return true; }

private:
    bool _selected = false;
};

}  // namespace platform
