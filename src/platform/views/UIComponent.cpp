/*
 * Implements the bookkeeping shared by components: initialization of the tree, explicit and
 * laid-out sizes, default measuring and layout, and style lookup. Setters store a value, mark the
 * passes it affects and register with the LayoutManager, which does the work later. Sizes travel
 * in two directions: measure gathers the children's preferred sizes upwards, and updateDisplayList
 * hands final sizes down through setLayoutSize. Style reads go up the chain of style parents,
 * while a style change invalidates everything below.
 */
#include "platform/views/UIComponent.hpp"

#include "platform/events/Event.hpp"
#include "platform/views/LayoutManager.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cstdlib>

namespace platform {

UIComponent* componentOf(DisplayObject* node) {
    for (; node; node = node->parent()) {
        if (auto* component = dynamic_cast<UIComponent*>(node)) return component;
    }
    return nullptr;
}

UIComponent::UIComponent() = default;

// Invalidation registers the component with the LayoutManager, so a dying component has to be
// withdrawn there.
UIComponent::~UIComponent() { LayoutManager::forget(*this); }

void UIComponent::initialize() {
    if (_initialized) return;
    // Set before createChildren, because adopt does nothing on an uninitialized component: with
    // the flag still false, addElement would leave new children uninitialized. It also makes a
    // nested call return at once.
    _initialized = true;
    createChildren();
    // Catches children added before initialization or with plain addChild. Those already
    // initialized return early from their own initialize().
    adoptChildren();
    // Requests all three passes for the first validation. Invalidations made before initialization
    // only set flags and queued nothing.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

// The descent stops at the first component on each branch, whose own initialize() takes care of
// what lies below it. Under a plain sprite holding two components, for example, both are
// initialized, and this component is invalidated once for each.
void UIComponent::adopt(DisplayObject& child) {
    if (!_initialized) return;
    if (auto* component = dynamic_cast<UIComponent*>(&child)) {
        component->initialize();
        invalidateSize();
        invalidateDisplayList();
    } else if (auto* container = dynamic_cast<DisplayObjectContainer*>(&child)) {
        for (const auto& grandChild : container->children()) adopt(*grandChild);
    }
}

void UIComponent::adoptChildren() {
    // Copied: initializing a child may add children here.
    auto list = children();
    for (const auto& child : list) adopt(*child);
}

// Starts at the parent, since componentOf would return this component itself.
UIComponent* UIComponent::parentComponent() const { return parent() ? componentOf(parent()) : nullptr; }

void UIComponent::setWidth(double width) {
    _explicitWidth = width;
    // Applied at once, so that width() reports the new value before the next validation. The other
    // dimension keeps its laid-out value.
    setLayoutSize(width, _layoutHeight);
    invalidateSize();
}

void UIComponent::setHeight(double height) {
    _explicitHeight = height;
    setLayoutSize(_layoutWidth, height);
    invalidateSize();
}

void UIComponent::clearExplicitSize() {
    _explicitWidth.reset();
    _explicitHeight.reset();
    invalidateSize();
}

void UIComponent::setPercentWidth(std::optional<double> percent) {
    _percentWidth = percent;
    // The share is worked out in the parent's layout pass, so the parent is invalidated and not
    // this component. Without a parent component the value is only stored.
    if (auto* p = parentComponent()) p->invalidateDisplayList();
}

void UIComponent::setPercentHeight(std::optional<double> percent) {
    _percentHeight = percent;
    if (auto* p = parentComponent()) p->invalidateDisplayList();
}

void UIComponent::setLayoutSize(double width, double height) {
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    // An unchanged size neither redraws nor sends RESIZE. Parents hand out sizes on every layout
    // pass, and without this check each pass would invalidate all their children again.
    if (width == _layoutWidth && height == _layoutHeight) return;
    _layoutWidth = width;
    _layoutHeight = height;
    invalidateDisplayList();
    // Sent after the new size is stored, so listeners read the new one.
    dispatchEvent(Event(ViewEvents::RESIZE));
}

void UIComponent::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    invalidateProperties();
    invalidateDisplayList();
}

void UIComponent::setMeasuredSize(double width, double height) {
    _measuredWidth = width;
    _measuredHeight = height;
}

void UIComponent::setMeasuredMinSize(double width, double height) {
    _measuredMinWidth = width;
    _measuredMinHeight = height;
}

void UIComponent::measure() {
    double right = 0, bottom = 0;
    for (const auto& child : children()) {
        if (auto* component = dynamic_cast<UIComponent*>(child.get())) {
            if (!component->visible()) continue;
            // A percent child counts only with its position, because its size follows from the
            // parent's and would otherwise feed back into it. At x = 10, a child of preferred
            // width 80 reaches 110 - 20 = 90, while one with a percent width reaches just 10.
            right = std::max(right, component->x() + (component->percentWidth() ? 0 : component->preferredWidth()));
            bottom = std::max(bottom, component->y() + (component->percentHeight() ? 0 : component->preferredHeight()));
        } else if (!child->isMask()) {
            const Rectangle box = child->getBounds(this);
            // An empty box is passed over, so that its position alone does not enlarge the
            // measured size.
            if (box.isEmpty()) continue;
            right = std::max(right, box.right());
            bottom = std::max(bottom, box.bottom());
        }
    }
    setMeasuredSize(right, bottom);
    setMeasuredMinSize(0, 0);
}

void UIComponent::updateDisplayList(double width, double height) {
    for (const auto& child : children()) {
        auto* component = dynamic_cast<UIComponent*>(child.get());
        if (!component) continue;
        // A percent share is taken of the area given here: 25 percent of a width of 200 is 50.
        // Children that are no components are left as they are.
        const double w = component->percentWidth() ? width * *component->percentWidth() / 100 : component->preferredWidth();
        const double h =
            component->percentHeight() ? height * *component->percentHeight() / 100 : component->preferredHeight();
        component->setLayoutSize(w, h);
    }
}

void UIComponent::setStyleName(std::string name) {
    _styleName = std::move(name);
    styleChanged("styleName");
}

void UIComponent::setStyle(const std::string& name, StyleValue value) {
    auto existing = _styles.find(name);
    // Setting an equal value again must not cause a new measure and layout of the whole subtree.
    if (existing != _styles.end() && existing->second == value) return;
    _styles[name] = std::move(value);
    styleChanged(name);
}

void UIComponent::styleChanged(const std::string&) {
    invalidateSize();
    invalidateDisplayList();
    // Styles are inherited: the components below may draw from this one.
    std::vector<DisplayObject*> pending;
    for (const auto& child : children()) pending.push_back(child.get());
    // Walks the tree with its own list instead of recursion. Plain containers are passed through
    // as well, since components below them inherit styles too.
    while (!pending.empty()) {
        DisplayObject* node = pending.back();
        pending.pop_back();
        if (auto* component = dynamic_cast<UIComponent*>(node)) {
            component->invalidateSize();
            component->invalidateDisplayList();
        }
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(node)) {
            for (const auto& child : container->children()) pending.push_back(child.get());
        }
    }
}

