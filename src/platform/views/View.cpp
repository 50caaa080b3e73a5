/*
 * Keeps a screen's title, bar content, named state and activation, and announces changes to its
 * navigator and listeners. Activation is driven by the navigator through setActive, which holds an
 * early request back until the view has been created. State changes run a hook, then an event,
 * then a matching transition, whose end is reported only while that change is still the latest.
 */
#include "platform/views/View.hpp"

#include "platform/views/ViewActivationEvent.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

View::View() : Group(Layout::Basic) {
    addEventListener(
        ViewEvents::CREATION_COMPLETE,
        [this](const Event&) {
            // Delivers an activation that setActive held back, with the fromPop it was asked with.
            if (!_pendingActivation) return;
            const bool fromPop = *_pendingActivation;
            _pendingActivation.reset();
            setActive(true, fromPop);
        },
        -1000);
}

void View::setTitle(std::string title) {
    _title = std::move(title);
    chromeChanged();
}

void View::setStates(std::vector<std::string> states) {
    _states = std::move(states);
    // The first state is taken over silently, without hook or event, and only when no state is set
    // yet.
    if (_currentState.empty() && !_states.empty()) _currentState = _states.front();
}

void View::setCurrentState(const std::string& state) {
    if (state == _currentState) return;
    // The empty name is accepted even when it is not in the list.
    if (!state.empty() && std::find(_states.begin(), _states.end(), state) == _states.end()) {
        throw std::invalid_argument("View \"" + _title + "\" has no state \"" + state + "\"");
    }
    const std::string old = _currentState;
    _currentState = state;
    stateChanged(old, state);
    Transition transition;
    // Tried from the most exact key to the most general: a change from "a" to "b" looks for (a,
    // b), (a, *), (*, b) and (*, *), and the first match wins.
    for (const auto& key : {std::make_pair(old, state), std::make_pair(old, std::string("*")),
                            std::make_pair(std::string("*"), state), std::make_pair(std::string("*"), std::string("*"))}) {
        auto found = _transitions.find(key);
        if (found != _transitions.end()) {
            // Copied out of the map, since a listener of the event below may register another
            // transition for the same key.
            transition = found->second;
            break;
        }
    }
    // Identifies this change. If change 1 is still animating when change 2 begins, the serial is 2
    // and the end of change 1 is ignored.
    const uint64_t serial = ++_transitionSerial;
    _transitionRunning = static_cast<bool>(transition);
    auto weak = weak_from_this();
    dispatchEvent(Event(ViewEvents::CURRENT_STATE_CHANGE));
    // A listener may have dropped the last reference to the view, so no member is touched after
    // the event.
    if (!transition || weak.expired()) return;
    transition([weak, serial] {
        auto self = std::static_pointer_cast<View>(weak.lock());
        // A later change of state supersedes an older transition's end.
        if (!self || self->_transitionSerial != serial || !self->_transitionRunning) return;
        // Cleared before the event, so calling the same end twice reports it once.
        self->_transitionRunning = false;
        self->dispatchEvent(Event(ViewEvents::STATE_TRANSITION_END));
    });
}

void View::addTransition(const std::string& from, const std::string& to, Transition transition) {
    _transitions[{from, to}] = std::move(transition);
}

void View::stateChanged(const std::string&, const std::string&) { invalidateDisplayList(); }

void View::setTabBarVisible(bool visible) {
    _tabBarVisible = visible;
    chromeChanged();
}

void View::setActionBarVisible(bool visible) {
    _actionBarVisible = visible;
    chromeChanged();
}

void View::setNavigationContent(Content content) {
    _navigationContent = std::move(content);
    chromeChanged();
}

void View::setActionContent(Content content) {
    _actionContent = std::move(content);
    chromeChanged();
}

void View::setTitleContent(Content content) {
    _titleContent = std::move(content);
    chromeChanged();
}

void View::chromeChanged() {
    // The navigator goes first, so listeners of the event find the action bar already updated when
    // this view is on top.
    if (_navigator) _navigator->viewChromeChanged(*this);
    dispatchEvent(Event(ViewEvents::ACTION_CONTENT_CHANGE));
}

void View::setActive(bool active, bool fromPop) {
    if (active && !creationCompleted()) {
        _pendingActivation = fromPop;
        return;
    }
    // A deactivation that arrives before creation cancels the waiting activation; as the view was
    // never active, no event is sent.
    _pendingActivation.reset();
    if (_active == active) return;
    _active = active;
    dispatchEvent(ViewActivationEvent(active ? ViewEvents::VIEW_ACTIVATE : ViewEvents::VIEW_DEACTIVATE, fromPop));
}

void View::setBackground(uint32_t color, double alpha) {
    _background = std::make_pair(color, alpha);
    invalidateDisplayList();
}

void View::updateDisplayList(double width, double height) {
    graphics().clear();
    if (_background) {
        graphics().fillRect(0, 0, width, height, _background->first, _background->second);
    }
    Group::updateDisplayList(width, height);
}

}  // namespace platform
