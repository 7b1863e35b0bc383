#pragma once

#include "net/IProxyCredentialsProvider.h"
#include "server/ServerProcess.h"
#include "settings/ProxyInfo.h"
#include "support/ChildProcess.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <mutex>

namespace proxytest {

/// A loopback address that the local server does not listen on: its session port, asked for directly there, is
/// refused, while the server's tunnel still reaches it.
inline constexpr char kBlockedHost[] = "127.0.0.2";
inline constexpr char kAccountLogin[] = "alice";
inline constexpr char kAccountPassword[] = "alice-password";

/// nevaro-server listening on 127.0.0.1 only, with an account and, when given, a "server.ini" of the test's own.
class LocalServer {
public:
    explicit LocalServer(const QByteArray& serverIni = {});

    QString webUrl() const;
    QString tunnelUrl() const;
    std::uint16_t webPort() const { return m_server.webPort(); }
    std::uint16_t sessionPort() const { return m_server.sessionPort(); }
    /// The account's login and token as the program signs with them.
    QString login() const;
    QString token() const;
    void stop();

private:
    servertest::ServerProcess m_server;
    std::unique_ptr<test::ChildProcess> m_process;
};

/// An address of the web service on a port where nothing listens.
QString deadUrl();

QSharedPointer<ProxyInfo> record(ProxyInfo::ProxyType type, ProxyInfo::ProxySource source, const QString& host = {},
                                 quint16 port = 0, const QString& name = {}, const QString& password = {});

/// Answers the credential questions from a list, and counts them and the refusal notices. Any thread.
class ScriptedCredentials : public IProxyCredentialsProvider {
public:
    explicit ScriptedCredentials(QList<Credentials> answers = {})
        : m_answers(std::move(answers))
    {
    }

    Credentials askProxyAuthenticationInfo(const QString& host, quint16 port, ProxyInfo::ProxyType type,
                                           bool withDomain) override;
    void proxyAuthenticationFailed() override;

    int asked() const;
    int refusals() const;
    bool lastWithDomain() const;

private:
    mutable std::mutex m_mutex;
    QList<Credentials> m_answers;
    int m_asked = 0;
    int m_refusals = 0;
    bool m_lastWithDomain = false;
};

} // namespace proxytest
