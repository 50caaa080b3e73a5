#pragma once

namespace console_tests {

// Makes sure the Qt application object exists (offscreen) for the tests that render the console.
void ensureQtApplication();

}  // namespace console_tests
