// tembrel-artwork: writes the pictures of the measuring tips into the application package, one PNG
// file per density class, as the pages read them. The files are kept in the repository; run this
// after changing a drawing (the artwork tests fail until the files match the drawings again).
#include "GuidelinePictures.hpp"

#include "components/pagedList/renderers/PagedListRendererHelper.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/qt/display/QtRasterizer.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: tembrel-artwork [PACKAGE_DIR]   (default: the source tree's assets)\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    const platform::QtRasterizer rasterizer;

    const std::filesystem::path package = argc == 2 ? argv[1] : TEMBREL_PACKAGE_SOURCE_ROOT;
    const auto operatingSystem = AppPlateformOSEnum::toString(AppPlateformOSEnum::LINUX);
    for (const auto& picture : GuidelinePictures::all()) {
        for (const int densityClass : PagedListRendererHelper::IMAGE_DENSITY_CLASSES) {
            const auto file =
                package / PagedListRendererHelper::imagePath(picture.name, operatingSystem, densityClass).substr(1);
            std::filesystem::create_directories(file.parent_path());
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << platform::PngCodec::encode(*GuidelinePictures::render(picture, densityClass));
            out.close();
            if (!out) {
                std::fprintf(stderr, "tembrel-artwork: cannot write %s\n", file.c_str());
                return 1;
            }
            std::printf("%s\n", file.c_str());
        }
    }
    return 0;
}
