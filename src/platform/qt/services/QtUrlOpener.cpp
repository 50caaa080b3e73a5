#include "platform/qt/services/QtUrlOpener.hpp"

#include "platform/trace/Trace.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool QtUrlOpener::openWebAddress(const std::string& url) {
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode))) return true;
    Trace::error("the browser could not open " + url);
    return false;
}

}  // namespace platform
