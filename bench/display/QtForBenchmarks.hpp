#pragma once

#include <QGuiApplication>

#include <cstdlib>

// The Qt application object the font engine and the canvas need, made once (offscreen unless the
// environment names a platform) and never destroyed: Qt's own statics are gone by then.
inline void ensureQtForBenchmarks() {
    if (QGuiApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "display_benchmark";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}
