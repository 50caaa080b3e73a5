#include "QtApplication.hpp"

#include <QGuiApplication>

#include <cstdlib>

namespace console_tests {

void ensureQtApplication() {
    if (QGuiApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "console_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics are gone by the time a static object would be.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

}  // namespace console_tests
