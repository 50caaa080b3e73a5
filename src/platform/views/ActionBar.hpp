#pragma once

#include "platform/views/SkinnableComponent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The bar at the top of a view navigator: navigation content at the left, action content at the right,
// and between them the title, or title content in its place. Its skin (ActionBarSkin) provides the
// groups "navigationGroup", "titleGroup", "actionGroup" and the label "titleDisplay".
class ActionBar : public SkinnableComponent {
public:
    using Content = std::vector<std::shared_ptr<DisplayObject>>;

    std::string typeName() const override { return "ActionBar"; }

    const std::string& title() const { return _title; }
    void setTitle(std::string title);
    const Content& navigationContent() const { return _navigation; }
    const Content& actionContent() const { return _action; }
    const Content& titleContent() const { return _titleContent; }
    void setNavigationContent(Content content);
    void setActionContent(Content content);
    void setTitleContent(Content content);

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
    void partsAttached() override;

private:
    void fill(const std::string& partName, const Content& content);

    std::string _title;
    Content _navigation, _action, _titleContent;
};

}  // namespace platform
