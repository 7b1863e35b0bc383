#include "OrvFixture.h"
#include "controller/ChatService.h"
#include "controller/ColorRecord.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/ModuleText.h"
#include "controller/RemoteControl.h"
#include "controller/SessionEventPoster.h"
#include "controller/TelephoneService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ColorManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "support/Wait.h"

using namespace controller;
using namespace session::communicator::channel::modules;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(static_cast<char>(value));
    return out;
}

TEST(ModuleTextTest, ReadsUpToTheZeroUnitOrTheEndAndNeverPast)
{
    struct Case {
        QByteArray payload;
        QString text;
    };
    const Case cases[] = {
        {bytes({'H', 0, 'i', 0, 0, 0, 'x', 0}), QStringLiteral("Hi")},
        {bytes({'H', 0, 'i', 0}), QStringLiteral("Hi")},
        {bytes({'H', 0, 'i'}), QStringLiteral("H")},
        {bytes({0xE4, 0x00, 0x3B, 0x4E}), QString::fromUtf8("\xC3\xA4\xE4\xB8\xBB")},
        {{}, {}},
        {bytes({0, 0}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleText::read(c.payload), c.text) << c.payload.toHex().constData();
    EXPECT_EQ(ModuleText::write(QStringLiteral("Hi")), bytes({'H', 0, 'i', 0, 0, 0}));
    EXPECT_EQ(ModuleText::read(ModuleText::write(QStringLiteral("Doe, Jane"))), QStringLiteral("Doe, Jane"));
}

TEST(ColorRecordTest, SevenBytesBigEndianIdThenRedGreenBlue)
{
    const ColorRecord record{258, QColor(255, 128, 0)};
    EXPECT_EQ(record.toBytes(), bytes({0, 0, 1, 2, 0xFF, 0x80, 0}));
    const auto read = ColorRecord::fromBytes(bytes({0, 0, 1, 2, 0xFF, 0x80, 0, 9}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->participantId, 258);
    EXPECT_EQ(read->color, QColor(255, 128, 0));
    EXPECT_FALSE(ColorRecord::fromBytes(bytes({0, 0, 1, 2, 0xFF, 0x80})));
}

constexpr int kOrganizer = 5;
constexpr int kBob = 6;
constexpr int kCid = 7;

class ModulePayloads : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        enterSession(kCid, false);
        addParticipant(kOrganizer, QStringLiteral("Ann"));
        addParticipant(kBob, QStringLiteral("Bob"));
        orv->sessionCommunicator().setOrganizerId(kOrganizer);
        orv->sessionCommunicator().setPresenterId(kOrganizer);
    }

    /// Delivers a module message as the session layer does, on a thread of its own.
    void receive(int sender, unsigned char id, const QByteArray& payload)
    {
        orv->sessionEventPoster().onModuleMessage(sender, id, reinterpret_cast<const unsigned char*>(payload.data()),
                                                  static_cast<int>(payload.size()));
        drainEvents();
    }

    QColor colorOf(int id) { return orv->participants().getParticipantById(id)->getColor(); }
    QString nameOf(int id) { return orv->participants().getParticipantById(id)->getName(); }
};

TEST_F(ModulePayloads, ColoursComeOnlyFromTheOrganizerAndOnlyWhole)
{
    const QColor bobsColour = colorOf(kBob);
    receive(kBob, MM_PARTICIPANT_COLOR, ColorRecord{kBob, Qt::red}.toBytes());
    receive(kOrganizer, MM_PARTICIPANT_COLOR, ColorRecord{kBob, Qt::red}.toBytes().left(6));
    receive(kOrganizer, MM_PARTICIPANT_COLOR, ColorRecord{999, Qt::red}.toBytes());
    EXPECT_EQ(colorOf(kBob), bobsColour);
    EXPECT_FALSE(orv->participants().hasParticipantById(999));

    receive(kOrganizer, MM_PARTICIPANT_COLOR, ColorRecord{kBob, QColor(1, 2, 3)}.toBytes());
    EXPECT_EQ(colorOf(kBob), QColor(1, 2, 3));
    EXPECT_EQ(orv->colors().getParticipantColor(kBob), QColor(1, 2, 3));

    // A new colour of one's own goes to the organizer only: this viewer is none.
    receive(kBob, MM_NEW_PARTICIPANT_COLOR, ColorRecord{kBob, Qt::green}.toBytes());
    EXPECT_EQ(colorOf(kBob), QColor(1, 2, 3));
}

TEST_F(ModulePayloads, RenamesKeepCommasAndComeFromTheOneRenamedOrTheOrganizer)
{
    receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("6,1,Doe, Jane")));
    EXPECT_EQ(nameOf(kBob), QStringLiteral("Doe, Jane"));
    receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("5,1,Mallory")));
    EXPECT_EQ(nameOf(kOrganizer), QStringLiteral("Ann"));
    receive(kOrganizer, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("6,0,Robert")));
    EXPECT_EQ(nameOf(kBob), QStringLiteral("Robert"));
    for (const char* cut : {"6,1", "6", "x,1,Name", ""})
        receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QString::fromLatin1(cut)));
    receive(kBob, MM_PARTICIPANT_RENAMED, bytes({'6', 0, ',', 0, '1', 0, ',', 0, 'Z'}));
    EXPECT_EQ(nameOf(kBob), QStringLiteral("Robert"));
}

