/*
 * Hands the job to the pool and blocks on a semaphore, so the locals captured by reference outlive
 * it.
 */
#include "platform/qt/display/QtPaintThread.hpp"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <exception>

namespace platform {

void QtPaintThread::run(const std::function<void()>& job) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // A pool thread waiting for another could wait for ever once all are busy.
    if (pool->contains(QThread::currentThread())) {
        job();
        return;
    }
    QSemaphore done;
    std::exception_ptr failure;
    pool->start([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace platform
