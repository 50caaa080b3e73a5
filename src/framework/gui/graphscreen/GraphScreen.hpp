#pragma once

#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphscreen/GraphScreenSettings.hpp"
#include "framework/gui/graphscreen/IGraphScreen.hpp"
#include "framework/gui/parameterbox/ParameterBox.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <optional>

// The console area holding the live curve and the heart-rate value: a top graph and box, an optional
// bottom pair, an optional background and, with the left/right split, a thin white vertical line at
// the top graph's left edge. Children, bottom to top: background, top graph, split line, top box,
// bottom graph, bottom box. Refusals are GraphScreenError.
class GraphScreen : public platform::Sprite, public IGraphScreen {
public:
    GraphScreen(std::shared_ptr<SignalGraph> topSignalGraph, std::shared_ptr<ParameterBox> topHealthParameterBox,
                const std::optional<platform::XmlList>& graphScreenSettings,
                std::shared_ptr<platform::DisplayObject> graphScreenBackground = nullptr,
                std::shared_ptr<SignalGraph> bottomSignalGraph = nullptr,
                std::shared_ptr<ParameterBox> bottomHealthParameterBox = nullptr);

    const std::shared_ptr<SignalGraph>& topSignalGraph() const override { return _topSignalGraph; }
    const std::shared_ptr<ParameterBox>& topHealthParameterBox() const override { return _topHealthParameterBox; }
    const std::shared_ptr<SignalGraph>& bottomSignalGraph() const override { return _bottomSignalGraph; }
    const std::shared_ptr<ParameterBox>& bottomHealthParameterBox() const override { return _bottomHealthParameterBox; }
    const GraphScreenSettings& settings() const { return _graphScreenSettings; }
    const std::shared_ptr<platform::Shape>& splitLine() const { return _graphScreenYaxis; }

private:
    GraphScreenSettings _graphScreenSettings;
    std::shared_ptr<platform::DisplayObject> _graphScreenBackground;
    std::shared_ptr<platform::Shape> _graphScreenYaxis;
    std::shared_ptr<SignalGraph> _topSignalGraph;
    std::shared_ptr<ParameterBox> _topHealthParameterBox;
    std::shared_ptr<SignalGraph> _bottomSignalGraph;
    std::shared_ptr<ParameterBox> _bottomHealthParameterBox;
};
