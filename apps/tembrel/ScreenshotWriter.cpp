#include "ScreenshotWriter.hpp"

#include "platform/display/DisplayRoot.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/runtime/Stage.hpp"

#include <cstdio>

ScreenshotWriter::ScreenshotWriter(platform::Stage& stage, std::shared_ptr<platform::DisplayRoot> root,
                                   std::filesystem::path folder)
    : _stage(stage), _root(std::move(root)), _folder(std::move(folder)) {
    std::error_code failure;
    std::filesystem::create_directories(_folder, failure);
    if (failure) throw platform::PlatformError("cannot create " + _folder.string() + ": " + failure.message());
    _timer.addEventListener(platform::Timer::TIMER, [this](const platform::Event&) { writeOne(); });
}

std::filesystem::path ScreenshotWriter::writeOne() {
    char name[32];
    std::snprintf(name, sizeof name, "tembrel-%03d.png", _written);
    const auto file = _folder / name;
    platform::QtRasterizer::writePng(*_root, static_cast<int>(_stage.stageWidth()), static_cast<int>(_stage.stageHeight()),
                                     file);
    ++_written;
    return file;
}
