#pragma once

#include "base/Array.h"
#include "net/HttpClient.h"
#include "settings/ProxyInfo.h"
#include "web/SecureWebClientException.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <chrono>

class XMLItem;

/// Carries one request to the web service and brings back its answer, both enciphered under a key made fresh for
/// every request from a random key that the service hands out and the secret that both sides know (the account's
/// password token, which itself is never sent).
///
/// An exchange is a GET of the server URL with "cmd" = "GET_RANDOM_KEY_V2" and "uid" = the user name, whose answer
/// is the Base64 text of 32 random bytes and a cookie naming them, then a POST of the request in a `WebEnvelope`
/// ("application/octet-stream") with that cookie. The answer is an envelope under the same key or, first byte "<",
/// a plain XML text (a refused login, for instance). An empty key answer makes the request go unenciphered.
///
/// The embedded `HttpClient` keeps the connection, the cookies and the proxy configuration between requests.
/// Connecting and each answer head wait at most 10 s; a send or a body read that makes no progress for the
/// inactivity limit (60 s) fails with `TimeoutException`, so a stalled service cannot hold the caller for ever.
///
/// Not thread-safe: a client is used by one thread at a time, and every owner has its own.
class SecureWebClient : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kKeyCommand = "GET_RANDOM_KEY_V2";
    static constexpr const char* kEnvelopeContentType = "application/octet-stream";

    explicit SecureWebClient(QObject* parent = nullptr);
    SecureWebClient(const QString& serverUrl, const QString& username, const QString& password,
                    QObject* parent = nullptr);
    ~SecureWebClient() override;

    void setServerUrl(const QString& serverUrl) { m_serverUrl = serverUrl; }
    /// The account as the service names it ("uid"): the web-service worker gives the hex-text form of the login.
    void setUsername(const QString& username) { m_username = username; }
    /// The secret mixed into every exchange key.
    void setUserPassword(const QString& password) { m_userPassword = password; }

    /// A null pointer is ignored. A configuration equal to the current one keeps the open connection and the
    /// remembered proxy authorizations; another closes the connection and forgets them.
    void setProxy(const QSharedPointer<ProxyInfo>& proxy);
    void setProxy(const ProxyInfo& proxy);
    bool parseProxyAddress(const QString& address, ProxyInfo::ProxyType type);
    void setPersistentConnections(bool persistent) { m_http.setPersistentConnections(persistent); }
    /// How long a send or body read may make no progress; `HttpClient::kDefaultInactivityLimit` at first.
    void setInactivityLimit(std::chrono::milliseconds limit) { m_http.setInactivityLimit(limit); }

    /// One exchange: `answer` receives the plain answer bytes. Throws `SecureWebClientException` for a key or an
    /// answer the service should not have sent, and the exceptions of `HttpClient` unchanged.
    void post(const ByteArray& request, ByteArray& answer);
    /// The request in the indented form of web requests; the answer parsed as it comes (a text that does not parse
    /// leaves `answer` as the parser leaves it, without an error).
    void post(const XMLItem& request, XMLItem& answer);

    /// The random key of the last key request, and the HTTP client underneath (its cookies, the last request).
    const ByteArray& randomKey() const { return m_randomKey; }
    const HttpClient& http() const { return m_http; }

private:
    void getRandomKey();
    /// The exchange key of the random key just fetched.
    ByteArray makeSessionKey() const;
    void readAnswer(const ByteArray& key, ByteArray& answer) const;

    QString m_serverUrl;
    QString m_username;
    QString m_userPassword;
    HttpClient m_http;
    ByteArray m_randomKey;
    ByteArray m_rawAnswer;
};
