/*
 * Passes web addresses to the platform's opener and shows an alert when that fails. Both failure
 * paths, no opener at all and an opener that reports false, end in tellNotOpened(); an address
 * that fails the first check is only traced.
 */
#include "helpers/LinkOpener.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "platform/services/NativeAlert.hpp"
#include "platform/services/UrlOpener.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

void LinkOpener::open(const std::string& url) {
    if (!platform::UrlOpener::isWebAddress(url)) {
        platform::Trace::error("not a web address, left unopened: " + platform::escaped(url));
        return;
    }
    if (!platform::UrlOpener::hasCurrent()) return tellNotOpened(url);
    // The callback holds its own copy of the address, because the answer may come after open() has
    // returned and the caller's string is gone.
    platform::UrlOpener::current().openURL(url, [url](bool opened) {
        if (!opened) tellNotOpened(url);
    });
}

void LinkOpener::tellNotOpened(const std::string& url) {
    const auto texts = AppConfig::appTranslationsXml().child("applicationUI");
    platform::NativeAlert::current().show(ALERT_ID, texts.child("linkErrorTitle").text(),
                                          texts.child("linkErrorMessage").text() + "\n" + url,
                                          MessagePopUp::closeBtnLabel());
}
