#include "platform/qt/QtRuntime.hpp"

#include "platform/runtime/Stage.hpp"

#include <QElapsedTimer>
#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <unordered_map>

namespace platform {

namespace {
// Without a display server the program still runs, drawing offscreen, instead of refusing to start.
int& withUsablePlatform(int& argc) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && !hasDisplay) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
}
}  // namespace

struct QtRuntime::Impl {
    // The widgets flavour, so that the file dialogs can be shown; it is a QGuiApplication too.
    QApplication application;
    QElapsedTimer clock;
    QObject context;
    TaskId nextId = 1;
    std::unordered_map<TaskId, QTimer*> timers;

    Impl(int& argc, char** argv) : application(withUsablePlatform(argc), argv) { clock.start(); }
};

QtRuntime::QtRuntime(int& argc, char** argv) : _impl(std::make_unique<Impl>(argc, argv)) { stage().start(); }

QtRuntime::~QtRuntime() {
    // The display tree's widgets hold timers on this runtime: they go while it can still cancel them.
    stage().setDisplayRoot(nullptr);
    stage().stop();
    for (auto& [id, timer] : _impl->timers) delete timer;
}

uint32_t QtRuntime::getTimer() const { return static_cast<uint32_t>(_impl->clock.elapsed()); }

TaskId QtRuntime::schedule(uint32_t delayMs, std::function<void()> task) {
    const TaskId id = _impl->nextId++;
    auto* timer = new QTimer(&_impl->context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, &_impl->context, [this, id, task = std::move(task)] {
        auto found = _impl->timers.find(id);
        if (found == _impl->timers.end()) return;
        found->second->deleteLater();
        _impl->timers.erase(found);
        runTask(task);
    });
    _impl->timers.emplace(id, timer);
    timer->start(static_cast<int>(delayMs));
    return id;
}

void QtRuntime::cancel(TaskId id) {
    auto found = _impl->timers.find(id);
    if (found == _impl->timers.end()) return;
    found->second->stop();
    found->second->deleteLater();
    _impl->timers.erase(found);
}

void QtRuntime::postFromAnyThread(std::function<void()> task) {
    QMetaObject::invokeMethod(&_impl->context, [task = std::move(task)] { runTask(task); }, Qt::QueuedConnection);
}

void QtRuntime::quit(int exitCode) { QCoreApplication::exit(exitCode); }

int QtRuntime::exec() { return QApplication::exec(); }

}  // namespace platform
