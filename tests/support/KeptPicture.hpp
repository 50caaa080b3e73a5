#pragma once

#include <QImage>

#include <string>

namespace testing_support {

// Keeps a rendered picture for a person to look at, when TEMBREL_KEEP_PICTURES is set in the
// environment: as <name>.png in the build folder's test-pictures folder, whatever folder the test runs
// from, so that no picture lands in the sources. Does nothing otherwise.
void keepPicture(const QImage& picture, const std::string& name);

}  // namespace testing_support
