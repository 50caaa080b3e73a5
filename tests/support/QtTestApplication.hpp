#pragma once

namespace testing_support {

// Makes sure the Qt application object exists (offscreen) for tests that render or measure text.
void ensureQtApplication();

}  // namespace testing_support
