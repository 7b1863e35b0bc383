/*
 * Delivers module messages to the controller as if peers had sent them, and checks whose messages
 * are obeyed, which payloads are accepted and what the user is told. The first cases try the
 * payload formats on their own. Most others run in a session where this client is viewer 7, Ann
 * (5) is organizer and presenter, and Bob (6) is an ordinary viewer. There receive() hands over a
 * message and drains the event queue, so results can be checked on the next line. Cases about the
 * presenter's side switch the role first.
 */
#include "FakeVoicePanel.h"
#include "OrvFixture.h"
#include "base/LogGroup.h"
#include "controller/ChatService.h"
#include "controller/ColorRecord.h"
#include "controller/CompanyLogo.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/ModuleText.h"
#include "controller/ParticipantService.h"
#include "controller/PresenterSwitch.h"
#include "controller/RemoteControl.h"
#include "controller/SessionEventPoster.h"
#include "controller/SharingSelection.h"
#include "controller/TelephoneService.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenName.h"
#include "session/wire/Text.h"
#include "settings/ColorManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"
#include "support/Wait.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

using namespace controller;
using namespace session::communicator::channel::modules;

namespace {

// Takes ints so that bytes above 127 can be written as they are; the cast keeps the low eight
// bits.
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
    // Text travels as UTF-16 with the low byte first. In the third row the lone last byte is half
    // a unit and is dropped, leaving "H"; in the fourth, 0x3B 0x4E is the single character U+4E3B.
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
    // Writing appends the zero unit that ends the text, so two characters take six bytes.
    EXPECT_EQ(ModuleText::write(QStringLiteral("Hi")), bytes({'H', 0, 'i', 0, 0, 0}));
    EXPECT_EQ(ModuleText::read(ModuleText::write(QStringLiteral("Doe, Jane"))), QStringLiteral("Doe, Jane"));
}

