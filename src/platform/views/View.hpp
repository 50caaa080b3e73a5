#pragma once

#include "platform/views/Group.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ViewNavigator;

// A screen of a view navigator: a group (basic layout by default) with a title, named states, data
// handed on push, action bar content and the activation life cycle.
// - It is active while it is the top view of an active navigator; VIEW_ACTIVATE and VIEW_DEACTIVATE
//   (ViewActivationEvent) mark the changes, after the navigator has finished changing its stack. A view
//   is first activated after its CREATION_COMPLETE.
//   Activating or deactivating a view does not reach navigators placed inside it: their own views stay
//   as they are (a page pushed above a view that holds tabs leaves the active tab's view active).
// - States: setCurrentState sends CURRENT_STATE_CHANGE (stateChanged runs first); a transition
//   registered for the change runs then, and STATE_TRANSITION_END follows when it calls its end.
// - Destruction policy Auto: the navigator destroys the view when another is pushed above it and makes
//   it anew, with the same data, when that one is popped; Never: the view is kept.
class View : public Group {
public:
    enum class DestructionPolicy { Auto, Never };
    // Starts the animation of a state change; calls `end` when it is over.
    using Transition = std::function<void(std::function<void()> end)>;
    using Content = std::vector<std::shared_ptr<DisplayObject>>;

    View();
    std::string typeName() const override { return "View"; }

    const std::string& title() const { return _title; }
    void setTitle(std::string title);

    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }

    const std::vector<std::string>& states() const { return _states; }
    void setStates(std::vector<std::string> states);
    const std::string& currentState() const { return _currentState; }
    // An unknown state name is refused with std::invalid_argument.
    void setCurrentState(const std::string& state);
    // For a change from `from` to `to`; "*" stands for any state.
    void addTransition(const std::string& from, const std::string& to, Transition transition);
    bool transitionRunning() const { return _transitionRunning; }

    bool tabBarVisible() const { return _tabBarVisible; }
    void setTabBarVisible(bool visible);
    bool actionBarVisible() const { return _actionBarVisible; }
    void setActionBarVisible(bool visible);

    const Content& navigationContent() const { return _navigationContent; }
    const Content& actionContent() const { return _actionContent; }
    const Content& titleContent() const { return _titleContent; }
    void setNavigationContent(Content content);
    void setActionContent(Content content);
    void setTitleContent(Content content);

    DestructionPolicy destructionPolicy() const { return _destructionPolicy; }
    void setDestructionPolicy(DestructionPolicy policy) { _destructionPolicy = policy; }

    // The navigator whose stack holds the view (nullptr outside one).
    ViewNavigator* navigator() const { return _navigator; }
    bool isActive() const { return _active; }

    // A background over the whole view (none by default).
    void setBackground(uint32_t color, double alpha);

protected:
    virtual void stateChanged(const std::string& oldState, const std::string& newState);
    void updateDisplayList(double width, double height) override;

private:
    friend class ViewNavigator;
    void setNavigator(ViewNavigator* navigator) { _navigator = navigator; }
    void setActive(bool active, bool fromPop);
    void chromeChanged();

    std::string _title;
    std::any _data;
    std::vector<std::string> _states;
    std::string _currentState;
    std::map<std::pair<std::string, std::string>, Transition> _transitions;
    bool _transitionRunning = false;
    uint64_t _transitionSerial = 0;
    bool _tabBarVisible = true;
    bool _actionBarVisible = true;
    Content _navigationContent, _actionContent, _titleContent;
    DestructionPolicy _destructionPolicy = DestructionPolicy::Auto;
    ViewNavigator* _navigator = nullptr;
    bool _active = false;
    std::optional<bool> _pendingActivation;  // fromPop of an activation that waits for the creation
    std::optional<std::pair<uint32_t, double>> _background;
};

}  // namespace platform
