/*
 * Draws two pictures as trees of vector shapes and turns them into bitmaps at a given density. The
 * small builders each return a Shape; position() and luminosity() choose the coordinates and hand
 * the shapes to card() in painting order, which puts them on a ground and cuts them to its
 * outline. all() pairs each picture's name and size with its drawing function, and render() calls
 * that function and scales the new tree into pixels. The lens and torch constants count from the
 * phone's corner, so both pictures add the phone's own position to find where the finger goes.
 */
#include "GuidelinePictures.hpp"

#include "platform/display/Rasterizer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>
#include <numbers>

namespace {

using platform::GradientType;
using platform::Graphics;
using platform::Matrix;
using platform::Shape;
using platform::Sprite;

// In reference pixels. all() gives WIDTH and HEIGHT as the size of both pictures, and render()
// derives the bitmap's size from that.
constexpr double WIDTH = 288, HEIGHT = 144, CORNER = 24;

// The application's palette: its accent blue, the red and orange of the heart-rate bands.
constexpr uint32_t ACCENT = 0x33B5E5, RED = 0xFF4444, ORANGE = 0xFFBB33;
constexpr uint32_t SKIN_EDGE = 0xDE9B7C, SKIN_LIGHT = 0xF6CDB2, SKIN_LINE = 0xC98B6E;

// Where the lens and the torch stand on the phone's back, from its top left corner.
constexpr double LENS_X = 34, LENS_Y = 32, LENS_RADIUS = 13, TORCH_Y = 66, TORCH_RADIUS = 7.5;

// colors, alphas and ratios run in parallel, one entry per stop, with ratios from 0 to 255 across
// the box. The fill is left open: the caller draws the outline and then calls endFill().
void linearFill(Graphics& g, const std::vector<uint32_t>& colors, const std::vector<double>& alphas,
                const std::vector<double>& ratios, double x, double y, double width, double height, double radians) {
    g.beginGradientFill(GradientType::Linear, colors, alphas, ratios,
                        Matrix::gradientBox(width, height, radians, x, y));
}

// The box is a square of side 2 * radius set back by radius from the centre, so the gradient
// starts in its middle: a centre at y 44 with radius 54 gives a box from -10 to 98. As with
// linearFill, the caller ends the fill.
void radialFill(Graphics& g, const std::vector<uint32_t>& colors, const std::vector<double>& alphas,
                const std::vector<double>& ratios, double centreX, double centreY, double radius) {
    g.beginGradientFill(GradientType::Radial, colors, alphas, ratios,
                        Matrix::gradientBox(2 * radius, 2 * radius, 0, centreX - radius, centreY - radius));
}

// The half pixel inset keeps a line of width 1 inside the picture, its outer edge on 0 and on
// WIDTH. The ground, the mask and the border share this outline, so their corners coincide.
void cardOutline(Graphics& g) { g.drawRoundRect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, CORNER); }

// The light card the picture stands on; its content is cut to the card's corners.
std::shared_ptr<Sprite> card(std::initializer_list<std::shared_ptr<platform::DisplayObject>> content) {
    auto picture = std::make_shared<Sprite>();
    auto ground = picture->addChild(std::make_shared<Shape>());
    linearFill(ground->graphics(), {0xFFFFFF, 0xE6EDF3}, {0.96, 0.96}, {0, 255}, 0, 0, WIDTH, HEIGHT,
               std::numbers::pi / 2);
    cardOutline(ground->graphics());
    ground->graphics().endFill();

    // The content gets a sprite of its own so that the mask cuts it alone, not the ground or the
    // border. Parts keep the order of the list, and later ones cover earlier ones.
    auto inside = picture->addChild(std::make_shared<Sprite>());
    for (const auto& part : content) inside->addChild(part);
    auto corners = picture->addChild(std::make_shared<Shape>());
    corners->graphics().beginFill(0xFFFFFF);
    cardOutline(corners->graphics());
    corners->graphics().endFill();
    inside->setMask(corners);

    // Added last, so that the border runs unbroken over content that reaches the edge of the card.
    auto border = picture->addChild(std::make_shared<Shape>());
    border->graphics().lineStyle(1, 0xCBD6DF);
    cardOutline(border->graphics());
    return picture;
}

