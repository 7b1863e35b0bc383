#include "web/ProxyDetect.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QThread>

namespace {

/// How often filling lets a waiting GUI run between the two candidates.
constexpr int kEventRounds = 4;

void processEventsOnGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() == application->thread())
        QCoreApplication::processEvents();
}

} // namespace

ProxyDetect::ProxyDetect(QObject* parent)
    : QObject(parent)
{
}

ProxyDetect::~ProxyDetect() = default;

void ProxyDetect::initialize()
{
    emptyConfigurations();
}

void ProxyDetect::emptyConfigurations()
{
    m_configurations.clear();
    m_currentIndex = 0;
}

void ProxyDetect::fillConfigurations()
{
    logDebug("ProxyDetect::fillConfigurations: Check for connection configurations");
    addConfiguration(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
    for (int round = 0; round < kEventRounds; ++round)
        processEventsOnGuiThread();
    addConfiguration(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
    m_currentIndex = 0;
    logDebug("ProxyDetect::fillConfigurations: %1 Connection configurations found", size());
}

QSharedPointer<ProxyInfo> ProxyDetect::nextConfiguration()
{
    if (m_configurations.isEmpty())
        fillConfigurations();
    if (m_currentIndex >= m_configurations.size())
        return {};
    return m_configurations.at(m_currentIndex++);
}

bool ProxyDetect::contains(const QSharedPointer<ProxyInfo>& info) const
{
    if (info.isNull())
        return false;
    return std::any_of(m_configurations.cbegin(), m_configurations.cend(),
                       [&](const QSharedPointer<ProxyInfo>& listed) { return listed->isEqual(*info); });
}

void ProxyDetect::addConfiguration(const QSharedPointer<ProxyInfo>& info)
{
    if (info.isNull() || contains(info))
        return;
    m_configurations.append(QSharedPointer<ProxyInfo>::create(*info));
}

QSharedPointer<ProxyInfo> ProxyDetect::addConfiguration(ProxyInfo::ProxyType type, ProxyInfo::ProxySource source,
                                                        const QString& host, unsigned short port, const QString& user,
                                                        const QString& password, const QString& domain,
                                                        const QString& script)
{
    auto info = QSharedPointer<ProxyInfo>::create();
    info->set(type, source, host, port, user, password, domain, script);
    if (contains(info))
        return {};
    m_configurations.append(info);
    return info;
}

void ProxyDetect::fillOSManualSettings() {}

void ProxyDetect::fillAutoProxy() {}

void ProxyDetect::fillProxyPacFile() {}

void ProxyDetect::fillProxyPacFile(const QString& pacUrl, ProxyInfo::ProxySource)
{
    if (pacUrl.isEmpty())
        logWarning("ProxyDetect::fillProxyPacFile: No proxy.pac file specified.");
}

void ProxyDetect::parseAutoProxy(int, const unsigned short*, ProxyInfo::ProxySource) {}