TEST(ColorRecordTest, SevenBytesBigEndianIdThenRedGreenBlue)
{
    // 258 is 1 * 256 + 2, which makes the byte order of the id visible as 0, 0, 1, 2.
    const ColorRecord record{258, QColor(255, 128, 0)};
    EXPECT_EQ(record.toBytes(), bytes({0, 0, 1, 2, 0xFF, 0x80, 0}));
    // The eighth byte is surplus and ignored, while the six bytes further down are one too few and
    // refused.
    const auto read = ColorRecord::fromBytes(bytes({0, 0, 1, 2, 0xFF, 0x80, 0, 9}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->participantId, 258);
    EXPECT_EQ(read->color, QColor(255, 128, 0));
    EXPECT_FALSE(ColorRecord::fromBytes(bytes({0, 0, 1, 2, 0xFF, 0x80})));
}

TEST(ChatLineTest, TheColourIsCheckedTheHeaderEscapedAndEveryLengthBounded)
{
    // A line is seven characters of colour, the header's length in decimal, the header from its
    // "[" on, then the message. In the first row 6 covers "[Ann] " with its blank, and ":Hello"
    // remains. A length beyond the end takes all there is, and one that is negative or no number
    // gives an empty header and is itself dropped. The length counts characters before escaping:
    // 12 for Eve's header, although the escaped text is longer.
    struct Case {
        const char* text;
        const char* color;
        const char* header;
        const char* message;
    };
    // Odd lines of a peer are shown as the splitting yields them.
    const Case cases[] = {
        {"#12ab3F6[Ann] :Hello", "#12ab3F", "[Ann] ", ":Hello"},
        {"red;x<b12[<b>Eve</b>]Hi", "#000000", "[&lt;b&gt;Eve&lt;/b&gt;]", "Hi"},
        {"#00000099[Ann]", "#000000", "[Ann]", ""},
        {"#0000003[Ann]Hi", "#000000", "[An", "n]Hi"},
        {"#000000x[Ann]Hi", "#000000", "", "[Ann]Hi"},
        {"#000000-4[Ann]", "#000000", "", "[Ann]"},
        {"#123456no mark", "#123456", "", "no mark"},
        {"#000000", "#000000", "", ""},
        {"", "#000000", "", ""},
    };
    for (const Case& c : cases) {
        const auto line = ChatService::parseChatLine(QString::fromUtf8(c.text));
        EXPECT_EQ(line.color, QString::fromUtf8(c.color)) << c.text;
        EXPECT_EQ(line.header, QString::fromUtf8(c.header)) << c.text;
        EXPECT_EQ(line.message, QString::fromUtf8(c.message)) << c.text;
    }
    // A peer's line of a million characters keeps what one may type, and a header what a name and a time need.
    const QString million(1'000'000, u'z');
    const auto longMessage = ChatService::parseChatLine(QStringLiteral("#1234565[Ann]") + million);
    EXPECT_EQ(longMessage.header, QStringLiteral("[Ann]"));
    EXPECT_EQ(longMessage.message, million.left(ChatService::kMaxMessageLength));
    // The announced length, 1000001, really matches the text that follows, so only the fixed limit
    // can shorten the header.
    const auto longHeader = ChatService::parseChatLine(QStringLiteral("#1234561000001[") + million);
    EXPECT_EQ(longHeader.header, (QStringLiteral("[") + million).left(ChatService::kMaxHeaderLength));
    // What was cut from the header is dropped and does not turn up as the message.
    EXPECT_EQ(longHeader.message, QString());
}

TEST(CompanyLogoTest, HeightAtOffsetFourZerosAfterAndLittleEndianPixels)
{
    CompanyLogo logo;
    logo.image = QImage(3, 2, QImage::Format_ARGB32);
    logo.image.fill(qRgba(0x11, 0x22, 0x33, 0xFF));
    const QByteArray wire = logo.toBytes();
    // The 16 leading bytes are width, height and eight zeros, and each of the six pixels takes
    // four bytes.
    ASSERT_EQ(wire.size(), 16 + 3 * 2 * 4);
    EXPECT_EQ(wire.left(16), bytes({0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The pixel is 0xFF112233 as a 32-bit value; with the low byte first that gives blue, green,
    // red, alpha. Width and height before it have the high byte first.
    EXPECT_EQ(wire.mid(16, 4), bytes({0x33, 0x22, 0x11, 0xFF}));
    const auto read = CompanyLogo::fromBytes(wire);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image, logo.image);

    EXPECT_FALSE(CompanyLogo::fromBytes(wire.chopped(1))) << "fewer pixels than announced";
    // One byte short of the part that holds the dimensions.
    EXPECT_FALSE(CompanyLogo::fromBytes(wire.left(15)));
    // Only the announced width changes, so the pixels present are far too few for it.
    QByteArray huge = wire;
    huge[1] = 0x01; // 65539 wide
    EXPECT_FALSE(CompanyLogo::fromBytes(huge));
    QByteArray empty = wire;
    // Offset 7 is the low byte of the height, which turns the size into 3 by 0.
    empty[7] = 0;
    EXPECT_FALSE(CompanyLogo::fromBytes(empty));
}

// The payload texts below spell these ids out as digits, as in "6,1,Doe, Jane", so changing a
// value here means changing those texts too.
constexpr int kOrganizer = 5;
constexpr int kBob = 6;
constexpr int kCid = 7;

class ModulePayloads : public test::OrvFixture {
protected:
    void SetUp() override
    {
        // Has to come first, as the lines after it already use the controller.
        OrvFixture::SetUp();
        enterSession(kCid, false);
        addParticipant(kOrganizer, QStringLiteral("Ann"));
        addParticipant(kBob, QStringLiteral("Bob"));
        // Ann holds both roles, so a message obeyed from her does not by itself tell which of the
        // two it requires.
        orv->sessionCommunicator().setOrganizerId(kOrganizer);
        orv->sessionCommunicator().setPresenterId(kOrganizer);
    }

    /// Delivers a module message as the session layer does, on a thread of its own.
    void receive(int sender, unsigned char id, const QByteArray& payload)
    {
        orv->sessionEventPoster().onModuleMessage(sender, id, reinterpret_cast<const unsigned char*>(payload.data()),
                                                  static_cast<int>(payload.size()));
        // Handles what the message has queued, so a caller may check the effect at once.
        drainEvents();
    }

    // The id must belong to a known participant, since the result is used without a check. For the
    // unknown 999 the colour case asks hasParticipantById instead.
    QColor colorOf(int id) { return orv->participants().getParticipantById(id)->getColor(); }
    QString nameOf(int id) { return orv->participants().getParticipantById(id)->getName(); }
};

TEST_F(ModulePayloads, ColoursComeOnlyFromTheOrganizerAndOnlyWhole)
{
    const QColor bobsColour = colorOf(kBob);
    // Three refusals in turn: a sender who is not the organizer, a record of six bytes instead of
    // seven, and a participant nobody knows.
    receive(kBob, MM_PARTICIPANT_COLOR, ColorRecord{kBob, Qt::red}.toBytes());
    receive(kOrganizer, MM_PARTICIPANT_COLOR, ColorRecord{kBob, Qt::red}.toBytes().left(6));
    receive(kOrganizer, MM_PARTICIPANT_COLOR, ColorRecord{999, Qt::red}.toBytes());
    EXPECT_EQ(colorOf(kBob), bobsColour);
    EXPECT_FALSE(orv->participants().hasParticipantById(999));

    receive(kOrganizer, MM_PARTICIPANT_COLOR, ColorRecord{kBob, QColor(1, 2, 3)}.toBytes());
    EXPECT_EQ(colorOf(kBob), QColor(1, 2, 3));
    // The colour is held in two places, with the participant and in the colour manager, and both
    // have to follow.
    EXPECT_EQ(orv->colors().getParticipantColor(kBob), QColor(1, 2, 3));

    // A new colour of one's own goes to the organizer only: this viewer is none.
    receive(kBob, MM_NEW_PARTICIPANT_COLOR, ColorRecord{kBob, Qt::green}.toBytes());
    EXPECT_EQ(colorOf(kBob), QColor(1, 2, 3));
}

TEST_F(ModulePayloads, RenamesKeepCommasAndComeFromTheOneRenamedOrTheOrganizer)
{
    // The text is an id, a flag and the name. Only the first two commas separate, so the one
    // within the name survives.
    receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("6,1,Doe, Jane")));
    EXPECT_EQ(nameOf(kBob), QStringLiteral("Doe, Jane"));
    // Bob names Ann's id in the text, but the sender is 6 and not the organizer, so nothing
    // changes.
    receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("5,1,Mallory")));
    EXPECT_EQ(nameOf(kOrganizer), QStringLiteral("Ann"));
    receive(kOrganizer, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("6,0,Robert")));
    EXPECT_EQ(nameOf(kBob), QStringLiteral("Robert"));
    for (const char* cut : {"6,1", "6", "x,1,Name", ""})
        receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QString::fromLatin1(cut)));
    // The last character has only half its unit and is dropped on reading. That leaves "6,1," with
    // an empty name, which does not replace the old one.
    receive(kBob, MM_PARTICIPANT_RENAMED, bytes({'6', 0, ',', 0, '1', 0, ',', 0, 'Z'}));
    EXPECT_EQ(nameOf(kBob), QStringLiteral("Robert"));

    // Renamed by the organizer, this client goes by the new name, with no participant list ever shown.
    const QString ownName = orv->sessionCommunicator().getScreenName();
    // 7 is this client itself. Bob may not rename it, while the same request from the organizer
    // below changes the screen name it goes by.
    receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("7,1,Cid")));
    EXPECT_EQ(orv->sessionCommunicator().getScreenName(), ownName);
    receive(kOrganizer, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("7,1,Cid, renamed")));
    EXPECT_EQ(orv->sessionCommunicator().getScreenName(), QStringLiteral("Cid, renamed"));
}

