#pragma once

#include "base/Exception.h"
#include "net/HttpClient.h"
#include "settings/ProxyInfo.h"
#include "web/SecureWebClient.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class IProxyCredentialsProvider;
class SessionRequest;

inline constexpr QLatin1StringView excProxyValidationSender{"ProxyValidationException"};

/// Proves, candidate after candidate, that a connection configuration gets through: either an enciphered test
/// request to the web service (or a plain GET of the address a request carries), or the check service of a session
/// server. Asks the user for proxy credentials when a proxy demands them, retries once on the backup web-service
/// address, keeps three small blacklists of configurations that failed recently, and writes the first configuration
/// that works into the caller's record.
///
/// Outcome codes written by `validateConnection`:
/// - `kWorked` (0) a candidate worked;
/// - `kUnreachable` (1) the last candidate tried could not be reached (time-outs included);
/// - `kBadResponse` (2) the web service answered with an unusable HTTP response on both addresses;
/// - `kNoCredentials` (4) a proxy wanted Basic or Digest credentials and the user gave none.
/// Other outcomes leave the caller's value (callers set -1 first).
///
/// Threads: a run uses the validator from the calling thread only, and two runs must not overlap (the proxy manager
/// serialises them). The addresses, the server and the account are set before each run by the same thread. The
/// blacklists have a lock of their own, so `onClearProxyBlacklists` may come from any thread. Credentials are asked
/// on the validating thread: through the provider when one is set, else through the direct signal
/// `askProxyAuthenticationInfo`, whose receiver fills the buffers before the emission returns.
class ProxyValidate : public QObject {
    Q_OBJECT

public:
    NEVARO_DECLARE_EXCEPTION(ProxyValidateException, Exception, excProxyValidationSender);

    static constexpr int kWorked = 0;
    static constexpr int kUnreachable = 1;
    static constexpr int kBadResponse = 2;
    static constexpr int kNoCredentials = 4;

    /// Attempts of one candidate that end in a proxy or check failure before the next candidate is taken.
    static constexpr int kMaxFailures = 2;
    /// How long the check service's answer may take.
    static constexpr int kChannelReceiveTimeout = 5000;
    /// Room for each credential text handed to the signal's receiver, without the terminating NUL.
    static constexpr int kCredentialBufferSize = 512;

    explicit ProxyValidate(QObject* parent = nullptr);
    ~ProxyValidate() override;

    /// The primary and the backup web-service address of web tests.
    void setWebDbUrls(const QString& webDbUrl, const QString& webDbUrl2);
    /// The session server of channel checks, and its HTTP tunnel address for tunnel candidates.
    void setServer(const QString& host, int port, const QString& tunnelUrl);
    /// The account that signs the test request: the user name in its hex-text form, and the password token.
    void setCredentials(const QString& user, const QString& password);
    /// The probe and answer words of the check service; a word that is not five ASCII letters keeps the current one
    /// (logged). Both start as the session server's defaults.
    void setChannelCheckWords(const QString& probeWord, const QString& answerWord);
    /// Who asks the user for proxy credentials; null (the default) uses the signals. Not owned; must outlive the
    /// validations that may ask.
    void setCredentialsProvider(IProxyCredentialsProvider* provider);

    /// The scheduler's list request signed with the account set: it needs nothing but a valid account.
    QSharedPointer<SessionRequest> getTestRequest() const;

    /// Tries the candidates in order (duplicates once) and returns true at the first that works, with it copied into
    /// `result`. False when none works; `result` then holds the type, host and port of the last one tried. Never
    /// throws. `channelCheck` tests with the server's check service instead of the web request.
    bool validateConnection(QList<QSharedPointer<ProxyInfo>> candidates, const QSharedPointer<ProxyInfo>& result,
                            const QSharedPointer<SessionRequest>& request, int& error, bool channelCheck);

