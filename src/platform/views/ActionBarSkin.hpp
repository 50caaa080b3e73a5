#pragma once

#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Skin.hpp"

#include <functional>
#include <memory>

namespace platform {

// The framework's action bar skin: a border picture over the whole bar, a drop shadow below it, the
// navigation group at the left, the action group at the right and the title (label or title group)
// centred in the room between them, set smaller (down to layoutTitleSmallestScale of the bar's
// `fontSize`) when its room is too short for it, and on two lines when it is too short still.
// Measured from its content, at least layoutContentGroupHeight high.
class ActionBarSkin : public Skin {
public:
    using Picture = std::function<std::shared_ptr<DisplayObject>()>;

    ActionBarSkin();

    const std::shared_ptr<Group>& navigationGroup() const { return _navigationGroup; }
    const std::shared_ptr<Group>& actionGroup() const { return _actionGroup; }
    const std::shared_ptr<Group>& titleGroup() const { return _titleGroup; }
    const std::shared_ptr<Label>& titleDisplay() const { return _titleDisplay; }
    const std::shared_ptr<DisplayObject>& border() const { return _border; }

    double layoutContentGroupHeight = 43;
    double layoutTitleGroupHorizontalPadding = 10;
    double layoutTitleSmallestScale = 0.8;

protected:
    Picture borderPicture;
    double dropShadowHeight = 3;

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<DisplayObject> _border;
    std::shared_ptr<Group> _navigationGroup, _actionGroup, _titleGroup;
    std::shared_ptr<Label> _titleDisplay;
};

}  // namespace platform