// A name that a peer gives by renaming is kept as one given at joining: one line, of bounded length, its reordering
// marks inside an isolate.
TEST_F(ModulePayloads, ANameGivenByRenamingIsKeptAsOneGivenAtJoining)
{
    // Combines a line break, a terminal control sequence, a bell, a right-to-left override and far
    // too many characters.
    const QString hostile = QStringLiteral("Eve\nPresenter...\x1b[2J\x07") + QChar(0x202E) + QString(20000, u'x');
    const QString kept = tools::ScreenName::kept(hostile);
    // The two extra characters are the marks that open and close the isolate around the shortened
    // name.
    ASSERT_LE(kept.size(), tools::ScreenName::kMaxLength + 2);
    ASSERT_FALSE(kept.contains(u'\n'));

    QSignalSpy renamed(orv.get(), &Orv::participantRenamed);
    receive(kBob, MM_PARTICIPANT_RENAMED, ModuleText::write(QStringLiteral("6,1,") + hostile));
    EXPECT_EQ(nameOf(kBob), kept);
    ASSERT_EQ(renamed.count(), 1);
    // The signal carries the kept form as well, so listeners do not see the raw name.
    EXPECT_EQ(renamed.at(0).at(1).toString(), kept);

    // The same name at joining, and again on a return.
    orv->sessionEventPoster().onPartyJoined(hostile, 8, false, "");
    drainEvents();
    // Joining and renaming must end in the same form; otherwise a rename could bring in a name
    // that joining would have altered.
    EXPECT_EQ(nameOf(8), kept);
}

