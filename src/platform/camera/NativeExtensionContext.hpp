#pragma once

#include "platform/camera/NativeValue.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The context of a native extension: its functions are called by name with arguments, on the loop's
// thread, and answer at once. A function the extension does not have answers nothing.
class NativeExtensionContext {
public:
    using Factory = std::function<std::unique_ptr<NativeExtensionContext>(const std::string& contextType)>;

    virtual ~NativeExtensionContext() = default;

    virtual NativeValue call(const std::string& functionName, const std::vector<NativeValue>& arguments) = 0;

    // The context of the extension installed under this id, or none when no such extension is
    // installed or it does not create a context. Backends install theirs at start-up.
    static std::unique_ptr<NativeExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                          const std::string& contextType = "");
    // Installs (or, with an empty factory, removes) the extension of an id.
    static void installExtension(const std::string& extensionId, Factory factory);
};

}  // namespace platform
