#pragma once

#include "ScreensFixture.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/skin/SkinLibrary.hpp"

namespace screens_tests {

// What the measure screen needs of the started application besides the screens' fixture: the
// console's skin and the console and engine creatable by name, the settings loaded, and the display
// frames running.
inline void prepareTheMeasure(ScreensFixture& app) {
    VeltrinConsoleSkin::registerIn(platform::SkinLibrary::application());
    VeltrinMobileConsole::registerCreatableClass();
    Veltrin::registerCreatableClass();
    SettingsModel::getInstance().load();
    app.settle();
    app.runtime.stage().start();
}

}  // namespace screens_tests