TEST_F(ModulePayloads, SignsComeOnlyFromTheirOwner)
{
    // The text is the owner's id, the status and a flag, separated by semicolons, so this sets
    // status 3 for Bob.
    receive(kBob, MM_EMOTION_STATUS_SEND, ModuleText::write(QStringLiteral("6;3;1")));
    EXPECT_EQ(orv->participants().getParticipantById(kBob)->getEmotionStatus(), 3);
    // These texts name Ann's id but come from Bob. The sender is compared with the id inside, so
    // Ann's signs stay at 0.
    receive(kBob, MM_EMOTION_STATUS_SEND, ModuleText::write(QStringLiteral("5;4;1")));
    receive(kBob, MM_AUDIO_STATUS_SEND, ModuleText::write(QStringLiteral("5;2;0")));
    EXPECT_EQ(orv->participants().getParticipantById(kOrganizer)->getEmotionStatus(), 0);
    EXPECT_EQ(orv->participants().getParticipantById(kOrganizer)->getAudioStatus(), 0);
    // A status that is no number leaves the earlier 3 in place and does not reset it to 0.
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
    // One entry means that Bob's attempt gave no signal and Ann's gave exactly one.
    EXPECT_EQ(locks, std::vector<bool>{true});
    EXPECT_TRUE(orv->sessionCommunicator().isLocked());
}

TEST_F(ModulePayloads, KeyCombinationsPlayOnlyOnThePresenterFromTheHolder)
{
    std::vector<int> played;
    QObject::connect(orv.get(), &Orv::remoteKeyCombination, orv.get(), [&](int code) { played.push_back(code); });
    receive(kOrganizer, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 1}));
    EXPECT_TRUE(played.empty()) << "a viewer replays nothing";

    // From here on this client plays the presenter's side, where key combinations may be replayed.
    orv->setViewer(false);
    orv->setPresenter(true);
    int asked = 0;
    QObject::connect(orv.get(), &Orv::remoteControlRequested, orv.get(), [&](int, const QString&) { ++asked; });
    // The feature is off for the first request and on for the second, so a count of 1 shows that
    // the setting is consulted when the request arrives.
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setRemoteControlEnabled(false);
    receive(kBob, MM_ASK_FOR_REMOTE_CONTROL, {});
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setRemoteControlEnabled(true);
    receive(kBob, MM_ASK_FOR_REMOTE_CONTROL, {});
    EXPECT_EQ(asked, 1) << "asked only while the session allows remote control";
    receive(kBob, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 1}));
    EXPECT_TRUE(played.empty()) << "nobody holds control";
    orv->remoteControl().grantRemoteControl(kBob);
    // The codes differ so that the result tells which message came through: 2 comes from someone
    // without control, the next has three bytes instead of four, and only the last is whole and
    // from the holder.
    receive(kOrganizer, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 2}));
    receive(kBob, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 3}));
    receive(kBob, MM_REMOTE_KEYBOARD_COMBINATIONS, bytes({0, 0, 0, 3}));
    EXPECT_EQ(played, std::vector<int>{3});
    EXPECT_TRUE(orv->participants().getParticipantById(kBob)->hasRemoteControl());

    // The holder leaves: control goes with them.
    orv->postEvent(EVENT_PARTY_LEFT, 0, kBob);
    drainEvents();
    // Zero stands for nobody holding control.
    EXPECT_EQ(orv->remoteControl().state().holderId, 0);
}

TEST_F(ModulePayloads, TheTelephoneConferenceIsConfirmedToItsAnnouncer)
{
    test::FakeVoicePanel panel;
    orv->setVoicePanel(&panel);
    receive(kOrganizer, MM_CALL_INFO, ModuleText::write(QStringLiteral("Dial +1 555")));
    EXPECT_EQ(orv->telephone().getConferenceCallInfo(), QStringLiteral("Dial +1 555"));
    // A sender who is not a participant cannot become the announcer, and -1, the value for none,
    // stays.
    receive(999, MM_TELCO_STARTED_SEND, {});
    EXPECT_EQ(orv->telephone().state().announcerId, -1);
    receive(kOrganizer, MM_TELCO_STARTED_SEND, {});
    EXPECT_EQ(orv->telephone().state().announcerId, kOrganizer);
    receive(kOrganizer, MM_TELCO_ENDED_SEND, {});
    EXPECT_EQ(orv->telephone().state().announcerId, -1);
    // The panel is a local object while the controller belongs to the fixture and lives longer, so
    // the pointer has to be taken back before the case ends.
    orv->setVoicePanel(nullptr);
}

