#pragma once

#include "base/Array.h"
#include "session/wire/ReferencePeer.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <memory>

namespace test {

/// The key of both channels in these tests, as the client's channels take it and as the reference peer takes it.
ByteArray testChannelKey();
reference::Bytes testChannelKeyBytes();

/// The session server's end of the two channels, for the relay's tests. Each channel has a loopback port of its own;
/// a new connection replaces the one before. Packets are read and written by the reference peer (OpenSSL and zlib
/// directly, none of the program's classes), so what arrives here is what any peer would read. Messages that the
/// tests send travel zlib-compressed and enciphered with the channel key.
///
/// Each channel is served by a thread of its own; every operation may be called from the test's thread.
class ScriptedServer {
public:
    enum Channel { Control = 0, Screen = 1 };

    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port(Channel channel) const;

    /// Every whole message received on the channel, over all its connections, in order.
    QList<QByteArray> received(Channel channel) const;
    /// Those whose first byte is `command`.
    QList<QByteArray> receivedWith(Channel channel, unsigned char command) const;
    /// When the first message whose first byte is `command` arrived (`steadyMillis`); -1 when none did.
    std::int64_t receivedAt(Channel channel, unsigned char command) const;
    [[nodiscard]] bool waitForMessages(Channel channel, int count) const;
    [[nodiscard]] bool waitForCommand(Channel channel, unsigned char command, int count = 1) const;
    /// Bytes that did not make a valid packet: a broken stream.
    int framingErrors() const;

    int connectionCount(Channel channel) const;
    [[nodiscard]] bool waitForConnections(int count) const;
    /// The current connection is open and the client has not closed it.
    bool isConnected(Channel channel) const;

    /// Sends one message as a packet on the channel's current connection.
    void send(Channel channel, const QByteArray& message);
    /// Closes the channel's current connection.
    void drop(Channel channel);
    /// Answers REQ_CONTROL_PING and REQ_SCREEN_PING as the server does.
    void setAnswerPings(bool answer);
    /// Sends every other message back on the channel it came on.
    void setEcho(bool echo);

private:
    struct Side;
    std::array<std::unique_ptr<Side>, 2> m_sides;
};

} // namespace test
