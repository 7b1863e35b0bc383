#include "session/wire/SessionCommand.h"

#include "EventLog.h"
#include "RecordingRecorder.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using session::communicator::SessionCommands;
using session::communicator::SessionCommunicator;
using session::communicator::channel::PData;
using session::communicator::channel::SessionCommand;
using testing::ElementsAre;

namespace control = session::communicator::channel::control;

struct CommandCase {
    const char* name;
    std::function<void(SessionCommands&)> command;
    QByteArray bytes;
};

class SessionCommandTest : public testing::Test {
protected:
    SessionCommandTest() { communicator.setRecorder(&recorder); }

    test::EventLog log;
    test::RecordingRecorder recorder{log};
    SessionCommunicator communicator;
    SessionCommands commands{communicator};
};

TEST_F(SessionCommandTest, EachCommandSendsItsBytesAndTheServerReadsThemBack)
{
    const CommandCase cases[] = {
        {"lock", &SessionCommands::lockSession, QByteArray("\x1E")},
        {"unlock", &SessionCommands::unlockSession, QByteArray("\x1F")},
        {"disconnect", [](SessionCommands& c) { c.disconnectViewer(17); },
         QByteArray("\x20"
                    "17\0",
                    4)},
        {"switch organizer", [](SessionCommands& c) { c.sendSwitchOrganizer(8); },
         QByteArray("\x43"
                    "8\0",
                    3)},
        {"init organizer", &SessionCommands::sendInitOrganizerRequest, QByteArray("\x03")},
        {"stop presenter", &SessionCommands::sendStopPresenterRequest, QByteArray("\x4A")},
        {"stop presenter ok", &SessionCommands::sendStopPresenterOK, QByteArray("\x4B")},
        {"start presenter", [](SessionCommands& c) { c.sendStartPresenterRequest(5); },
         QByteArray("\x4C"
                    "5\0",
                    3)},
        {"start presenter ok", &SessionCommands::sendStartPresenterOK, QByteArray("\x4D")},
        {"start presenter fail", &SessionCommands::sendStartPresenterFail, QByteArray("\x4E")},
        {"ids go unchecked", [](SessionCommands& c) { c.disconnectViewer(-3); },
         QByteArray("\x20"
                    "-3\0",
                    4)},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.command(commands);
        EXPECT_THAT(log.events(),
                    ElementsAre(QStringLiteral("recorder control ") + QString::fromLatin1(c.bytes.toHex())));
        const std::optional<SessionCommand> read = SessionCommand::read(ByteReader(QByteArrayView(c.bytes)));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->command, static_cast<unsigned char>(c.bytes[0]));
        if (SessionCommand::hasParticipant(read->command)) {
            EXPECT_EQ(read->participant, QByteArray(c.bytes.constData() + 1).toInt());
        }
    }
}

TEST_F(SessionCommandTest, TheLockFollowsItsCommandsAndTheToggle)
{
    commands.toggleLock();
    EXPECT_TRUE(communicator.isLocked());
    commands.toggleLock();
    EXPECT_FALSE(communicator.isLocked());
    commands.lockSession();
    log.clear();
    commands.toggleLock();
    EXPECT_THAT(log.events(), ElementsAre(QStringLiteral("recorder control 1f")));
}

TEST_F(SessionCommandTest, TheServerRefusesMalformedCommands)
{
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\x28"),
        QByteArray("\x20"),
        QByteArray("\x20"
                   "17",
                   3),
        QByteArray("\x20\0", 2),
        QByteArray("\x20"
                   "1x\0",
                   4),
        QByteArray("\x4C"
                   "5\0"
                   "6",
                   4),
        QByteArray("\x1E\0", 2),
        QByteArray("\x43"
                   "12345678901\0",
                   13),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(SessionCommand::read(ByteReader(QByteArrayView(bytes))).has_value()) << bytes.toHex().constData();
}

} // namespace
