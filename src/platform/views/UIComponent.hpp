#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/views/StyleValue.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The base of every control, skin, view and navigator: a sprite with a laid-out size, styles and a
// deferred validation in three passes (properties, measure, layout), run by the LayoutManager soon
// after an invalidation (a task posted on the runtime) or at once by validateNow().
//
// Life cycle: initialize() creates the children once (createChildren); the component is then validated;
// after its first validation it sends CREATION_COMPLETE. Components added with addElement are
// initialized at once; components found under an initialized component during validation are
// initialized then. A component placed under a plain display object must be initialized by its owner.
//
// Sizes are reference pixels, before the node's own scale. The preferred size is the explicit one (set
// with setWidth / setHeight) or else the measured one. A parent component gives each child its size
// (setLayoutSize); a component whose parent is no component takes its preferred size by itself.
class UIComponent : public Sprite {
public:
    UIComponent();
    ~UIComponent() override;

    // The selector of the component's kind in the style sheet.
    virtual std::string typeName() const { return "UIComponent"; }

    void initialize();
    bool initialized() const { return _initialized; }
    bool creationCompleted() const { return _creationCompleted; }

    // Adds the child and initializes it when this component is initialized.
    template <class T>
    std::shared_ptr<T> addElement(std::shared_ptr<T> child) {
        addChild(child);
        adopt(*child);
        return child;
    }
    template <class T>
    std::shared_ptr<T> addElementAt(std::shared_ptr<T> child, size_t index) {
        addChildAt(child, index);
        adopt(*child);
        return child;
    }

    double width() const override { return _layoutWidth * scaleX(); }
    double height() const override { return _layoutHeight * scaleY(); }
    void setWidth(double width) override;
    void setHeight(double height) override;
    const std::optional<double>& explicitWidth() const { return _explicitWidth; }
    const std::optional<double>& explicitHeight() const { return _explicitHeight; }
    void clearExplicitSize();
    // A share of the parent's layout area, in percent; used by the parents that lay children out.
    const std::optional<double>& percentWidth() const { return _percentWidth; }
    const std::optional<double>& percentHeight() const { return _percentHeight; }
    void setPercentWidth(std::optional<double> percent);
    void setPercentHeight(std::optional<double> percent);

    double measuredWidth() const { return _measuredWidth; }
    double measuredHeight() const { return _measuredHeight; }
    double measuredMinWidth() const { return _measuredMinWidth; }
    double measuredMinHeight() const { return _measuredMinHeight; }
    double preferredWidth() const { return _explicitWidth.value_or(_measuredWidth); }
    double preferredHeight() const { return _explicitHeight.value_or(_measuredHeight); }
    double minWidth() const { return _explicitWidth.value_or(_measuredMinWidth); }
    double minHeight() const { return _explicitHeight.value_or(_measuredMinHeight); }
    // The laid-out size in the component's own space.
    double layoutWidth() const { return _layoutWidth; }
    double layoutHeight() const { return _layoutHeight; }
    // Given by the parent's layout; keeps any explicit size unchanged.
    void setLayoutSize(double width, double height);

    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    // Styles (see StyleSheet for the lookup order).
    const std::string& styleName() const { return _styleName; }
    void setStyleName(std::string name);
    void setStyle(const std::string& name, StyleValue value);
    void setStyle(const std::string& name, double value) { setStyle(name, StyleValue(value)); }
    void setStyle(const std::string& name, const char* value) { setStyle(name, StyleValue(std::string(value))); }
    StyleValue getStyle(const std::string& name) const;
    double getStyleNumber(const std::string& name, double fallback = 0) const;
    uint32_t getStyleColor(const std::string& name, uint32_t fallback = 0) const;
    std::string getStyleString(const std::string& name, const std::string& fallback = "") const;
    // Where styles not found on this component are looked up: the parent component by default.
    UIComponent* styleParent() const;
    void setStyleParent(UIComponent* parent) { _styleParent = parent; }

    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    // Runs every pending validation now, of every component.
    static void validateNow();

    // The component's nearest ancestor that is a component, if any.
    UIComponent* parentComponent() const;

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    // Sets the measured sizes; by default from the children's preferred sizes and positions.
    virtual void measure();
    // Lays the children out and draws; by default each child component takes its preferred size, or its
    // percent share of the area, where it stands.
    virtual void updateDisplayList(double width, double height);
    // A style of this component changed; it is measured and laid out again.
    virtual void styleChanged(const std::string& name);

    void setMeasuredSize(double width, double height);
    void setMeasuredMinSize(double width, double height);

    // Initializes a component (or the components below a plain display object) added with addChild.
    void adopt(DisplayObject& child);

private:
    friend class LayoutManager;
    void adoptChildren();

    bool _initialized = false;
    bool _creationCompleted = false;
    bool _invalidProperties = false;
    bool _invalidSize = false;
    bool _invalidDisplayList = false;
    bool _enabled = true;
    std::optional<double> _explicitWidth, _explicitHeight, _percentWidth, _percentHeight;
    double _measuredWidth = 0, _measuredHeight = 0, _measuredMinWidth = 0, _measuredMinHeight = 0;
    double _layoutWidth = 0, _layoutHeight = 0;
    std::string _styleName;
    std::map<std::string, StyleValue> _styles;
    UIComponent* _styleParent = nullptr;
};

// The component nearest above the node (the node itself when it is one), or nullptr.
UIComponent* componentOf(DisplayObject* node);

}  // namespace platform