    /// One web test through the candidate: the request to the primary address (`addressIndex` 0) or the backup, or a
    /// plain GET when the request carries an address. Throws the clients' exceptions.
    void processUrl(const QSharedPointer<ProxyInfo>& candidate, const QSharedPointer<SessionRequest>& request,
                    int addressIndex);
    /// One channel check through the candidate. Throws the connection's exceptions, and `ProxyValidateException`
    /// when the check service's answer is not the answer word.
    void processChannel(const QSharedPointer<ProxyInfo>& candidate);
    /// Asks the user for the candidate's proxy credentials and stores them in it; true when a user name was given.
    bool askProxyAuthenticationInfo(const QSharedPointer<ProxyInfo>& candidate, bool withDomain);
    /// Drops, for each entry, the first later entry equal to it in all eight fields.
    static void infoListRemoveDuplicates(QList<QSharedPointer<ProxyInfo>>& list);

    /// A candidate's key in the blacklists: host, ":", the port as one character, and, with `withType`, ":" and the
    /// type as one character. `emptyHostWord` writes "empty" for an empty host, as the timeout list does.
    static QString blacklistKey(const ProxyInfo& info, bool withType, bool emptyHostWord);
    QString unreachableBlacklist() const;
    QString authenticationBlacklist() const;
    QString timeoutBlacklist() const;

    const QString& webDbUrl() const { return m_webDbUrl; }
    const QString& webDbUrl2() const { return m_webDbUrl2; }
    const QString& serverHost() const { return m_serverHost; }
    int serverPort() const { return m_serverPort; }
    const QString& tunnelUrl() const { return m_tunnelUrl; }
    const QString& userName() const { return m_userName; }

public slots:
    /// Empties the unreachable and the authentication list, and the timeout list too with `all`. Any thread.
    void onClearProxyBlacklists(bool all);
    void onClearProxyBlacklists();

signals:
    /// Asks for the credentials of the proxy at `host`:`port`; the receiver, joined with a direct connection, fills
    /// the NUL-terminated 8-bit texts before returning. `domain` is null when no domain is wanted. An operation has
    /// the same name: connect with `qOverload`, or to the manager's signal, which passes this one on.
    void askProxyAuthenticationInfo(QString host, quint16 port, ProxyInfo::ProxyType type, char* user, int userSize,
                                    char* password, int passwordSize, char* domain, int domainSize);
    /// The proxy refused the credentials given; they are asked again next.
    void proxyAuthenticationFailed();

private:
    enum class Next {
        Retry,
        NextCandidate,
        Stop,
    };

    /// Whether the blacklists or the candidate's own fields exclude it from this run.
    bool isSkipped(const ProxyInfo& candidate, bool channelCheck);
    /// Runs the attempts of one candidate; true when it worked.
    bool tryCandidate(const QSharedPointer<ProxyInfo>& candidate, const QSharedPointer<ProxyInfo>& result,
                      const QSharedPointer<SessionRequest>& request, int& error, bool channelCheck, bool& stop);
    /// Asks after a demand or refusal; the outcome of the attempt.
    Next onCredentialsWanted(const QSharedPointer<ProxyInfo>& candidate, bool withDomain, bool blacklistOnCancel,
                             int& error);
    void setUnreachable(const ProxyInfo& candidate);
    void addTimeout(const ProxyInfo& candidate);

    QString m_webDbUrl;
    QString m_webDbUrl2;
    QString m_serverHost;
    int m_serverPort = 0;
    QString m_tunnelUrl;
    SecureWebClient m_secureWebClient;
    HttpClient m_httpClient;
    QString m_userName;
    QString m_userPassword;
    QByteArray m_probeWord;
    QByteArray m_answerWord;
    IProxyCredentialsProvider* m_credentialsProvider = nullptr;

    mutable QMutex m_blacklistMutex;
    QString m_unreachableBlacklist;
    QString m_authenticationBlacklist;
    QString m_timeoutBlacklist;
};
