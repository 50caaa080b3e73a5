/*
 * The address is parsed in strict mode, so a malformed one is not corrected on its way to the
 * desktop.
 */
#include "platform/qt/services/QtUrlOpener.hpp"

#include "platform/trace/Trace.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool QtUrlOpener::openAddress(const std::string& address) {
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode))) return true;
    Trace::error("the desktop could not open " + address);
    return false;
}

}  // namespace platform
