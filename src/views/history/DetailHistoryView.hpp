#pragma once

#include "models/persitent/PulseMeasureCollection.hpp"
#include "platform/views/View.hpp"

#include <memory>
#include <string>

class HRLinearGauge;
class SocialMessageHelper;

namespace platform {
class Button;
class DrawnPicture;
class Event;
class Label;
class TextInput;
class UIComponent;
}  // namespace platform

// One stored measure, pushed on the History tab's stack with its PulseMeasureCollection::Record (the
// user model's own record, not a copy): the zone gauge of its type with the value marked, the value
// and its unit, and the comment in an editable field. From it the user stores the comment, deletes
// the measure after a confirmation (the user model only marks it not valid), shares the value, or
// goes back. While the page is open the back key comes to it over the bus (and closes the page's
// confirmation first, when it is open); every way out sets the quit-on-back flag again and pops the
// page, the stored ones once the model has answered or the pop-up of its failure has been closed.
class DetailHistoryView : public platform::View {
public:
    static constexpr int DELETE_CONFIRMATION_POPUP_UID = 19865;
    static inline const std::string TITLE = "DetailHistoryView";

    DetailHistoryView();
    ~DetailHistoryView() override;

    const std::shared_ptr<platform::UIComponent>& gaugeContainer() const { return _gaugeContainer; }
    const HRLinearGauge* gauge() const { return _HRLinearGauge.get(); }
    const std::shared_ptr<platform::Label>& pulseValueLabel() const { return _pulseValueLabel; }
    const std::shared_ptr<platform::Label>& pulseUnitLabel() const { return _pulseUnitLabel; }
    const std::shared_ptr<platform::TextInput>& commentInput() const { return _commentInput; }
    const std::shared_ptr<platform::Button>& btnQuit() const { return _btnQuit; }
    const std::shared_ptr<platform::Button>& btnUpdate() const { return _btnUpdate; }
    const std::shared_ptr<platform::Button>& btnDelete() const { return _btnDelete; }
    const std::shared_ptr<platform::Button>& twitterBtn() const { return _twitterBtn; }
    const std::shared_ptr<platform::Button>& facebookBtn() const { return _facebookBtn; }
    const std::shared_ptr<platform::Button>& mailBtn() const { return _mailBtn; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void onViewCreationComplete();
    void displayDetailsContent();
    void onClickBtnQuit();
    void onClickBtnUpdate();
    void onBackButtonDetails(const platform::Event& event);
    void onClickBtnDelete();
    void onCloseDialog(const platform::Event& event);
    void onClickTwitterBtn();
    void onClickFacebookBtn();
    void onClickMailBtn();
    void onSoftKeyboardDeactivate();

    void storeComment();
    // Waits for the model's event of success, or for the closing of the pop-up of its failure.
    void waitForModelAnswer(const std::string& successType);
    void onModelAnswer(const platform::Event& event);
    void stopListeningToTheBus();
    // Closes the delete confirmation if it is open, with no answer to the page.
    void dismissConfirmation();
    void leave();

    PulseMeasureCollection::Record _selectedPulseMeasure;
    std::unique_ptr<HRLinearGauge> _HRLinearGauge;
    std::unique_ptr<SocialMessageHelper> _socialMessageHelper;
    double _specialDPIFactor;
    // The success event waited for; empty while no change waits.
    std::string _awaitedEvent;
    bool _listeningToDialogs = false;

    std::shared_ptr<platform::Group> _detailContent, _valueGroup;
    std::shared_ptr<platform::DrawnPicture> _bgDetails;
    std::shared_ptr<platform::UIComponent> _gaugeContainer;
    std::shared_ptr<platform::Label> _pulseValueLabel, _pulseUnitLabel;
    std::shared_ptr<platform::TextInput> _commentInput;
    std::shared_ptr<platform::Button> _btnQuit, _btnUpdate, _btnDelete, _twitterBtn, _facebookBtn, _mailBtn;
};
