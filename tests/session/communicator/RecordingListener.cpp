#include "RecordingListener.h"

#include <algorithm>
#include <cstring>

namespace test {

namespace {

QString text(const QString& value)
{
    return value;
}

QString text(int value)
{
    return QString::number(value);
}

QString text(unsigned value)
{
    return QString::number(value);
}

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString text(const char* value)
{
    return QString::fromLatin1(value != nullptr ? value : "(null)");
}

void copyInto(char* buffer, int size, const QByteArray& value)
{
    const auto length = std::min<qsizetype>(value.size(), size - 1);
    std::memcpy(buffer, value.constData(), static_cast<std::size_t>(length));
    buffer[length] = 0;
}

} // namespace

RecordingListener::RecordingListener(EventLog& log)
    : m_log(log)
{
}

void RecordingListener::onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime)
{
    m_log.add(QStringLiteral("onSessionCreated") + QLatin1Char(' ') + text(sessionKey) + QLatin1Char(' ') +
              text(maxSessionTime) + QLatin1Char(' ') + text(maxSessionIdleTime));
}

void RecordingListener::onSessionCreateFailed(int code, const QString& reason)
{
    m_log.add(QStringLiteral("onSessionCreateFailed") + QLatin1Char(' ') + text(code) + QLatin1Char(' ') +
              text(reason));
}

void RecordingListener::onJoinSuccess()
{
    m_log.add(QStringLiteral("onJoinSuccess"));
}

void RecordingListener::onJoinFailed(int code, const QString& reason)
{
    m_log.add(QStringLiteral("onJoinFailed") + QLatin1Char(' ') + text(code) + QLatin1Char(' ') + text(reason));
}

void RecordingListener::onJoinCancelled()
{
    m_log.add(QStringLiteral("onJoinCancelled"));
}

void RecordingListener::onServerUnreachable()
{
    m_log.add(QStringLiteral("onServerUnreachable"));
}

void RecordingListener::onUnableToCommunicate()
{
    m_log.add(QStringLiteral("onUnableToCommunicate"));
}

void RecordingListener::onTestingConnection(int test)
{
    m_log.add(QStringLiteral("onTestingConnection") + QLatin1Char(' ') + text(test));
}

void RecordingListener::onTestingConnectionCompleted()
{
    m_log.add(QStringLiteral("onTestingConnectionCompleted"));
}

void RecordingListener::onTestingConnectionFailed()
{
    m_log.add(QStringLiteral("onTestingConnectionFailed"));
}

void RecordingListener::onDistributedServersError(int errorCode)
{
    m_log.add(QStringLiteral("onDistributedServersError") + QLatin1Char(' ') + text(errorCode));
}

void RecordingListener::onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType,
                                                      char* user, int userSize, char* password, int passwordSize)
{
    m_log.add(QStringLiteral("onProxyAuthenticationRequired %1 %2 %3").arg(host).arg(port).arg(proxyType));
    copyInto(user, userSize, proxyUser);
    copyInto(password, passwordSize, proxyPassword);
}

void RecordingListener::onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port,
                                                          unsigned int proxyType, char* user, int userSize,
                                                          char* password, int passwordSize, char* domain,
                                                          int domainSize)
{
    m_log.add(QStringLiteral("onProxyNTLMAuthenticationRequired %1 %2 %3").arg(host).arg(port).arg(proxyType));
    copyInto(user, userSize, proxyUser);
    copyInto(password, passwordSize, proxyPassword);
    copyInto(domain, domainSize, {});
}

void RecordingListener::onProxyAuthenticationFailed()
{
    m_log.add(QStringLiteral("onProxyAuthenticationFailed"));
}

void RecordingListener::onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                             unsigned int proxyType)
{
    m_log.add(QStringLiteral("onUnknownProxyAuthenticationRequired") + QLatin1Char(' ') + text(host) +
              QLatin1Char(' ') + text(port) + QLatin1Char(' ') + text(proxyType));
}

void RecordingListener::onPasswordProtectedSession()
{
    m_log.add(QStringLiteral("onPasswordProtectedSession"));
}

void RecordingListener::onWaitingOrganizer(const char* sessionText)
{
    m_log.add(QStringLiteral("onWaitingOrganizer") + QLatin1Char(' ') + text(sessionText));
}

void RecordingListener::onConnectionLost()
{
    m_log.add(QStringLiteral("onConnectionLost"));
}

void RecordingListener::onSessionReconnected()
{
    m_log.add(QStringLiteral("onSessionReconnected"));
}

