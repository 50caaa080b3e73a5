/*
 * Runs a V4L2 capture through libv4l2: the format is agreed first, then buffers are requested,
 * mapped and queued, and only then does the stream start. From there each buffer belongs either to
 * the driver, which fills it, or to drain(), which must queue it again or the capture runs out of
 * buffers. Stopping goes the other way: stream off, unmap, free.
 */
#include "platform/linux/V4l2Device.hpp"

#include "platform/linux/V4l2Frames.hpp"
#include "platform/trace/Trace.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/mman.h>

namespace platform {

namespace {
// A request only: the driver may grant another number, so later steps use the count it returns.
constexpr uint32_t BUFFER_COUNT = 4;

// Whole milliseconds, the rest cut off: 12 s and 345678 µs give 12345.
uint64_t toMs(const timeval& time) {
    return static_cast<uint64_t>(time.tv_sec) * 1000 + static_cast<uint64_t>(time.tv_usec) / 1000;
}
}  // namespace

std::unique_ptr<V4l2Device> V4l2Device::open(const std::filesystem::path& path) {
    // Non-blocking mode is what lets drain() end with EAGAIN instead of waiting for the next
    // frame.
    const int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) return nullptr;
    // From here the object owns the descriptor, so the early returns below close it.
    std::unique_ptr<V4l2Device> device(new V4l2Device(fd));
    v4l2_capability capability{};
    if (device->ioctl(VIDIOC_QUERYCAP, &capability) < 0) return nullptr;
    // One driver can serve several nodes: capabilities then covers the whole device and
    // device_caps just this node, which is the one that must be able to capture.
    const uint32_t caps =
        (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) return nullptr;
    return device;
}

V4l2Device::~V4l2Device() {
    stop();
    v4l2_close(_fd);
}

// A signal can interrupt a request before it is done; it is then repeated, so callers see only
// real failures.
int V4l2Device::ioctl(unsigned long request, void* argument) const {
    int result;
    do {
        result = v4l2_ioctl(_fd, request, argument);
    } while (result < 0 && errno == EINTR);
    return result;
}

uint64_t V4l2Device::monotonicNowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

bool V4l2Device::start(uint32_t width, uint32_t height, uint32_t fps) {
    // A format cannot be changed while buffers are allocated, so a running capture is taken down
    // first.
    stop();
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = width;
    format.fmt.pix.height = height;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    if (ioctl(VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
        Trace::error("camera: the device gives no RGB24 frames");
        return false;
    }
    // The driver writes back the size it chose, which may differ from the one asked for; frames
    // are read by these values.
    _width = format.fmt.pix.width;
    _height = format.fmt.pix.height;
    // A zero stride is taken as rows without padding: 640 pixels give 1920 bytes.
    _bytesPerLine = format.fmt.pix.bytesperline ? format.fmt.pix.bytesperline : _width * 3;

    if (fps > 0) {
        v4l2_streamparm parameters{};
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // V4L2 takes the time per frame, not the rate: 30 fps is 1/30 s.
        parameters.parm.capture.timeperframe = {1, fps};
        ioctl(VIDIOC_S_PARM, &parameters);  // a device without rate control keeps its own
    }

    v4l2_requestbuffers request{};
    request.count = BUFFER_COUNT;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (ioctl(VIDIOC_REQBUFS, &request) < 0 || request.count == 0) return false;
    for (uint32_t i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (ioctl(VIDIOC_QUERYBUF, &buffer) < 0) break;
        void* start = v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, _fd, buffer.m.offset);
        if (start == MAP_FAILED) break;
        // Recorded before it is queued, so that releaseBuffers() also unmaps it when the queueing
        // fails.
        _buffers.push_back({start, buffer.length});
        if (ioctl(VIDIOC_QBUF, &buffer) < 0) break;
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // A break in the loop above usually shows here as too few buffers, and the capture is given
    // up.
    if (_buffers.size() != request.count || ioctl(VIDIOC_STREAMON, &type) < 0) {
        releaseBuffers();
        return false;
    }
    _streaming = true;
    return true;
}

// Harmless when nothing runs, which start() and the destructor rely on.
void V4l2Device::stop() {
    if (_streaming) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        ioctl(VIDIOC_STREAMOFF, &type);
        _streaming = false;
    }
    releaseBuffers();
}

void V4l2Device::releaseBuffers() {
    // Mappings go before the zero-count request, which frees the buffers in the driver.
    for (const Buffer& buffer : _buffers) v4l2_munmap(buffer.start, buffer.length);
    if (!_buffers.empty()) {
        v4l2_requestbuffers request{};
        request.count = 0;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        ioctl(VIDIOC_REQBUFS, &request);
    }
    _buffers.clear();
}

V4l2Device::Drained V4l2Device::drain() {
    Drained drained;
    if (!_streaming) return drained;
    // Only the newest buffer is converted: it is held back from the device until the next one
    // comes, and the older ones go straight back.
    std::optional<v4l2_buffer> newest;
    while (true) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (ioctl(VIDIOC_DQBUF, &buffer) < 0) break;  // EAGAIN: nothing more is ready
        if (buffer.index >= _buffers.size() || (buffer.flags & V4L2_BUF_FLAG_ERROR)) {
            ioctl(VIDIOC_QBUF, &buffer);
            continue;
        }
        // Times on another clock could not be compared with monotonicNowMs(), so such a frame gets
        // the moment it was taken out instead.
        const bool monotonic = (buffer.flags & V4L2_BUF_FLAG_TIMESTAMP_MASK) == V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
        drained.captureTimesMs.push_back(monotonic ? toMs(buffer.timestamp) : monotonicNowMs());
        // With buffers 0, 1 and 2 waiting, 0 goes back when 1 arrives and 1 when 2 does; three
        // times are recorded and only 2 is converted.
        if (newest) ioctl(VIDIOC_QBUF, &*newest);
        newest = buffer;
    }
    if (newest) {
        const Buffer& mapped = _buffers[newest->index];
        // A used size of zero counts as the full buffer, and a larger one is cut to the mapping.
        const size_t used = std::min<size_t>(newest->bytesused ? newest->bytesused : mapped.length, mapped.length);
        auto frame = std::make_shared<ArgbBitmap>(V4l2Frames::rgb24ToArgb(static_cast<const uint8_t*>(mapped.start),
                                                                          used, _width, _height, _bytesPerLine));
        if (!frame->empty()) drained.latest = std::move(frame);
        // Queued only after the pixels were copied, since the driver may overwrite the buffer from
        // then on.
        ioctl(VIDIOC_QBUF, &*newest);
    }
    return drained;
}

bool V4l2Device::hasTorchControl() const {
    v4l2_queryctrl query{};
    query.id = V4L2_CID_FLASH_LED_MODE;
    // The control is a menu, so its maximum tells whether the torch entry is within range.
    return ioctl(VIDIOC_QUERYCTRL, &query) == 0 && !(query.flags & V4L2_CTRL_FLAG_DISABLED) &&
           query.maximum >= V4L2_FLASH_LED_MODE_TORCH;
}

bool V4l2Device::setTorch(bool lit) const {
    v4l2_control control{};
    control.id = V4L2_CID_FLASH_LED_MODE;
    control.value = lit ? V4L2_FLASH_LED_MODE_TORCH : V4L2_FLASH_LED_MODE_NONE;
    return ioctl(VIDIOC_S_CTRL, &control) == 0;
}

}  // namespace platform
