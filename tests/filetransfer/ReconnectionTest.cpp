// A transfer between two session communicators through the real nevaro-server whose link is cut on one side while
// chunks flow: the side that lost it comes back into the session under the same id and the file still arrives whole.

#include "TransferRecorder.h"
#include "base/SocketSystem.h"
#include "filetransfer/FileTransferEngine.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/EventLog.h"
#include "session/communicator/RecordingListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "support/Wait.h"
#include "web/ProxyManager.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

#include <sys/socket.h>

namespace {

using session::communicator::SessionCommunicator;

/// Large enough that the cut lands while chunks still flow.
constexpr qsizetype kFileSize = 24 * 1024 * 1024 + 7;

/// Records as its base does and, once asked, cuts the CONTROL channel's connection as a network that drops it would.
/// The socket belongs to the relay thread, which runs the relay loop throughout the transfer; the cut is made there,
/// as the next file-transfer message arrives (a chunk on the receiving side, its acknowledgement on the sending one).
class CuttingListener : public test::RecordingListener {
public:
    using RecordingListener::RecordingListener;

    void onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override
    {
        if (cutRequested.exchange(false))
            ::shutdown(communicator->controlChannel().socket(), SHUT_RDWR);
        RecordingListener::onSysModuleMessage(sender, id, data, size);
    }

    /// Set before the communicator's thread starts.
    SessionCommunicator* communicator = nullptr;
    std::atomic<bool> cutRequested = false;
};

struct Participant {
    Participant(const QString& login, const QString& directory)
        : login(login)
    {
        listener.communicator = &session();
        session().setEventListener(&listener);
        session().addServerUrl(directory);
        engine().setFileSendListener(&recorder.sendListener());
        engine().setFileReceiveListener(&recorder.receiveListener());
        controller.start();
    }
    ~Participant()
    {
        controller.stop(true);
        engine().setFileSendListener(nullptr);
        engine().setFileReceiveListener(nullptr);
    }
    SessionCommunicator& session() { return *controller.getSessionCommunicator(); }
    session::communicator::file::FileTransferEngine& engine() { return *controller.getFileTransferEngine(); }
    QString token() const
    {
        return QString::fromLatin1(servertest::ServiceClient::token(login, login + QStringLiteral("-password")));
    }
    void cutLink() { listener.cutRequested = true; }

    QString login;
    test::EventLog log;
    CuttingListener listener{log};
    test::TransferRecorder recorder;
    session::communicator::SessionCommunicatorController controller;
};

class TransferReconnection : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        SocketSystem::initialize();
        for (const char* login : {"alice", "bob"})
            server.addAccount(login, QString::fromLatin1(login) + "-password");
        server.start();
        directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
        ProxyManager::Instance()->initializeProxyConfigurationsPool(folder.path(), QStringLiteral("connections.ini"),
                                                                    directory, directory);
    }

    QString makeFile()
    {
        QByteArray bytes(kFileSize, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char& byte : bytes)
            byte = char(random.generate());
        const QString path = folder.filePath(QStringLiteral("payload.bin"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    servertest::ServerProcess server;
    QString directory;
};

TEST_P(TransferReconnection, AFileStillArrivesWholeWhenOneSideLosesItsLinkMidTransfer)
{
    const bool cutSender = GetParam();
    const QString path = makeFile();
    Participant alice(QStringLiteral("alice"), directory);
    Participant bob(QStringLiteral("bob"), directory);
    alice.session().createSession(alice.login, alice.token(), {}, {}, false, false);
    ASSERT_TRUE(alice.log.waitFor(QStringLiteral("onSessionCreated")));
    bob.session().joinSession(bob.login, bob.token(), alice.session().getSessionKey(), {}, QStringLiteral("Bob"),
                              false);
    ASSERT_TRUE(bob.log.waitFor(QStringLiteral("onJoinSuccess")));
    ASSERT_TRUE(alice.log.waitFor(QStringLiteral("onPartyJoined Bob")));
    const int aliceId = alice.session().getPartyId();
    const int bobId = bob.session().getPartyId();

    alice.engine().sendFilesTo(bobId, {path});
    ASSERT_TRUE(test::waitUntil([&] { return !bob.recorder.offers().empty(); }));
    const QDir target(folder.filePath(QStringLiteral("bob")));
    ASSERT_TRUE(QDir().mkpath(target.path()));
    bob.engine().acceptFileTransfer(aliceId, QStringLiteral("Bob"), target.path(), bob.recorder.offers().front().files,
                                    true);
    ASSERT_TRUE(test::waitUntil([&] { return bob.recorder.receiving(aliceId).progress.filePercent > 0; }));

    Participant& cut = cutSender ? alice : bob;
    const int cutId = cut.session().getPartyId();
    cut.cutLink();
    ASSERT_TRUE(cut.log.waitFor(QStringLiteral("onConnectionLost")));
    // Nothing passes between the two while one of them is away: the cut came before the end.
    ASSERT_EQ(bob.recorder.receiving(aliceId).completed, 0);
    ASSERT_TRUE(cut.log.waitFor(QStringLiteral("onSessionReconnected")));
    EXPECT_EQ(cut.session().getPartyId(), cutId);

    ASSERT_TRUE(test::waitUntil([&] {
        return alice.recorder.sending(bobId).completed == 1 && bob.recorder.receiving(aliceId).completed == 1;
    }));
    EXPECT_EQ(alice.recorder.sending(bobId).canceled, 0);
    QFile original(path);
    QFile arrived(target.filePath(QStringLiteral("payload.bin")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && arrived.open(QIODevice::ReadOnly));
    EXPECT_TRUE(original.readAll() == arrived.readAll());
}

INSTANTIATE_TEST_SUITE_P(Sides, TransferReconnection, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& side) {
                             return side.param ? std::string("SenderCut") : std::string("ReceiverCut");
                         });

} // namespace
