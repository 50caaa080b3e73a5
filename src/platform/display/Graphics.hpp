#pragma once

#include "platform/render/Canvas.hpp"
#include "platform/render/Fill.hpp"
#include "platform/render/Path.hpp"
#include "platform/render/Rectangle.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// The recorded drawing of a shape. Each call appends one command; the commands are kept exactly as
// given (tests compare them), and are compiled, incrementally, into filled and stroked paths:
// - a fill runs from beginFill (or beginGradientFill) to endFill or the next fill, its outline made
//   of the moves, lines, curves and figures drawn meanwhile, every subpath closed, even-odd rule;
// - the current line style strokes every line, curve and figure drawn, fill or no fill; strokes drawn
//   during a fill lie above it;
// - a drawing starts at (0, 0); an unfinished fill is drawn as if it had been ended.
// Appending a segment costs O(1), so a curve can grow by one segment a frame.
class Graphics {
public:
    struct LineStyleCommand {
        std::optional<LineStyle> style;  // none: lines stop being drawn
        bool operator==(const LineStyleCommand&) const = default;
    };
    struct BeginFill {
        Fill fill;
        bool operator==(const BeginFill&) const = default;
    };
    struct EndFill {
        bool operator==(const EndFill&) const = default;
    };
    struct MoveTo {
        double x, y;
        bool operator==(const MoveTo&) const = default;
    };
    struct LineTo {
        double x, y;
        bool operator==(const LineTo&) const = default;
    };
    struct CurveTo {
        double controlX, controlY, anchorX, anchorY;
        bool operator==(const CurveTo&) const = default;
    };
    struct DrawRect {
        double x, y, width, height;
        bool operator==(const DrawRect&) const = default;
    };
    // ellipseWidth and ellipseHeight are the diameters of the ellipse rounding each corner.
    struct DrawRoundRect {
        double x, y, width, height, ellipseWidth, ellipseHeight;
        bool operator==(const DrawRoundRect&) const = default;
    };
    struct DrawCircle {
        double x, y, radius;
        bool operator==(const DrawCircle&) const = default;
    };
    struct DrawEllipse {
        double x, y, width, height;
        bool operator==(const DrawEllipse&) const = default;
    };
    using Command = std::variant<LineStyleCommand, BeginFill, EndFill, MoveTo, LineTo, CurveTo, DrawRect,
                                 DrawRoundRect, DrawCircle, DrawEllipse>;

    // One compiled piece: a filled outline or a stroked one.
    struct Item {
        Path path;
        std::optional<Fill> fill;
        std::optional<LineStyle> stroke;
    };

    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1, bool pixelHinting = false);
    void lineStyle();
    void beginFill(uint32_t color, double alpha = 1);
    // colors, alphas and ratios (0..255) give one stop each; the shortest list decides how many.
    void beginGradientFill(GradientType type, const std::vector<uint32_t>& colors, const std::vector<double>& alphas,
                           const std::vector<double>& ratios, const Matrix& matrix = Matrix(),
                           double focalPointRatio = 0);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // A rectangle filled on its own: beginFill, drawRect and endFill in one call.
    void fillRect(double x, double y, double width, double height, uint32_t color, double alpha = 1);
    // Without ellipseHeight, the corners are circular.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    const std::vector<Command>& commands() const { return _commands; }
    bool empty() const { return _commands.empty(); }

    // The compiled pieces, back to front.
    void forEachItem(const std::function<void(const Item&)>& visit) const;
    // Bounds of what is drawn, strokes by half their thickness; empty when nothing is.
    Rectangle bounds() const;
    // Whether a point lies in a fill (whatever its alpha, so an invisible fill is hit) or on a stroke.
    bool hitTest(double x, double y) const;
    // Plays the pieces on the canvas in the shape's space `world`, colours transformed.
    void paint(Canvas& canvas, const Matrix& world, const ColorTransform& color) const;
    // Adds the filled outlines, for clipping by a mask.
    void addFillArea(const Matrix& toSpace, std::vector<std::pair<Matrix, Path>>& area) const;

private:
    void append(Command command);
    void compile(const Command& command);
    void flushStroke();
    void finishFill();
    void emit(Item item);
    void addFigure(const std::function<void(Path&)>& figure, double penX, double penY);

    std::vector<Command> _commands;
    // Compilation state.
    std::vector<Item> _finished;
    Rectangle _finishedBounds;
    std::optional<Item> _openFill;
    std::vector<Item> _fillStrokes;
    std::optional<LineStyle> _lineStyle;
    Item _openStroke;  // its stroke is the current line style
    double _penX = 0, _penY = 0;
};

}  // namespace platform
