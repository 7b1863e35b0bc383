#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>

#include <memory>
#include <optional>

/// The voice relay's UDP socket. Clients send from connected sockets, which take only datagrams from the address
/// they sent to; on a host with several addresses a socket bound to every address would answer from whichever
/// address the route prefers. So each datagram is read with the address it came to, and the answer names that
/// address as its source.
///
/// IPv4 peers of a socket bound to every address (IPv4 and IPv6 at once) are shown and taken as plain IPv4
/// addresses. Runs on the thread that made it.
class VoiceSocket : public QObject {
    Q_OBJECT

public:
    struct Datagram {
        QByteArray data;
        QHostAddress sender;
        quint16 senderPort = 0;
        /// The address it was sent to, from which the answer goes.
        QHostAddress local;
    };

    VoiceSocket();
    ~VoiceSocket() override;

    /// Binds to the address, or to every address for `Any`, `AnyIPv4` or `AnyIPv6`; `port` 0 lets the system choose.
    bool bind(const QHostAddress& address, quint16 port, QString* error);
    quint16 localPort() const { return m_port; }

    /// The next waiting datagram, of at most `maxLength` bytes (longer ones are cut); nothing when none waits.
    std::optional<Datagram> receive(qsizetype maxLength);
    /// Sends from `local` (the address a datagram of that peer came to), or as the system chooses when it is null.
    bool send(const QByteArray& data, const QHostAddress& peer, quint16 port, const QHostAddress& local);
    bool send(const char* data, qsizetype size, const QHostAddress& peer, quint16 port, const QHostAddress& local);

signals:
    /// Datagrams wait to be received.
    void readyRead();

private:
    int m_descriptor = -1;
    int m_family = 0;
    quint16 m_port = 0;
    bool m_wildcard = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
