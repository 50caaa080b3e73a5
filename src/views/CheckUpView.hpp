#pragma once

#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "platform/views/View.hpp"
#include "platform/xml/XmlElement.hpp"

#include <memory>
#include <string>

class HRLinearGauge;
class PagedList;
class SocialMessageHelper;

namespace platform {
class Button;
class Event;
class Label;
class UIComponent;
}  // namespace platform

// The root view of the Check-up tab, made once and kept. With no measure since the start it shows a
// notice ("noValue"); after a valid measure it asks whether it was taken at rest or in training
// ("HR_Choice", neutral gauge); once answered it shows the value on the resting or training gauge
// with the result pages of its category or zone, offers to save it while it is not saved ("with_btn",
// else "without_btn") and to share it. Saving switches to the History tab once stored; a failed save
// brings the Save button back when its error pop-up is closed.
class CheckUpView : public platform::View {
public:
    // shopAddress: the maker's web shop, offered in the French locale only (empty: never).
    explicit CheckUpView(std::string shopAddress = "");
    ~CheckUpView() override;

    const PagedListRecords& resultPagesList() const { return _resultPagesList; }
    const std::shared_ptr<PagedList>& pageList() const { return _pageList; }
    const std::shared_ptr<platform::Label>& pulseValueLabel() const { return _pulseValueLabel; }
    const std::shared_ptr<platform::Label>& pulseUnitLabel() const { return _pulseUnitLabel; }
    const std::shared_ptr<platform::Label>& choiceQuestLabel() const { return _choiceQuestLabel; }
    const std::shared_ptr<platform::Label>& noValueMainLabel() const { return _noValueMainLabel; }
    const std::shared_ptr<platform::Label>& noValueSecondLabel() const { return _noValueSecondLabel; }
    const std::shared_ptr<platform::Button>& restingButton() const { return _restingButton; }
    const std::shared_ptr<platform::Button>& trainingButton() const { return _trainingButton; }
    const std::shared_ptr<platform::Button>& saveButton() const { return _saveButton; }
    const std::shared_ptr<platform::Button>& twitterButton() const { return _twitterBtn; }
    const std::shared_ptr<platform::Button>& navAppButton() const { return _navAppButton; }
    HRLinearGauge* gauge() const { return _HRLinearGauge.get(); }

protected:
    void createChildren() override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void onViewCreationComplete();
    void onViewActivate();
    void onViewDeactivate();
    void setHRDisplay();
    void showNoValuePage();
    void showHRChoicePage();
    void showRestingHRPages();
    void showTrainingHRPages();
    void showHeartRateValue();
    void showResultPages(PagedListRecords pages, int pageInView);
    void chooseType(int type, const std::string& analyticsEvent);
    void BtnSaveClick();
    void onSaveSucceed(const platform::Event& event);
    void onCloseSaveErrorPopUp(const platform::Event& event);
    void stopListeningToTheSave();
    void onNavButtonClick();
    void share(const std::string& service);

    std::string _shopAddress;
    PagedListRecords _resultPagesList;
    std::unique_ptr<HRLinearGauge> _HRLinearGauge;
    std::unique_ptr<SocialMessageHelper> _socialMessageHelper;
    platform::XmlElement _checkUpPagesTranslationXML;
    platform::XmlElement _restingCheckUpPagesTranslationXML;
    bool _waitingForTheSave = false;

    std::shared_ptr<platform::UIComponent> _bgGauge, _gaugeContainer;
    std::shared_ptr<platform::Label> _pulseValueLabel, _pulseUnitLabel, _choiceQuestLabel, _noValueMainLabel,
        _noValueSecondLabel;
    std::shared_ptr<platform::Button> _restingButton, _trainingButton, _saveButton, _navAppButton;
    std::shared_ptr<platform::Button> _facebookBtn, _twitterBtn, _mailBtn;
    std::shared_ptr<platform::UIComponent> _column, _choiceRow, _shareRow;
    std::shared_ptr<PagedList> _pageList;
};
