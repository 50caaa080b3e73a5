#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/qt/QtRuntime.hpp"
#include "platform/qt/camera/QtCamera.hpp"
#include "platform/qt/camera/QtVideoFrames.hpp"

#include <QCameraDevice>
#include <QImage>
#include <QMediaDevices>

#include <gtest/gtest.h>

namespace {

TEST(QtVideoFrames, ConvertsEveryImageFormatToArgbWords) {
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(QColor(200, 40, 30));
    rgb.setPixelColor(2, 1, QColor(1, 2, 3));
    const auto bitmap = platform::QtVideoFrames::toArgbBitmap(rgb);
    ASSERT_EQ(bitmap.width(), 3);
    ASSERT_EQ(bitmap.height(), 2);
    EXPECT_EQ(bitmap.pixel(0, 0), platform::ArgbBitmap::argb(255, 200, 40, 30));
    EXPECT_EQ(bitmap.pixel(2, 1), platform::ArgbBitmap::argb(255, 1, 2, 3));
    EXPECT_TRUE(platform::QtVideoFrames::toArgbBitmap(QImage()).empty());
}

// Whatever the machine has: with no video input the runtime sensor finds no camera, without a crash;
// the camera goes with the Qt application object, not at the end of the process.
TEST(QtCamera, TheDefaultCameraIsTheMachinesDefaultVideoInputWhileQtRuns) {
    int argc = 1;
    char name[] = "camera_qt_tests";
    char* argv[] = {name, nullptr};
    {
        platform::QtRuntime runtime(argc, argv);
        platform::QtCamera::installAsDefault();
        MobileCameraSensor sensor;
        const bool machineHasCamera = !QMediaDevices::defaultVideoInput().isNull();
        EXPECT_EQ(sensor.connectCamera(), machineHasCamera);
        if (machineHasCamera) {
            EXPECT_FALSE(sensor.name().empty());
        }
    }
    EXPECT_EQ(platform::Camera::getCamera(), nullptr);
}

}  // namespace
