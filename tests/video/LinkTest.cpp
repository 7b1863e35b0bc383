// The loopback server, the link socket, the peer check and the process of the video application's link.

#include "support/Wait.h"
#include "video/bridge/BridgeCommandId.h"
#include "video/bridge/BridgeMessageComposer.h"
#include "video/bridge/BridgeMessageExtractor.h"
#include "video/bridge/BridgeProcess.h"
#include "video/bridge/BridgeServer.h"
#include "video/bridge/BridgeSocket.h"
#include "video/bridge/PeerOwner.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

using namespace video::bridge;
using namespace video::bridge::command;
using testing::ElementsAre;
using testing::Pair;

QByteArray frameOf(quint16 timestamp, quint16 id, const QString& payload)
{
    BridgeMessageComposer composer;
    composer.setTimestamp(timestamp);
    composer.setId(id);
    composer.setData(payload);
    EXPECT_TRUE(composer.composeMessage());
    return composer.getRawMessage();
}

/// A link socket on one end of a loopback connection; the test holds the other end and reads what arrives there
/// as frames.
class LinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        m_peer.connectToHost(QHostAddress::LocalHost, m_listener.serverPort());
        ASSERT_TRUE(test::waitUntil([&] { return m_listener.hasPendingConnections(); }));
        m_accepted = m_listener.nextPendingConnection();
        ASSERT_TRUE(test::waitUntil([&] { return m_peer.state() == QAbstractSocket::ConnectedState; }));
        m_link = std::make_unique<BridgeSocket>(m_accepted);
    }

    /// The peer sends bytes, optionally one at a time.
    void arrive(const QByteArray& bytes, bool byteByByte = false)
    {
        if (!byteByByte) {
            m_peer.write(bytes);
            m_peer.flush();
            return;
        }
        for (const char byte : bytes) {
            m_peer.write(&byte, 1);
            m_peer.flush();
            m_peer.waitForBytesWritten(100);
            QCoreApplication::processEvents();
        }
    }

    /// Waits for `count` frames in all at the peer: (time stamp, id) and payload.
    std::vector<std::pair<int, int>> framesAtPeer(size_t count)
    {
        EXPECT_TRUE(test::waitUntil([&] {
            m_arrived.append(m_peer.readAll());
            return readFrames() >= count;
        }));
        return m_frames;
    }

    size_t readFrames()
    {
        while (!m_arrived.isEmpty()) {
            const int size = m_arrived.size() >= 6 ? quint8(m_arrived[4]) | quint8(m_arrived[5]) << 8 : -1;
            const int length = size < 0 ? -1 : 8 + size + (size > 0 ? 1 : 0) + 1;
            if (length < 0 || m_arrived.size() < length)
                break;
            const QByteArray frame = m_arrived.left(length);
            m_arrived.remove(0, length);
            m_frames.emplace_back(quint8(frame[0]) | quint8(frame[1]) << 8, quint8(frame[2]) | quint8(frame[3]) << 8);
            QString text;
            for (int at = 8; at + 1 < 8 + size; at += 2)
                text += QChar(quint16(quint8(frame[at]) | quint8(frame[at + 1]) << 8));
            m_payloads.append(text);
        }
        return m_frames.size();
    }

    QTcpServer m_listener;
    QTcpSocket m_peer;
    QTcpSocket* m_accepted = nullptr;
    std::unique_ptr<BridgeSocket> m_link;
    QByteArray m_arrived;
    std::vector<std::pair<int, int>> m_frames;
    QStringList m_payloads;
};

// What a slot sends in answer leaves before the acknowledgement, and every frame takes the next number from 1.
TEST_F(LinkTest, AnswersLeaveBeforeTheAcknowledgementAndAreNumberedFromOne)
{
    QObject::connect(m_link.get(), &BridgeSocket::requestVideoWindowPosition, m_link.get(),
                     [&] { m_link->sendCommand(IPC_SEND_CLIENT_WINDOW_POSITION, QStringLiteral("{\"desktop\":{}}")); });
    arrive(frameOf(9, IPC_REQUEST_VIDEO_WINDOW_POSITION, {}));
    EXPECT_THAT(framesAtPeer(2), ElementsAre(Pair(1, IPC_SEND_CLIENT_WINDOW_POSITION), Pair(2, IPC_ACKNOWLEDGEMENT)));
    EXPECT_EQ(m_payloads[1], QStringLiteral("{\"identifier\":9}"));
}

