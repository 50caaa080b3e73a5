/*
 * Draws the display root into numbered PNG files. The constructor prepares the folder and ties the
 * timer to writeOne, so timed and requested pictures share one counter and one numbering.
 */
#include "ScreenshotWriter.hpp"

#include "platform/display/DisplayRoot.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/qt/services/QtNativeAlert.hpp"
#include "platform/runtime/Stage.hpp"

#include <cstdio>

ScreenshotWriter::ScreenshotWriter(platform::Stage& stage, std::shared_ptr<platform::DisplayRoot> root,
                                   std::filesystem::path folder, const platform::QtNativeAlert* alerts)
    : _stage(stage), _root(std::move(root)), _folder(std::move(folder)), _alerts(alerts) {
    // A folder that already exists is no error here; other failures come out as PlatformError, the
    // one type that callers catch.
    std::error_code failure;
    std::filesystem::create_directories(_folder, failure);
    if (failure) throw platform::PlatformError("cannot create " + _folder.string() + ": " + failure.message());
    _timer.addEventListener(platform::Timer::TIMER, [this](const platform::Event&) { writeOne(); });
}

std::filesystem::path ScreenshotWriter::writeOne(const std::string& label) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", _written);
    // With 7 pictures written, the label "help" gives tembrel-007-help.png and no label gives
    // tembrel-007.png.
    const auto file = _folder / ("tembrel-" + std::string(number) + (label.empty() ? "" : "-" + label) + ".png");
    const auto* alerts = _alerts;
    platform::QtRasterizer::writePng(*_root, static_cast<int>(_stage.stageWidth()),
                                     static_cast<int>(_stage.stageHeight()), file, 0x000000, [alerts](QImage& picture) {
                                         if (alerts) alerts->paintOpenAlerts(picture);
                                     });
    // Counted only after the write, so one that throws leaves its number to the next picture.
    ++_written;
    return file;
}
