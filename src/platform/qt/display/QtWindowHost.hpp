#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QImage;
class QWindow;

namespace platform {

class DisplayRoot;
class Stage;

// Shows a display root in a desktop window: the stage's reference size scaled to fit the window
// (aspect kept, bars on the sides), redrawn once per display frame after the frame's other work.
// Mouse presses, moves and releases and touches become pointer input in reference pixels, the mouse
// wheel and a touchpad's scroll wheel input; Escape is the hardware back key, other keys pass through. Under QT_QPA_PLATFORM=offscreen nothing is shown,
// but the frames are still drawn and can be saved.
class QtWindowHost {
public:
    QtWindowHost(Stage& stage, std::shared_ptr<DisplayRoot> root, const std::string& title, double windowScale = 1.5);
    ~QtWindowHost();
    QtWindowHost(const QtWindowHost&) = delete;
    QtWindowHost& operator=(const QtWindowHost&) = delete;

    void show();
    // As the user resizes the window, in window pixels.
    void resize(int width, int height);
    QWindow& window();
    // Whether Qt draws without a display server, so that a window would not be seen.
    static bool isOffscreen();
    uint64_t framesDrawn() const;
    // The last frame drawn, at the window's size.
    const QImage& lastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
