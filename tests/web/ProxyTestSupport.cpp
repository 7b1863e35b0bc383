#include "web/ProxyTestSupport.h"

#include "settings/AccountAuthInfo.h"
#include "support/Loopback.h"

#include <gtest/gtest.h>

namespace proxytest {

LocalServer::LocalServer(const QByteArray& serverIni)
{
    if (!serverIni.isEmpty())
        m_server.writeFile(QStringLiteral("server.ini"), serverIni);
    m_server.addAccount(QString::fromLatin1(kAccountLogin), QString::fromLatin1(kAccountPassword));
    m_process = std::make_unique<test::ChildProcess>(
        test::builtProgram("nevaro-server"),
        QStringList{"--data", m_server.dataFolder(), "--listen", "127.0.0.1", "--web-port",
                    QString::number(m_server.webPort()), "--session-port", QString::number(m_server.sessionPort()),
                    "--voice-port", "0"});
    EXPECT_TRUE(m_process->waitForOutput("nevaro-server ready")) << m_process->output().toStdString();
}

QString LocalServer::webUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(m_server.webPort());
}

QString LocalServer::tunnelUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/tcp").arg(m_server.webPort());
}

QString LocalServer::login() const
{
    return QString::fromLatin1(kAccountLogin);
}

QString LocalServer::token() const
{
    return AccountAuthInfo::fromPlainPassword(login(), QString::fromLatin1(kAccountPassword)).password();
}

void LocalServer::stop()
{
    if (m_process)
        m_process->stop();
}

QString deadUrl()
{
    return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(test::reservePort());
}

QSharedPointer<ProxyInfo> record(ProxyInfo::ProxyType type, ProxyInfo::ProxySource source, const QString& host,
                                 quint16 port, const QString& name, const QString& password)
{
    auto info = QSharedPointer<ProxyInfo>::create();
    info->set(type, source, host, port, name, password, {}, {});
    return info;
}

IProxyCredentialsProvider::Credentials
ScriptedCredentials::askProxyAuthenticationInfo(const QString&, quint16, ProxyInfo::ProxyType, bool withDomain)
{
    std::lock_guard lock(m_mutex);
    ++m_asked;
    m_lastWithDomain = withDomain;
    return m_answers.isEmpty() ? Credentials{} : m_answers.takeFirst();
}

void ScriptedCredentials::proxyAuthenticationFailed()
{
    std::lock_guard lock(m_mutex);
    ++m_refusals;
}

int ScriptedCredentials::asked() const
{
    std::lock_guard lock(m_mutex);
    return m_asked;
}

int ScriptedCredentials::refusals() const
{
    std::lock_guard lock(m_mutex);
    return m_refusals;
}

bool ScriptedCredentials::lastWithDomain() const
{
    std::lock_guard lock(m_mutex);
    return m_lastWithDomain;
}

} // namespace proxytest
