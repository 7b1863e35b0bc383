#include "settings/ProxyInfo.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr quint16 kDefaultHttpPort = 80;

} // namespace

ProxyInfo::ProxyInfo(QObject* parent)
    : QObject(parent)
{
}

ProxyInfo::ProxyInfo(ProxyType type, ProxySource source, const QString& host, quint16 port, const QString& name,
                     const QString& password, const QString& domain, const QString& script, QObject* parent)
    : QObject(parent)
{
    set(type, source, host, port, name, password, domain, script);
}

ProxyInfo::ProxyInfo(const ProxyInfo& other)
    : QObject(nullptr)
{
    copyInfo(other);
}

void ProxyInfo::copyInfo(const ProxyInfo& other)
{
    m_type = other.m_type;
    m_source = other.m_source;
    m_host = other.m_host;
    m_port = other.m_port;
    m_name = other.m_name;
    m_password = other.m_password;
    m_domain = other.m_domain;
    m_script = other.m_script;
    m_requiresDomain = other.m_requiresDomain;
    m_isNull = other.m_isNull;
}

void ProxyInfo::set(ProxyType type, ProxySource source, const QString& host, quint16 port, const QString& name,
                    const QString& password, const QString& domain, const QString& script)
{
    m_type = type;
    m_source = source;
    m_host = host;
    m_port = port;
    m_name = name;
    m_password = password;
    setDomain(domain);
    m_script = script;
    m_isNull = false;
}

void ProxyInfo::reset()
{
    set(PT_DIRECT, PS_AUTODETECT, {}, 0, {}, {}, {}, {});
    m_isNull = true;
}

void ProxyInfo::setDomain(const QString& domain)
{
    m_domain = domain;
    m_requiresDomain = !domain.isEmpty();
}

bool ProxyInfo::isEmpty() const
{
    return m_host.isEmpty() || m_port == 0;
}

bool ProxyInfo::hasCredentials() const
{
    return !m_name.isEmpty() && !m_password.isEmpty();
}

bool ProxyInfo::isEqual(const ProxyInfo& other) const
{
    return m_type == other.m_type && m_source == other.m_source && m_host == other.m_host && m_port == other.m_port &&
           m_name == other.m_name && m_password == other.m_password && m_domain == other.m_domain &&
           m_script == other.m_script;
}

bool ProxyInfo::isEqual(const QSharedPointer<ProxyInfo>& other) const
{
    return other && isEqual(*other);
}

bool ProxyInfo::hasEqualHostPort(const ProxyInfo& other) const
{
    return m_host == other.m_host && m_port == other.m_port;
}

bool ProxyInfo::hasEqualHostPort(const QSharedPointer<ProxyInfo>& other) const
{
    return other && hasEqualHostPort(*other);
}

bool ProxyInfo::hasBasiclySameType(const ProxyInfo& other) const
{
    struct Pair {
        ProxyType mine;
        ProxyType theirs;
    };
    // Credentials for a CONNECT proxy also open the plain HTTP proxy and the tunnel behind it, but not the reverse.
    static constexpr Pair kSharedCredentials[] = {
        {PT_HTTPS, PT_HTTP_WEB},    {PT_HTTP_WEB, PT_HTTPS}, {PT_HTTP_WEB, PT_TCP_HTTP},
        {PT_TCP_HTTP, PT_HTTP_WEB}, {PT_HTTPS, PT_TCP_HTTP},
    };
    if (m_type == other.m_type)
        return true;
    return std::any_of(std::begin(kSharedCredentials), std::end(kSharedCredentials),
                       [&](const Pair& pair) { return pair.mine == m_type && pair.theirs == other.m_type; });
}

bool ProxyInfo::hasBasiclySameType(const QSharedPointer<ProxyInfo>& other) const
{
    return other && hasBasiclySameType(*other);
}

QNetworkProxy::ProxyType ProxyInfo::getQtType() const
{
    switch (m_type) {
    case PT_NONE:
    case PT_DIRECT:
        return QNetworkProxy::NoProxy;
    case PT_HTTPS:
    case PT_HTTP_WEB:
        return QNetworkProxy::HttpProxy;
    case PT_SOCKS4:
    case PT_SOCKS5:
        return QNetworkProxy::Socks5Proxy;
    default:
        return QNetworkProxy::DefaultProxy;
    }
}

QString ProxyInfo::pack() const
{
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

void ProxyInfo::unpack(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        m_host = text;
        return;
    }
    m_host = text.left(colon);
    bool isNumber = false;
    const qlonglong port = text.mid(colon + 1).toLongLong(&isNumber);
    m_port = isNumber ? static_cast<quint16>(port) : kDefaultHttpPort; // keeps the low 16 bits, as a cast does
}
