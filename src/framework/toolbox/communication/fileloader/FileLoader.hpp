#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class HttpTransport;
}

// A one-shot loader of one text file: a path relative to the application package, or an http or
// https URL when isHttpRequest is set. The constructor starts the work; "fileLoadingCompleted" is
// dispatched on the loader later, on the loop, never inside the constructor, and only then does
// getFileData answer. A failure shows its FileLoaderError and ends the loader: no completion follows.
class FileLoader : public platform::EventDispatcher {
public:
    static constexpr uint32_t INIT_STATE = 0;
    static constexpr uint32_t FILE_AVAILABLE_STATE = 1;
    static const platform::Event FILE_LOADING_COMPLETED_EVENT;

    // url: none or empty is MISSING_PARAMETER; a package path leaving the package or a URL that cannot
    // be requested is INVALID_PARAMETER. dataFormat: "text" or "binary", both handing out the bytes.
    explicit FileLoader(const std::optional<std::string>& url, bool isHttpRequest = false,
                        std::string dataFormat = "text");
    ~FileLoader() override;

    // The contents; COMMAND_NOT_AUTHORIZED before "fileLoadingCompleted".
    const std::string& getFileData() const;
    uint32_t state() const { return _state; }

private:
    void readPackagedFile();
    void onHttpProgress(uint64_t loaded, uint64_t total);
    void complete(std::string contents);
    void closeProgressPopUp() const;

    std::string _path;
    bool _isHttpRequest;
    std::string _dataFormat;
    uint32_t _state = INIT_STATE;
    std::string _fileData;
    std::optional<platform::TaskId> _pendingRead;
    std::unique_ptr<platform::HttpTransport> _transfer;
};