TEST_F(ModulePayloads, SignsComeOnlyFromTheirOwner)
{
    receive(kBob, MM_EMOTION_STATUS_SEND, ModuleText::write(QStringLiteral("6;3;1")));
    EXPECT_EQ(orv->participants().getParticipantById(kBob)->getEmotionStatus(), 3);
    receive(kBob, MM_EMOTION_STATUS_SEND, ModuleText::write(QStringLiteral("5;4;1")));
    receive(kBob, MM_AUDIO_STATUS_SEND, ModuleText::write(QStringLiteral("5;2;0")));
    EXPECT_EQ(orv->participants().getParticipantById(kOrganizer)->getEmotionStatus(), 0);
    EXPECT_EQ(orv->participants().getParticipantById(kOrganizer)->getAudioStatus(), 0);
    receive(kBob, MM_EMOTION_STATUS_SEND, ModuleText::write(QStringLiteral("6;x")));
    EXPECT_EQ(orv->participants().getParticipantById(kBob)->getEmotionStatus(), 3);
}

TEST_F(ModulePayloads, GroupChatAndLockFollowOnlyThePresenter)
{
    std::vector<bool> locks;
    QObject::connect(orv.get(), &Orv::sessionLockChanged, orv.get(), [&](bool locked) { locks.push_back(locked); });
    receive(kBob, MM_GROUP_CHAT_DISALLOWED, {});
    receive(kBob, MM_SESSION_LOCKED, {});
    EXPECT_TRUE(orv->chat().state().groupChatAllowed);
    EXPECT_TRUE(locks.empty());
    receive(kOrganizer, MM_GROUP_CHAT_DISALLOWED, {});
    receive(kOrganizer, MM_SESSION_LOCKED, {});
    EXPECT_FALSE(orv->chat().state().groupChatAllowed);
    EXPECT_EQ(locks, std::vector<bool>{true});
    EXPECT_TRUE(orv->sessionCommunicator().isLocked());
}

TEST_F(ModulePayloads, KeyCombinationsPlayOnlyOnThePresenterFromTheHolder)
{
    std::vector<int> played;
    QObject::connect(orv.get(), &Orv::remoteKeyCombination, orv.get(), [&](int code) { played.push_back(code); });
    receive(kOrganizer, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 1}));
    EXPECT_TRUE(played.empty()) << "a viewer replays nothing";

    orv->setViewer(false);
    orv->setPresenter(true);
    receive(kBob, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 1}));
    EXPECT_TRUE(played.empty()) << "nobody holds control";
    orv->remoteControl().grantRemoteControl(kBob);
    receive(kOrganizer, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 2}));
    receive(kBob, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 3}));
    receive(kBob, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 3}));
    EXPECT_EQ(played, std::vector<int>{3});
    EXPECT_TRUE(orv->participants().getParticipantById(kBob)->hasRemoteControl());

    // The holder leaves: control goes with them.
    orv->postEvent(EVENT_PARTY_LEFT, 0, kBob);
    drainEvents();
    EXPECT_EQ(orv->remoteControl().state().holderId, 0);
}

TEST_F(ModulePayloads, TheTelephoneConferenceIsConfirmedToItsAnnouncer)
{
    receive(kOrganizer, MM_CALL_INFO, ModuleText::write(QStringLiteral("Dial +1 555")));
    EXPECT_EQ(orv->telephone().getConferenceCallInfo(), QStringLiteral("Dial +1 555"));
    receive(999, MM_TELCO_STARTED_SEND, {});
    EXPECT_EQ(orv->telephone().state().announcerId, -1);
    receive(kOrganizer, MM_TELCO_STARTED_SEND, {});
    EXPECT_EQ(orv->telephone().state().announcerId, kOrganizer);
    receive(kOrganizer, MM_TELCO_ENDED_SEND, {});
    EXPECT_EQ(orv->telephone().state().announcerId, -1);
}

TEST_F(ModulePayloads, AWatchRequestIsConfirmedOnceThenAlreadyConfirmed)
{
    EXPECT_FALSE(orv->remoteControl().state().watchConfirmed);
    receive(kOrganizer, MM_REQ_WATCH, {});
    EXPECT_TRUE(orv->remoteControl().state().watchConfirmed);
    int brought = 0;
    QObject::connect(orv.get(), &Orv::firstScreenReceived, orv.get(), [&] { ++brought; });
    receive(kOrganizer, MM_REQ_WATCH_CONTROL, {});
    EXPECT_EQ(brought, 1);
    orv->postEvent(EVENT_WATCH_REQUEST, 4, kOrganizer);
    drainEvents();
    EXPECT_EQ(brought, 1);
}

} // namespace
