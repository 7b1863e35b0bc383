/*
 * Plays the server's end of two channels on loopback, with one listener and one polling thread per
 * channel. Bytes go from run() through receive() and extractPackets() to deliver(), which records
 * the message and may send an echo or a pong. The test's thread works beside it: it reads copies
 * of the recorded messages, sends on the same connection and sets atomic flags that the loop looks
 * at. One mutex per channel covers the connection while sending or closing, another covers the
 * recorded messages.
 */
#include "ScriptedServer.h"

#include "EventLog.h"
#include "base/Exception.h"
#include "base/SocketSystem.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"

#include <atomic>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>

namespace test {

namespace {

// A packet starts with '#', then its payload length in four big-endian bytes; the remaining three
// header bytes are left to the reference peer.
constexpr std::size_t kHeaderLength = 8;
// Bounds how long the loop sleeps before it looks at the stop and drop requests again.
constexpr int kPollInterval = 10;

using namespace session::communicator::channel;

SockAddress loopback(int port)
{
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, port);
    return address;
}

// The caller makes sure that four bytes are there. The casts come before the shifts because a byte
// would otherwise be promoted to a signed int. The bytes 00 00 01 02 give 258.
std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

} // namespace

ByteArray testChannelKey()
{
    const reference::Bytes key = testChannelKeyBytes();
    return ByteArray(key.data(), static_cast<int>(key.size()));
}

reference::Bytes testChannelKeyBytes()
{
    reference::Bytes key(32);
    // Gives 3, 10, 17 and so on up to 220 for the last index, 31, so the cast loses nothing.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(7 * i + 3);
    return key;
}

