#pragma once

#include "platform/camera/ArgbBitmap.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

// A V4L2 capture device opened through libv4l2, which converts whatever the device delivers into
// RGB24. Streaming uses memory-mapped buffers; frames are taken without blocking, so the loop can
// poll for them. Closed, unmapped and stopped on destruction.
class V4l2Device {
public:
    struct Drained {
        // The newest frame waiting, or none.
        std::shared_ptr<const ArgbBitmap> latest;
        // The capture time of every frame taken, oldest first, in ms of the monotonic clock.
        std::vector<uint64_t> captureTimesMs;
    };

    // None when the path does not open or is not a streaming capture device.
    static std::unique_ptr<V4l2Device> open(const std::filesystem::path& path);
    ~V4l2Device();
    V4l2Device(const V4l2Device&) = delete;
    V4l2Device& operator=(const V4l2Device&) = delete;

    // Streams at the nearest size and rate the device offers; false (and not streaming) on failure.
    bool start(uint32_t width, uint32_t height, uint32_t fps);
    void stop();
    bool streaming() const { return _streaming; }

    // Takes every frame the device has finished, and hands each buffer back to it.
    Drained drain();

    // A torch through the flash LED control of the device, where it has one.
    bool hasTorchControl() const;
    bool setTorch(bool lit) const;

    // Now on the clock of the capture times.
    static uint64_t monotonicNowMs();

private:
    struct Buffer {
        void* start = nullptr;
        size_t length = 0;
    };

    explicit V4l2Device(int fd) : _fd(fd) {}
    int ioctl(unsigned long request, void* argument) const;
    void releaseBuffers();

    int _fd;
    bool _streaming = false;
    std::vector<Buffer> _buffers;
    uint32_t _width = 0;
    uint32_t _height = 0;
    uint32_t _bytesPerLine = 0;
};

}  // namespace platform