UIComponent* UIComponent::styleParent() const { return _styleParent ? _styleParent : parentComponent(); }

// On each component the order is its own style, then its style name's rule, then its type's rule;
// only then does the search move to the style parent, and the global rule comes last. A type rule
// on this component therefore beats a style set directly on its parent. An own value holding
// std::monostate counts as not set.
StyleValue UIComponent::getStyle(const std::string& name) const {
    const StyleSheet& sheet = StyleSheet::application();
    for (const UIComponent* component = this; component; component = component->styleParent()) {
        auto own = component->_styles.find(name);
        if (own != component->_styles.end() && !std::holds_alternative<std::monostate>(own->second)) return own->second;
        if (!component->_styleName.empty()) {
            StyleValue declared = sheet.getStyle(component->_styleName, name);
            if (!std::holds_alternative<std::monostate>(declared)) return declared;
        }
        StyleValue typed = sheet.getStyle(component->typeName(), name);
        if (!std::holds_alternative<std::monostate>(typed)) return typed;
    }
    return sheet.getStyle(StyleSheet::GLOBAL, name);
}

double UIComponent::getStyleNumber(const std::string& name, double fallback) const {
    StyleValue value = getStyle(name);
    if (auto* number = std::get_if<double>(&value)) return *number;
    if (auto* text = std::get_if<std::string>(&value)) {
        char* end = nullptr;
        const double parsed = std::strtod(text->c_str(), &end);
        // The whole text has to be a number: "12.5" gives 12.5, while "12px" and an empty text
        // give the fallback.
        if (end && end != text->c_str() && *end == '\0') return parsed;
    }
    return fallback;
}

uint32_t UIComponent::getStyleColor(const std::string& name, uint32_t fallback) const {
    StyleValue value = getStyle(name);
    // Only the low 24 bits are kept, here and for text below.
    if (auto* number = std::get_if<double>(&value)) return static_cast<uint32_t>(*number) & 0xFFFFFF;
    if (auto* text = std::get_if<std::string>(&value)) {
        const bool hex = text->size() > 2 && (*text)[0] == '0' && ((*text)[1] == 'x' || (*text)[1] == 'X');
        const bool hash = !text->empty() && (*text)[0] == '#';
        // Text needs a 0x or # prefix and nothing but hex digits after it. "#33B5E5" and
        // "0x33B5E5" give the same colour, "#FF33B5E5" loses its top byte to the mask, and
        // "33B5E5" gives the fallback.
        if (hex || hash) {
            char* end = nullptr;
            const char* digits = text->c_str() + (hex ? 2 : 1);
            const unsigned long parsed = std::strtoul(digits, &end, 16);
            if (end && end != digits && *end == '\0') return static_cast<uint32_t>(parsed) & 0xFFFFFF;
        }
    }
    return fallback;
}

std::string UIComponent::getStyleString(const std::string& name, const std::string& fallback) const {
    StyleValue value = getStyle(name);
    // Numbers are not converted to text; they give the fallback.
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    return fallback;
}

void UIComponent::invalidateProperties() {
    _invalidProperties = true;
    // Before initialization only the flag is kept; initialize() then registers the component.
    if (_initialized) LayoutManager::invalidate(*this);
}

void UIComponent::invalidateSize() {
    _invalidSize = true;
    if (_initialized) LayoutManager::invalidate(*this);
}

void UIComponent::invalidateDisplayList() {
    _invalidDisplayList = true;
    if (_initialized) LayoutManager::invalidate(*this);
}

void UIComponent::validateNow() { LayoutManager::validateNow(); }

}  // namespace platform
