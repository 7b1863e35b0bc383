#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "server/SessionClient.h"
#include "support/Wait.h"

#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <lzo/lzo1x.h>
#include <zlib.h>

namespace servertest {
namespace {

// The CONTROL commands, as the client's protocol numbers them.
enum : unsigned char {
    Pong = 2,
    InitOrganizer = 3,
    InitOrganizerOk = 4,
    InitOrganizerDenied = 5,
    Leave = 6,
    LeaveOk = 7,
    End = 8,
    EndNotice = 9,
    Lock = 30,
    Unlock = 31,
    Disconnect = 32,
    Module = 40,
    Joined = 60,
    Left = 61,
    Lost = 62,
    Returned = 63,
    OrganizerInfo = 64,
    PresenterInfo = 65,
    SwitchOrganizer = 67,
    StopPresenter = 74,
    StopPresenterOk = 75,
    StartPresenter = 76,
    StartPresenterOk = 77,
    StartPresenterFail = 78,
};
// Module message ids.
enum : unsigned char { Chat = 61, AskBecomePresenter = 226, BecomePresenterOk = 228 };
// SCREEN messages, and the mouse notices that go with them.
enum : unsigned char {
    MouseInfoRequest = 10,
    MouseInfo = 11,
    FullScreen = 226,
    ScreenUpdates = 227,
    ScreenInfo = 233,
    DataStart = 234,
    DataStartEnd = 235,
    DataEnd = 237,
    Pause = 238,
    NoPresenter = 50,
};

constexpr unsigned char kNotify = 0x80;
/// The packet header's flags of enciphered, zlib- and LZO-compressed bytes.
constexpr unsigned char kAesFlag = 0x80;
constexpr unsigned char kZlibFlag = 0x40;
constexpr unsigned char kLzoFlag = 0x20;

/// An LZO1X stream of `count` zero bytes; calloc leaves the pages of the input unwritten.
QByteArray lzoOfZeros(qint64 count)
{
    const std::unique_ptr<unsigned char, decltype(&std::free)> zeros(
        static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(count), 1)), std::free);
    std::vector<lzo_align_t> work((LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t));
    QByteArray output(static_cast<qsizetype>(count / 64 + 4096), '\0');
    lzo_uint length = 0;
    lzo_init();
    lzo1x_1_compress(zeros.get(), static_cast<lzo_uint>(count), reinterpret_cast<unsigned char*>(output.data()),
                     &length, work.data());
    output.truncate(static_cast<qsizetype>(length));
    return output;
}

QByteArray one(unsigned char command)
{
    return QByteArray(1, static_cast<char>(command));
}

class SessionServer : public testing::Test {
protected:
    void SetUp() override { start({}); }

    void start(const QByteArray& ini)
    {
        if (!ini.isEmpty())
            m_server.writeFile("server.ini", ini);
        m_server.addAccount("alice", "alice-password");
        m_server.start();
    }

    /// A session created through the directory, as the creator's client does it.
    SessionClient::Target create(const QString& password = {})
    {
        ServiceClient alice(m_server.webPort(), "alice", "alice-password");
        return SessionClient::createSession(alice, m_server.sessionPort(), QStringLiteral("Alice"), password);
    }

    static QByteArray joinedNotice(const SessionClient& party, unsigned char flags)
    {
        return SessionClient::notice(Joined, flags, party.partyId()) + ServiceClient::hexText(party.name()) + '\0' +
               SessionClient::featuresXml() + '\0';
    }
    static QByteArray partyNotice(unsigned char command, const SessionClient& party, unsigned char flags = kNotify)
    {
        return SessionClient::notice(command, flags, party.partyId()) + ServiceClient::hexText(party.name()) + '\0';
    }
    /// What the others are told when a lost party is back.
    static QByteArray returnedNotice(const SessionClient& party)
    {
        return joinedNotice(party, kNotify).replace(0, 1, one(Returned));
    }
    /// How the log names a meeting: by the key its clients show, in groups of three.
    static QByteArray meetingInLog(const SessionClient::Target& target)
    {
        return "meeting " + (target.key.left(3) + '-' + target.key.mid(3, 3) + '-' + target.key.mid(6)).toLatin1();
    }

    /// The creator in, organizer and presenter, as a creator's client sets itself up.
    std::unique_ptr<SessionClient> creator(const SessionClient::Target& target)
    {
        auto alice = std::make_unique<SessionClient>(target, "Alice");
        EXPECT_EQ(alice->join().refusal, 0);
        EXPECT_EQ(alice->nextControl(), SessionClient::notice(OrganizerInfo, 0, 0)) << "no row of its own";
        alice->sendControl(one(InitOrganizer));
        EXPECT_EQ(alice->nextControl(), one(InitOrganizerOk));
        EXPECT_EQ(alice->nextControl(), SessionClient::notice(OrganizerInfo, 0, alice->partyId()));
        alice->sendControl(one(StopPresenter));
        EXPECT_EQ(alice->nextControl(), one(StopPresenterOk)) << "nobody presents: answered at once";
        alice->sendControl(SessionClient::command(StartPresenter, alice->partyId()));
        EXPECT_EQ(alice->nextControl(), one(StartPresenterOk));
        EXPECT_EQ(alice->nextControl(), SessionClient::notice(PresenterInfo, 1, alice->partyId()));
        return alice;
    }

    /// A joiner in: its sequence checked, and everyone present told of it.
    std::unique_ptr<SessionClient> joiner(const SessionClient::Target& target, const QString& name,
                                          const QList<SessionClient*>& present, int organizer, int presenter,
                                          const QHostAddress& from = QHostAddress::LocalHost)
    {
        auto party = std::make_unique<SessionClient>(target, name, from);
        EXPECT_EQ(party->join().refusal, 0);
        for (SessionClient* other : present)
            EXPECT_EQ(party->nextControl(), joinedNotice(*other, 0)) << name.toStdString();
        EXPECT_EQ(party->nextControl(), joinedNotice(*party, 0)) << "a joiner's own row";
        EXPECT_EQ(party->nextControl(), SessionClient::notice(OrganizerInfo, 0, organizer));
        EXPECT_EQ(party->nextControl(), SessionClient::notice(PresenterInfo, 0, presenter));
        for (SessionClient* other : present)
            EXPECT_EQ(other->nextControl(), joinedNotice(*party, kNotify));
        return party;
    }

