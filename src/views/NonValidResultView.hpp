#pragma once

#include "platform/views/View.hpp"

#include <memory>

namespace platform {
class Button;
class Label;
class Scroller;
class Sprite;
}  // namespace platform

// The page of a measure that gave no valid heart rate, pushed above the tab container with a
// NonValidResultData: the error of the measure, the warnings recorded during it, one piece of advice,
// and the Help and Retry buttons, which only send "FailHelpCall" and "FailRetryCall" on the bus (the
// main class closes the page). The buttons stay whole at the foot of the screen; the texts above them
// scroll, and when they do, the scroll indicator shows when the page appears and then fades. It reads
// the engine and the console once, when it has been created.
class NonValidResultView : public platform::View {
public:
    static inline const std::string TITLE = "resultView";

    NonValidResultView();

    const std::shared_ptr<platform::Label>& mainTitle() const { return _mainTitle; }
    const std::shared_ptr<platform::Label>& warningTitle() const { return _warningTitle; }
    const std::shared_ptr<platform::Label>& warningText() const { return _warningText; }
    const std::shared_ptr<platform::Label>& adviceText() const { return _adviceText; }
    const std::shared_ptr<platform::Label>& advice2Text() const { return _advice2Text; }
    // The texts, which scroll when they are longer than the screen leaves them above the buttons.
    const std::shared_ptr<platform::Scroller>& textScroller() const { return _scroller; }
    const std::shared_ptr<platform::Button>& helpButton() const { return _helpButton; }
    const std::shared_ptr<platform::Button>& retryButton() const { return _retryButton; }

protected:
    void createChildren() override;

private:
    void onViewCreationComplete();
    void onHelpBtnClick();
    void onRetryBtnClick();

    std::shared_ptr<platform::Label> _mainTitle, _warningTitle, _warningText, _adviceText, _advice2Text;
    std::shared_ptr<platform::Scroller> _scroller;
    std::shared_ptr<platform::Sprite> _mySprite;
    std::shared_ptr<platform::Button> _helpButton, _retryButton;
};
