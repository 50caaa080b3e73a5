#pragma once

#include <functional>

namespace platform {

// Runs a whole paint job on one thread of Qt's global thread pool while the caller waits; an
// exception of the job is thrown again in the caller.
//
// Why: Qt's raster engine splits every large span fill across the global pool and waits for the
// pieces, which for a frame of a few hundred small shapes costs more in thread wake-ups than the
// painting itself. From inside the pool it paints on the one thread. The job only reads the display
// tree (and fills the text layouts it caches) while the loop's thread is blocked, so the tree is
// never touched by two threads at once.
class QtPaintThread {
public:
    static void run(const std::function<void()>& job);
};

}  // namespace platform