    /// The creator in, then a joiner of each name in turn, each told of those before it and they of it; the creator
    /// stays organizer and presenter.
    template <std::size_t N>
    std::array<std::unique_ptr<SessionClient>, N + 1> meeting(const SessionClient::Target& target,
                                                              const char* const (&names)[N])
    {
        std::array<std::unique_ptr<SessionClient>, N + 1> parties;
        parties[0] = creator(target);
        QList<SessionClient*> present{parties[0].get()};
        for (std::size_t i = 0; i < N; ++i) {
            parties[i + 1] = joiner(target, names[i], present, parties[0]->partyId(), parties[0]->partyId());
            present.append(parties[i + 1].get());
        }
        return parties;
    }

    ServerProcess m_server;
};

/// The text of a server.ini, as a template argument.
template <std::size_t N>
struct IniText {
    constexpr IniText(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

/// A fixture whose server starts with `Ini` as its server.ini.
template <IniText Ini>
class Configured : public SessionServer {
protected:
    void SetUp() override { start(Ini.value); }
};

TEST_F(SessionServer, HandshakeChecksSessionAndPassword)
{
    const SessionClient::Target open = create();
    const SessionClient::Target guarded = create("pass word");
    struct Case {
        const char* what;
        SessionClient::Target target;
        QString password;
        int refusal;
    };
    SessionClient::Target unknown = open;
    unknown.key = "999999999";
    // A session that everyone has left is over, so the refusals come first.
    const Case cases[] = {
        {"wrong key", unknown, "", 102},
        {"no password", open, "", 0},
        {"wrong password", guarded, "pass wort", 107},
        {"no password given", guarded, "", 107},
        {"right password", guarded, "pass word", 0},
    };
    for (const Case& c : cases) {
        SessionClient client(c.target, "Bob");
        client.setPassword(c.password);
        const SessionClient::Outcome outcome = client.connectChannel(SessionClient::Control, false);
        EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
        if (c.refusal == 0) {
            EXPECT_GT(outcome.partyId, 0) << c.what;
            const auto screen = client.connectChannel(SessionClient::Screen, false);
            EXPECT_EQ(screen.refusal, 0) << c.what;
            EXPECT_EQ(screen.partyId, outcome.partyId) << c.what;
            EXPECT_EQ(client.nextControl(), SessionClient::notice(OrganizerInfo, 0, 0)) << c.what;
            client.sendControl(one(Leave));
            EXPECT_EQ(client.nextControl(), one(LeaveOk)) << c.what;
        } else {
            EXPECT_TRUE(outcome.refusalInClear) << c.what;
            EXPECT_TRUE(client.waitForClose(SessionClient::Control)) << c.what;
        }
    }
}

TEST_F(SessionServer, NobodyTakesOverAnotherPartysChannels)
{
    const SessionClient::Target target = create();
    auto [alice, bob] = meeting(target, {"Bob"});

    // Everyone knows Bob's id. A fresh SCREEN channel joins only a party that waits for one, and a reconnection
    // displaces a live party only from the party's own address.
    SessionClient screenThief(target, "Mallory");
    screenThief.setPartyId(bob->partyId());
    EXPECT_EQ(screenThief.connectChannel(SessionClient::Screen, false).refusal, 108);
    SessionClient elsewhere(target, "Mallory", QHostAddress("127.0.0.2"));
    elsewhere.setPartyId(bob->partyId());
    EXPECT_EQ(elsewhere.connectChannel(SessionClient::Control, true).refusal, 108);

    // Bob still works.
    const QByteArray hello = SessionClient::moduleMessage(Chat, bob->partyId(), {alice->partyId()}, "still here");
    bob->sendControl(hello);
    EXPECT_EQ(alice->nextControl(), hello);

    // From Bob's own address a reconnection replaces both of his channels, even while they look alive.
    ASSERT_EQ(bob->reconnect().refusal, 0);
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
    EXPECT_EQ(alice->nextControl(), returnedNotice(*bob));
}

TEST_F(SessionServer, ThreePartiesJoinAndLearnOfEachOther)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});
    EXPECT_NE(bob->partyId(), carol->partyId());

    // Only the organizer or presenter locks; a lock keeps newcomers out and reaches the others.
    bob->sendControl(one(Lock));
    alice->sendControl(one(Lock));
    EXPECT_EQ(bob->nextControl(), one(Lock));
    EXPECT_EQ(carol->nextControl(), one(Lock));
    SessionClient dave(target, "Dave");
    EXPECT_EQ(dave.connectChannel(SessionClient::Control, false).refusal, 106);
    alice->sendControl(one(Unlock));
    EXPECT_EQ(bob->nextControl(), one(Unlock));
    EXPECT_EQ(carol->nextControl(), one(Unlock));

    // A second 3 from someone else is denied.
    bob->sendControl(one(InitOrganizer));
    EXPECT_EQ(bob->nextControl(), one(InitOrganizerDenied));
}

TEST_F(SessionServer, ModuleMessagesReachTheirListedRecipientsOnly)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});

    // Forged sender, then an empty list, then 0 and an unknown id: none of them goes anywhere.
    bob->sendControl(SessionClient::moduleMessage(Chat, alice->partyId(), {carol->partyId()}, "forged"));
    bob->sendControl(SessionClient::moduleMessage(Chat, bob->partyId(), {}, "nobody"));
    bob->sendControl(SessionClient::moduleMessage(Chat, bob->partyId(), {0, 999}, "nobody"));
    const QByteArray real =
        SessionClient::moduleMessage(Chat, bob->partyId(), {carol->partyId(), bob->partyId(), alice->partyId()}, "hi");
    bob->sendControl(real);
    EXPECT_EQ(carol->nextControl(), real);
    EXPECT_EQ(bob->nextControl(), real) << "the sender gets it too when it lists itself";
    EXPECT_EQ(alice->nextControl(), real);

    // Messages that receivers obey unchecked are never passed on.
    bob->sendControl(SessionClient::notice(Left, kNotify, alice->partyId()));
    bob->sendControl(one(EndNotice));
    const QByteArray after = SessionClient::moduleMessage(Chat, bob->partyId(), {carol->partyId()}, "after");
    bob->sendControl(after);
    EXPECT_EQ(carol->nextControl(), after);

    // A recipient listed a thousand times gets the message once.
    const QByteArray repeated =
        SessionClient::moduleMessage(Chat, bob->partyId(), QList<int>(1000, carol->partyId()), "once");
    bob->sendControl(repeated);
    bob->sendControl(after);
    EXPECT_EQ(carol->nextControl(), repeated);
    EXPECT_EQ(carol->nextControl(), after);
}

