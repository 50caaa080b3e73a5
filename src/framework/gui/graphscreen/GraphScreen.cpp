/*
 * Assembles the graph screen from parts made elsewhere: it checks them, reads the placement
 * settings, then adds the children. The order of the addChild calls sets the stacking, so a new
 * part must be added at its proper depth.
 */
#include "framework/gui/graphscreen/GraphScreen.hpp"

#include "framework/gui/graphscreen/GraphScreenError.hpp"

GraphScreen::GraphScreen(std::shared_ptr<SignalGraph> topSignalGraph,
                         std::shared_ptr<ParameterBox> topHealthParameterBox,
                         const std::optional<platform::XmlList>& graphScreenSettings,
                         std::shared_ptr<platform::DisplayObject> graphScreenBackground,
                         std::shared_ptr<SignalGraph> bottomSignalGraph,
                         std::shared_ptr<ParameterBox> bottomHealthParameterBox) {
    // A missing settings value is refused, but a present and empty list passes and keeps the
    // default placement.
    if (!topSignalGraph || !topHealthParameterBox || !graphScreenSettings)
        throw GraphScreenError(ErrorManager::MISSING_PARAMETER,
                               "topSignalGraph, topHealthParameterBox and graphScreenSettingsXml cannot be null.");
    _graphScreenBackground = std::move(graphScreenBackground);
    if (!graphScreenSettings->empty()) _graphScreenSettings.read(*graphScreenSettings);
    _topSignalGraph = std::move(topSignalGraph);
    _topHealthParameterBox = std::move(topHealthParameterBox);
    // The bottom graph and box are taken as a pair; if either is null, both are left out.
    if (bottomSignalGraph && bottomHealthParameterBox) {
        _bottomSignalGraph = std::move(bottomSignalGraph);
        _bottomHealthParameterBox = std::move(bottomHealthParameterBox);
    }
    moveTo(_graphScreenSettings.posX, _graphScreenSettings.posY);
    if (_graphScreenBackground) {
        _graphScreenBackground->moveTo(0, 0);
        addChild(_graphScreenBackground);
    }
    addChild(_topSignalGraph);
    if (_graphScreenSettings.leftRightScreenSplit) {
        _graphScreenYaxis = std::make_shared<platform::Shape>();
        // The line takes its x from the top graph's own settings, so it follows that graph's
        // origin. With default settings it runs from (125, 5) to (125, 71).
        const double x = _topSignalGraph->signalGraphSettings().graphOriginX;
        auto& g = _graphScreenYaxis->graphics();
        g.lineStyle(1.2, 0xFFFFFF, 1);
        g.moveTo(x, _graphScreenSettings.splitY0);
        g.lineTo(x, _graphScreenSettings.splitY1);
        addChild(_graphScreenYaxis);
    }
    addChild(_topHealthParameterBox);
    // Testing the graph alone is enough, because the box was stored together with it.
    if (_bottomSignalGraph) {
        addChild(_bottomSignalGraph);
        addChild(_bottomHealthParameterBox);
    }
}
