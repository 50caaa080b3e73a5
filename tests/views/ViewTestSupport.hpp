/*
 * Fixture for component tests. A test places a component on the root, which also initializes and
 * validates it, then sends pointer input in the root's coordinates. Each helper ends with
 * validateNow(), so a test can check the result straight after the call.
 */
#pragma once

#include "platform/display/DisplayRoot.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/UIComponent.hpp"

#include <gtest/gtest.h>

#include <memory>

// A virtual runtime with a display root, a clean style sheet, and taps and drags in root coordinates.
class ViewTest : public ::testing::Test {
protected:
    ViewTest() : root(platform::DisplayRoot::of(runtime.stage())) { platform::StyleSheet::application().reset(); }
    ~ViewTest() override { platform::StyleSheet::application().reset(); }

    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> component, double x = 0, double y = 0) {
        component->moveTo(x, y);
        root->addChild(component);
        component->initialize();
        platform::UIComponent::validateNow();
        return component;
    }
    void tap(double x, double y) {
        root->pointerDown(x, y);
        root->pointerUp(x, y);
        platform::UIComponent::validateNow();
    }
    void drag(double fromX, double fromY, double toX, double toY, int steps = 4) {
        root->pointerDown(fromX, fromY);
        for (int i = 1; i <= steps; ++i) {
            // Evenly spaced moves, the last one on the end point: from 0 to 100 in 4 steps they
            // fall on 25, 50, 75 and 100.
            root->pointerMove(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        }
        root->pointerUp(toX, toY);
        platform::UIComponent::validateNow();
    }

    // Must stay declared before root: members are built in this order, and root is obtained from
    // this runtime's stage.
    platform::VirtualRuntime runtime;
    std::shared_ptr<platform::DisplayRoot> root;
};