TEST_F(SessionServer, APacketThatInflatesPastTheLimitEndsItsSenderAlone)
{
    const SessionClient::Target target = create();
    auto [alice, bob, mallory] = meeting(target, {"Bob", "Mallory"});
    constexpr qint64 packetLimit = 64 * 1024 * 1024;
    constexpr qint64 messageLimit = 256 * 1024 * 1024;
    // A megabyte at most each, far below the packet limit; what they inflate to is never held whole.
    const std::pair<const char*, std::function<QByteArray()>> bombs[] = {
        {"zlib, one byte past the packet limit", [] { return SessionClient::zlibOfZeros(packetLimit + 1); }},
        {"zlib, past the largest message", [] { return SessionClient::zlibOfZeros(messageLimit + 4096); }},
        // A stream that breaks off after passing the limit: inflated further, it would end as an unreadable payload,
        // which is dropped alone.
        {"zlib, cut short past the packet limit",
         [] { return SessionClient::zlibOfZeros(2 * packetLimit).chopped(8); }},
        {"LZO, past the largest message", [] { return lzoOfZeros(messageLimit + 4096); }},
    };
    for (const auto& [what, make] : bombs) {
        SCOPED_TRACE(what);
        const QByteArray bomb = make();
        ASSERT_LT(bomb.size(), 2 * 1024 * 1024);
        mallory->sendCompressed(SessionClient::Control, bomb,
                                QByteArrayView(what).startsWith("LZO") ? kLzoFlag : kZlibFlag);
        EXPECT_TRUE(mallory->waitForClose(SessionClient::Control));
        for (SessionClient* other : {alice.get(), bob.get()})
            EXPECT_EQ(other->nextControl(), partyNotice(Lost, *mallory));
        // The sender may come back like any party whose connection broke.
        ASSERT_EQ(mallory->reconnect().refusal, 0);
        for (SessionClient* other : {alice.get(), bob.get()})
            EXPECT_EQ(other->nextControl(), returnedNotice(*mallory));
        // The meeting goes on for the others, large messages included.
        const QByteArray hello =
            SessionClient::moduleMessage(Chat, bob->partyId(), {alice->partyId()}, QByteArray(1024 * 1024, 'x'));
        bob->sendControl(hello);
        EXPECT_EQ(alice->nextControl(), hello);
    }
    EXPECT_TRUE(m_server.stop()) << "the server ran on and ends as asked";
}

TEST_F(SessionServer, TenParticipantsBombingEveryChannelLeaveTheServerSmall)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    // About 61 KB that inflate to 60 MiB: below the largest screen packet, far above what the server reads of a
    // CONTROL message or of a SCREEN message that is not screen data.
    const QByteArray bomb = SessionClient::zlibOfZeros(60 * 1024 * 1024);
    ASSERT_LT(bomb.size(), 64 * 1024);
    std::vector<std::unique_ptr<SessionClient>> mallories;
    for (int i = 0; i < 10; ++i) {
        mallories.push_back(std::make_unique<SessionClient>(target, QStringLiteral("Mallory %1").arg(i)));
        ASSERT_EQ(mallories.back()->join().refusal, 0);
    }
    for (auto& mallory : mallories) {
        for (const auto channel : {SessionClient::Control, SessionClient::Screen})
            mallory->sendCompressed(channel, bomb, kZlibFlag);
    }
    for (auto& mallory : mallories) {
        EXPECT_TRUE(mallory->waitForClose(SessionClient::Control));
        EXPECT_TRUE(mallory->waitForClose(SessionClient::Screen));
    }
    EXPECT_LT(m_server.memoryMiB("VmHWM"), 200) << "not even for a moment";
    // The meeting goes on.
    const QByteArray hello = SessionClient::moduleMessage(Chat, alice->partyId(), {alice->partyId()}, "still here");
    alice->sendControl(hello);
    EXPECT_TRUE(test::waitUntil([&] { return alice->nextControl() == hello; }));
}

TEST_F(SessionServer, PacketsLongerThanTheirChannelCarriesAreRefusedAsTheyAreAnnounced)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    const std::pair<SessionClient::Channel, quint32> cases[] = {
        {SessionClient::Control, 64u * 1024 * 1024},
        {SessionClient::Control, 16u * 1024 * 1024 + 32},
        {SessionClient::Screen, 64u * 1024 * 1024 + 32},
    };
    for (const auto& [channel, length] : cases) {
        SCOPED_TRACE(length);
        SessionClient mallory(target, "Mallory");
        ASSERT_EQ(mallory.join().refusal, 0);
        mallory.sendRaw(channel, SessionClient::header(length, kAesFlag) + QByteArray(16, 'x'));
        // Long before a packet's time or the silence limit could end it.
        EXPECT_TRUE(mallory.waitForClose(channel, std::chrono::seconds(10)));
    }
}

using SmallBudget = Configured<"[limits]\nmax_buffered_mib = 8\n">;

TEST_F(SmallBudget, TheConnectionHoldingTheMostIsCutWhenAllTogetherHoldTooMuch)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol, mallory] = meeting(target, {"Bob", "Carol", "Mallory"});
    constexpr int kMiB = 1024 * 1024;
    // Two legitimate CONTROL messages of 2.5 MiB, of which 2 MiB each have come.
    QList<QByteArray> lines;
    QList<QByteArray> rests;
    for (SessionClient* sender : {bob.get(), carol.get()}) {
        lines.append(SessionClient::moduleMessage(Chat, sender->partyId(), {alice->partyId()},
                                                  QByteArray(5 * kMiB / 2, char('a' + lines.size()))));
        const QByteArray packet = sender->uncompressedPacket(SessionClient::Control, lines.last());
        sender->sendRaw(SessionClient::Control, packet.first(2 * kMiB));
        rests.append(packet.mid(2 * kMiB));
    }
    // A SCREEN packet that may be large, of which more comes than the rest of the budget.
    QByteArray screen(32 * kMiB, 'x');
    const QByteArray packet = mallory->uncompressedPacket(SessionClient::Screen, one(ScreenInfo) + screen);
    mallory->sendRaw(SessionClient::Screen, packet.first(7 * kMiB));
    EXPECT_TRUE(mallory->waitForClose(SessionClient::Screen));
    // The others lose nothing.
    bob->sendRaw(SessionClient::Control, rests[0]);
    carol->sendRaw(SessionClient::Control, rests[1]);
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *mallory));
    EXPECT_EQ(alice->nextControl(), lines[0]);
    EXPECT_EQ(alice->nextControl(), lines[1]);
}

using SourceBudget = Configured<"[limits]\nmax_buffered_mib = 64\nmax_buffered_mib_per_source = 8\n">;

