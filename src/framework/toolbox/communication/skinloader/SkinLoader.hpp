#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// A one-shot loader of a skin module. Only modules built into the program can be loaded: the name
// must have been added with addBuiltInModule, whose classes are then already creatable by name. No
// code is ever loaded from a file or a server. "skinLoadingCompleted" is dispatched on the loader
// later, on the loop; an unknown module shows its SkinLoaderError and no completion follows.
class SkinLoader : public platform::EventDispatcher {
public:
    static constexpr uint32_t INIT_STATE = 0;
    static constexpr uint32_t SKIN_AVAILABLE_STATE = 1;
    static const platform::Event SKIN_LOADING_COMPLETED_EVENT;

    // url: none or empty is MISSING_PARAMETER.
    explicit SkinLoader(const std::optional<std::string>& url);
    ~SkinLoader() override;

    uint32_t state() const { return _state; }

    // Makes a module built into the program loadable under the path or URL that names it.
    static void addBuiltInModule(const std::string& name);
    static void removeBuiltInModule(const std::string& name);

private:
    void load();
    static std::set<std::string>& builtInModules();

    std::string _name;
    uint32_t _state = INIT_STATE;
    std::optional<platform::TaskId> _pendingLoad;
};
