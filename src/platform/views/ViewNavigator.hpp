#pragma once

#include "platform/views/ActionBar.hpp"
#include "platform/views/ImageSource.hpp"
#include "platform/views/UIComponent.hpp"
#include "platform/views/View.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A stack of views; the top one is shown, below the navigator's action bar (hidden while the top view
// does not want it). Pushing and popping change the stack at once; the views' activation events follow
// once the stack is consistent: the view that ceases to be the top is deactivated first, then the new
// top is activated (with fromPop after a pop). Views are activated only while the navigator is active
// (a navigator is active unless a tabbed navigator holds it in a tab that is not selected). The hardware
// back key never pops a view by itself.
class ViewNavigator : public UIComponent {
public:
    using ViewFactory = std::function<std::shared_ptr<View>()>;

    ViewNavigator();
    std::string typeName() const override { return "ViewNavigator"; }

    // The view at the bottom of the stack, made when the navigator is created.
    void setFirstView(ViewFactory factory, std::any data = {});
    void pushView(ViewFactory factory, std::any data = {});
    // Pops the top view (none: nothing happens) and destroys it.
    void popView();
    void popToFirstView();

    std::shared_ptr<View> activeView() const;
    size_t length() const { return _stack.size(); }

    bool isActive() const { return _active; }
    void setActive(bool active);

    // The tab of the navigator in a tabbed navigator.
    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    const ImageSource& icon() const { return _icon; }
    void setIcon(ImageSource icon);

    const std::shared_ptr<ActionBar>& actionBar() const { return _actionBar; }

    // A view of the stack changed its title, its action content or its bars' visibility.
    void viewChromeChanged(View& view);

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    struct Entry {
        ViewFactory factory;
        std::any data;
        std::shared_ptr<View> view;
    };

    std::shared_ptr<View> makeView(Entry& entry);
    void showTop();
    void hide(Entry& entry);
    void activateTop(bool fromPop);
    void updateActionBar();
    void chromeOfTabsChanged();

    std::vector<Entry> _stack;
    std::shared_ptr<ActionBar> _actionBar;
    bool _active = true;
    std::string _label;
    ImageSource _icon;
};

}  // namespace platform
