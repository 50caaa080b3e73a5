#pragma once

#include "platform/views/StyleValue.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Skin;

// The application's style settings: style values and skins declared per selector. A selector is a
// component type name ("Button", "ToggleSwitch") or a style name given to components ("shareButton");
// "global" holds the values every component falls back on. Components look a style up on themselves,
// then under their style name, then under their type name, then on their style parent (a skin's parent
// is its host), and last under "global".
class StyleSheet {
public:
    using SkinFactory = std::function<std::shared_ptr<Skin>()>;
    static inline const std::string GLOBAL = "global";

    // The application's sheet, with the framework's defaults in "global".
    static StyleSheet& application();

    void setStyle(const std::string& selector, const std::string& name, StyleValue value);
    void setStyle(const std::string& selector, const std::string& name, double value) {
        setStyle(selector, name, StyleValue(value));
    }
    // Unset when the selector does not declare it.
    StyleValue getStyle(const std::string& selector, const std::string& name) const;

    // Whether the selector declares any style value or a skin.
    bool declares(const std::string& selector) const;

    void setSkin(const std::string& selector, SkinFactory factory);
    // Empty when the selector declares no skin.
    SkinFactory skinFor(const std::string& selector) const;

    // Back to the framework's defaults only (for tests).
    void reset();

private:
    StyleSheet();

    std::map<std::string, std::map<std::string, StyleValue>> _styles;
    std::map<std::string, SkinFactory> _skins;
};

}  // namespace platform
