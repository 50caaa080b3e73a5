#include "framework/toolbox/communication/fileloader/FileLoader.hpp"

#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/toolbox/communication/fileloader/FileLoaderError.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/package/Package.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

namespace {
const std::string progressMessageId = "LoadingProgress";
const std::string invalidParameters = "One or more constructor parameters are not valid! - ";
// A file over HTTP that has not arrived by then counts as an I/O failure.
constexpr uint32_t httpTimeoutMs = 30000;
}  // namespace

const platform::Event FileLoader::FILE_LOADING_COMPLETED_EVENT("fileLoadingCompleted", true);

FileLoader::FileLoader(const std::optional<std::string>& url, bool isHttpRequest, std::string dataFormat)
    : _isHttpRequest(isHttpRequest), _dataFormat(std::move(dataFormat)) {
    if (!url || url->empty())
        throw FileLoaderError(ErrorManager::MISSING_PARAMETER, "'url' parameter is required in constructor!");
    if (_dataFormat != "text" && _dataFormat != "binary")
        throw FileLoaderError(ErrorManager::INVALID_PARAMETER,
                              invalidParameters + "unknown data format: " + _dataFormat);
    _path = *url;

    if (_isHttpRequest) {
        if (auto reason = platform::HttpTransport::checkUrl(_path))
            throw FileLoaderError(ErrorManager::INVALID_PARAMETER, invalidParameters + *reason);
        platform::Trace::line("FileLoader: requesting " + platform::escaped(_path));
        platform::HttpRequest request{platform::HttpRequest::Method::Get, _path, "", httpTimeoutMs, {}};
        _transfer = std::make_unique<platform::HttpTransport>(
            std::move(request),
            [this](const platform::HttpResponse& response) {
                closeProgressPopUp();
                if (response.outcome == platform::HttpResponse::Outcome::SecurityRefusal)
                    throw FileLoaderError(ErrorManager::SECURITY_ERROR,
                                          "File loading Http domain security error: " + response.description);
                if (response.outcome != platform::HttpResponse::Outcome::Answered)
                    throw FileLoaderError(ErrorManager::IO_ERROR,
                                          "File loading I/O communication error: " + response.description);
                platform::Trace::line("FileLoader: HTTP status " + std::to_string(response.status) + " for " +
                                      platform::escaped(_path));
                if (response.status < 200 || response.status > 299)
                    throw FileLoaderError(ErrorManager::IO_ERROR, "File loading I/O communication error: HTTP status " +
                                                                      std::to_string(response.status));
                complete(response.body);
            },
            [this](uint64_t loaded, uint64_t total) { onHttpProgress(loaded, total); });
        return;
    }

    try {
        platform::Package::resolve(_path);
    } catch (const platform::PlatformError& error) {
        throw FileLoaderError(ErrorManager::INVALID_PARAMETER, invalidParameters + error.what());
    }
    platform::Trace::line("FileLoader: reading " + platform::escaped(_path));
    _pendingRead = platform::Runtime::current().post([this] { readPackagedFile(); });
}

FileLoader::~FileLoader() {
    if (_pendingRead) platform::Runtime::current().cancel(*_pendingRead);
}

const std::string& FileLoader::getFileData() const {
    if (_state != FILE_AVAILABLE_STATE)
        throw FileLoaderError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                              "File data is not available. Please note that file is available only after "
                              "FileLoader.FILE_AVAILABLE_STATE has been dispatched.");
    return _fileData;
}

void FileLoader::readPackagedFile() {
    _pendingRead.reset();
    std::string contents;
    try {
        contents = platform::Package::readFile(_path);
    } catch (const platform::PlatformError& error) {
        throw FileLoaderError(ErrorManager::IO_ERROR,
                              std::string("File loading I/O communication error: ") + error.what());
    }
    complete(std::move(contents));
}

void FileLoader::onHttpProgress(uint64_t loaded, uint64_t total) {
    const auto percent = total == 0 ? 0 : static_cast<uint64_t>(static_cast<double>(loaded) / total * 100);
    platform::Trace::line("FileLoader: " + std::to_string(loaded) + " of " + std::to_string(total) + " bytes");
    MessagePopUp::display(std::make_shared<Message>(progressMessageId,
                                                    "\n\n\t" + MessagePopUp::fileLoadingMessage() +
                                                        std::to_string(percent) + " %",
                                                    MessagePopUpTypesEnum::NOTICE, 0),
                          0, 0, false, false);
}

// Only the loader's own progress pop-up is closed: an unrelated message shown meanwhile stays.
void FileLoader::closeProgressPopUp() const {
    const auto current = MessagePopUp::currentMessage();
    if (current && current->id() == progressMessageId) MessagePopUp::close();
}

void FileLoader::complete(std::string contents) {
    _fileData = std::move(contents);
    _state = FILE_AVAILABLE_STATE;
    // A listener may destroy the loader: nothing touches it after the dispatch.
    dispatchEvent(FILE_LOADING_COMPLETED_EVENT);
}
