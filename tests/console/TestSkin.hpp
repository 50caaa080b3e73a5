#pragma once

#include <string>

namespace platform {
class SkinLibrary;
}

namespace console_tests {

// Plain stand-ins for the console's skin symbols, each a filled square of a colour of its own centred
// on its origin, so that a render shows where each one stands. `missing` names a symbol left out.
void registerTestSkin(platform::SkinLibrary& library, const std::string& missing = "");

}  // namespace console_tests