TEST_F(ModulePayloads, TheLogoComesOnlyFromTheOrganizerAndGoesWithTheSession)
{
    CompanyLogo logo;
    logo.image = QImage(4, 4, QImage::Format_ARGB32);
    logo.image.fill(Qt::blue);
    std::vector<bool> shown;
    // Notes only whether a picture came, so that showing the logo and clearing it can be told
    // apart in the list.
    QObject::connect(orv.get(), &Orv::companyLogoChanged, orv.get(),
                     [&](const QImage& image) { shown.push_back(!image.isNull()); });
    receive(kBob, MM_COMPANY_LOGO, logo.toBytes());
    // Twenty bytes are the 16 leading ones and a single pixel out of sixteen.
    receive(kOrganizer, MM_COMPANY_LOGO, logo.toBytes().left(20));
    EXPECT_TRUE(shown.empty());
    receive(kOrganizer, MM_COMPANY_LOGO, logo.toBytes());
    EXPECT_EQ(orv->participantService().state().organizerLogo, logo.image);
    orv->clearSession(false, {}, false);
    // The false comes from clearing the session, which announces an empty picture so that the logo
    // disappears.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(ModulePayloads, OnlyThePresenterPushesLinks)
{
    QStringList links;
    QObject::connect(orv.get(), &Orv::urlPushed, orv.get(), [&](const QString& link) { links.append(link); });
    // A link travels as encoded text in single bytes, not in the two-byte units that ModuleText
    // writes.
    const QByteArray link = tools::Text::encode(QStringLiteral("https://example.org/a")).toLatin1();
    receive(kBob, MM_URL_PUSH, link);
    receive(kOrganizer, MM_URL_PUSH, link);
    // Both sent the same link, so a single entry means that Bob's was dropped.
    EXPECT_EQ(links, QStringList{QStringLiteral("https://example.org/a")});
}

TEST_F(ModulePayloads, RecordingNoticesNameTheRecorderOrTheSession)
{
    // Held by reference, so that the changes below reach the session's own settings.
    auto& settings = orv->sessionCommunicator().getSessionSettings();
    settings.getUserFeatures()->setRecordingEnabled(true);
    // Bob, a viewer, may not record: his start is no news. An unknown sender names nobody.
    settings.getViewerFeatures()->setRecordingIsAllowed(false);
    receive(kBob, MM_RECORDING_STARTED, {});
    receive(999, MM_RECORDING_STARTED, {});
    receive(kOrganizer, MM_RECORDING_STARTED, {});
    // One who records tells a newcomer so whatever its role is now.
    receive(kBob, MM_RECORDING_IN_PROGRESS, {});
    settings.getViewerFeatures()->setRecordingIsAllowed(true);
    receive(kBob, MM_RECORDING_STARTED, {});
    // Five messages give three notices: Ann's start, Bob's recording in progress, told without his
    // name, and Bob's start once viewers are allowed to record.
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Ann is recording the session"),
                                    QStringLiteral("This session is being recorded"),
                                    QStringLiteral("Bob is recording the session")}));
}

TEST_F(ModulePayloads, AChatLineReachesThePanelAndAShortOneNothing)
{
    QStringList lines;
    QObject::connect(orv.get(), &Orv::chatText, orv.get(),
                     [&](const QString& color, const QString& header, const QString& message, int sender) {
                         lines.append(QStringLiteral("%1|%2|%3|%4").arg(color, header, message).arg(sender));
                     });
    // The four bytes in front are not part of the text. After them comes the colour, then the
    // length 6 for "[Bob] " with its blank, and "hi all" is left as the message.
    receive(kBob, MM_CHAT_DATA_SEND, bytes({0, 0, 0, 0}) + ModuleText::write(QStringLiteral("#ff00006[Bob] hi all")));
    // Nothing follows the four bytes, so no line is shown, not even an empty one.
    receive(kBob, MM_CHAT_DATA_SEND, bytes({0, 0, 0, 7}));
    EXPECT_EQ(lines, QStringList{QStringLiteral("#ff0000|[Bob] |hi all|%1").arg(kBob)});
}

