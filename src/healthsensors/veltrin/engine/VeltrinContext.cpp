/*
 * Fills a fresh context from the application's settings, so the member defaults (mobile, Linux,
 * the built-in engine version) are all replaced before it is returned.
 */
#include "healthsensors/veltrin/engine/VeltrinContext.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"

VeltrinContext VeltrinContext::fromConfiguration() {
    VeltrinContext context;
    context.applicationContext = AppConfig::applicationContext();
    context.applicationPlateformOS = AppConfig::applicationPlateformOS();
    context.sensorEngineVersion = SensorAppConfig::sensorEngineVersion();
    return context;
}
