#pragma once

#include <string>

namespace platform {

// The event types of the view framework. Every one is sent on the component it concerns and does not
// bubble. A control sends CHANGE (and CHANGE_END, ENTER) only for the user's own input: setting a value
// from code never sends one, so a screen that refreshes its controls from a model never starts a save.
struct ViewEvents {
    // Once, after the component's first measure and layout.
    static inline const std::string CREATION_COMPLETE = "creationComplete";
    // A view became, or stopped being, the active view of an active navigator (ViewActivationEvent).
    static inline const std::string VIEW_ACTIVATE = "viewActivate";
    static inline const std::string VIEW_DEACTIVATE = "viewDeactivate";
    // A view's or skin's current state changed, and a state transition ended.
    static inline const std::string CURRENT_STATE_CHANGE = "currentStateChange";
    static inline const std::string STATE_TRANSITION_END = "stateTransitionEnd";
    // A view's action bar content changed; its navigator shows the new content.
    static inline const std::string ACTION_CONTENT_CHANGE = "actionContentChange";
    // An enabled button was pressed and released over itself by the user.
    static inline const std::string BUTTON_CLICK = "buttonClick";
    // The user changed the value (toggle switch, slider while it moves, button bar, tab bar, date
    // spinner, text input, list selection).
    static inline const std::string CHANGE = "change";
    // The user let a slider go.
    static inline const std::string CHANGE_END = "changeEnd";
    // The enter key in a text input.
    static inline const std::string ENTER = "enter";
    // A text input gained or lost the keyboard focus.
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string FOCUS_OUT = "focusOut";
    // A toggle switch's thumb position moved (by the user, by code, or by its animation).
    static inline const std::string THUMB_POSITION_CHANGE = "thumbPositionChange";
    // A slider's thumb moved (skins follow it).
    static inline const std::string THUMB_MOVE = "thumbMove";
    // A list's scroll position moved.
    static inline const std::string SCROLL = "scroll";
    // The component's laid-out size changed.
    static inline const std::string RESIZE = "resize";
};

}  // namespace platform
