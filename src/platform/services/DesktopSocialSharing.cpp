/*
 * Turns each share into an address and hands it, with the caller's callback, to the current
 * UrlOpener. The texts are percent-encoded before they are joined, which keeps them apart from the
 * separators of the address itself. Both availability checks ask only whether an opener is
 * installed, and the show methods take the current one without asking again, so callers check
 * first.
 */
#include "platform/services/DesktopSocialSharing.hpp"

#include "platform/services/PercentEncoding.hpp"
#include "platform/services/UrlOpener.hpp"

namespace platform {

namespace {
std::string withMailLineBreaks(const std::string& text) {
    std::string crlf;
    crlf.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            crlf += "\r\n";
            // Takes the LF of a CR LF pair together with its CR; otherwise one break would become
            // two. "a\r\nb\nc" gives one CR LF after a and one after b, while "\n\r" counts as two
            // breaks.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            crlf += text[i];
        }
    }
    return crlf;
}
}  // namespace

std::string DesktopSocialSharing::tweetAddress(const std::string& text) {
    return TWEET_PAGE + "?text=" + PercentEncoding::encode(text);
}

// The body's line breaks are converted before the encoding, while they are still raw CR and LF
// characters.
std::string DesktopSocialSharing::mailAddress(const std::string& subject, const std::string& recipients,
                                              const std::string& body) {
    // "@" and "," are what addresses and their list are made of; everything else of a recipient is encoded.
    return "mailto:" + PercentEncoding::encode(recipients, "@,") + "?subject=" + PercentEncoding::encode(subject) +
           "&body=" + PercentEncoding::encode(withMailLineBreaks(body));
}

bool DesktopSocialSharing::isTweetSheetAvailable() const { return UrlOpener::hasCurrent(); }

void DesktopSocialSharing::showTweetSheet(const std::string& text, Shown shown) {
    UrlOpener::current().openURL(tweetAddress(text), std::move(shown));
}

bool DesktopSocialSharing::isMailAvailable() const { return UrlOpener::hasCurrent(); }

void DesktopSocialSharing::composeMail(const std::string& subject, const std::string& recipients,
                                       const std::string& body, bool, Shown shown) {
    UrlOpener::current().openMailAddress(mailAddress(subject, recipients, body), std::move(shown));
}

}  // namespace platform
