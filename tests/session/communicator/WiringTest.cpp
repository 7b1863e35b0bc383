/*
 * Runs the controller's module handler and file transfer engine against a scripted server, over
 * the communicator's real thread and channels. Messages go in as raw bytes on the control channel,
 * and their effects are read from the event log, the engine and the save folder. Because the work
 * happens on another thread, the tests wait for an event or a state before each step that depends
 * on it. The last test uses the plain fixture to check how a cancelled join is reported.
 */
#include "CommunicatorFixture.h"
#include "filetransfer/FileChunk.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileStart.h"
#include "filetransfer/FileTransferEngine.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/SessionCommands.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

using session::communicator::SessionCommunicator;
using session::communicator::file::FileChunk;
using session::communicator::file::FileOffer;
using session::communicator::file::FileRequestList;
using session::communicator::file::FileStart;
using test::ScriptedServer;
namespace control = session::communicator::channel::control;

constexpr int kPeer = 9;

/// A module message from `sender` to the local participant, as the server forwards it.
QByteArray moduleMessage(int sender, unsigned char id, const QByteArray& payload)
{
    // Sender and recipient are decimal text, each closed by a zero byte, and one more zero byte
    // precedes the payload. For sender 9, id 61 and "hello" that is 0x28, 0x3D, "9", 0, "42", 0,
    // 0, "hello": 13 bytes.
    QByteArray bytes;
    bytes.append('\x28').append(char(id)).append(QByteArray::number(sender)).append('\0');
    bytes.append(QByteArray::number(test::TestConnector::kPartyId)).append('\0');
    return bytes.append('\0').append(payload);
}

/// The communicator with the handler and commands its controller made, on the real thread and channels.
class WiringTest : public test::CommunicatorFixture {
protected:
    WiringTest()
        : CommunicatorFixture(ModuleHandler::Controllers)
    {
    }

    // Dereferenced without a check, as is the engine below, so both accessors need the controller
    // to have made its handler.
    session::communicator::ModuleMessageHandler& moduleHandler() { return *controller.getModuleMessageHandler(); }
    session::communicator::file::FileTransferEngine& engine() { return *controller.getFileTransferEngine(); }

    /// Takes an offer of one file from the peer and accepts it, so that a transfer from the peer is queued.
    void acceptAnOffer()
    {
        FileOffer offer;
        offer.files.append({QStringLiteral("a.txt"), QStringLiteral("/home/peer"), 5, 0});
        // The offer is handled on the communicator's thread. Accepting before the log shows its
        // arrival could run ahead of the handler learning of it.
        server.send(ScriptedServer::Control, moduleMessage(kPeer, 230, offer.toBytes()));
        ASSERT_TRUE(log.waitFor(QStringLiteral("onSysModuleMessage %1 230").arg(kPeer)));
        FileRequestList files;
        // Repeats the four values of the offered file, so that the request names the same file as
        // the offer.
        files.append({QStringLiteral("a.txt"), QStringLiteral("/home/peer"), 5, 0});
        moduleHandler().acceptFileTransfer(kPeer, QStringLiteral("Ann"), saveFolder.path(), files, true);
        ASSERT_TRUE(engine().receiveManager().haveActiveTransfers(kPeer));

        // The peer starts the file and sends its first two bytes: a partial file is on disk.
        server.send(ScriptedServer::Control, moduleMessage(kPeer, 234, FileStart{}.toBytes()));
        // A zeroed position puts the chunk at the start of the file; the two bytes after it are
        // what partialSize() later waits for.
        QByteArray chunk(FileChunk::kPositionSize, '\0');
        chunk.append("ab");
        server.send(ScriptedServer::Control, moduleMessage(kPeer, 235, chunk));
        // The file is written under a working name of its own, "a.txt.XXXXXXXX.part".
        const auto partialSize = [&] {
            // The middle of the working name is not known beforehand, hence the pattern. No match,
            // or more than one, gives -1, which keeps the wait going; so a partial file left by an
            // earlier round would make this step fail.
            const QFileInfoList found = QDir(saveFolder.path()).entryInfoList({QStringLiteral("a.txt.*.part")});
            return found.size() == 1 ? found.front().size() : -1;
        };
        ASSERT_TRUE(test::waitUntil([&] { return partialSize() == 2; }));
    }

