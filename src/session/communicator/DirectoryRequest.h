#pragma once

#include "base/XMLItem.h"

#include <QString>

class ProxyInfo;

namespace session::communicator {

/// The requests of the session directory and the texts that go with them. Every request is the element "xml" whose
/// sub-elements are the fields, in the order in which they are first set, so "cmd" always leads. Free texts travel as
/// hex text, numbers in decimal. Stateless; any thread may call it.
class DirectoryRequest {
public:
    DirectoryRequest() = delete;

    static constexpr const char* kProtocolVersion = "4.0";
    static constexpr const char* kCreateSession = "CREATE_SESSION";
    static constexpr const char* kJoinSession = "JOIN_SESSION";
    static constexpr const char* kGetAnotherServer = "GET_ANOTHER_SERVER";
    static constexpr const char* kClearSession = "CLEAR_SESSION";
    /// The directory's answer to a request it carried out.
    static constexpr int kSuccess = -1;
    /// The session is a planned meeting whose presenter has not started it yet.
    static constexpr int kWaitingForPresenter = 4;
    /// Not sent by the directory: the code of a reply without any "err_code".
    static constexpr int kNoErrorCode = 6;

    /// What a create tells the directory of the session it wants.
    struct Creation {
        QString applicationId;
        QString login;
        QString sessionKey;
        QString sessionPassword;
        bool strictKey = false;
        bool showParticipants = false;
        QString screenName;
        QString group;
        int screenWidth = 0;
        int screenHeight = 0;
    };

    static XMLItem createSession(const Creation& creation);
    /// A join sends no session password: the session server checks it.
    static XMLItem joinSession(const QString& applicationId, const QString& sessionKey, const QString& login);
    static XMLItem clearSession(const QString& applicationId, int sessionId);
    /// Turns a create or join into a request for another session server, after the one of the previous reply
    /// failed: "cmd" changes in place, and the retry's number, the failed server and the configuration are appended.
    /// "proxy_authentication" follows separately (`appendProxyAuthentication`).
    static void toAnotherServer(XMLItem& request, int retryNumber, const QString& failedHost, int failedPort,
                                const ProxyInfo& configuration);
    static void appendProxyAuthentication(XMLItem& request, const ProxyInfo& configuration);
    /// "NTLM" when the configuration names a domain, "Basic or Digest" when it names a user, else "no authentication".
    static const char* proxyAuthentication(const ProxyInfo& configuration);

    /// One "*" per character, or "-" for none: how log lines show a password.
    static QString maskedPassword(const QString& password);
    /// The reply as XML text for the log, with "videokey" and every password inside "session" masked.
    static QString replyForLog(const XMLItem& reply);
};

} // namespace session::communicator