TEST_F(ModulePayloads, AWatchRequestIsConfirmedOnceThenAlreadyConfirmed)
{
    receive(kBob, MM_REQ_WATCH, {});
    EXPECT_FALSE(orv->remoteControl().state().watchConfirmed) << "only the organizer or presenter asks";
    EXPECT_FALSE(orv->remoteControl().state().watchConfirmed);
    receive(kOrganizer, MM_REQ_WATCH, {});
    EXPECT_TRUE(orv->remoteControl().state().watchConfirmed);
    // Counting starts after the first request, so whatever that one emitted is not included.
    int brought = 0;
    QObject::connect(orv.get(), &Orv::firstScreenReceived, orv.get(), [&] { ++brought; });
    receive(kOrganizer, MM_REQ_WATCH_CONTROL, {});
    EXPECT_EQ(brought, 1);
    orv->postEvent(EVENT_WATCH_REQUEST, 4, kOrganizer);
    drainEvents();
    EXPECT_EQ(brought, 1);
}

TEST_F(ModulePayloads, AWatchRequestSetsThePictureQualityItsAskerWants)
{
    // Reads the setting afresh at every call, so each check sees the value of that moment.
    const auto quality = [&] { return orv->sessionCommunicator().getSessionSettings().getPictureQualityValue(); };
    // This payload is XML in plain bytes, and its screen_colors value becomes the picture quality.
    receive(kOrganizer, MM_REQ_WATCH, QByteArrayLiteral("<organizer><screen_colors>1</screen_colors></organizer>"));
    EXPECT_EQ(quality(), 1);
    // A value out of range, a missing element, text that is no XML and an empty payload all leave
    // the quality at 1; none of them falls back to a default.
    for (const QByteArray& ignored : {QByteArrayLiteral("<organizer><screen_colors>9</screen_colors></organizer>"),
                                      QByteArrayLiteral("<organizer/>"), QByteArrayLiteral("not xml <"), QByteArray()})
        receive(kOrganizer, MM_REQ_WATCH_CONTROL, ignored);
    EXPECT_EQ(quality(), 1);
    receive(kBob, MM_REQ_WATCH, QByteArrayLiteral("<organizer><screen_colors>4</screen_colors></organizer>"));
    EXPECT_EQ(quality(), 1) << "only the organizer or presenter asks";
}

TEST_F(ModulePayloads, RemoteControlOfTheViewerIsAnnouncedAsItStartsIsRefusedOrEnds)
{
    orv->sessionEventPoster().onRemoteControlStarted();
    drainEvents();
    EXPECT_TRUE(orv->remoteControl().state().viewerHasControl);
    // Both events are queued before the single drain, so the order of the last two notices also
    // shows that they are handled in posting order.
    orv->sessionEventPoster().onRemoteControlStopped();
    orv->sessionEventPoster().onRemoteControlDenied();
    drainEvents();
    EXPECT_FALSE(orv->remoteControl().state().viewerHasControl);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("You have remote keyboard and mouse control."),
                                    QStringLiteral("Remote keyboard and mouse control has been disabled."),
                                    QStringLiteral("Remote keyboard and mouse control has been denied.")}));
}

TEST_F(ModulePayloads, OnlyThePresenterAsksToBeShownAsPresenter)
{
    receive(kBob, MM_NOTIFY_SHOW, {});
    drainEvents();
    EXPECT_FALSE(orv->participants().getParticipantById(kBob)->isPresenter());
    receive(kOrganizer, MM_NOTIFY_SHOW, {});
    drainEvents();
    EXPECT_TRUE(orv->participants().getParticipantById(kOrganizer)->isPresenter());
    // A single notice, as Bob's attempt must not announce anything either.
    EXPECT_EQ(notices, QStringList{QStringLiteral("Ann\nis now the presenter")});
}

} // namespace

TEST_F(ModulePayloads, WhiteboardRightsAndAcknowledgementsComeOnlyFromThePresenter)
{
    controller::WhiteboardService& whiteboard = orv->whiteboard();
    int granted = 0;
    int revoked = 0;
    int acknowledged = 0;
    int objects = 0;
    QObject::connect(&whiteboard, &controller::WhiteboardService::drawingGranted, [&] { ++granted; });
    QObject::connect(&whiteboard, &controller::WhiteboardService::drawingRevoked, [&] { ++revoked; });
    QObject::connect(&whiteboard, &controller::WhiteboardService::pointerAcknowledged, [&] { ++acknowledged; });
    QObject::connect(&whiteboard, &controller::WhiteboardService::objectReceived, [&] { ++objects; });
    for (unsigned char id : {MM_WHITEBOARD_VIEWER_ENABLE, MM_WHITEBOARD_VIEWER_DISABLE, MM_WHITEBOARD_POINTER_NEW})
        receive(kBob, id, {});
    receive(kBob, MM_WHITEBOARD_GOBJECT_SEND, bytes({0, 0, 0, 13}));
    EXPECT_EQ(granted + revoked + acknowledged + objects, 0) << "a viewer obeys only the presenter, draws no record";

    // Granting comes before revoking, so that there is a right to take away. The counts of 1 also
    // show that no message sets off a signal twice.
    receive(kOrganizer, MM_WHITEBOARD_VIEWER_ENABLE, {});
    receive(kOrganizer, MM_WHITEBOARD_POINTER_NEW, {});
    receive(kOrganizer, MM_WHITEBOARD_VIEWER_DISABLE, {});
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(acknowledged, 1);
    EXPECT_EQ(revoked, 1);
}

