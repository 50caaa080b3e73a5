#pragma once

namespace charts_tests {

// Makes sure the Qt application object exists (offscreen), for the tests that render.
void ensureQtApplication();

}  // namespace charts_tests
