#pragma once

#include <string>

// Opens a web address of the application (a page's link, the store, the shop) in the user's browser.
// Where no browser can open it, the user is told so with an alert that names the address, as soon as
// the desktop has answered (unless the browser's opener has gone meanwhile); an address that is not a
// web address is never handed on.
class LinkOpener {
public:
    LinkOpener() = delete;

    static constexpr int ALERT_ID = 2;

    // Both need the configuration set up, for the alert's texts.
    static void open(const std::string& url);
    // The alert that tells the address could not be opened, for a link that another part opens.
    static void tellNotOpened(const std::string& url);
};