    // Shared by all rounds of a test, which is why each round must leave it empty. QTemporaryDir
    // deletes it at the end.
    QTemporaryDir saveFolder;
};

TEST_F(WiringTest, TheControllerSetsItsHandlerAndCommandsOnTheCommunicator)
{
    EXPECT_EQ(communicator().getModuleMessageHandler(), controller.getModuleMessageHandler());
    ASSERT_NE(controller.getSessionCommands(), nullptr);
    EXPECT_EQ(controller.getFileTransferEngine(), &moduleHandler().fileTransfer());

    // The session must be up first, since the lock command is looked for at the server's end of
    // the control channel.
    join();
    controller.getSessionCommands()->lockSession();
    EXPECT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_LOCK_SESSION));
}

TEST_F(WiringTest, AModuleMessageReachesTheHandlerThroughTheThread)
{
    join();
    const QByteArray chat = "hello";
    server.send(ScriptedServer::Control, moduleMessage(kPeer, 61, chat));
    EXPECT_TRUE(
        log.waitFor(QStringLiteral("onModuleMessage %1 61 %2").arg(kPeer).arg(QString::fromLatin1(chat.toHex()))))
        << log.events().join(QLatin1Char('\n')).toStdString();
}

/// Every way out of a session cancels its transfers and forgets its offers; the next session works as before.
TEST_F(WiringTest, EveryEndOfASessionReachesTheEngine)
{
    // Each entry starts one way out and also plays the server's part in it. An ASSERT inside a
    // lambda leaves only that lambda; the state check after the call then shows whether the end
    // was reached.
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"left",
         [this] {
             communicator().leaveSession();
             ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE, 1));
             server.send(ScriptedServer::Control, QByteArray(1, char(control::RESP_PARTICIPANT_LEAVE)));
         }},
        {"ended by the server",
         [this] {
             server.send(ScriptedServer::Control, QByteArray(1, char(control::RESP_SESSION_END)));
             ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionEnded")));
             // The leave response is sent only once the communicator is in the leaving state, so
             // that it arrives as the answer to that leave.
             ASSERT_TRUE(waitForState(SessionCommunicator::CS_LEAVING_SESSION));
             server.send(ScriptedServer::Control, QByteArray(1, char(control::RESP_PARTICIPANT_LEAVE)));
         }},
        {"dropped", [this] { communicator().disconnect(); }},
    };
    int connections = 0;
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        join();
        // The expected count rises 1, 2, 3 over the rounds, so the offer is not sent before this
        // round's connection has reached the server.
        ASSERT_TRUE(server.waitForConnections(++connections));
        acceptAnOffer();
        end.end();
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
        // Polled, because the idle state may be visible before the engine has dropped its
        // transfers. The folder is looked at only after that.
        EXPECT_TRUE(test::waitUntil([&] { return !engine().receiveManager().haveActiveTransfers(kPeer); }))
            << "the session's transfers outlived it";
        EXPECT_TRUE(QDir(saveFolder.path()).isEmpty()) << "a partial file was left";
        // Without this, the next round's wait for "onSysModuleMessage 9 230" would be met at once
        // by this round's entry.
        log.clear();
    }
}

using EndOfSessionTest = test::CommunicatorFixture;

TEST_F(EndOfSessionTest, ACancelledJoinIsOneEndOfSession)
{
    // Set before the join is requested, so that the connector is sure to stay in the joining state
    // until the leave arrives.
    connector->holdConnecting = true;
    communicator().joinSession({}, {}, QStringLiteral("123456789"), {}, QStringLiteral("Ann"), false);
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_JOINING_SESSION));
    communicator().leaveSession();
    ASSERT_TRUE(log.waitFor(QStringLiteral("module session ended")))
        << log.events().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    connector->holdConnecting = false;
    join();
    // Counted after a second, successful join, so an extra end reported while the new session
    // starts would show as 2.
    EXPECT_EQ(log.count(QStringLiteral("module session ended")), 1);
    EXPECT_LT(log.events().indexOf(QStringLiteral("onJoinCancelled")),
              log.events().indexOf(QStringLiteral("module session ended")))
        << "the listener hears why first";
}

} // namespace
