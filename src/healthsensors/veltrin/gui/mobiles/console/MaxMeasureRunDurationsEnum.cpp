#include "healthsensors/veltrin/gui/mobiles/console/MaxMeasureRunDurationsEnum.hpp"

#include "platform/xml/TextUtils.hpp"

std::string MaxMeasureRunDurationsEnum::toString(int id) {
    switch (id) {
        case INFINITE: return "INFINITE";
        case FIFTEEN_SECONDS: return "FIFTEEN_SECONDS";
        case THIRTY_SECONDS: return "THIRTY_SECONDS";
        case SIXTY_SECONDS: return "SIXTY_SECONDS";
        default: return "UNKNOWN MAX MEASURE RUN DURATION!";
    }
}

int MaxMeasureRunDurationsEnum::getId(const std::string& name) {
    const std::string lower = platform::asciiLowerCase(name);
    for (int id : {INFINITE, FIFTEEN_SECONDS, THIRTY_SECONDS, SIXTY_SECONDS})
        if (platform::asciiLowerCase(toString(id)) == lower) return id;
    return -1;
}

std::optional<uint32_t> MaxMeasureRunDurationsEnum::durationSeconds(int id) {
    switch (id) {
        case INFINITE: return 0;
        case FIFTEEN_SECONDS: return 15;
        case THIRTY_SECONDS: return 30;
        case SIXTY_SECONDS: return 60;
        default: return std::nullopt;
    }
}
