#pragma once

// The mobile view framework, drawn with the display tree. One include for screens and skins.
//
// Components (UIComponent): a Sprite with a laid-out size (layoutWidth/Height), explicit or percent
//   sizes, measured sizes, styles and a deferred validation (commitProperties, measure, updateDisplayList)
//   run soon after an invalidation, or at once by UIComponent::validateNow(). Add children with
//   addElement (initializes them); call initialize() on a component placed under a plain display object.
//   CREATION_COMPLETE follows the first validation. Group lays children out (Basic, Horizontal,
//   Vertical, gap, paddings, alignments, percent sizes); Label shows styled text shortened with "...";
//   Image shows an ImageSource (one picture per density class, DensityClass) stretched, letterboxed or
//   zoomed; DrawnPicture is a vector picture redrawn at its size.
// Styles (StyleSheet::application()): values and skins per selector (type name such as "Button", or a
//   component's styleName); lookup: own, style name, type, style parent (a skin's host), "global".
// Skins (Skin, SkinnableComponent): a control wears the skin declared for it, else its default; it hands
//   the skin its state name ("up", "down", "disabled", "...AndSelected") and drives the skin's named
//   parts (partAs<T>(name)).
// Views and navigators:
//   View: title, data (std::any), named states with setCurrentState and transitions
//     (CURRENT_STATE_CHANGE, STATE_TRANSITION_END), tabBarVisible, actionBarVisible, navigation / title /
//     action content for the action bar, destruction policy, navigator(), isActive(); VIEW_ACTIVATE and
//     VIEW_DEACTIVATE as ViewActivationEvent (fromPop()).
//   ViewNavigator: setFirstView, pushView(factory, data), popView, popToFirstView, activeView, length,
//     an ActionBar showing the active view's title and content; setActive(false) deactivates its view.
//     Activation never reaches navigators inside a view: a page pushed above a view holding tabs leaves
//     the active tab's view active.
//   TabbedViewNavigator: addTab(navigator with label and icon), selectedIndex (from code: no event; by a
//     tap on the TabBar: CHANGE), tabBarVisible, activeView.
//   ViewNavigatorApplication: start(stage) puts the application on the display root, sized to the stage;
//     setFirstView; setSplashScreen(image, minimum ms); navigator() is the main view stack.
// Controls (change events only on the user's input, never when set from code): Button (BUTTON_CLICK),
//   ToggleButton, ButtonBar (items, selectedIndex, CHANGE), TabBar, ActionBar, ToggleSwitch (selected,
//   thumbPosition, CHANGE), HSlider (minimum, maximum, stepSize, value; CHANGE while dragged, CHANGE_END
//   when let go), TextInput (text, prompt, focus; CHANGE, ENTER, FOCUS_IN/OUT), DateSpinner (selectedDate
//   in ms at local midnight, minDate, maxDate; CHANGE), List (ListDataProvider, item renderers reused as it
//   scrolls, itemSize 0 for pages, page scrolling, scrollPosition for tweens, selectedIndex; CHANGE),
//   Scroller (one content, vertical drag, verticalScrollPosition), BusyIndicator.
// Test input: DisplayRoot::pointerDown/Move/Up and keyDown on the virtual runtime.
// Event types: ViewEvents.

#include "platform/views/ActionBar.hpp"
#include "platform/views/BusyIndicator.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ToggleButton.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/DateSpinner.hpp"
#include "platform/views/DensityClass.hpp"
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/HSlider.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/ImageSource.hpp"
#include "platform/views/ItemRenderer.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "platform/views/ListDataProvider.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/TabBar.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/TextInput.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/UIComponent.hpp"
#include "platform/views/View.hpp"
#include "platform/views/ViewActivationEvent.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"
