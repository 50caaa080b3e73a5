/*
 * Builds the application, puts a navigator on its stage and turns taps and back keys into real
 * pointer and application events. The models are global, so they are reset before each test and
 * again after it.
 */
#include "HistoryFixture.hpp"

#include "events/ApplicationEvent.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/views/UIComponent.hpp"

namespace history_tests {

HistoryFixture::HistoryFixture(const std::string& language)
    : app(language), root(platform::DisplayRoot::of(app.runtime.stage())) {
    ApplicationGlobalModel::resetForTests();
    ApplicationGlobalModel::getInstance().createViralManager("123456789012345", "https://share.example.org");
    navigator = std::make_shared<platform::ViewNavigator>();
    navigator->setWidth(320);
    navigator->setHeight(480);
    root->addChild(navigator);
    navigator->initialize();
    settle();
}

HistoryFixture::~HistoryFixture() {
    // Pending work finishes while the views still exist; the navigator is then released before the
    // models it may use are reset.
    settle();
    root->removeChild(*navigator);
    navigator.reset();
    ApplicationGlobalModel::resetForTests();
}

void HistoryFixture::settle() {
    // Layout can start work in the loop, and an answer can call for new layout, so the two
    // alternate. The last validation takes in what the third round changed.
    for (int round = 0; round < 3; ++round) {
        platform::UIComponent::validateNow();
        app.settle();
    }
    platform::UIComponent::validateNow();
}

void HistoryFixture::tap(const std::shared_ptr<platform::DisplayObject>& target) {
    press(target);
    settle();
}

void HistoryFixture::press(const std::shared_ptr<platform::DisplayObject>& target) {
    ASSERT_TRUE(target);
    const auto* component = dynamic_cast<const platform::UIComponent*>(target.get());
    const double width = component ? component->layoutWidth() : target->width();
    const double height = component ? component->layoutHeight() : target->height();
    // The centre is worked out in the target's own coordinates, (50, 20) for a 100 x 40 button,
    // and then converted for the root.
    const auto centre = target->localToGlobal({width / 2, height / 2});
    root->pointerDown(centre.x, centre.y);
    root->pointerUp(centre.x, centre.y);
}

void HistoryFixture::pressBackKey() {
    ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
    settle();
}

const std::vector<PulseMeasureCollection::Record>& HistoryFixture::storedMeasures() const {
    return UserModel::getInstance().userPulseMeasureList()->source();
}

}  // namespace history_tests