struct ScriptedServer::Side {
    Side(Channel channel)
        : channel(channel)
    {
        listener = SocketSystem::create(true);
        // Port 0 lets the system pick a free port, which is read back below once the socket is
        // bound. The thread starts last because run() needs the listener.
        SocketSystem::bind(listener, loopback(0));
        SocketSystem::listen(listener, 4);
        port = SocketSystem::getLocalPort(listener);
        thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    ~Side()
    {
        // The thread must have ended before the descriptors are closed, or it could still poll a
        // closed one.
        thread.request_stop();
        thread.join();
        closeConnection();
        SocketSystem::close(listener);
    }

    void run(const std::stop_token& stop)
    {
        std::vector<std::uint8_t> buffer;
        while (!stop.stop_requested()) {
            if (dropRequested) {
                // The request is cleared last, since drop() waits for that: when it returns,
                // isConnected() is already false and the descriptor is closed.
                connected = false;
                closeConnection();
                dropRequested = false;
            }
            const int current = connection.load();
            pollfd entries[] = {{listener, POLLIN, 0}, {current, POLLIN, 0}};
            // Without a connection the second entry holds descriptor 0 and is left out of the
            // poll.
            SocketSystem::poll(entries, current > 0 ? 2 : 1, kPollInterval);
            // A new connection goes before data on the old one; unread bytes of the old one are
            // lost when accept() replaces it.
            if ((entries[0].revents & POLLIN) != 0)
                accept(buffer);
            else if (current > 0 && (entries[1].revents & SocketSystem::kReadable) != 0)
                receive(current, buffer);
        }
    }

    void accept(std::vector<std::uint8_t>& buffer)
    {
        SockAddress peer;
        const int accepted = SocketSystem::accept(listener, peer, 0);
        if (accepted == 0)
            return;
        // Called before the lock is taken, because closeConnection() locks the same mutex. The
        // buffer is emptied so that half a packet of the old connection is not joined to the first
        // bytes of the new one.
        closeConnection();
        buffer.clear();
        const std::lock_guard lock(sendMutex);
        connection = accepted;
        connected = true;
        // Counted last, so a test that has waited for the count finds the connection in place.
        ++connections;
    }

    void receive(int current, std::vector<std::uint8_t>& buffer)
    {
        std::uint8_t chunk[65536];
        int count = 0;
        try {
            count = SocketSystem::receive(current, chunk, sizeof chunk, 0);
        } catch (const Exception&) {
            // A failed read ends the connection; an unfinished packet stays in the buffer until
            // the next accept() clears it.
            connected = false;
            closeConnection();
            return;
        }
        buffer.insert(buffer.end(), chunk, chunk + count);
        extractPackets(buffer);
    }

    void extractPackets(std::vector<std::uint8_t>& buffer)
    {
        // Takes whole packets off the front and keeps the rest for the next read. With 50 bytes
        // holding two packets of payload length 16, start goes from 0 to 24 to 48; the last 2
        // bytes are less than a header and stay.
        std::size_t start = 0;
        while (buffer.size() - start >= kHeaderLength) {
            if (buffer[start] != '#') {
                // Without the marker there is no telling where the next packet begins, so
                // everything buffered is dropped and counted as one error.
                ++errors;
                start = buffer.size();
                break;
            }
            const std::size_t length = bigEndian32(buffer, start + 1);
            if (buffer.size() - start < kHeaderLength + length)
                break;
            const reference::Bytes packet(buffer.begin() + long(start),
                                          buffer.begin() + long(start + kHeaderLength + length));
            start += kHeaderLength + length;
            const std::optional<reference::Packet> read = reference::readPacket(packet, testChannelKeyBytes());
            if (!read) {
                // The frame's length was usable, so just this packet is skipped and reading goes
                // on behind it.
                ++errors;
                continue;
            }
            deliver(QByteArray(reinterpret_cast<const char*>(read->message.data()), qsizetype(read->message.size())));
        }
        buffer.erase(buffer.begin(), buffer.begin() + long(start));
    }

    void deliver(const QByteArray& message)
    {
        {
            // Message and time are appended under one lock, so equal indexes belong together in
            // receivedAt(). The lock ends before any reply is sent.
            const std::lock_guard lock(messagesMutex);
            messages.append(message);
            times.append(steadyMillis());
        }
        if (message.isEmpty())
            return;
        const auto command = static_cast<unsigned char>(message[0]);
        // The command byte is judged together with the channel, as each channel has its own ping.
        const bool ping = (channel == Control && command == control::REQ_CONTROL_PING) ||
                          (channel == Screen && command == screen::REQ_SCREEN_PING);
        // A ping is not echoed; with answerPings off it is recorded and gets no reply.
        if (echo && !ping)
            send(message);
        if (!answerPings)
            return;
        // The pong repeats whatever followed the ping's command byte.
        if (channel == Control && command == control::REQ_CONTROL_PING)
            send(QByteArray(1, char(control::RESP_CONTROL_PONG)) + message.mid(1));
        if (channel == Screen && command == screen::REQ_SCREEN_PING)
            send(QByteArray(1, char(screen::RESP_SCREEN_PONG)) + message.mid(1));
    }

    void send(const QByteArray& message)
    {
        const reference::Bytes bytes(message.begin(), message.end());
        reference::Options options;
        options.compression = reference::Compression::Zlib;
        options.key = testChannelKeyBytes();
        const reference::Bytes packet = reference::writePacket(bytes, options);
        // Held through the write, so packets from the test's thread and from the channel's thread
        // do not mix, and the descriptor is not closed in between. Without a connection the
        // message is dropped silently.
        const std::lock_guard lock(sendMutex);
        if (connection > 0) {
            try {
                SocketSystem::send(connection, packet.data(), int(packet.size()));
            } catch (const Exception&) {
                // The client went away; the reading thread notices.
            }
        }
    }

    void closeConnection()
    {
        const std::lock_guard lock(sendMutex);
        SocketSystem::close(connection.exchange(0));
    }

    const Channel channel;
    int listener = 0;
    int port = 0;
    // Zero means no connection. It changes under sendMutex; run() may read it without the lock
    // because closing happens on its own thread, or after that thread has ended.
    std::atomic<int> connection = 0;
    std::atomic<bool> connected = false;
    std::atomic<int> connections = 0;
    std::atomic<int> errors = 0;
    std::atomic<bool> answerPings = false;
    std::atomic<bool> echo = false;
    std::atomic<bool> dropRequested = false;
    std::mutex sendMutex;
    mutable std::mutex messagesMutex;
    QList<QByteArray> messages;
    QList<std::int64_t> times;
    std::jthread thread;
};

ScriptedServer::ScriptedServer()
{
    // Must come before the sides, whose constructors open sockets.
    SocketSystem::initialize();
    m_sides[Control] = std::make_unique<Side>(Control);
    m_sides[Screen] = std::make_unique<Side>(Screen);
}

ScriptedServer::~ScriptedServer() = default;

int ScriptedServer::port(Channel channel) const
{
    return m_sides[channel]->port;
}

QList<QByteArray> ScriptedServer::received(Channel channel) const
{
    // A list of its own, not a shared copy: the next append must never find the array still shared.
    const std::lock_guard lock(m_sides[channel]->messagesMutex);
    QList<QByteArray> messages;
    messages.reserve(m_sides[channel]->messages.size());
    for (const QByteArray& message : m_sides[channel]->messages)
        messages.append(message);
    return messages;
}

QList<QByteArray> ScriptedServer::receivedWith(Channel channel, unsigned char command) const
{
    QList<QByteArray> found;
    for (const QByteArray& message : received(channel)) {
        if (!message.isEmpty() && static_cast<unsigned char>(message[0]) == command)
            found.append(message);
    }
    return found;
}

std::int64_t ScriptedServer::receivedAt(Channel channel, unsigned char command) const
{
    const Side& side = *m_sides[channel];
    const std::lock_guard lock(side.messagesMutex);
    for (qsizetype i = 0; i < side.messages.size(); ++i) {
        if (!side.messages[i].isEmpty() && static_cast<unsigned char>(side.messages[i][0]) == command)
            return side.times[i];
    }
    return -1;
}

bool ScriptedServer::waitForMessages(Channel channel, int count) const
{
    // Counts from the server's start, over all connections, and is met by more messages than asked
    // for.
    return waitUntil([&] { return received(channel).size() >= count; });
}

bool ScriptedServer::waitForCommand(Channel channel, unsigned char command, int count) const
{
    return waitUntil([&] { return receivedWith(channel, command).size() >= count; });
}

int ScriptedServer::framingErrors() const
{
    return m_sides[Control]->errors + m_sides[Screen]->errors;
}

int ScriptedServer::connectionCount(Channel channel) const
{
    return m_sides[channel]->connections;
}

bool ScriptedServer::waitForConnections(int count) const
{
    // Replaced connections count too, so a test of one reconnection on both channels waits for 2.
    return waitUntil([&] { return connectionCount(Control) >= count && connectionCount(Screen) >= count; });
}

bool ScriptedServer::isConnected(Channel channel) const
{
    return m_sides[channel]->connected;
}

void ScriptedServer::send(Channel channel, const QByteArray& message)
{
    m_sides[channel]->send(message);
}

void ScriptedServer::drop(Channel channel)
{
    // Only the channel's thread closes its descriptors: a number closed under it could be reused at once.
    Side& side = *m_sides[channel];
    side.dropRequested = true;
    // Blocks until the channel's thread has done the closing, which takes up to about one poll
    // interval.
    while (side.dropRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ScriptedServer::setEcho(bool echo)
{
    m_sides[Control]->echo = echo;
    m_sides[Screen]->echo = echo;
}

void ScriptedServer::setAnswerPings(bool answer)
{
    m_sides[Control]->answerPings = answer;
    m_sides[Screen]->answerPings = answer;
}

} // namespace test