TEST_F(SourceBudget, OneSourceBuffersNoMoreThanItsShareWhileTheServerHasRoom)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    auto bob = joiner(target, "Bob", {alice.get()}, alice->partyId(), alice->partyId(),
                      QHostAddress(QStringLiteral("127.0.0.2")));
    auto mallory = joiner(target, "Mallory", {alice.get(), bob.get()}, alice->partyId(), alice->partyId(),
                          QHostAddress(QStringLiteral("127.0.0.3")));
    constexpr int kMiB = 1024 * 1024;
    // A legitimate CONTROL message of 2.5 MiB from another address, of which 2 MiB have come.
    const QByteArray line =
        SessionClient::moduleMessage(Chat, bob->partyId(), {alice->partyId()}, QByteArray(5 * kMiB / 2, 'b'));
    const QByteArray packet = bob->uncompressedPacket(SessionClient::Control, line);
    bob->sendRaw(SessionClient::Control, packet.first(2 * kMiB));
    // More than its source's share, far below what all together may hold.
    const QByteArray screen =
        mallory->uncompressedPacket(SessionClient::Screen, one(ScreenInfo) + QByteArray(32 * kMiB, 'x'));
    mallory->sendRaw(SessionClient::Screen, screen.first(9 * kMiB));
    EXPECT_TRUE(mallory->waitForClose(SessionClient::Screen));
    bob->sendRaw(SessionClient::Control, packet.mid(2 * kMiB));
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *mallory));
    EXPECT_EQ(alice->nextControl(), line);
    EXPECT_TRUE(m_server.process().output().contains("127.0.0.3 refused buffered bytes"));
}

using FewHandshakes = Configured<"[limits]\nmax_unadmitted_per_source = 5\n">;

TEST_F(FewHandshakes, HalfDoneHandshakesOfOneSourceCountAsUnadmittedAndLockNobodyOut)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    const QHostAddress mallory(QStringLiteral("127.0.0.3"));
    // Channels that start a handshake packet and never finish it.
    std::vector<std::unique_ptr<QTcpSocket>> halfDone;
    for (int i = 0; i < 8; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(mallory);
        socket->connectToHost(QHostAddress::LocalHost, m_server.sessionPort());
        ASSERT_TRUE(socket->waitForConnected());
        // The channel byte, then a packet header that announces 100 bytes, and 10 of them.
        socket->write("#" + SessionClient::header(100, 0) + QByteArray(10, 'x'));
        socket->flush();
        halfDone.push_back(std::move(socket));
    }
    const auto closed = [&] {
        return std::count_if(halfDone.begin(), halfDone.end(),
                             [](const auto& socket) { return socket->state() == QAbstractSocket::UnconnectedState; });
    };
    EXPECT_TRUE(test::waitUntil([&] { return closed() == 3; })) << closed();
    // Another machine joins meanwhile, and the source's five are still there, waiting for their time-out.
    auto bob = joiner(target, "Bob", {alice.get()}, alice->partyId(), alice->partyId(),
                      QHostAddress(QStringLiteral("127.0.0.2")));
    EXPECT_EQ(closed(), 3);
    EXPECT_TRUE(m_server.process().output().contains("127.0.0.3 refused an unadmitted connection"));
    // Handshakes that end give their share back: the source joins once its own have gone.
    halfDone.clear();
    EXPECT_TRUE(test::waitUntil([&] {
        SessionClient carol(target, "Carol", mallory);
        return carol.join().refusal == 0;
    }));
}

using ImpatientPackets = Configured<"[limits]\npacket_timeout = 1\npacket_min_rate = 65536\n">;

TEST_F(ImpatientPackets, APacketMustKeepItsPaceHoweverOftenBytesCome)
{
    const SessionClient::Target target = create();
    auto [alice, bob, mallory] = meeting(target, {"Bob", "Mallory"});
    constexpr int kMiB = 1024 * 1024;
    // A large packet at 640 KiB a second takes longer than one period, and keeps its pace.
    const QByteArray line =
        SessionClient::moduleMessage(Chat, bob->partyId(), {alice->partyId()}, QByteArray(kMiB, 'b'));
    const QByteArray packet = bob->uncompressedPacket(SessionClient::Control, line);
    const auto paced = std::chrono::steady_clock::now();
    for (qsizetype sent = 0; sent < packet.size(); sent += 64 * 1024) {
        bob->sendRaw(SessionClient::Control, packet.mid(sent, 64 * 1024));
        QThread::msleep(100);
    }
    ASSERT_GT(std::chrono::steady_clock::now() - paced, std::chrono::seconds(1));
    EXPECT_EQ(alice->nextControl(), line);

    // A packet that trickles in is cut, though a byte comes far more often than the silence limit asks for; so is one
    // of which most came at once.
    const std::pair<const char*, int> trickles[] = {{"trickled from the start", 16 * 1024},
                                                    {"most at once, then a byte now and then", 900 * 1024}};
    for (const auto& [what, first] : trickles) {
        SCOPED_TRACE(what);
        const QByteArray large =
            mallory->uncompressedPacket(SessionClient::Screen, one(ScreenInfo) + QByteArray(kMiB, 'm'));
        mallory->sendRaw(SessionClient::Screen, large.first(first));
        bool closed = false;
        for (int i = 0; i < 50 && !closed; ++i) {
            mallory->sendRaw(SessionClient::Screen, "m");
            closed = mallory->waitForClose(SessionClient::Screen, std::chrono::milliseconds(200));
        }
        EXPECT_TRUE(closed);
        EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *mallory));
        ASSERT_EQ(mallory->reconnect().refusal, 0);
        EXPECT_EQ(alice->nextControl(), returnedNotice(*mallory));
    }
}

TEST_F(SessionServer, LeaveAndEndReachEveryone)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});

    carol->sendControl(one(Leave));
    EXPECT_EQ(carol->nextControl(), one(LeaveOk));
    EXPECT_TRUE(carol->waitForClose(SessionClient::Control));
    EXPECT_EQ(alice->nextControl(), partyNotice(Left, *carol));
    EXPECT_EQ(bob->nextControl(), partyNotice(Left, *carol));

    bob->sendControl(one(End)); // a viewer cannot end the session
    alice->sendControl(one(End));
    for (SessionClient* party : {alice.get(), bob.get()}) {
        EXPECT_EQ(party->nextControl(), one(EndNotice));
        party->sendControl(one(Leave));
        EXPECT_EQ(party->nextControl(), one(LeaveOk));
    }
    // The session is gone.
    SessionClient late(target, "Late");
    EXPECT_EQ(late.connectChannel(SessionClient::Control, false).refusal, 102);
}

