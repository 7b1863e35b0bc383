#pragma once

#include "server/HttpLink.h"
#include "support/Wait.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpSocket>

#include <chrono>
#include <cstdint>
#include <memory>

namespace servertest {

class ServiceClient;

/// The two channels of one participant, spoken from the protocol with OpenSSL and zlib directly, so that a fault in
/// the packet code that client and server share cannot hide: the handshake, the keys, the packets both ways.
///
/// Blocking, for the test's own thread. Pings that arrive are answered and never returned.
class SessionClient {
public:
    enum Channel { Control = 0, Screen = 1 };

    struct Target {
        std::uint16_t port = 0;
        int sessionId = 0;
        QString key;
        QString password;
    };

    /// What the server answered a handshake: 0 and the party id, or its reason code.
    struct Outcome {
        int refusal = 0;
        int partyId = 0;
        /// The refusal came in a packet without any filter.
        bool refusalInClear = false;
    };

    SessionClient(Target target, QString name, QHostAddress from = QHostAddress::LocalHost);

    /// Connects through the HTTP tunnel of this web port from now on, as a client that can reach nothing else.
    void useTunnel(std::uint16_t webPort) { m_tunnelPort = webPort; }

    /// CONTROL, then SCREEN with the id that CONTROL was given. Stops at the first refusal.
    Outcome join();
    /// Both channels again, as a client whose connection was lost.
    Outcome reconnect();
    Outcome connectChannel(Channel channel, bool reconnecting);

    int partyId() const { return m_partyId; }
    /// Claims an id, as a client that pretends to be another would.
    void setPartyId(int id) { m_partyId = id; }
    const QString& name() const { return m_name; }
    void setPassword(const QString& password) { m_target.password = password; }

    void send(Channel channel, const QByteArray& message);
    /// Sends bytes that are already compressed, enciphered, with the header's compression flag `compression` (0x40
    /// zlib, 0x20 LZO): a packet whose content need not be what the bytes decompress to.
    void sendCompressed(Channel channel, const QByteArray& compressed, unsigned char compression);
    /// Sends the message enciphered but not compressed, as a client does with what compression does not shorten.
    void sendUncompressed(Channel channel, const QByteArray& message);
    /// The packet that `sendUncompressed` writes, for a test that writes it in pieces with `sendRaw`.
    QByteArray uncompressedPacket(Channel channel, const QByteArray& message) const;
    /// Writes the bytes on the channel as they stand.
    void sendRaw(Channel channel, const QByteArray& bytes);
    void sendControl(const QByteArray& message) { send(Control, message); }
    /// The next CONTROL message; empty when none came in time or the connection ended.
    QByteArray nextControl();
    /// The next message of the channel; `flags`, when given, tells how its packet came.
    QByteArray next(Channel channel, unsigned char* flags = nullptr);
    /// Waits until the server closes the channel, at most `limit`; true when it did.
    bool waitForClose(Channel channel, std::chrono::milliseconds limit = test::kPatience);
    /// Drops both connections without a word, as a network failure would.
    void abort();

    /// The instant session that `creator` makes through the directory, as a creator's client does, to be joined on
    /// `sessionPort`; a refusal fails the test.
    static Target createSession(ServiceClient& creator, std::uint16_t sessionPort, const QString& screenName,
                                const QString& password = {});

    /// A packet's header as it goes before its payload: one that announces `length` bytes, whatever follows it.
    static QByteArray header(quint32 length, unsigned char flags, quint16 plainPrefix = 0);
    /// A zlib stream of `count` zero bytes, made a piece at a time: the zeros are never held whole. A small packet
    /// that inflates to far more than any limit.
    static QByteArray zlibOfZeros(qint64 count);

    /// Notices as the server writes them.
    static QByteArray notice(unsigned char command, unsigned char flags, int number);
    static QByteArray command(unsigned char command, int number);
    static QByteArray moduleMessage(unsigned char id, int sender, const QList<int>& recipients,
                                    const QByteArray& payload);
    static QByteArray featuresXml();

private:
    struct Link {
        std::unique_ptr<QTcpSocket> socket;
        /// Instead of the socket: the tunnel's web connection and id.
        std::unique_ptr<HttpLink> tunnel;
        int tunnelId = 0;
        bool tunnelClosed = false;
        QByteArray key;
        QByteArray buffer;
    };

    void open(Link& link);
    bool isConnected(const Link& link) const;
    void write(Link& link, const QByteArray& bytes);
    /// Adds what arrives within about the time to the buffer.
    void receive(Link& link, int milliseconds);
    /// One pass of the tunnel: sends the bytes (none names the tunnel only) and takes what waits for it.
    void tunnelPass(Link& link, const QByteArray& bytes, std::uint8_t type);

    /// Reads one packet; empty on time-out or end. `flags` tells how it came.
    QByteArray readPacket(Link& link, unsigned char* flags = nullptr);
    void writePacket(Link& link, const QByteArray& message, unsigned char flags, int plainPrefix);
    static QByteArray packet(const Link& link, const QByteArray& message, unsigned char flags, int plainPrefix);
    static QByteArray framed(const QByteArray& payload, unsigned char flags, int plainPrefix);
    void writeFramed(Link& link, const QByteArray& payload, unsigned char flags, int plainPrefix);

    Target m_target;
    QString m_name;
    QHostAddress m_from;
    int m_partyId = 0;
    std::uint16_t m_tunnelPort = 0;
    Link m_links[2];
};

} // namespace servertest