void RecordingListener::onReconnectFailed(int code, const QString& reason)
{
    m_log.add(QStringLiteral("onReconnectFailed") + QLatin1Char(' ') + text(code) + QLatin1Char(' ') + text(reason));
}

void RecordingListener::onDisconnectedByPresenter()
{
    m_log.add(QStringLiteral("onDisconnectedByPresenter"));
}

void RecordingListener::onSessionLeft()
{
    m_log.add(QStringLiteral("onSessionLeft"));
}

void RecordingListener::onSessionEnded()
{
    m_log.add(QStringLiteral("onSessionEnded"));
}

void RecordingListener::onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size)
{
    m_log.add(QStringLiteral("onSysModuleMessage %1 %2 %3")
                  .arg(sender)
                  .arg(int(id))
                  .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), size).toHex())));
}

void RecordingListener::onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size)
{
    m_log.add(QStringLiteral("onModuleMessage %1 %2 %3")
                  .arg(sender)
                  .arg(int(id))
                  .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), size).toHex())));
}

void RecordingListener::onPartyJoined(const QString& name, int id, bool notify, const char* features)
{
    m_log.add(QStringLiteral("onPartyJoined") + QLatin1Char(' ') + text(name) + QLatin1Char(' ') + text(id) +
              QLatin1Char(' ') + text(notify) + QLatin1Char(' ') + text(features));
}

void RecordingListener::onPartyLeft(const QString& name, int id, bool notify)
{
    m_log.add(QStringLiteral("onPartyLeft") + QLatin1Char(' ') + text(name) + QLatin1Char(' ') + text(id) +
              QLatin1Char(' ') + text(notify));
}

void RecordingListener::onPartyDisconnected(const QString& name, int id, bool notify)
{
    m_log.add(QStringLiteral("onPartyDisconnected") + QLatin1Char(' ') + text(name) + QLatin1Char(' ') + text(id) +
              QLatin1Char(' ') + text(notify));
}

void RecordingListener::onPartyReconnected(const QString& name, int id, bool notify, const char* features)
{
    m_log.add(QStringLiteral("onPartyReconnected") + QLatin1Char(' ') + text(name) + QLatin1Char(' ') + text(id) +
              QLatin1Char(' ') + text(notify) + QLatin1Char(' ') + text(features));
}

void RecordingListener::onOrganizerInfo(int id, bool flag)
{
    m_log.add(QStringLiteral("onOrganizerInfo") + QLatin1Char(' ') + text(id) + QLatin1Char(' ') + text(flag));
}

void RecordingListener::onPresenterInfo(int id, bool flag)
{
    m_log.add(QStringLiteral("onPresenterInfo") + QLatin1Char(' ') + text(id) + QLatin1Char(' ') + text(flag));
}

void RecordingListener::onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds)
{
    m_log.add(QStringLiteral("onSessionExpireInfo") + QLatin1Char(' ') + text(int(type)) + QLatin1Char(' ') +
              text(seconds));
}

void RecordingListener::onBecomeOrganizer()
{
    m_log.add(QStringLiteral("onBecomeOrganizer"));
}

void RecordingListener::onAskBecomePresenter(int partyId, const QString& name, bool remoteControl)
{
    m_log.add(QStringLiteral("onAskBecomePresenter") + QLatin1Char(' ') + text(partyId) + QLatin1Char(' ') +
              text(name) + QLatin1Char(' ') + text(remoteControl));
}

void RecordingListener::onCancelBecomePresenter()
{
    m_log.add(QStringLiteral("onCancelBecomePresenter"));
}

void RecordingListener::onBecomePresenterOK()
{
    m_log.add(QStringLiteral("onBecomePresenterOK"));
}

void RecordingListener::onBecomePresenterDenied(int code, const QString& description)
{
    m_log.add(QStringLiteral("onBecomePresenterDenied") + QLatin1Char(' ') + text(code) + QLatin1Char(' ') +
              text(description));
}

void RecordingListener::onReqStopPresenter()
{
    m_log.add(QStringLiteral("onReqStopPresenter"));
}

void RecordingListener::onReqStartPresenter()
{
    m_log.add(QStringLiteral("onReqStartPresenter"));
}

void RecordingListener::onRespStopPresenterOK()
{
    m_log.add(QStringLiteral("onRespStopPresenterOK"));
}

void RecordingListener::onRespStartPresenterOK()
{
    m_log.add(QStringLiteral("onRespStartPresenterOK"));
}

void RecordingListener::onRespStartPresenterFail()
{
    m_log.add(QStringLiteral("onRespStartPresenterFail"));
}

} // namespace test