TEST_F(SessionServer, TheOrganizerHandsItsRoleOver)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});

    carol->sendControl(SessionClient::command(SwitchOrganizer, carol->partyId())); // not the organizer
    alice->sendControl(SessionClient::command(SwitchOrganizer, bob->partyId()));
    EXPECT_EQ(bob->nextControl(), one(SwitchOrganizer));
    for (SessionClient* party : {alice.get(), bob.get(), carol.get()})
        EXPECT_EQ(party->nextControl(), SessionClient::notice(OrganizerInfo, 0, bob->partyId()));

    // Now only Bob may; the old organizer's attempt changes nothing.
    alice->sendControl(SessionClient::command(SwitchOrganizer, carol->partyId()));
    bob->sendControl(SessionClient::command(SwitchOrganizer, carol->partyId()));
    EXPECT_EQ(carol->nextControl(), one(SwitchOrganizer));
    EXPECT_EQ(alice->nextControl(), SessionClient::notice(OrganizerInfo, 0, carol->partyId()));
}

TEST_F(SessionServer, PresenterSwitchGoesThroughThePresenter)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});

    // A viewer without the presenter's yes cannot stop the presenter.
    carol->sendControl(one(StopPresenter));
    // Bob asks Alice, who agrees; then Bob may switch.
    const QByteArray ask = SessionClient::moduleMessage(AskBecomePresenter, bob->partyId(), {alice->partyId()},
                                                        "<xml remote_control=\"no\"/>");
    bob->sendControl(ask);
    EXPECT_EQ(alice->nextControl(), ask);
    const QByteArray yes = SessionClient::moduleMessage(BecomePresenterOk, alice->partyId(), {bob->partyId()}, {});
    alice->sendControl(yes);
    EXPECT_EQ(bob->nextControl(), yes);
    bob->sendControl(one(StopPresenter));
    EXPECT_EQ(alice->nextControl(), one(StopPresenter)) << "Carol's attempt must not have reached Alice";
    carol->sendControl(one(StopPresenterOk)); // not the one asked
    alice->sendControl(one(StopPresenterOk));
    EXPECT_EQ(bob->nextControl(), one(StopPresenterOk));
    bob->sendControl(SessionClient::command(StartPresenter, bob->partyId()));
    EXPECT_EQ(bob->nextControl(), one(StartPresenterOk));
    for (SessionClient* party : {alice.get(), bob.get(), carol.get()})
        EXPECT_EQ(party->nextControl(), SessionClient::notice(PresenterInfo, 1, bob->partyId()));

    // The organizer hands presenting on to Carol, who refuses once, then agrees.
    alice->sendControl(one(StopPresenter));
    EXPECT_EQ(bob->nextControl(), one(StopPresenter));
    bob->sendControl(one(StopPresenterOk));
    EXPECT_EQ(alice->nextControl(), one(StopPresenterOk));
    alice->sendControl(SessionClient::command(StartPresenter, carol->partyId()));
    EXPECT_EQ(carol->nextControl(), one(StartPresenter));
    carol->sendControl(one(StartPresenterFail));
    EXPECT_EQ(alice->nextControl(), one(StartPresenterFail));
    alice->sendControl(SessionClient::command(StartPresenter, carol->partyId()));
    EXPECT_EQ(carol->nextControl(), one(StartPresenter));
    carol->sendControl(one(StartPresenterOk));
    EXPECT_EQ(alice->nextControl(), one(StartPresenterOk));
    for (SessionClient* party : {alice.get(), bob.get(), carol.get()})
        EXPECT_EQ(party->nextControl(), SessionClient::notice(PresenterInfo, 1, carol->partyId()));
}

TEST_F(SessionServer, AKickedViewerIsToldToLeave)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});

    bob->sendControl(SessionClient::command(Disconnect, carol->partyId())); // a viewer may not
    alice->sendControl(SessionClient::command(Disconnect, carol->partyId()));
    EXPECT_EQ(carol->nextControl(), one(Disconnect));
    carol->sendControl(one(Leave));
    EXPECT_EQ(carol->nextControl(), one(LeaveOk));
    EXPECT_EQ(alice->nextControl(), partyNotice(Left, *carol));
    EXPECT_EQ(bob->nextControl(), partyNotice(Left, *carol));
}

TEST_F(SessionServer, ALostPartyReturnsAndIsBroughtUpToDate)
{
    const SessionClient::Target target = create();
    auto [alice, bob] = meeting(target, {"Bob"});

    bob->abort();
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
    // Meanwhile Carol joins, learns that Bob is away, and the session is locked.
    auto carol = std::make_unique<SessionClient>(target, "Carol");
    ASSERT_EQ(carol->join().refusal, 0);
    EXPECT_EQ(carol->nextControl(), joinedNotice(*alice, 0));
    EXPECT_EQ(carol->nextControl(), joinedNotice(*bob, 0));
    EXPECT_EQ(carol->nextControl(), partyNotice(Lost, *bob, 0));
    EXPECT_EQ(carol->nextControl(), joinedNotice(*carol, 0));
    EXPECT_EQ(carol->nextControl(), SessionClient::notice(OrganizerInfo, 0, alice->partyId()));
    EXPECT_EQ(carol->nextControl(), SessionClient::notice(PresenterInfo, 0, alice->partyId()));
    EXPECT_EQ(alice->nextControl(), joinedNotice(*carol, kNotify));
    alice->sendControl(one(Lock));
    EXPECT_EQ(carol->nextControl(), one(Lock));

    // A lock never keeps out a returning party.
    ASSERT_EQ(bob->reconnect().refusal, 0);
    for (SessionClient* other : {alice.get(), carol.get()})
        EXPECT_EQ(other->nextControl(), returnedNotice(*bob));
    EXPECT_EQ(bob->nextControl(), joinedNotice(*carol, 0));
    EXPECT_EQ(bob->nextControl(), SessionClient::notice(OrganizerInfo, 0, alice->partyId()));
    EXPECT_EQ(bob->nextControl(), SessionClient::notice(PresenterInfo, 0, alice->partyId()));
    EXPECT_EQ(bob->nextControl(), one(Lock));
}

