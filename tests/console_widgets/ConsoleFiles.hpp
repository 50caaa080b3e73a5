#pragma once

#include "platform/xml/XmlDocument.hpp"

#include <string>

namespace testing_console {

// The shipped console settings document and a console translation document, parsed once.
const platform::XmlDocument& consoleSettings();
const platform::XmlDocument& consoleTranslations(const std::string& locale = "en_EN");
// A parsed XML text, kept for the test run.
const platform::XmlDocument& parsed(const std::string& xml);

}  // namespace testing_console
