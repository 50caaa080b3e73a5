/*
 * Keeps two maps keyed by selector, one of style values and one of skin factories, behind a single
 * shared sheet. Lookups here are exact: a miss returns an unset value or an empty factory, and
 * walking the fallback chain is left to the caller.
 */
#include "platform/views/StyleSheet.hpp"

namespace platform {

StyleSheet::StyleSheet() { reset(); }

StyleSheet& StyleSheet::application() {
    // Built on the first call; the constructor runs reset(), so the defaults are there before
    // anyone reads them.
    static StyleSheet sheet;
    return sheet;
}

void StyleSheet::reset() {
    // Both maps are emptied first, so styles and skins the application declared are lost too.
    _styles.clear();
    _skins.clear();
    auto& global = _styles[GLOBAL];
    global["fontFamily"] = std::string("DejaVu Sans");
    global["fontSize"] = 14.0;
    // The cast selects the variant's number alternative; a plain int would need a narrowing
    // conversion.
    global["color"] = double(0x000000);
    global["chromeColor"] = double(0xDDDDDD);
    global["accentColor"] = double(0x33B5E5);
    global["selectionColor"] = double(0x33B5E5);
    global["downColor"] = double(0x333333);
    global["unselectedLabelColor"] = double(0x666666);
    global["textShadowColor"] = double(0xFFFFFF);
    global["textShadowAlpha"] = 0.55;
    global["backgroundColor"] = double(0xFFFFFF);
    global["backgroundAlpha"] = 1.0;
    global["iconPlacement"] = std::string("left");
    global["textAlign"] = std::string("left");
}

void StyleSheet::setStyle(const std::string& selector, const std::string& name, StyleValue value) {
    _styles[selector][name] = std::move(value);
}

StyleValue StyleSheet::getStyle(const std::string& selector, const std::string& name) const {
    // Uses find rather than indexing, so asking for an unknown selector does not create an entry
    // for it.
    auto declared = _styles.find(selector);
    if (declared == _styles.end()) return {};
    auto value = declared->second.find(name);
    return value == declared->second.end() ? StyleValue() : value->second;
}

bool StyleSheet::declares(const std::string& selector) const {
    const auto styles = _styles.find(selector);
    // An entry counts even if its value is unset or its factory is empty.
    return (styles != _styles.end() && !styles->second.empty()) || _skins.count(selector) > 0;
}

void StyleSheet::setSkin(const std::string& selector, SkinFactory factory) { _skins[selector] = std::move(factory); }

StyleSheet::SkinFactory StyleSheet::skinFor(const std::string& selector) const {
    auto found = _skins.find(selector);
    return found == _skins.end() ? SkinFactory() : found->second;
}

}  // namespace platform