TEST_F(ModulePayloads, APresenterGetsViewersRecordsWithTheirRealSender)
{
    // The role is kept in two places, the presenter id of the session and the controller's own
    // flag, and both are set so that they agree.
    orv->sessionCommunicator().setPresenterId(kCid);
    orv->setPresenter(true);
    std::vector<std::pair<int, QByteArray>> records;
    QObject::connect(&orv->whiteboard(), &controller::WhiteboardService::objectReceived,
                     [&](int sender, const QByteArray& record) { records.emplace_back(sender, record); });
    receive(kBob, MM_WHITEBOARD_GOBJECT_SEND, bytes({0, 0, 0, 13}));
    ASSERT_EQ(records.size(), 1u);
    // The sender is the one the session layer reported, and the record is passed on byte for byte.
    EXPECT_EQ(records[0].first, kBob);
    EXPECT_EQ(records[0].second, bytes({0, 0, 0, 13}));
    // A grant from a viewer to the presenter means nothing.
    int granted = 0;
    QObject::connect(&orv->whiteboard(), &controller::WhiteboardService::drawingGranted, [&] { ++granted; });
    receive(kBob, MM_WHITEBOARD_VIEWER_ENABLE, {});
    EXPECT_EQ(granted, 0);
}

TEST_F(ModulePayloads, AViewersAnswerToWatchingIsAnnouncedAndLeavesThePresentersPause)
{
    orv->sessionCommunicator().setPresenterId(kCid);
    orv->setPresenter(true);
    orv->presenterSwitch().pauseSession();
    // An answer that watching was already confirmed is no news for the user, whereas the two
    // refusals below each give a notice.
    receive(kBob, MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED, {});
    EXPECT_TRUE(notices.isEmpty());
    receive(kBob, MM_RESP_WATCH_CONTROL_NO_CONTROL, {});
    receive(kBob, MM_RESP_WATCH_CONTROL_NO, {});
    EXPECT_TRUE(orv->presenterSwitch().state().paused) << "the pause is the user's own";
    EXPECT_EQ(notices, (QStringList{QStringLiteral("The participant refused to give you remote control."),
                                    QStringLiteral("The participant refused to become the presenter.")}));

    // A viewer's client ignores them: it is not the one who asked.
    orv->setPresenter(false);
    ASSERT_FALSE(Orv::isPresenter());
    // Two notices are there already, so the check is that their number does not grow.
    const auto before = notices.size();
    receive(kBob, MM_RESP_WATCH_CONTROL_NO_CONTROL, {});
    EXPECT_EQ(notices.size(), before);
}

