#pragma once

#include "settings/ProxyInfo.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

/// The candidate connection configurations that automatic detection tries, in the order they were added.
///
/// On this platform the candidates are a direct connection and the session server's HTTP tunnel. The hooks at which
/// the system's proxy settings, proxy discovery and proxy-auto-config scripts would add candidates exist and add
/// nothing.
///
/// Not thread-safe: a detector belongs to the thread that runs a detection (the proxy manager serialises its own).
/// On the GUI thread filling lets the event loop run between steps.
class ProxyDetect : public QObject {
    Q_OBJECT

public:
    explicit ProxyDetect(QObject* parent = nullptr);
    ~ProxyDetect() override;

    /// Releases every candidate and moves back to the first.
    void initialize();
    void emptyConfigurations();

    /// Adds the direct and the tunnel candidate, each unless it is listed already, and moves back to the first.
    void fillConfigurations();
    /// The candidate at the position, which moves past it; null once the list is walked. Fills an empty list first.
    QSharedPointer<ProxyInfo> nextConfiguration();
    /// Whether a listed candidate equals `info` in all eight fields; false for null.
    bool contains(const QSharedPointer<ProxyInfo>& info) const;
    /// Appends a copy of `info` unless it is null or listed already.
    void addConfiguration(const QSharedPointer<ProxyInfo>& info);
    /// Appends and returns a new record, or returns null and adds nothing when an equal one is listed.
    QSharedPointer<ProxyInfo> addConfiguration(ProxyInfo::ProxyType type, ProxyInfo::ProxySource source,
                                               const QString& host, unsigned short port, const QString& user,
                                               const QString& password, const QString& domain, const QString& script);

    // Hooks for the system's manual proxy settings, proxy discovery and proxy-auto-config scripts. None adds a
    // candidate on this platform.
    void fillOSManualSettings();
    void fillAutoProxy();
    void fillProxyPacFile();
    /// Logs a warning for an empty address.
    void fillProxyPacFile(const QString& pacUrl, ProxyInfo::ProxySource source);
    /// Reads a discovery answer given as UTF-16 text.
    void parseAutoProxy(int length, const unsigned short* text, ProxyInfo::ProxySource source);

    const QList<QSharedPointer<ProxyInfo>>& configurations() const { return m_configurations; }
    int size() const { return static_cast<int>(m_configurations.size()); }
    bool isEmpty() const { return m_configurations.isEmpty(); }

    /// The address that detection is for; the fillers of this platform do not read it.
    const QString& targetUrl() const { return m_targetUrl; }
    void setTargetUrl(const QString& url) { m_targetUrl = url; }

private:
    QList<QSharedPointer<ProxyInfo>> m_configurations;
    int m_currentIndex = 0;
    QString m_targetUrl;
};