// The back of a phone, running off the bottom of the card, with its camera plate: the lens above,
// the torch below.
std::shared_ptr<Shape> phoneBack(double x, double y) {
    // The body is 200 high; placed at y 14 it would end at 214, well past the card's 144, and the
    // mask in card() cuts off the rest.
    auto phone = std::make_shared<Shape>();
    phone->moveTo(x, y);
    auto& g = phone->graphics();
    g.lineStyle(1.5, 0x15181B);
    linearFill(g, {0x4A525A, 0x30353B, 0x1E2226}, {1, 1, 1}, {0, 120, 255}, 0, 0, 112, 200, 0);
    g.drawRoundRect(0, 0, 112, 200, 40);
    g.endFill();
    g.lineStyle(1, 0x76818B, 0.45);
    g.drawRoundRect(4, 4, 104, 192, 32);

    g.lineStyle(1, 0x4D565E);
    g.beginFill(0x15181B);
    // The plate spans y 12 to 88 and so holds both the lens (19 to 45) and the torch (58.5 to
    // 73.5). Its height is a plain number and does not follow those constants.
    g.drawRoundRect(LENS_X - 20, 12, 40, 76, 24);
    g.endFill();
    g.lineStyle();

    g.beginFill(0x6A737C);
    g.drawCircle(LENS_X, LENS_Y, LENS_RADIUS);
    g.endFill();
    // The gradient's centre sits 3 up and left of the lens's, which puts the brighter glass off
    // the middle. The circle it fills is 3 smaller in radius than the grey one beneath, which
    // stays visible as a rim.
    radialFill(g, {0x2F6079, 0x0D151B, 0x040608}, {1, 1, 1}, {0, 140, 255}, LENS_X - 3, LENS_Y - 3, 12);
    g.drawCircle(LENS_X, LENS_Y, LENS_RADIUS - 3);
    g.endFill();
    g.lineStyle(1.2, ACCENT, 0.6);
    g.drawCircle(LENS_X, LENS_Y, 5.5);
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.8);
    g.drawCircle(LENS_X - 4, LENS_Y - 4, 2.2);
    g.endFill();

    g.lineStyle(1, 0xB9A36A);
    radialFill(g, {0xFFFFFF, 0xFFF1C2, 0xFFD980}, {1, 1, 1}, {0, 110, 255}, LENS_X, TORCH_Y, TORCH_RADIUS);
    g.drawCircle(LENS_X, TORCH_Y, TORCH_RADIUS);
    g.endFill();
    return phone;
}

// A straight finger pointing up, seen from its nail, the top of its tip at (0, 0).
constexpr double FINGER_WIDTH = 48, FINGER_LENGTH = 210;

// Straight sides up to y 24, then two curves with their control points at the top corners, meeting
// at the tip. finger() fills this outline twice, so the glow covers exactly the shape of the skin.
void fingerOutline(Graphics& g) {
    constexpr double half = FINGER_WIDTH / 2;
    g.moveTo(-half, FINGER_LENGTH);
    g.lineTo(-half, half);
    g.curveTo(-half, 0, 0, 0);
    g.curveTo(half, 0, half, half);
    g.lineTo(half, FINGER_LENGTH);
    g.lineTo(-half, FINGER_LENGTH);
}

