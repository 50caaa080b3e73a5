#pragma once

#include "platform/views/View.hpp"

#include <memory>

class HRLinearGauge;
class SocialMessageHelper;
struct PulseMeasureVO;

namespace platform {
class Button;
class Event;
class Label;
class NativeAlertEvent;
class TextInput;
class UIComponent;
}  // namespace platform

// One stored measure, pushed on the History tab's stack with the list's own PulseMeasureVO record:
// its gauge, value and comment. Update (or the back key) stores the comment, Delete marks the measure
// not valid after a confirmation, Quit leaves without storing; the page pops once the model has
// answered, or once the error pop-up of a failed change is closed. The share buttons share the value.
class DetailHistoryView : public platform::View {
public:
    static constexpr int DELETE_CONFIRMATION_POP_UP_ID = 19865;

    DetailHistoryView();
    ~DetailHistoryView() override;

    const std::shared_ptr<platform::TextInput>& commentInput() const { return _commentInput; }
    const std::shared_ptr<platform::Label>& pulseValueLabel() const { return _pulseValueLabel; }
    const std::shared_ptr<platform::Button>& quitButton() const { return _btnQuit; }
    const std::shared_ptr<platform::Button>& updateButton() const { return _btnUpdate; }
    const std::shared_ptr<platform::Button>& deleteButton() const { return _btnDelete; }
    HRLinearGauge* gauge() const { return _HRLinearGauge.get(); }

protected:
    void createChildren() override;

private:
    void onViewCreationComplete();
    void displayDetailsContent();
    void onClickBtnQuit();
    void onClickBtnUpdate();
    void onBackButtonDetails(const platform::Event& event);
    void onClickBtnDelete();
    void onCloseDialog(const platform::NativeAlertEvent& event);
    void waitForTheModel(const std::string& successType);
    void onModelAnswer(const platform::Event& event);
    void leave();
    void share(const std::string& service);

    std::shared_ptr<PulseMeasureVO> _selectedPulseMeasure;
    std::unique_ptr<HRLinearGauge> _HRLinearGauge;
    std::unique_ptr<SocialMessageHelper> _socialMessageHelper;
    std::string _waitedSuccessType;
    bool _listeningToDialogs = false;

    std::shared_ptr<platform::UIComponent> _gaugeContainer;
    std::shared_ptr<platform::Label> _pulseValueLabel, _pulseUnitLabel;
    std::shared_ptr<platform::TextInput> _commentInput;
    std::shared_ptr<platform::Button> _btnQuit, _btnUpdate, _btnDelete, _twitterBtn, _facebookBtn, _mailBtn;
};
