/*
 * Answers a skin request by looking its name up in a process-wide set of registered modules. The
 * constructor checks the name and posts load, so listeners can be added before the loop runs it.
 * load then either dispatches the completion or throws, and the destructor withdraws a load still
 * pending.
 */
#include "framework/toolbox/communication/skinloader/SkinLoader.hpp"

#include "framework/toolbox/communication/skinloader/SkinLoaderError.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

const platform::Event SkinLoader::SKIN_LOADING_COMPLETED_EVENT("skinLoadingCompleted", true);

SkinLoader::SkinLoader(const std::optional<std::string>& url) {
    if (!url || url->empty())
        throw SkinLoaderError(ErrorManager::MISSING_PARAMETER, "'url' parameter is required in constructor!");
    _name = *url;
    platform::Trace::line("SkinLoader: loading " + platform::escaped(_name));
    // The task captures this, so its id is kept for the destructor to cancel.
    _pendingLoad = platform::Runtime::current().post([this] { load(); });
}

SkinLoader::~SkinLoader() {
    if (_pendingLoad) platform::Runtime::current().cancel(*_pendingLoad);
}

// Created on first use, so modules can be registered even from static initialisers.
std::set<std::string>& SkinLoader::builtInModules() {
    static std::set<std::string> modules;
    return modules;
}

void SkinLoader::addBuiltInModule(const std::string& name) { builtInModules().insert(name); }

void SkinLoader::removeBuiltInModule(const std::string& name) { builtInModules().erase(name); }

void SkinLoader::load() {
    // Cleared first, since the task is already running and must not be cancelled later, even if
    // the lookup throws.
    _pendingLoad.reset();
    // Looked up now and not in the constructor, so a module added in between is found.
    if (!builtInModules().contains(_name))
        throw SkinLoaderError(ErrorManager::IO_ERROR,
                              "Skin loading I/O communication error: no skin module built into the program is named " +
                                  platform::escaped(_name));
    // Set before the dispatch, so listeners already see the new state.
    _state = SKIN_AVAILABLE_STATE;
    // A loader never shows a progress pop-up of its own here, so it has nothing to close: an unrelated
    // message being shown stays.
    dispatchEvent(SKIN_LOADING_COMPLETED_EVENT);
}