// Frames that arrive a byte at a time, or several in one read, are each read whole, and each raises its signal with
// its values; acknowledgements and an unknown id are not raised, and only the unknown id is acknowledged.
TEST_F(LinkTest, ReadsFramesHoweverTheyArriveAndRaisesOneSignalEach)
{
    QSignalSpy audio(m_link.get(), &BridgeSocket::displayAudioButton);
    QSignalSpy resize(m_link.get(), &BridgeSocket::resizeWindow);
    QSignalSpy join(m_link.get(), &BridgeSocket::joinResponse);
    QSignalSpy leave(m_link.get(), &BridgeSocket::bridgeLeave);
    arrive(frameOf(1, IPC_DISPLAY_AUDIO_BUTTON, QStringLiteral("{\"enable\":true,\"toggled\":false}")), true);
    arrive(frameOf(2, IPC_REQUEST_RESIZE_WINDOW, QStringLiteral("{\"minheight\":240}")) +
           frameOf(3, IPC_RECEIVE_JOIN_RESPONSE, QStringLiteral("{\"minheight\":\"120\"}")));
    // A frame whose terminator is missing is dropped through its line feed; the next one is read.
    arrive(QByteArray::fromHex("0400030000000000") + "junk\n" +
           frameOf(5, IPC_REQUEST_LEAVE_AUDIO_VIDEO, QStringLiteral("{\"audio\":true,\"video\":false}")) +
           frameOf(6, IPC_ACKNOWLEDGEMENT, QStringLiteral("{\"identifier\":1}")) +
           frameOf(7, IPC_RECEIVE_LEAVE_RESPONSE, {}));
    ASSERT_TRUE(test::waitUntil([&] { return leave.size() == 1; }));
    EXPECT_EQ(audio.takeFirst(), (QVariantList{true, false}));
    EXPECT_EQ(resize.takeFirst(), QVariantList{240});
    EXPECT_EQ(join.takeFirst(), QVariantList{120});
    EXPECT_EQ(leave.takeFirst(), (QVariantList{true, false}));
    const auto frames = framesAtPeer(5);
    std::vector<int> acknowledged;
    for (const QString& payload : m_payloads)
        acknowledged.push_back(payload.mid(14).chopped(1).toInt());
    EXPECT_THAT(acknowledged, ElementsAre(1, 2, 3, 5, 7));
}

