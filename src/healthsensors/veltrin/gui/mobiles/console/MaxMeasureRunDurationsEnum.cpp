/*
 * Maps the run duration selector between its code, its name and the seconds handed to the engine,
 * as plain lookups without state.
 */
#include "healthsensors/veltrin/gui/mobiles/console/MaxMeasureRunDurationsEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<4> names({{{MaxMeasureRunDurationsEnum::INFINITE, "INFINITE"},
                               {MaxMeasureRunDurationsEnum::FIFTEEN_SECONDS, "FIFTEEN_SECONDS"},
                               {MaxMeasureRunDurationsEnum::THIRTY_SECONDS, "THIRTY_SECONDS"},
                               {MaxMeasureRunDurationsEnum::SIXTY_SECONDS, "SIXTY_SECONDS"}}},
                             "UNKNOWN MAX MEASURE RUN DURATION!");
}  // namespace

std::string MaxMeasureRunDurationsEnum::toString(int id) { return names.nameOf(id); }

int MaxMeasureRunDurationsEnum::getId(const std::string& name) { return names.codeOf(name, NameMatch::IgnoringCase); }

// The -1 that getId() gives for an unknown name falls to the default here, so a chained lookup
// needs a single check, on this result.
std::optional<uint32_t> MaxMeasureRunDurationsEnum::durationSeconds(int id) {
    switch (id) {
        case INFINITE: return 0;
        case FIFTEEN_SECONDS: return 15;
        case THIRTY_SECONDS: return 30;
        case SIXTY_SECONDS: return 60;
        default: return std::nullopt;
    }
}
