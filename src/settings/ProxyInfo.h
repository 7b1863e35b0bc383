#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QSharedPointer>
#include <QString>

/// One way of reaching a server: directly, through a proxy of some kind, through the program's own HTTP tunnel, or by
/// trying several proxy kinds in turn. Every connection the program opens is made with one such record.
///
/// Records travel between components and threads as `QSharedPointer<ProxyInfo>`; a component that keeps one for its
/// own use embeds it by value and copies into it with `copyInfo`. Not thread-safe: a shared record is changed by one
/// thread at a time.
class ProxyInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(ProxyType type READ type WRITE setType)
    Q_PROPERTY(ProxySource source READ source WRITE setSource)
    Q_PROPERTY(QString host READ host WRITE setHost)
    Q_PROPERTY(quint16 port READ port WRITE setPort)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString password READ password WRITE setPassword)
    Q_PROPERTY(QString domain READ domain WRITE setDomain)
    Q_PROPERTY(QString script READ script WRITE setScript)
    Q_PROPERTY(bool requiresDomain READ requiresDomain WRITE setRequiresDomain)
    Q_PROPERTY(bool isNull READ isNull WRITE setIsNull)

public:
    enum ProxyType : qint32 {
        PT_NONE = -1,
        PT_DIRECT = 0,
        /// A proxy asked with an HTTP "CONNECT" request.
        PT_HTTPS = 1,
        /// SOCKS4, or SOCKS4a for names the client cannot resolve.
        PT_SOCKS4 = 2,
        PT_SOCKS5 = 3,
        /// A plain HTTP proxy: connections go through "CONNECT", web requests use absolute addresses.
        PT_HTTP_WEB = 4,
        /// The program's HTTP tunnel to the server's tunnel address.
        PT_TCP_HTTP = 5,
        /// The configured host and port tried as HTTPS, SOCKS5, SOCKS4 and plain HTTP in turn.
        PT_AUTO = 6,
    };
    Q_ENUM(ProxyType)

    enum ProxySource : qint32 {
        /// Automatic detection; also the built-in direct and tunnel candidates.
        PS_AUTODETECT = 0,
        PS_SCRIPT = 1,
        PS_OS_SETTINGS = 2,
        /// The user's manual settings; also the local pseudo-proxy in front of the tunnel.
        PS_MANUAL = 3,
    };
    Q_ENUM(ProxySource)

    explicit ProxyInfo(QObject* parent = nullptr);
    ProxyInfo(ProxyType type, ProxySource source, const QString& host, quint16 port, const QString& name,
              const QString& password, const QString& domain, const QString& script, QObject* parent = nullptr);
    /// A record without parent holding the other's values.
    ProxyInfo(const ProxyInfo& other);
    ProxyInfo& operator=(const ProxyInfo&) = delete;

    void copyInfo(const ProxyInfo& other);
    void set(ProxyType type, ProxySource source, const QString& host, quint16 port, const QString& name,
             const QString& password, const QString& domain, const QString& script);
    /// Back to an unfilled record. The type becomes `PT_DIRECT`, not the constructor's `PT_NONE`.
    void reset();

    ProxyType type() const { return m_type; }
    ProxySource source() const { return m_source; }
    const QString& host() const { return m_host; }
    quint16 port() const { return m_port; }
    const QString& name() const { return m_name; }
    const QString& password() const { return m_password; }
    const QString& domain() const { return m_domain; }
    const QString& script() const { return m_script; }
    bool requiresDomain() const { return m_requiresDomain; }
    bool isNull() const { return m_isNull; }

    void setType(ProxyType type) { m_type = type; }
    void setSource(ProxySource source) { m_source = source; }
    void setHost(const QString& host) { m_host = host; }
    void setPort(quint16 port) { m_port = port; }
    void setName(const QString& name) { m_name = name; }
    void setPassword(const QString& password) { m_password = password; }
    /// Also sets `requiresDomain` to whether the domain is not empty.
    void setDomain(const QString& domain);
    void setScript(const QString& script) { m_script = script; }
    void setRequiresDomain(bool required) { m_requiresDomain = required; }
    void setIsNull(bool isNull) { m_isNull = isNull; }

    /// True when there is no host or no port.
    bool isEmpty() const;
    bool hasCredentials() const;
    /// Every field but the two flags, texts compared exactly.
    bool isEqual(const ProxyInfo& other) const;
    bool isEqual(const QSharedPointer<ProxyInfo>& other) const;
    bool hasEqualHostPort(const ProxyInfo& other) const;
    bool hasEqualHostPort(const QSharedPointer<ProxyInfo>& other) const;
    /// Whether credentials entered for this configuration also belong to `other`. Not symmetric.
    bool hasBasiclySameType(const ProxyInfo& other) const;
    bool hasBasiclySameType(const QSharedPointer<ProxyInfo>& other) const;
    QNetworkProxy::ProxyType getQtType() const;

    /// "host:port".
    QString pack() const;
    /// Reads "host:port"; a text without a colon sets only the host, a port that is no number gives 80.
    void unpack(const QString& text);

private:
    ProxyType m_type = PT_NONE;
    ProxySource m_source = PS_AUTODETECT;
    QString m_host;
    quint16 m_port = 0;
    QString m_name;
    QString m_password;
    QString m_domain;
    QString m_script;
    bool m_requiresDomain = false;
    bool m_isNull = true;
};
