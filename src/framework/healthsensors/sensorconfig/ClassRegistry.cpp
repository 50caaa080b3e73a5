/*
 * Builds the registry's single map on first use, so registration from static initialisers finds it
 * ready.
 */
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"

std::map<std::string, std::any>& ClassRegistry::table() {
    static std::map<std::string, std::any> classes;
    return classes;
}
