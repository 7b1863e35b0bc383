#pragma once

#include <QString>

/// The invitation to the running session that its presenter copies or mails to guests: the joining steps of
/// `TextTemplates` with the session's own values filled in. The steps for the password appear only when the session
/// has one; the dial-in section only when a telephone conference belongs to the session. GUI thread.
class SessionInvitation {
public:
    /// Everything the text is made of; addresses with scheme, host and port.
    struct Values {
        /// The key as the controller holds it, usually nine digits without dashes.
        QString sessionKey;
        QString sessionPassword;
        /// The page on which a guest types the session key.
        QString sessionLoginAddress;
        /// The host through which a guest joins in a browser.
        QString browserJoinAddress;
        /// The product's web site, whose "/jump/telco" page lists more dial-in numbers.
        QString webSiteAddress;
        /// Add the dial-in section.
        bool withDialIn = false;
        /// The dial-in section lists the numbers.
        bool withDialInNumbers = true;
    };

    SessionInvitation() = delete;

    /// Nine characters as three groups joined by "-" (123456789 gives 123-456-789); any other key unchanged.
    static QString groupedKey(const QString& key);
    /// The browser link "<host>/?sp=<password>&sid=<key>", both percent-encoded as UTF-8.
    static QString joinLink(const QString& browserJoinAddress, const QString& key, const QString& password);
    /// The finished invitation, with "\n" line ends.
    static QString text(const Values& values);
};