// After the line that tells of every module message, each side names the messages it acts on: the presenter's at
// the debug level, a viewer's at the development level; a message a side does not act on gets no second line.
TEST_F(ModulePayloads, EachSideNamesInTheLogTheMessagesItActsOn)
{
    class LevelSink : public Log {
    public:
        LevelSink() { setEnabled(true); }
        QList<std::pair<Level, QString>> lines;

    protected:
        void writeEvent(Level level, const QString& line, const QDateTime&) override
        {
            // Trimmed so that a line feed or blanks at the end cannot spoil the endsWith()
            // comparison below.
            lines.append({level, line.trimmed()});
        }
    };
    // A null line means that this side does not act on the message, so only the general line may
    // appear.
    struct Case {
        bool presenter;
        unsigned char id;
        const char* line;
    };
    const Case cases[] = {
        {false, MM_URL_PUSH, "R: MM_URL_PUSH"},
        {false, MM_WHITEBOARD_POINTER_NEW, "R: MM_WHITEBOARD_POINTER_NEW"},
        {false, MM_COMPANY_LOGO, "R:MM_COMPANY_LOGO"},
        {false, MM_AUDIO_COMMAND_SEND, "R: MM_AUDIO_COMMAND_SEND"},
        {false, MM_TELCO_ENDED_RECEIVED, "MM_TELCO_ENDED_RECEIVED"},
        {false, MM_CHECK_GROUP_CHAT_STATUS, nullptr},
        {false, MM_WHITEBOARD_GOBJECT_SEND, nullptr},
        {false, MM_REQ_WATCH, nullptr},
        {true, MM_CHAT_DATA_SEND, "R: MM_CHAT_DATA_SEND"},
        {true, MM_CHECK_GROUP_CHAT_STATUS, "R: MM_CHECK_GROUP_CHAT_STATUS"},
        {true, MM_WHITEBOARD_GOBJECT_SEND, "R: MM_WHITEBOARD_GOBJECT_SEND"},
        {true, MM_AUDIO_REMOTE_QUERY_SEND, "MM_AUDIO_REMOTE_QUERY_SEND"},
        {true, MM_RECORDING_STARTED, "MM_RECORDING_STARTED"},
        {true, MM_URL_PUSH, nullptr},
        {true, MM_COMPANY_LOGO, nullptr},
        {true, MM_CLIPBOARD_DATA, nullptr},
    };
    // The log group is one shared instance, so its level is remembered here and put back after the
    // loop.
    const QSharedPointer<LogGroup> group = LogGroup::Instance();
    const Log::Level before = group->loggingLevel();
    // The viewer's lines are written at this level and would be filtered out above it.
    group->setLoggingLevel(Log::Devel);
    for (const Case& c : cases) {
        orv->setPresenter(c.presenter);
        // A new sink for each row makes lines[0] and lines[1] those of this row alone.
        const auto sink = QSharedPointer<LevelSink>::create();
        group->add(sink);
        // Called directly instead of through receive(), which would drain the queue; only lines
        // written during the call itself are to be collected. No payload is needed for that.
        orv->sessionEventPoster().onModuleMessage(kBob, c.id, nullptr, 0);
        group->remove(sink);
        const std::string where = std::string(c.presenter ? "presenter " : "viewer ") + std::to_string(c.id);
        ASSERT_FALSE(sink->lines.isEmpty()) << where;
        EXPECT_TRUE(sink->lines[0].second.contains(c.presenter ? u"onModuleMessage Presenter: sender: 6, command: "
                                                               : u"onModuleMessage Viewer: sender: 6, command: "))
            << where << ": " << sink->lines[0].second.toStdString();
        if (c.line == nullptr) {
            EXPECT_EQ(sink->lines.size(), 1) << where << ": " << sink->lines.last().second.toStdString();
            continue;
        }
        ASSERT_GE(sink->lines.size(), 2) << where;
        // Only the end is compared, as the log may put other text in front of the message.
        EXPECT_TRUE(sink->lines[1].second.endsWith(QLatin1StringView(c.line)))
            << where << ": " << sink->lines[1].second.toStdString();
        EXPECT_EQ(sink->lines[1].first, c.presenter ? Log::Debug : Log::Devel) << where;
    }
    group->setLoggingLevel(before);
    orv->setPresenter(false);
    // Handles the events that the loop left in the queue before the case ends.
    drainEvents();
}

TEST(PauseCover, TwoBarsOverAHalfDarkenedPreview)
{
    QImage preview(1000, 600, QImage::Format_RGB32);
    preview.fill(QColor(200, 100, 50));
    {
        // The inner block ends the painter before pixels are read from the image it draws on.
        QPainter painter(&preview);
        controller::SharingSelection::coverPause(painter, preview.width(), preview.height());
    }
    // Each bar is 30 wide and 120 tall, its top at 240, the left edges at 440 and 530.
    const auto isBar = [&](int x, int y) { return qRed(preview.pixel(x, y)) > qRed(preview.pixel(10, 10)) + 40; };
    // With the gap of 60 between them the bars reach from 440 to 560, centred in the width of
    // 1000; 240 to 360 is likewise centred in the height of 600.
    for (const int left : {440, 530}) {
        // Checks the first and the last pixel of a bar, 240 + 120 - 1 = 359 being its lowest row.
        // The next line looks one pixel outside each of its four sides.
        EXPECT_TRUE(isBar(left, 240) && isBar(left + 29, 359)) << left;
        EXPECT_FALSE(isBar(left - 1, 300) || isBar(left + 30, 300) || isBar(left + 5, 239) || isBar(left + 5, 360));
    }
    // Half of the red value 200 is 100, and the tolerance of 2 allows for rounding while blending.
    EXPECT_NEAR(qRed(preview.pixel(10, 10)), 100, 2) << "the rest is darkened by half";
    EXPECT_FALSE(isBar(485, 300)) << "nothing between the bars";
}
