/*
 * Lists the settings as labelled lines with their units. The calculation rate comes before the
 * window here, the reverse of the order of the fields in the struct.
 */
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureSettings.hpp"

#include "framework/toolbox/dataprocessing/NumberText.hpp"

std::string PulseMeasureSettings::toString() const {
    return "--------------- Pulse Measure Settings -------------\n"
           "fps: " + NumberText::of(camFPS) + "\n"
           "fcr: " + NumberText::of(fcr) + "\n"
           "measure run duration(s): " + NumberText::of(measureRunDuration) + "\n"
           "KVR calculation Rate(Hz): " + NumberText::of(KVRcalculationRate) + "\n"
           "KVR calculation Window(ms): " + NumberText::of(KVRcalculationWindow) + "\n";
}
