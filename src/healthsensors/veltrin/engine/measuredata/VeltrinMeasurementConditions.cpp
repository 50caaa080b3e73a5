/*
 * Extends the base class's listing with the camera set-up, and enters the class in ClassRegistry
 * under its qualified name. The base listing comes first, so its lines open the text. Registration
 * is an explicit call, which has to come before the class is created by name.
 */
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"

#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/measurementconditions/CamTypesEnum.hpp"
#include "framework/measurementconditions/LightSourcesEnum.hpp"

std::string VeltrinMeasurementConditions::toString() const {
    return MeasurementConditions::toString() +
           "-------------- Veltrin Measurement conditions -----------\n"
           "lightSource: " + LightSourcesEnum::toString(lightSource) + "\n" +
           "webcamType: " + CamTypesEnum::toString(webcamType) + "\n" +
           "webcamModel: " + webcamModel + "\n" +
           "webcamModelByUser: " + webcamModelByUser + "\n";
}

void VeltrinMeasurementConditions::registerCreatableClass() {
    ClassRegistry::addDefaultConstructible<MeasurementConditions, VeltrinMeasurementConditions>(QUALIFIED_CLASS_NAME);
}
