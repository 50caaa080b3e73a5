/*
 * Gives read access to the signal graphs and parameter boxes of a screen with one top pair and an
 * optional bottom pair.
 */
#pragma once

#include <memory>

class SignalGraph;
class ParameterBox;

class IGraphScreen {
public:
    virtual ~IGraphScreen() = default;
    virtual const std::shared_ptr<SignalGraph>& topSignalGraph() const = 0;
    virtual const std::shared_ptr<ParameterBox>& topHealthParameterBox() const = 0;
    // None when no bottom pair was given.
    virtual const std::shared_ptr<SignalGraph>& bottomSignalGraph() const = 0;
    virtual const std::shared_ptr<ParameterBox>& bottomHealthParameterBox() const = 0;
};