// Only leave requests with a finished payload wait, and each acknowledgement that quotes one ends it once.
TEST_F(LinkTest, ALeaveRequestEndsOnceOnItsOwnAcknowledgement)
{
    QSignalSpy ended(m_link.get(), &BridgeSocket::acknowledgeLeaveAudioVideo);
    m_link->sendCommand(IPC_REQUEST_LEAVE_AUDIO_VIDEO, QStringList{});
    m_link->sendCommand(IPC_REQUEST_LEAVE_AUDIO_VIDEO, QStringLiteral("{\"audio\":false,\"video\":false}"));
    EXPECT_THAT(m_link->pendingLeaves(), ElementsAre(2));
    for (const int quoted : {1, 3, 2, 2})
        arrive(frameOf(static_cast<quint16>(10 + quoted), IPC_ACKNOWLEDGEMENT,
                       QStringLiteral("{\"identifier\":%1}").arg(quoted)));
    ASSERT_TRUE(test::waitUntil([&] { return ended.size() == 1; }));
    framesAtPeer(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(m_link->pendingLeaves().isEmpty());
    EXPECT_EQ(m_frames.size(), 2u) << "acknowledgements are not acknowledged";
}

TEST_F(LinkTest, MasksTheSessionKeyServiceDataAndVideoKeyInTheLog)
{
    EXPECT_EQ(BridgeSocket::payloadForLog(
                  IPC_SEND_SESSION_FEATURES,
                  QStringLiteral("{\"session\":\"123456789\",\"video\":\"v\",\"audio\":\"a\",\"videokey\":\"k\"}")),
              QStringLiteral("{\"audio\":\"***\",\"session\":\"***\",\"video\":\"***\",\"videokey\":\"***\"}"));
    const QString join = BridgeSocket::payloadForLog(
        IPC_REQUEST_JOIN_AUDIO_VIDEO,
        QStringLiteral("{\"id\":3,\"session\":\"123456789\",\"audio\":true,\"name\":\"Ann\"}"));
    EXPECT_FALSE(join.contains(QStringLiteral("123456789"))) << join.toStdString();
    EXPECT_TRUE(join.contains(QStringLiteral("\"audio\":true"))) << join.toStdString();
    EXPECT_EQ(BridgeSocket::payloadForLog(IPC_SEND_PART_NAME, QStringLiteral("{\"id\":3,\"name\":\"Ann\"}")),
              QStringLiteral("{\"id\":3,\"name\":\"Ann\"}"));
}

TEST(BridgeServerTest, TakesTheFirstFreePortOfTheElevenAndFailsWhenAllAreTaken)
{
    // Eleven free ports in a row, held by the test.
    std::vector<std::unique_ptr<QTcpServer>> held;
    quint16 first = 0;
    for (int attempt = 0; attempt < 50 && held.size() < 11; ++attempt) {
        held.clear();
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        first = probe.serverPort();
        probe.close();
        if (first > 65000)
            continue;
        for (quint16 port = first; port < first + 11; ++port) {
            auto server = std::make_unique<QTcpServer>();
            if (!server->listen(QHostAddress::LocalHost, port))
                break;
            held.push_back(std::move(server));
        }
    }
    ASSERT_EQ(held.size(), 11u);

    BridgeServer full;
    EXPECT_FALSE(full.initBridgeServer(first));
    EXPECT_FALSE(full.isBridgeTCPServerLintening());
    EXPECT_EQ(full.getBridgeTCPPort(), first + 10);

    held.at(1).reset();
    BridgeServer server;
    ASSERT_TRUE(server.initBridgeServer(first));
    EXPECT_EQ(server.getBridgeTCPPort(), first + 1);
    EXPECT_TRUE(server.isBridgeTCPServerLintening());
    QSignalSpy connected(&server, &BridgeServer::newConnection);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, server.getBridgeTCPPort());
    ASSERT_TRUE(test::waitUntil([&] { return connected.size() == 1; }));
}

TEST(PeerOwnerTest, FindsTheOwnerOfTheFarEndInTheKernelsTable)
{
    const QByteArray table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:EF32 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1\n"
        "   1: 0100007F:C350 0100007F:EF32 01 00000000:00000000 00:00000000 00000000  1001        0 2\n"
        "   2: 0100007F:EF32 0100007F:C350 01 00000000:00000000 00:00000000 00000000  1000        0 3\n";
    const QHostAddress loopback(QHostAddress::LocalHost);
    EXPECT_EQ(PeerOwner::ownerIn(table, loopback, 50000, loopback, 61234), 1001u);
    EXPECT_EQ(PeerOwner::ownerIn(table, loopback, 61234, loopback, 50000), 1000u);
    EXPECT_EQ(PeerOwner::ownerIn(table, loopback, 50001, loopback, 61234), std::nullopt);

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(test::waitUntil([&] { return server.hasPendingConnections(); }));
    EXPECT_TRUE(PeerOwner::isSameUser(*server.nextPendingConnection())) << "a peer of our own user";
}

// The outcome of a start is the real one: nothing to start, or a file that cannot run, is a failure.
TEST(BridgeProcessTest, ReportsWhetherTheProgramReallyStarted)
{
    const QTemporaryDir folder;
    const QString plainFile = folder.filePath(QStringLiteral("not-a-program"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    BridgeProcess process;
    EXPECT_FALSE(process.bridgeProcessInit({}, {}));
    EXPECT_FALSE(process.bridgeProcessInit(folder.filePath(QStringLiteral("missing")), {}));
    EXPECT_FALSE(process.bridgeProcessInit(plainFile, {}));
    EXPECT_EQ(process.process(), nullptr);

    qint64 pid = 0;
    {
        BridgeProcess running;
        ASSERT_TRUE(running.bridgeProcessInit(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}));
        pid = running.process()->processId();
        ASSERT_GT(pid, 0);
    }
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the program ends with its process object";
}

} // namespace