TEST_F(SessionServer, AParticipantStartedAgainTakesTheLostPlaceOfItsNameAndAddress)
{
    const SessionClient::Target target = create();
    auto [alice, bob, carol] = meeting(target, {"Bob", "Carol"});
    bob->abort();
    carol->abort();
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *carol));

    // Another name, or the same name from another address, is somebody else: the lost places stay.
    const QHostAddress elsewhere(QStringLiteral("127.0.0.2"));
    for (const auto& [name, from] : {std::pair{QStringLiteral("Robert"), QHostAddress(QHostAddress::LocalHost)},
                                     std::pair{QStringLiteral("Carol"), elsewhere}}) {
        SessionClient other(target, name, from);
        ASSERT_EQ(other.join().refusal, 0) << name.toStdString();
        EXPECT_EQ(other.nextControl(), joinedNotice(*alice, 0));
        EXPECT_EQ(other.nextControl(), joinedNotice(*bob, 0));
        EXPECT_EQ(other.nextControl(), joinedNotice(*carol, 0));
        for (const SessionClient* lost : {bob.get(), carol.get()})
            EXPECT_EQ(other.nextControl(), partyNotice(Lost, *lost, 0));
        EXPECT_EQ(other.nextControl(), joinedNotice(other, 0));
        EXPECT_EQ(other.nextControl(), SessionClient::notice(OrganizerInfo, 0, alice->partyId()));
        EXPECT_EQ(other.nextControl(), SessionClient::notice(PresenterInfo, 0, alice->partyId()));
        EXPECT_EQ(alice->nextControl(), joinedNotice(other, kNotify)) << name.toStdString();
        other.sendControl(one(Leave));
        EXPECT_EQ(other.nextControl(), one(LeaveOk));
        EXPECT_EQ(alice->nextControl(), partyNotice(Left, other));
    }

    // Bob's program, started again, joins as a newcomer from Bob's address: its lost place is given up first.
    auto again = std::make_unique<SessionClient>(target, "Bob");
    ASSERT_EQ(again->join().refusal, 0);
    EXPECT_NE(again->partyId(), bob->partyId());
    EXPECT_EQ(alice->nextControl(), partyNotice(Left, *bob));
    EXPECT_EQ(alice->nextControl(), joinedNotice(*again, kNotify));
    EXPECT_EQ(again->nextControl(), joinedNotice(*alice, 0));
    EXPECT_EQ(again->nextControl(), joinedNotice(*carol, 0));
    EXPECT_EQ(again->nextControl(), partyNotice(Lost, *carol, 0));
    EXPECT_EQ(again->nextControl(), joinedNotice(*again, 0)) << "no second Bob before its own row";
    EXPECT_EQ(bob->reconnect().refusal, 102) << "the old place is gone";
    // Carol's place waits still: she returns as she would after a lost link.
    ASSERT_EQ(carol->reconnect().refusal, 0);
    EXPECT_EQ(alice->nextControl(), returnedNotice(*carol));
}

TEST_F(SessionServer, ScreenDataReachesEveryViewerInOrder)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    EXPECT_EQ(alice->next(SessionClient::Screen).left(1), one(FullScreen))
        << "a new presenter is asked for a full screen";
    auto bob = joiner(target, "Bob", {alice.get()}, alice->partyId(), alice->partyId());
    auto carol = joiner(target, "Carol", {alice.get(), bob.get()}, alice->partyId(), alice->partyId());

    // Requests wait behind the one outstanding; the screen is copied to every viewer, whoever asked.
    bob->send(SessionClient::Screen, one(ScreenUpdates));
    const QByteArray info = one(ScreenInfo) + QByteArray(5000, 'i');
    const QByteArray frame = one(DataStartEnd) + QByteArray(200'000, 'f');
    alice->send(SessionClient::Screen, info);
    alice->send(SessionClient::Screen, frame);
    for (SessionClient* viewer : {bob.get(), carol.get()}) {
        EXPECT_EQ(viewer->next(SessionClient::Screen), info);
        EXPECT_EQ(viewer->next(SessionClient::Screen), frame);
    }
    EXPECT_EQ(alice->next(SessionClient::Screen).left(1), one(ScreenUpdates))
        << "the waiting request follows the answer";

    // Screen data from a viewer goes nowhere. The presenter's goes on compressed as it came: what it sent
    // uncompressed is not compressed on the way, though it could be.
    bob->send(SessionClient::Screen, one(DataStartEnd) + "forged");
    const QByteArray update = one(DataStart) + QByteArray(3000, 'u');
    const QByteArray end = one(DataEnd) + QByteArray(3000, 'e');
    alice->sendUncompressed(SessionClient::Screen, update);
    alice->send(SessionClient::Screen, end);
    unsigned char flags = 0;
    EXPECT_EQ(carol->next(SessionClient::Screen, &flags), update);
    EXPECT_EQ(flags & kZlibFlag, 0);
    EXPECT_EQ(carol->next(SessionClient::Screen, &flags), end);
    EXPECT_EQ(flags & kZlibFlag, kZlibFlag);
    EXPECT_EQ(bob->next(SessionClient::Screen), update);
    EXPECT_EQ(bob->next(SessionClient::Screen), end);

    // Large incompressible updates go to the viewers on several threads, straight into their sockets while those
    // take them: each still arrives whole and in order with the small messages between them.
    std::mt19937 random(5);
    QByteArray noise(300'000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    for (int i = 0; i < 3; ++i) {
        noise[0] = static_cast<char>(DataStart);
        noise.replace(1, 1, QByteArray::number(i));
        alice->send(SessionClient::Screen, noise);
        alice->send(SessionClient::Screen, end);
    }
    for (SessionClient* viewer : {bob.get(), carol.get()}) {
        for (int i = 0; i < 3; ++i) {
            noise.replace(1, 1, QByteArray::number(i));
            ASSERT_EQ(viewer->next(SessionClient::Screen), noise) << i;
            ASSERT_EQ(viewer->next(SessionClient::Screen), end) << i;
        }
    }

    // The mouse: requests go to the presenter, its answers to every viewer.
    bob->sendControl(one(MouseInfoRequest));
    EXPECT_EQ(alice->nextControl(), one(MouseInfoRequest));
    alice->sendControl(one(MouseInfo) + "12,34");
    EXPECT_EQ(bob->nextControl(), one(MouseInfo) + "12,34");
    EXPECT_EQ(carol->nextControl(), one(MouseInfo) + "12,34");

    // Without a presenter, requests are answered with a pause.
    alice->sendControl(one(StopPresenter));
    EXPECT_EQ(alice->nextControl(), one(StopPresenter));
    alice->sendControl(one(StopPresenterOk));
    EXPECT_EQ(alice->nextControl(), one(StopPresenterOk));
    carol->send(SessionClient::Screen, one(FullScreen));
    EXPECT_EQ(carol->next(SessionClient::Screen), one(Pause) + '\0' + char(NoPresenter) + '\0');
}

