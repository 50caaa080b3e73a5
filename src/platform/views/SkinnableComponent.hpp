#pragma once

#include "platform/views/Skin.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/UIComponent.hpp"

#include <memory>
#include <string>

namespace platform {

// A control that wears a skin: the skin declared for its style name or its type in the style sheet,
// else the control's own default skin, or one set from code. A skin the style sheet chose is chosen
// again when the style name changes later, so a control styled after it was added wears the skin of
// its style. The skin is the control's only child component, sized to the control; the control
// measures as its skin does.
class SkinnableComponent : public UIComponent {
public:
    ~SkinnableComponent() override;

    const std::shared_ptr<Skin>& skin() const { return _skin; }
    // Replaces the skin (before or after creation).
    void setSkin(std::shared_ptr<Skin> skin);

    // The state name the skin shows now.
    virtual std::string getCurrentSkinState() const { return enabled() ? "up" : "disabled"; }
    // Hands the skin the current state name (done at every validation too).
    void invalidateSkinState();

    void setEnabled(bool enabled) override;

protected:
    virtual std::shared_ptr<Skin> createDefaultSkin() const;
    // The skin's parts are there (or gone); controls look their parts up here.
    virtual void partsAttached() {}
    virtual void partsDetached() {}

    void createChildren() override;
    void styleChanged(const std::string& name) override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void attachSkin();
    void detachSkin();

    void chooseSkin();

    std::shared_ptr<Skin> _skin;
    bool _skinChosenByStyle = false;
};

}  // namespace platform