// The finger glows red where light shines through it, the more the brighter `glow` (0 to 1).
std::shared_ptr<Shape> finger(double glow) {
    auto made = std::make_shared<Shape>();
    auto& g = made->graphics();
    constexpr double half = FINGER_WIDTH / 2;
    g.lineStyle(1.5, SKIN_LINE);
    linearFill(g, {SKIN_EDGE, SKIN_LIGHT, 0xF2C0A2, SKIN_EDGE}, {1, 1, 1, 1}, {0, 90, 170, 255}, -half, 0,
               FINGER_WIDTH, FINGER_LENGTH, 0);
    fingerOutline(g);
    g.endFill();
    g.lineStyle();

    g.lineStyle(1, 0xDDA891);
    linearFill(g, {0xFDEDE4, 0xF4D2C2}, {0.95, 0.95}, {0, 255}, -14, 6, 28, 36, std::numbers::pi / 2);
    g.drawRoundRect(-14, 6, 28, 36, 24, 28);
    g.endFill();
    g.lineStyle(2, 0xFFFFFF, 0.7);
    g.moveTo(-7, 14);
    g.lineTo(-7, 28);
    g.lineStyle(1.2, SKIN_LINE, 0.7);
    g.moveTo(-15, 47);
    g.curveTo(0, 54, 15, 47);
    g.lineStyle(1.2, SKIN_LINE, 0.5);
    g.moveTo(-13, 92);
    g.curveTo(0, 98, 13, 92);
    g.moveTo(-10, 101);
    g.curveTo(0, 105, 10, 101);
    // Clears the last crease's style, or the glow's outline would be stroked with it as well.
    g.lineStyle();
    // Centred on the torch, which lies under the pad.
    if (glow > 0) {
        // Only the opacity follows glow, the colours stay the same: 0.85 gives 0.68 at the centre,
        // 0.35 gives 0.28, and both fade to nothing 54 away. At 0 the fill is left out altogether.
        radialFill(g, {RED, 0xFF6A4D, 0xFF9A70}, {glow * 0.8, glow * 0.45, 0}, {0, 110, 255}, 0, 44, 54);
        fingerOutline(g);
        g.endFill();
    }
    return made;
}

// The finger placed with the middle of its pad over the point between the lens and the torch,
// leaning `degrees` from upright.
std::shared_ptr<Shape> fingerOver(double padX, double padY, double degrees, double glow) {
    auto made = finger(glow);
    constexpr double padFromTip = 30;
    const double radians = degrees * std::numbers::pi / 180;
    made->setRotation(degrees);
    // The shape turns about its origin, the fingertip, so the tip is placed where the turned pad
    // lands on the wanted point. At -22 degrees, a pad 30 below the tip puts the tip about 11.2
    // left of and 27.8 above padX, padY.
    made->moveTo(padX + padFromTip * std::sin(radians), padY - padFromTip * std::cos(radians));
    return made;
}

// A dotted ring: the outline of what lies hidden under the finger.
std::shared_ptr<Shape> dottedRing(double centreX, double centreY, double radius, uint32_t color) {
    auto ring = std::make_shared<Shape>();
    auto& g = ring->graphics();
    constexpr int dots = 16;
    for (int index = 0; index < dots; ++index) {
        // 16 dots lie 22.5 degrees apart. The last stands at 337.5, so none falls on the first.
        const double angle = 2 * std::numbers::pi * index / dots;
        g.beginFill(color, 0.9);
        g.drawCircle(centreX + radius * std::cos(angle), centreY + radius * std::sin(angle), 1.3);
        g.endFill();
    }
    return ring;
}

// The application's pulse: a flat line, a beat, a flat line, ending on a dot.
std::shared_ptr<Shape> pulseTrace(double x, double y, double width) {
    auto trace = std::make_shared<Shape>();
    auto& g = trace->graphics();
    g.lineStyle(2.5, ACCENT);
    g.moveTo(x, y);
    g.lineTo(x + width * 0.3, y);
    g.lineTo(x + width * 0.4, y - 26);
    g.lineTo(x + width * 0.52, y + 16);
    g.lineTo(x + width * 0.6, y);
    g.lineTo(x + width, y);
    g.lineStyle();
    radialFill(g, {ACCENT, ACCENT}, {0.45, 0}, {0, 255}, x + width, y, 9);
    g.drawCircle(x + width, y, 9);
    g.endFill();
    g.beginFill(ACCENT);
    g.drawCircle(x + width, y, 3.5);
    g.endFill();
    return trace;
}

// The pad's point lies midway between lens and torch, here at (92, 63). The rings come after the
// finger in the list, since they have to show on top of it, and are 1 wider in radius than what
// they mark.
std::shared_ptr<platform::DisplayObject> position() {
    constexpr double phoneX = 58, phoneY = 14;
    constexpr double padX = phoneX + LENS_X, padY = phoneY + (LENS_Y + TORCH_Y) / 2;
    return card({phoneBack(phoneX, phoneY), fingerOver(padX, padY, -22, 0.35),
                 dottedRing(phoneX + LENS_X, phoneY + LENS_Y, LENS_RADIUS + 1, ACCENT),
                 dottedRing(phoneX + LENS_X, phoneY + TORCH_Y, TORCH_RADIUS + 1, ORANGE), pulseTrace(196, 76, 68)});
}