TEST_F(SessionServer, AViewerArrivingAfterAFullScreenBeganGetsTheNextOne)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    EXPECT_EQ(alice->next(SessionClient::Screen).left(1), one(FullScreen));
    auto bob = joiner(target, "Bob", {alice.get()}, alice->partyId(), alice->partyId());

    const QByteArray info = one(ScreenInfo) + "first";
    alice->send(SessionClient::Screen, info);
    EXPECT_EQ(bob->next(SessionClient::Screen), info);
    // Carol comes in between the header and the end of the full screen: its rest is of no use to her.
    auto carol = joiner(target, "Carol", {alice.get(), bob.get()}, alice->partyId(), alice->partyId());
    const QByteArray frame = one(DataStartEnd) + "first frame";
    alice->send(SessionClient::Screen, frame);
    EXPECT_EQ(bob->next(SessionClient::Screen), frame);
    EXPECT_EQ(alice->next(SessionClient::Screen).left(1), one(FullScreen)) << "a second full screen is asked for";

    const QByteArray secondInfo = one(ScreenInfo) + "second";
    const QByteArray secondFrame = one(DataStartEnd) + "second frame";
    alice->send(SessionClient::Screen, secondInfo);
    alice->send(SessionClient::Screen, secondFrame);
    EXPECT_EQ(carol->next(SessionClient::Screen), secondInfo) << "nothing of the first screen reached her";
    EXPECT_EQ(carol->next(SessionClient::Screen), secondFrame);
}

TEST_F(SessionServer, ThePresenterLearnsWhoReallySentPointerAndControlMessages)
{
    const SessionClient::Target target = create();
    auto [alice, bob] = meeting(target, {"Bob"});
    const QByteArray bobId = QByteArray::number(bob->partyId()) + '\0';
    const QByteArray forged = QByteArray::number(alice->partyId()) + '\0';
    constexpr char kClickAt[] = "\x01\x02\x03\x04";
    constexpr char kKeyA[] = "\x09\x00\x00\x00\x00\x00\x00\x41";
    constexpr unsigned char kClick = 66;
    constexpr unsigned char kAskControl = 26;
    constexpr unsigned char kStartControl = 22;
    constexpr unsigned char kControlInfo = 24;

    bob->sendControl(one(kClick) + "999" + '\0' + QByteArray(kClickAt, 4));
    EXPECT_EQ(alice->nextControl(), one(kClick) + bobId + QByteArray(kClickAt, 4));
    // Cut short: dropped, so the next that arrives is the ask for control, stamped too.
    bob->sendControl(one(kClick) + "999" + '\0' + QByteArray(kClickAt, 3));
    bob->sendControl(one(kAskControl) + forged);
    EXPECT_EQ(alice->nextControl(), one(kAskControl) + bobId);

    // Input reaches the presenter only from the holder, under the holder's id.
    alice->sendControl(one(kStartControl) + bobId);
    EXPECT_EQ(bob->nextControl(), one(kStartControl) + bobId);
    bob->sendControl(one(kControlInfo) + forged + QByteArray(kKeyA, 8));
    EXPECT_EQ(alice->nextControl(), one(kControlInfo) + bobId + QByteArray(kKeyA, 8));

    // The holder's link drops with the key still down: the presenter is told at once, so that it lets the key go.
    constexpr unsigned char kControlStopped = 28;
    bob->abort();
    EXPECT_EQ(alice->nextControl(), one(kControlStopped));
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
}

TEST_F(SessionServer, AViewerThatStopsReadingSlowsNobodyAndSkipsToTheNextFullScreen)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    EXPECT_EQ(alice->next(SessionClient::Screen).left(1), one(FullScreen));
    auto bob = joiner(target, "Bob", {alice.get()}, alice->partyId(), alice->partyId());
    auto carol = joiner(target, "Carol", {alice.get(), bob.get()}, alice->partyId(), alice->partyId());
    const QByteArray info = one(ScreenInfo) + "info";
    alice->send(SessionClient::Screen, info);
    EXPECT_EQ(bob->next(SessionClient::Screen), info);
    EXPECT_EQ(carol->next(SessionClient::Screen), info);

    // Carol reads nothing while far more than any buffer holds goes by; Bob gets every update.
    // Screen data is compressed already, so these are random bytes, and more of them than the buffers of both
    // ends hold.
    constexpr int kUpdates = 200;
    std::mt19937 random(3);
    QByteArray update(200'000, '\0');
    for (char& byte : update)
        byte = static_cast<char>(random());
    update[0] = static_cast<char>(DataStartEnd);
    for (int i = 0; i < kUpdates; ++i) {
        update.replace(1, 4, QByteArray::number(1000 + i));
        alice->send(SessionClient::Screen, update);
        ASSERT_EQ(bob->next(SessionClient::Screen), update) << i;
    }
    // Carol gets whole updates in order up to where she fell behind, then nothing until a screen info comes while
    // she keeps up again; the screen infos that the presenter sends meanwhile reach Bob all the same.
    const QByteArray nextInfo = one(ScreenInfo) + "next";
    int received = 0;
    for (;;) {
        alice->send(SessionClient::Screen, nextInfo);
        ASSERT_EQ(bob->next(SessionClient::Screen), nextInfo);
        const QByteArray message = carol->next(SessionClient::Screen);
        ASSERT_FALSE(message.isEmpty());
        if (message == nextInfo)
            break;
        ASSERT_EQ(message.size(), update.size());
        ASSERT_EQ(message.mid(1, 4).toInt(), 1000 + received) << "an update was dropped midway";
        ++received;
    }
    EXPECT_LT(received, kUpdates);
    // And the presenter was asked for that full screen.
    QByteArray request;
    do
        request = alice->next(SessionClient::Screen);
    while (request.left(1) == one(ScreenUpdates));
    EXPECT_EQ(request.left(1), one(FullScreen));
}

using TightLimits = Configured<"[session]\nmax_reconnect_time = 1\n[limits]\nrequest_timeout = 1\n">;

