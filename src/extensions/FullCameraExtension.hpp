#pragma once

#include "platform/camera/ArgbBitmap.hpp"
#include "platform/camera/NativeExtensionContext.hpp"

#include <cstdint>
#include <memory>

// The system's native camera extension, reached through its context. Without a context (the
// extension is not installed, or it made none) every operation answers false, none or -1.
class FullCameraExtension {
public:
    FullCameraExtension() = delete;

    // Creates the context once; later calls do nothing.
    static void initExtension();

    // Whether a context exists.
    static bool getCamera();
    static bool startCamera(int32_t width, int32_t height, int32_t fps);
    static void stopCamera();
    // The current frame; none when the answer is not a bitmap with pixels.
    static std::shared_ptr<const platform::ArgbBitmap> getFrameBuffer();
    // The native frame rate; 0 when the answer is not a finite number, -1 without a context.
    static double currentFPS();
    static bool isSupported();
    static bool isFlashSupported();

    // Drops the context so that a test can begin without one. Tests only.
    static void resetForTests();

private:
    static constexpr const char* EXTENSION_ID = "com.quarlix.native.FullCamera";
    static platform::NativeValue call(const char* functionName,
                                      const std::vector<platform::NativeValue>& arguments = {});

    static std::unique_ptr<platform::NativeExtensionContext> _extContext;
};
