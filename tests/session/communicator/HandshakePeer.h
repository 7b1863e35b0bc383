#pragma once

#include "session/wire/ReferencePeer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace test {

/// The server's end of the channel handshake, spoken with OpenSSL and zlib through the reference packet code and
/// parsed with Qt's XML reader, so that a fault shared by our client and server cannot hide. It serves the
/// connections that arrive, one after another, on a thread of its own, and records what each client sent. A
/// connection that begins with the check service's byte gets the answer word instead.
class HandshakePeer {
public:
    struct Script {
        /// The session password the peer derives its key with.
        QString password;
        /// The party id of the second reply.
        int partyId = 42;
        /// Sent as session_encryption_key; none leaves the derived key in use.
        std::optional<reference::Bytes> sessionKey;
        /// A connection whose number (from 0) is this is refused at the second request with this code.
        int refuseConnection = -1;
        int refusalCode = 0;
        /// What the check service answers a probe with.
        QByteArray answerWord = "READY";
    };

    /// What one client sent.
    struct Seen {
        std::uint8_t firstFlags = 0;
        std::uint8_t secondFlags = 0;
        std::uint16_t secondPrefix = 0;
        std::uint8_t secondFirstByte = 0;
        QMap<QString, QString> first;
        QMap<QString, QString> second;
        QMap<QString, QString> features;
        reference::Bytes channelKey;
        /// The key the channel uses after the handshake.
        reference::Bytes finalKey;
        /// "accepted", "refused", or what went wrong.
        QString outcome;
    };

    explicit HandshakePeer(Script script);
    HandshakePeer(const HandshakePeer&) = delete;
    HandshakePeer& operator=(const HandshakePeer&) = delete;
    ~HandshakePeer();

    std::uint16_t port() const { return m_port; }
    /// The handshakes, in the order they began; probes of the check service are not among them.
    std::vector<Seen> seen() const;
    int probes() const { return m_probes; }
    /// Four upper-case hexadecimal digits per UTF-16 unit, as free text travels.
    static QByteArray hexText(const QString& text);

private:
    void serve();
    void handle(int connection, int number);

    Script m_script;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_probes = 0;
    mutable std::mutex m_mutex;
    std::vector<Seen> m_seen;
    std::thread m_thread;
};

} // namespace test
