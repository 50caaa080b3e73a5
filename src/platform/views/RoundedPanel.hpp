#pragma once

#include "platform/views/Group.hpp"

#include <cstdint>

namespace platform {

// A group drawn on a filled rounded rectangle of its whole size, behind its children.
class RoundedPanel : public Group {
public:
    RoundedPanel(Layout layout, uint32_t fillColor, double fillAlpha, double cornerSize)
        : Group(layout), _fillColor(fillColor), _fillAlpha(fillAlpha), _cornerSize(cornerSize) {}
    std::string typeName() const override { return "RoundedPanel"; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    uint32_t _fillColor;
    double _fillAlpha;
    double _cornerSize;
};

}  // namespace platform
