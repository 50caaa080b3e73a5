/*
 * Turns the stage's frame event into pictures and the window's input into calls on the display
 * root. On each ENTER_FRAME the root is rendered into an off-screen image and a repaint is
 * requested; the paint event then only copies that image. Drawing and input share one matrix,
 * computed from the image's size: rendering applies it and pointer input applies its inverse. The
 * host owns the window and the frame listener, and takes the listener off the stage before the
 * window goes.
 */
#include "platform/qt/display/QtWindowHost.hpp"

#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/qt/display/QtCanvas.hpp"
#include "platform/qt/display/QtPaintThread.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/runtime/Stage.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

namespace {
class RootWindow final : public QRasterWindow {
public:
    RootWindow(Stage& stage, std::shared_ptr<DisplayRoot> root) : _stage(stage), _root(std::move(root)) {}

    // Works without a shown window. While the window has no area, the frame takes the stage's own
    // size.
    void drawFrame() {
        const QSize size = this->size().isEmpty() ? QSize(static_cast<int>(_stage.stageWidth()),
                                                          static_cast<int>(_stage.stageHeight()))
                                                  : this->size();
        // The image is reused until the size changes. It must have its new size before rendering,
        // because toWindow() reads the size from it.
        if (_frame.size() != size) _frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // Clears what the last frame left and gives the bars beside the stage their black.
        _frame.fill(Qt::black);
        QtPaintThread::run([this] {
            QtCanvas canvas(_frame);
            _root->render(canvas, toWindow());
        });
        ++_framesDrawn;
        // Only schedules paintEvent(), which copies the finished image.
        update();
    }

    uint64_t framesDrawn() const { return _framesDrawn; }
    const QImage& frame() const { return _frame; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), _frame);
    }
    void mousePressEvent(QMouseEvent* event) override { forward(event->position(), &DisplayRoot::pointerDown); }
    void mouseMoveEvent(QMouseEvent* event) override { forward(event->position(), &DisplayRoot::pointerMove); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(event->position(), &DisplayRoot::pointerUp); }
    // Follows the first touch point alone, so further fingers give no pointer input of their own.
    void touchEvent(QTouchEvent* event) override {
        if (event->points().isEmpty()) return;
        const QPointF at = event->points().first().position();
        if (event->type() == QEvent::TouchBegin) forward(at, &DisplayRoot::pointerDown);
        if (event->type() == QEvent::TouchUpdate) forward(at, &DisplayRoot::pointerMove);
        if (event->type() == QEvent::TouchEnd) forward(at, &DisplayRoot::pointerUp);
        // Qt turns touches that are not accepted into mouse events by default, and the same finger
        // would then arrive twice.
        event->accept();
    }
    // A touchpad's pixels scroll as they come; a wheel's angle scrolls by whole notches, however finely
    // a high-resolution wheel reports it. Turning the wheel away from the user scrolls toward the top.
    void wheelEvent(QWheelEvent* event) override {
        const Point at = toWindow().inverted().apply(Point{event->position().x(), event->position().y()});
        if (!event->pixelDelta().isNull()) {
            const double scale = windowScale();
            // Pixel deltas are window pixels, so they are divided by the scale: at scale 2, a
            // delta of 30 scrolls 15 reference pixels.
            _root->wheel(at.x, at.y, -event->pixelDelta().x() / scale, -event->pixelDelta().y() / scale, false);
        } else {
            // Small steps add up until they make a notch: three reports of 40 give one notch at
            // the third, and a single 150 gives one notch and leaves 30. Integer division
            // truncates toward zero, so both directions behave alike: -150 gives -1 and leaves
            // -30.
            _wheelAngle += event->angleDelta();
            const QPoint notches(_wheelAngle.x() / ANGLE_PER_NOTCH, _wheelAngle.y() / ANGLE_PER_NOTCH);
            _wheelAngle -= notches * ANGLE_PER_NOTCH;
            if (!notches.isNull())
                _root->wheel(at.x, at.y, -notches.x() * WheelEvent::NOTCH_PIXELS, -notches.y() * WheelEvent::NOTCH_PIXELS, true);
        }
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override { _root->keyDown(keyCodeOf(*event), charCodeOf(*event)); }
    void keyReleaseEvent(QKeyEvent* event) override { _root->keyUp(keyCodeOf(*event), charCodeOf(*event)); }

private:
    // Window pixels per reference pixel: uniform scale to fit.
    double windowScale() const {
        // Taken from the frame and not from the window, so that between a resize and the next
        // frame input still matches the picture last drawn.
        const QSize size = _frame.size();
        return std::min(size.width() / _stage.stageWidth(), size.height() / _stage.stageHeight());
    }
    // Reference pixels to window pixels, centred.
    Matrix toWindow() const {
        // A 320x480 stage in an 800x720 frame gets the scale min(2.5, 1.5) = 1.5 and the offsets
        // (800 - 480) / 2 = 160 and 0. The window point (400, 360) then maps back to (160, 240),
        // the middle of the stage.
        const QSize size = _frame.size();
        const double scale = windowScale();
        return {scale, 0, 0, scale, (size.width() - _stage.stageWidth() * scale) / 2,
                (size.height() - _stage.stageHeight() * scale) / 2};
    }
    // Points on the bars are passed on too, with coordinates outside the stage, such as a negative
    // x left of it.
    void forward(QPointF at, void (DisplayRoot::*input)(double, double)) {
        const Point p = toWindow().inverted().apply(Point{at.x(), at.y()});
        ((*_root).*input)(p.x, p.y);
    }
    // Both Enter keys, main and keypad, give one code. Keys not named here keep Qt's own key
    // number.
    static uint32_t keyCodeOf(const QKeyEvent& event) {
        if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) return KeyboardEvent::BACK;
        if (event.key() == Qt::Key_Menu) return KeyboardEvent::MENU;
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return KeyboardEvent::ENTER;
        return static_cast<uint32_t>(event.key());
    }
    // Gives the first UTF-16 unit of the key's text, or 0 for a key that makes none, such as
    // Shift.
    static uint32_t charCodeOf(const QKeyEvent& event) {
        const QString text = event.text();
        return text.isEmpty() ? 0 : text.at(0).unicode();
    }

    Stage& _stage;
    std::shared_ptr<DisplayRoot> _root;
    QImage _frame;
    uint64_t _framesDrawn = 0;
    static constexpr int ANGLE_PER_NOTCH = 120;  // eighths of a degree
    // The part of a notch turned but not yet scrolled, kept from one wheel event to the next.
    QPoint _wheelAngle;
};
}  // namespace

