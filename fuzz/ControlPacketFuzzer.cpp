// A whole zlib-compressed CONTROL packet as an admitted participant sends it: the input is the packet's compressed
// bytes, enciphered under the channel's key and sent on the participant's CONTROL connection to a whole server in
// this process, which decompresses and handles the message as it would any other. A participant whose connection the
// server ended for its input comes back on fresh connections, as a client does, for the next one.
#include "LocalServer.h"
#include "server/ServerSession.h"
#include "session/communicator/ServerConnector.h"
#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"
#include "settings/ProxyInfo.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <atomic>
#include <cerrno>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using session::communicator::ServerConnector;

constexpr qint64 kTurnLimitMs = 200;
constexpr qint64 kJoinLimitMs = 20000;
const QString kSessionKey = QStringLiteral("123456789");

fuzz::Ports g_ports;
int g_sessionId = 0;

/// The participant: its two connections and the CONTROL channel's key.
struct Party {
    int id = 0;
    int control = 0;
    int screen = 0;
    ByteArray key;
} g_party;

void closeSocket(int& socket)
{
    if (socket != 0)
        ::close(socket);
    socket = 0;
}

/// One handshake of both channels with the session layer's own connector, which blocks: it runs on a thread of its
/// own while this one runs the server. True when the participant is in.
bool connectParty(bool reconnecting)
{
    ServerConnector connector;
    connector.setSessionKey(kSessionKey);
    connector.setScreenName(QStringLiteral("Fuzzer"));
    connector.setApplicationId(QStringLiteral("1"));
    connector.setPartyId(reconnecting ? g_party.id : 0);
    std::atomic<bool> done = false;
    bool joined = false;
    std::thread handshake([&] {
        try {
            const auto direct =
                QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, QString(), quint16(0),
                                                  QString(), QString(), QString(), QString());
            joined = connector.connect(QStringLiteral("127.0.0.1"), g_ports.session, g_sessionId, reconnecting, true,
                                       true, direct);
        } catch (const Exception&) {
            joined = false;
        }
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < kJoinLimitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ::poll(nullptr, 0, 1);
    }
    handshake.join();
    if (!joined)
        return false;
    g_party.id = connector.getPartyId();
    g_party.key = connector.getKey(ServerConnector::CONTROL_CHANNEL);
    g_party.control = connector.takeSocket(ServerConnector::CONTROL_CHANNEL);
    g_party.screen = connector.takeSocket(ServerConnector::SCREEN_CHANNEL);
    return true;
}

/// Brings the participant in: back as itself after its connection ended, else as a newcomer.
void join()
{
    closeSocket(g_party.control);
    closeSocket(g_party.screen);
    // The server finishes with the old connections before the new ones come.
    fuzz::serveUntil([] { return false; }, kTurnLimitMs);
    if (!(g_party.id != 0 && connectParty(true)) && !connectParty(false)) {
        std::fprintf(stderr, "the participant could not join the server\n");
        std::abort();
    }
    // What the server tells a participant that comes in is read and dropped.
    fuzz::serveUntil(
        [] {
            fuzz::closedByPeer(g_party.control);
            fuzz::closedByPeer(g_party.screen);
            return false;
        },
        kTurnLimitMs);
}

/// The packet for the compressed bytes: zlib's flag, the AES bits and the padding, as a client's filter writes them.
QByteArray packetOf(const std::uint8_t* data, std::size_t size)
{
    XPacketFilterZipAes filter;
    filter.setKey(g_party.key);
    ByteArray enciphered;
    XPacket::Header header;
    header.flags =
        static_cast<unsigned char>(XPacket::FlagZlib | filter.encipher(data, static_cast<int>(size), enciphered));
    header.length = static_cast<std::uint32_t>(enciphered.count());
    QByteArray packet(XPacket::kHeaderLength, '\0');
    header.write(reinterpret_cast<unsigned char*>(packet.data()));
    packet.append(reinterpret_cast<const char*>(enciphered.items()), enciphered.count());
    return packet;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Server& server = fuzz::startLocalServer(argc, argv, g_ports);
    ServerSession session;
    session.key = kSessionKey;
    session.ownerLogin = QStringLiteral("fuzzer");
    session.createdAt = QDateTime::currentDateTimeUtc();
    g_sessionId = server.sessions().add(session);
    join();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray packet = packetOf(data, size);
    qsizetype sent = 0;
    bool closed = false;
    fuzz::serveUntil(
        [&] {
            while (sent < packet.size()) {
                const auto count = ::send(g_party.control, packet.constData() + sent,
                                          static_cast<std::size_t>(packet.size() - sent), MSG_DONTWAIT | MSG_NOSIGNAL);
                if (count <= 0) {
                    closed = count < 0 && errno != EAGAIN;
                    return closed;
                }
                sent += count;
            }
            return true;
        },
        kTurnLimitMs);
    // The server handles the message, answers or ends the connection.
    fuzz::serveUntil([&] { return (closed = closed || fuzz::closedByPeer(g_party.control)); }, kTurnLimitMs);
    if (closed || fuzz::closedByPeer(g_party.screen))
        join();
    return 0;
}
