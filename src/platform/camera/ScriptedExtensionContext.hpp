#pragma once

#include "platform/camera/NativeExtensionContext.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A stand-in native extension for tests and tools: each function answers what its script says and
// every call is recorded. The script is shared, so a test keeps a handle to it while the code under
// test owns the context.
class ScriptedExtensionContext final : public NativeExtensionContext {
public:
    struct Call {
        std::string functionName;
        std::vector<NativeValue> arguments;
    };
    using Answer = std::function<NativeValue(const std::vector<NativeValue>& arguments)>;

    struct Script {
        std::map<std::string, Answer> answers;
        std::vector<Call> calls;

        void answer(const std::string& functionName, NativeValue value) {
            answers[functionName] = [value](const std::vector<NativeValue>&) { return value; };
        }
        void answerWith(const std::string& functionName, Answer answer) { answers[functionName] = std::move(answer); }
    };

    explicit ScriptedExtensionContext(std::shared_ptr<Script> script) : _script(std::move(script)) {}

    NativeValue call(const std::string& functionName, const std::vector<NativeValue>& arguments) override;

    // Installs an extension under the id whose contexts all play this script.
    static void install(const std::string& extensionId, std::shared_ptr<Script> script);

private:
    std::shared_ptr<Script> _script;
};

}  // namespace platform
