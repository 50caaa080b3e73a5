#include "healthsensors/veltrin/engine/MeasureRecordKeeper.hpp"

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

void MeasureRecordKeeper::save(const PulseMeasureData& record) {
    // Reported, not thrown: the measure has ended with its result whatever becomes of the file.
    const auto report = [](const std::string& reason) {
        [[maybe_unused]] const VeltrinError shown(ErrorManager::IO_ERROR,
                                                  "The measure record could not be saved: " + reason);
    };
    try {
        std::string bytes = MeasureRecordCodec::encode(record);
        platform::Trace::line("Veltrin: measure record of " + std::to_string(bytes.size()) +
                              " bytes, asking where to save it");
        _file.save(std::move(bytes), PROPOSED_FILE_NAME,
                   {[](const std::filesystem::path& path) {
                        platform::Trace::line("Veltrin: measure record saved to " + platform::escaped(path.string()));
                    },
                    [] { platform::Trace::line("Veltrin: saving the measure record was cancelled"); }, report});
    } catch (const platform::PlatformError& error) {
        report(error.what());
    }
}
