/*
 * Answers calls from a script that all contexts of an installed extension share, so their calls
 * end up in one list.
 */
#include "platform/camera/ScriptedExtensionContext.hpp"

namespace platform {

NativeValue ScriptedExtensionContext::call(const std::string& functionName, const std::vector<NativeValue>& arguments) {
    // Recorded before the lookup, so calls to functions without an answer are listed too.
    _script->calls.push_back({functionName, arguments});
    const auto found = _script->answers.find(functionName);
    return found == _script->answers.end() ? NativeValue{} : found->second(arguments);
}

void ScriptedExtensionContext::install(const std::string& extensionId, std::shared_ptr<Script> script) {
    // The factory's copy of the pointer keeps the script alive while the extension is installed.
    installExtension(extensionId,
                     [script](const std::string&) { return std::make_unique<ScriptedExtensionContext>(script); });
}

}  // namespace platform