TEST_F(SessionServer, EverythingWorksThroughTheTunnelAlone)
{
    const SessionClient::Target target = create("secret");
    auto alice = std::make_unique<SessionClient>(target, "Alice");
    alice->useTunnel(m_server.webPort());
    ASSERT_EQ(alice->join().refusal, 0);
    EXPECT_EQ(alice->nextControl(), SessionClient::notice(OrganizerInfo, 0, 0));
    auto bob = std::make_unique<SessionClient>(target, "Bob");
    bob->useTunnel(m_server.webPort());
    ASSERT_EQ(bob->join().refusal, 0);
    EXPECT_EQ(bob->nextControl(), joinedNotice(*alice, 0));
    EXPECT_EQ(bob->nextControl(), joinedNotice(*bob, 0));
    EXPECT_EQ(bob->nextControl(), SessionClient::notice(OrganizerInfo, 0, 0));
    EXPECT_EQ(alice->nextControl(), joinedNotice(*bob, kNotify));

    const QByteArray big =
        SessionClient::moduleMessage(Chat, bob->partyId(), {alice->partyId()}, QByteArray(300'000, 'z'));
    bob->sendControl(big);
    EXPECT_EQ(alice->nextControl(), big);

    bob->abort();
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
    ASSERT_EQ(bob->reconnect().refusal, 0);
    EXPECT_EQ(alice->nextControl(), returnedNotice(*bob));
    bob->sendControl(one(Leave));
    EXPECT_EQ(bob->nextControl(), SessionClient::notice(OrganizerInfo, 0, 0));
    EXPECT_EQ(bob->nextControl(), one(Unlock));
    EXPECT_EQ(bob->nextControl(), one(LeaveOk));
    EXPECT_EQ(alice->nextControl(), partyNotice(Left, *bob));
}

using SmallSessions = Configured<"[session]\nmax_participants = 2\n">;

TEST_F(SmallSessions, AFullSessionRefusesNewcomersButNotReturners)
{
    const SessionClient::Target target = create();
    auto [alice, bob] = meeting(target, {"Bob"});
    SessionClient carol(target, "Carol");
    EXPECT_EQ(carol.connectChannel(SessionClient::Control, false).refusal, 104);
    bob->abort();
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
    ASSERT_EQ(bob->reconnect().refusal, 0);
    EXPECT_EQ(alice->nextControl(), returnedNotice(*bob));
}

TEST_F(TightLimits, AMalformedOrSilentChannelEndsAloneAndEarly)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    const std::pair<const char*, QByteArray> cases[] = {
        {"oversized", "#" + SessionClient::header(1u << 30, kZlibFlag)},
        {"wrong start byte", "#" + SessionClient::header(4, 0).replace(0, 1, "$") + "abcd"},
        {"not the first request", "#" + SessionClient::header(4, 0) + "\x01xyz"},
        {"undecipherable", "#" + SessionClient::header(16, kAesFlag) + QByteArray(16, 'x')},
        {"truncated", "#" + SessionClient::header(100, 0) + "short"},
        {"silent", "#"},
    };
    for (const auto& [what, bytes] : cases) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server.sessionPort());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(bytes);
        EXPECT_TRUE(test::waitUntil([&] {
            socket.waitForReadyRead(100);
            socket.readAll();
            return socket.state() != QAbstractSocket::ConnectedState;
        })) << what;
    }
    // The session goes on.
    const QByteArray hello = SessionClient::moduleMessage(Chat, alice->partyId(), {alice->partyId()}, "still here");
    alice->sendControl(hello);
    EXPECT_EQ(alice->nextControl(), hello);
}

TEST_F(TightLimits, APartyThatDoesNotReturnHasLeft)
{
    const SessionClient::Target target = create();
    auto [alice, bob] = meeting(target, {"Bob"});
    bob->abort();
    EXPECT_EQ(alice->nextControl(), partyNotice(Lost, *bob));
    EXPECT_EQ(alice->nextControl(), partyNotice(Left, *bob));
    EXPECT_EQ(bob->reconnect().refusal, 102);
}

TEST_F(SessionServer, TheLogFollowsEachMeetingByTheKeyItsClientsShow)
{
    const SessionClient::Target target = create();
    auto [alice, bob] = meeting(target, {"Bob"});
    bob->sendControl(one(Leave));
    EXPECT_EQ(bob->nextControl(), one(LeaveOk));
    EXPECT_EQ(alice->nextControl(), partyNotice(Left, *bob));
    alice->sendControl(one(End));
    EXPECT_EQ(alice->nextControl(), one(EndNotice));
    alice->sendControl(one(Leave));
    EXPECT_EQ(alice->nextControl(), one(LeaveOk));

    const QByteArray meeting = meetingInLog(target);
    const QByteArray bobId = QByteArray::number(bob->partyId());
    ASSERT_TRUE(m_server.process().waitForOutput(meeting + " ended after 0:00:"))
        << m_server.process().output().toStdString();
    const QByteArray log = m_server.process().output();
    const QByteArray expected[] = {
        meeting + " created by alice",
        meeting + " started",
        meeting + ": Alice (participant " + QByteArray::number(alice->partyId()) + ") joined from 127.0.0.1",
        meeting + ": Bob (participant " + bobId + ") joined from 127.0.0.1",
        meeting + ": Bob (participant " + bobId + ") left",
    };
    qsizetype at = 0;
    for (const QByteArray& line : expected) {
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, 0) << "in order: " << line.toStdString() << "\n" << log.toStdString();
        at = std::max(at, found);
    }
    EXPECT_FALSE(log.contains("session " + QByteArray::number(target.sessionId))) << "no internal number";
}

TEST_F(SessionServer, AStopEndsEachRunningMeetingInTheLog)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    const QByteArray meeting = meetingInLog(target);
    ASSERT_TRUE(m_server.process().waitForOutput(meeting + ": Alice (participant "));
    EXPECT_TRUE(m_server.stop());
    const QByteArray log = m_server.process().output();
    const qsizetype ended = log.indexOf(meeting + " ended after 0:00:");
    EXPECT_GE(ended, 0) << log.toStdString();
    EXPECT_GT(log.indexOf("nevaro-server: stopped"), ended) << log.toStdString();
}

class OnEveryAddress : public SessionServer {
protected:
    void SetUp() override
    {
        m_server.addAccount("alice", "alice-password");
        m_server.start({"--listen", "any"});
    }
};

TEST_F(OnEveryAddress, TheLogNamesAnIpv4ParticipantByItsIpv4Address)
{
    const SessionClient::Target target = create();
    auto alice = creator(target);
    const QByteArray joined = ": Alice (participant " + QByteArray::number(alice->partyId()) + ") joined from ";
    EXPECT_TRUE(m_server.process().waitForOutput(joined + "127.0.0.1")) << m_server.process().output().toStdString();
    EXPECT_FALSE(m_server.process().output().contains("::ffff:")) << m_server.process().output().toStdString();
}

} // namespace
} // namespace servertest
