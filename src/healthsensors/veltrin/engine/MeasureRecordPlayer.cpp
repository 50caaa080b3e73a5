#include "healthsensors/veltrin/engine/MeasureRecordPlayer.hpp"

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

MeasureRecordPlayer::MeasureRecordPlayer(Notices notices) : _notices(std::move(notices)) {}

void MeasureRecordPlayer::open() {
    const auto unreadable = [this](const std::string& reason) {
        [[maybe_unused]] const VeltrinError shown(ErrorManager::IO_ERROR,
                                                  "The measure record cannot be read: " + reason);
        if (_notices.failed) _notices.failed();
    };
    try {
        _file.browseAndLoad({[this](const std::filesystem::path& path) {
                                 platform::Trace::line("Veltrin: loading the measure record " +
                                                       platform::escaped(path.string()));
                                 if (_notices.loading) _notices.loading();
                             },
                             [this](std::string bytes) { load(bytes); },
                             [] { platform::Trace::line("Veltrin: no measure record was chosen"); }, unreadable});
    } catch (const platform::PlatformError& error) {
        unreadable(error.what());
    }
}

void MeasureRecordPlayer::load(std::string_view bytes) {
    PulseMeasureData record;
    try {
        record = MeasureRecordCodec::decode(bytes);
    } catch (const platform::PlatformError& error) {
        [[maybe_unused]] const VeltrinError shown(
            ErrorManager::INVALID_PARAMETER, std::string("The chosen file is not a measure record: ") + error.what());
        if (_notices.failed) _notices.failed();
        return;
    }
    if (record.veltrinConfiguration != VeltrinConfiguration::toString())
        platform::Trace::line("Veltrin: warning: the measure record was made with other engine constants; "
                              "its replay will not give the recorded result");
    _loaded = std::move(record);
    _working.clear();
    rewindIfConsumed();
    if (_notices.loaded) _notices.loaded();
}

const PulseMeasureData& MeasureRecordPlayer::loadedRecord() const {
    if (!_loaded) throw VeltrinError(ErrorManager::COMMAND_NOT_AUTHORIZED, "No measure record is loaded");
    return *_loaded;
}

bool MeasureRecordPlayer::rewindIfConsumed() {
    if (!_loaded || !_working.empty() || !_loaded->pulseSignalSamples) return false;
    _working.assign(_loaded->pulseSignalSamples->begin(), _loaded->pulseSignalSamples->end());
    return true;
}

std::optional<VeltrinSignalSampleSerializable> MeasureRecordPlayer::takeNextSample() {
    if (_working.empty()) return std::nullopt;
    auto sample = std::move(_working.front());
    _working.pop_front();
    return sample;
}

void MeasureRecordPlayer::verify(const PulseMeasureData& rebuilt) const {
    if (loadedRecord().toString() != rebuilt.toString())
        throw VeltrinError(ErrorManager::APPLICATION_INTEGRITY_VIOLATION, INTEGRITY_VIOLATION_TEXT);
    platform::Trace::line("Veltrin: the replayed measure gives the recorded result");
}