// A lamp's light: a glowing sun with its rays.
std::shared_ptr<Shape> light(double centreX, double centreY) {
    // Painted from the back: a soft glow of radius 52, 12 rays from 24 to 33, then the disc of
    // radius 17, which leaves a gap before the rays.
    auto sun = std::make_shared<Shape>();
    auto& g = sun->graphics();
    radialFill(g, {0xFFE7A0, ORANGE}, {0.55, 0}, {0, 255}, centreX, centreY, 52);
    g.drawCircle(centreX, centreY, 52);
    g.endFill();
    constexpr int rays = 12;
    g.lineStyle(3, ORANGE);
    for (int index = 0; index < rays; ++index) {
        const double angle = 2 * std::numbers::pi * index / rays;
        g.moveTo(centreX + 24 * std::cos(angle), centreY + 24 * std::sin(angle));
        g.lineTo(centreX + 33 * std::cos(angle), centreY + 33 * std::sin(angle));
    }
    g.lineStyle(1.5, 0xF0A020);
    radialFill(g, {0xFFFFFF, 0xFFE07A, ORANGE}, {1, 1, 1}, {0, 110, 255}, centreX - 4, centreY - 4, 20);
    g.drawCircle(centreX, centreY, 17);
    g.endFill();
    return sun;
}

// The beam from the light to the fingertip, widening as it goes.
std::shared_ptr<Shape> beam(double fromX, double fromY, double toX, double toY) {
    auto made = std::make_shared<Shape>();
    auto& g = made->graphics();
    const double angle = std::atan2(toY - fromY, toX - fromX), length = std::hypot(toX - fromX, toY - fromY);
    // Unit vector at right angles to the beam; the corners lie 10 to either side of the start and
    // 26 to either side of the end. For a level beam it is (0, 1), so the corners differ from the
    // ends only in y.
    const double normalX = -std::sin(angle), normalY = std::cos(angle);
    g.beginGradientFill(GradientType::Linear, {0xFFE7A0, 0xFFD060}, {0.75, 0.35}, {0, 255},
                        Matrix::gradientBox(length, length, angle, std::min(fromX, toX), std::min(fromY, toY)));
    g.moveTo(fromX + 10 * normalX, fromY + 10 * normalY);
    g.lineTo(toX + 26 * normalX, toY + 26 * normalY);
    g.lineTo(toX - 26 * normalX, toY - 26 * normalY);
    g.lineTo(fromX - 10 * normalX, fromY - 10 * normalY);
    g.endFill();
    return made;
}

// The beam comes before the finger, which covers its wide end, and the light comes last: its disc
// of radius 17 hides the narrow end, which is only 10 to either side.
std::shared_ptr<platform::DisplayObject> luminosity() {
    constexpr double phoneX = 150, phoneY = 18;
    constexpr double padX = phoneX + LENS_X, padY = phoneY + (LENS_Y + TORCH_Y) / 2;
    return card({phoneBack(phoneX, phoneY), beam(58, 58, padX, padY - 4), fingerOver(padX, padY, -22, 0.85),
                 light(58, 58)});
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. It holds the drawing functions, not finished drawings.
const std::vector<GuidelinePictures::Picture>& GuidelinePictures::all() {
    static const std::vector<Picture> pictures = {
        {"position", WIDTH, HEIGHT, position},
        {"luminosity", WIDTH, HEIGHT, luminosity},
    };
    return pictures;
}

std::shared_ptr<platform::BitmapData> GuidelinePictures::render(const Picture& picture, int densityClass) {
    const double scale = densityClass / 160.0;
    // Rounded to whole pixels, as a density need not divide evenly: 240 gives scale 1.5 and 432 by
    // 216 pixels, while 213 gives 383.4 by 191.7, made 383 by 192.
    auto pixels = std::make_shared<platform::BitmapData>(static_cast<int>(std::lround(picture.width * scale)),
                                                         static_cast<int>(std::lround(picture.height * scale)));
    const auto drawing = picture.draw();
    platform::Rasterizer::current().draw(*drawing, Matrix{scale, 0, 0, scale, 0, 0}, *pixels);
    return pixels;
}