struct QtWindowHost::Impl {
    Stage& stage;
    // Declared before the window, so it is built first and destroyed last.
    QtRasterizer rasterizer;
    RootWindow window;
    // The handle the destructor needs to take the frame listener off the stage.
    uint64_t listener = 0;

    Impl(Stage& s, std::shared_ptr<DisplayRoot> root) : stage(s), window(s, std::move(root)) {}
};

// A 320x480 stage at the scale 1.5 opens as 480x720. The window stays hidden until show(), but
// frames are drawn from the next ENTER_FRAME on.
QtWindowHost::QtWindowHost(Stage& stage, std::shared_ptr<DisplayRoot> root, const std::string& title,
                           double windowScale)
    : _impl(std::make_unique<Impl>(stage, std::move(root))) {
    _impl->window.setTitle(QString::fromStdString(title));
    _impl->window.resize(static_cast<int>(stage.stageWidth() * windowScale),
                         static_cast<int>(stage.stageHeight() * windowScale));
    _impl->listener = stage.addEventListener(
        Stage::ENTER_FRAME, [this](const Event&) { _impl->window.drawFrame(); }, DisplayRoot::RENDER_PRIORITY);
}

// The listener holds a bare pointer to this host, so it must go before _impl does. The stage must
// therefore still exist here.
QtWindowHost::~QtWindowHost() { _impl->stage.removeEventListener(Stage::ENTER_FRAME, _impl->listener); }

void QtWindowHost::show() { _impl->window.show(); }

// The picture takes the new size at the next drawFrame().
void QtWindowHost::resize(int width, int height) { _impl->window.resize(width, height); }

QWindow& QtWindowHost::window() { return _impl->window; }

bool QtWindowHost::isOffscreen() { return QGuiApplication::platformName() == "offscreen"; }

uint64_t QtWindowHost::framesDrawn() const { return _impl->window.framesDrawn(); }

// Refers to the live image, which the next frame paints over: copy it to keep a picture. It is a
// null image until the first frame is drawn.
const QImage& QtWindowHost::lastFrame() const { return _impl->window.frame(); }

}  // namespace platform
