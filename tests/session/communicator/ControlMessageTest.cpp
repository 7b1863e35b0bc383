#include "EventLog.h"
#include "RecordingListener.h"
#include "RecordingModuleHandler.h"
#include "RecordingRecorder.h"
#include "base/XMLItem.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::SessionCommunicator;
using session::communicator::channel::PData;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace control = session::communicator::channel::control;

QSharedPointer<PData> messageOf(const QByteArray& bytes)
{
    return QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<int>(bytes.size()));
}

/// "Ann" in the hex text of names.
const QByteArray kAnn = "0041006E006E";

QByteArray notice(char command, char flags, const QByteArray& number, const QByteArray& name = {},
                  const QByteArray& features = {})
{
    QByteArray bytes;
    bytes.append(command).append(flags).append(number).append('\0');
    if (!name.isNull())
        bytes.append(name).append('\0');
    if (!features.isNull())
        bytes.append(features).append('\0');
    return bytes;
}

/// The message handlers on a communicator without a thread: the test calls them as the relay would.
class ControlMessageTest : public testing::Test {
protected:
    ControlMessageTest()
    {
        communicator.setEventListener(&listener);
        communicator.setRecorder(&recorder);
        communicator.setModuleMessageHandler(&handler);
    }

    /// What handling the message logged, without the recorder's copy of it.
    QStringList handle(const QByteArray& bytes)
    {
        log.clear();
        EXPECT_TRUE(communicator.onControlData(messageOf(bytes)));
        QStringList events = log.events();
        EXPECT_EQ(events.value(0), QStringLiteral("recorder control ") + QString::fromLatin1(bytes.toHex()))
            << "the recorder sees the message first";
        events.removeFirst();
        return events;
    }

    test::EventLog log;
    test::RecordingListener listener{log};
    test::RecordingRecorder recorder{log};
    test::RecordingModuleHandler handler{log};
    SessionCommunicator communicator;
};

struct NoticeCase {
    const char* name;
    QByteArray message;
    QStringList events;
};

TEST_F(ControlMessageTest, NoticesBecomeCallbacks)
{
    const NoticeCase cases[] = {
        {"joined with notify",
         notice(60, '\x80', "17", kAnn, "<f can_chat=\"yes\"/>"),
         {"onPartyJoined Ann 17 true <f can_chat=\"yes\"/>", "recorder viewers +1"}},
        {"joined quietly",
         notice(60, 0, "17", kAnn, "<f/>"),
         {"onPartyJoined Ann 17 false <f/>", "recorder viewers +1"}},
        {"left", notice(61, '\x80', "17", kAnn), {"module left 17", "onPartyLeft Ann 17 true", "recorder viewers -1"}},
        {"disconnected", notice(62, 0, "17", kAnn), {"onPartyDisconnected Ann 17 false"}},
        {"reconnected",
         notice(63, '\x80', "17", kAnn, "<f/>"),
         {"module reconnected 17", "onPartyReconnected Ann 17 true <f/>"}},
        {"organizer", notice(64, 1, "5"), {"onOrganizerInfo 5 true"}},
        {"presenter", notice(65, 0, "6"), {"onPresenterInfo 6 false"}},
        {"switch organizer", QByteArray(1, 67), {"onBecomeOrganizer"}},
        {"expiry bit 1", notice(68, 3, "300"), {"onSessionExpireInfo 2 300"}},
        {"expiry bit 0", notice(68, 1, "300"), {"onSessionExpireInfo 1 300"}},
        {"expiry", notice(68, 0, "300"), {"onSessionExpireInfo 0 300"}},
        {"stop presenter", QByteArray(1, 74), {"onReqStopPresenter"}},
        {"stopped", QByteArray(1, 75), {"onRespStopPresenterOK"}},
        {"start presenter", QByteArray(1, 76), {"onReqStartPresenter"}},
        {"started", QByteArray(1, 77), {"onRespStartPresenterOK"}},
        {"start failed", QByteArray(1, 78), {"onRespStartPresenterFail"}},
        {"module message",
         QByteArray("\x28\x3d"
                    "12\0"
                    "5\0\0"
                    "AB",
                    10),
         {"module message 283d3132003500004142"}},
        {"pong",
         QByteArray("\x02"
                    "x",
                    2),
         {}},
        {"unhandled ids", QByteArray(1, char(control::RESP_INIT_ORGANIZER_OK)), {}},
        {"viewer click", QByteArray("\x42\x01\x02", 3), {}},
        {"flush answer", QByteArray(1, char(control::RESP_FLUSH)), {}},
    };
    for (const NoticeCase& notice : cases)
        EXPECT_THAT(handle(notice.message), ElementsAreArray(notice.events)) << notice.name;
    EXPECT_EQ(communicator.getOrganizerId(), 5);
    EXPECT_EQ(communicator.getPresenterId(), 6);
    EXPECT_TRUE(communicator.isCreator());
}

TEST_F(ControlMessageTest, ShortNoticesReadOnlyWhatTheyHold)
{
    const NoticeCase cases[] = {
        {"command alone", QByteArray(1, 60), {"onPartyJoined  0 false ", "recorder viewers +1"}},
        {"flags alone", QByteArray("\x3c\x80", 2), {"onPartyJoined  0 true ", "recorder viewers +1"}},
        {"id without its NUL",
         QByteArray("\x3d\x80"
                    "17",
                    4),
         {"module left 17", "onPartyLeft  17 true", "recorder viewers -1"}},
        {"name without its NUL",
         QByteArray("\x3e\x00"
                    "9\0"
                    "0041",
                    8),
         {"onPartyDisconnected A 9 false"}},
        {"organizer without id", QByteArray("\x40\x01", 2), {"onOrganizerInfo 0 true"}},
        {"expiry without seconds", QByteArray("\x44\x02", 2), {"onSessionExpireInfo 2 0"}},
        {"features without NUL",
         QByteArray("\x3f\x00"
                    "3\0"
                    "\0"
                    "<f",
                    7),
         {"module reconnected 3", "onPartyReconnected  3 false <f"}},
    };
    for (const NoticeCase& notice : cases)
        EXPECT_THAT(handle(notice.message), ElementsAreArray(notice.events)) << notice.name;
}

TEST_F(ControlMessageTest, EmptyMessagesAreNeitherHandledNorQueued)
{
    EXPECT_FALSE(communicator.onControlData(QSharedPointer<PData>()));
    EXPECT_FALSE(communicator.onControlData(QSharedPointer<PData>::create()));
    EXPECT_FALSE(communicator.onScreenData(QSharedPointer<PData>::create()));
    EXPECT_THAT(log.events(), IsEmpty());
}

TEST_F(ControlMessageTest, LockNoticesFollowTheServer)
{
    handle(QByteArray(1, char(control::REQ_LOCK_SESSION)));
    EXPECT_TRUE(communicator.isLocked());
    handle(QByteArray(1, char(control::REQ_UNLOCK_SESSION)));
    EXPECT_FALSE(communicator.isLocked());
}

TEST_F(ControlMessageTest, TheServerEndsOrLeavesTheSession)
{
    communicator.setState(SessionCommunicator::CS_RELAY);
    EXPECT_THAT(handle(QByteArray(1, char(control::RESP_SESSION_END))),
                ElementsAre("recorder control 06", "onSessionEnded"));
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_LEAVING_SESSION);
    EXPECT_TRUE(communicator.controlChannel().searchSendQueueforMessage(control::REQ_PARTICIPANT_LEAVE));

    EXPECT_THAT(handle(QByteArray(1, char(control::RESP_PARTICIPANT_LEAVE))), ElementsAre("onSessionLeft"));
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_IDLE);
    EXPECT_FALSE(communicator.controlChannel().hasDataToSend()) << "the channels are closed";

    communicator.setState(SessionCommunicator::CS_RELAY);
    EXPECT_THAT(handle(QByteArray(1, char(control::REQ_DISCONNECT_VIEWER))),
                ElementsAre("onDisconnectedByPresenter", "recorder control 06"));
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_LEAVING_SESSION);
}

TEST_F(ControlMessageTest, AMoveToAnotherServerNeedsAHostAndAPort)
{
    communicator.setServer(QStringLiteral("old"), 1);
    for (const QByteArray& invalid : {QByteArray("\x50", 1), QByteArray("\x50:4000"), QByteArray("\x50host:0"),
                                      QByteArray("\x50host"), QByteArray("\x50host:x")}) {
        communicator.setState(SessionCommunicator::CS_RELAY);
        EXPECT_THAT(handle(invalid), IsEmpty());
        EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RELAY) << invalid.toStdString();
    }
    EXPECT_EQ(communicator.getServerHost(), QStringLiteral("old"));

    communicator.controlChannel().send(messageOf("\x0a"));
    EXPECT_THAT(handle(QByteArray("\x50"
                                  "next.example:4001\0",
                                  19)),
                IsEmpty())
        << "no onConnectionLost";
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RECONNECTING_SESSION);
    EXPECT_EQ(communicator.getServerHost(), QStringLiteral("next.example"));
    EXPECT_EQ(communicator.getServerPort(), 4001);
    EXPECT_FALSE(communicator.controlChannel().hasDataToSend()) << "the channels are closed";
}

TEST_F(ControlMessageTest, ScreenPingsAreAnsweredInPlace)
{
    const auto ping = messageOf("\xe0"
                                "20240102030405");
    ping->append(static_cast<unsigned char>(0));
    EXPECT_TRUE(communicator.onScreenData(ping));
    EXPECT_EQ(ping->data()[0], 0xe1) << "the message queued for the channel threads is the answer";
    EXPECT_TRUE(communicator.screenChannel().searchSendQueueforMessage(0xe1));
    EXPECT_THAT(log.events(), ElementsAre("recorder screen e03230323430313032303330343035"
                                          "00",
                                          "recorder screen e13230323430313032303330343035"
                                          "00"));
}

TEST_F(ControlMessageTest, RequestsMoveTheStateOnlyFromTheirStates)
{
    struct Case {
        int from;
        int to;
        bool leaveSent;
    };
    const Case cases[] = {
        {SessionCommunicator::CS_IDLE, SessionCommunicator::CS_IDLE, false},
        {SessionCommunicator::CS_CREATING_SESSION, SessionCommunicator::CS_CANCEL_CONNECTION, true},
        {SessionCommunicator::CS_JOINING_SESSION, SessionCommunicator::CS_CANCEL_CONNECTION, true},
        {SessionCommunicator::CS_RELAY, SessionCommunicator::CS_LEAVING_SESSION, true},
        {SessionCommunicator::CS_RECONNECTING_SESSION, SessionCommunicator::CS_LEAVING_SESSION, true},
        {SessionCommunicator::CS_LEAVING_SESSION, SessionCommunicator::CS_LEAVING_SESSION, false},
        {SessionCommunicator::CS_CANCEL_CONNECTION, SessionCommunicator::CS_CANCEL_CONNECTION, false},
    };
    for (const Case& request : cases) {
        communicator.controlChannel().close();
        communicator.setState(request.from);
        communicator.leaveSession();
        EXPECT_EQ(communicator.getState(), request.to) << request.from;
        EXPECT_EQ(communicator.controlChannel().searchSendQueueforMessage(control::REQ_PARTICIPANT_LEAVE),
                  request.leaveSent)
            << request.from;
    }

    communicator.setState(SessionCommunicator::CS_RELAY);
    communicator.endSession();
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RELAY);
    EXPECT_TRUE(communicator.controlChannel().searchSendQueueforMessage(control::REQ_SESSION_END));
}

TEST_F(ControlMessageTest, OneOrganizerFlagIsSetByCreateAndTheSwitchAndClearedByAFreshJoin)
{
    communicator.createSession({}, {}, QStringLiteral("123-456-789"), {}, false, false);
    EXPECT_TRUE(communicator.isCreator());
    EXPECT_EQ(communicator.getSessionKey(), QStringLiteral("123456789"));
    communicator.joinSession({}, {}, QStringLiteral("987654321"), {}, QStringLiteral("Ann"), false);
    EXPECT_FALSE(communicator.isCreator());
    handle(QByteArray(1, char(control::NOTIFY_SWITCH_ORGANIZER)));
    EXPECT_TRUE(communicator.isCreator());
    communicator.joinSession({}, {}, QStringLiteral("987654321"), {}, QStringLiteral("Ann"), true);
    EXPECT_TRUE(communicator.isCreator()) << "kept with the state";
}

TEST_F(ControlMessageTest, ReceivingReportsNoneAndEmptyApart)
{
    QSharedPointer<PData> out = messageOf("\x01");
    EXPECT_FALSE(communicator.receiveControl(out));
    EXPECT_FALSE(out.isNull()) << "none: the argument stays";
    communicator.controlChannel().putIntoReceiveQueue(QSharedPointer<PData>::create());
    EXPECT_FALSE(communicator.receiveControl(out));
    EXPECT_TRUE(out.isNull()) << "an empty message: null";
    communicator.screenChannel().putIntoReceiveQueue(messageOf("\xe2"));
    EXPECT_TRUE(communicator.receiveScreen(out));
    EXPECT_EQ(out->data()[0], 0xe2);
}

TEST_F(ControlMessageTest, SendingRawBytesChecksThem)
{
    const unsigned char bytes[] = {control::REQ_MOUSE_INFO, 1};
    communicator.sendControl(nullptr, 10);
    communicator.sendControl(bytes, 0);
    communicator.sendScreen(nullptr, 10);
    communicator.sendScreen(bytes, 0);
    EXPECT_FALSE(communicator.controlChannel().hasDataToSend());
    EXPECT_FALSE(communicator.screenChannel().hasDataToSend());
    communicator.sendControl(bytes, 2);
    EXPECT_TRUE(communicator.controlChannel().searchSendQueueforMessage(control::REQ_MOUSE_INFO));
    EXPECT_THAT(log.events(), ElementsAre("recorder control 0a01"));
}

TEST_F(ControlMessageTest, ModuleMessagesNameTheirSenderAndRecipients)
{
    const unsigned char payload[] = {0x41, 0x42};
    communicator.sendModuleMessage(61, 5, payload, 2, 12);
    Array<int, int> recipients;
    recipients.append(5);
    recipients.append(7);
    communicator.sendModuleMessage(61, recipients, payload, 2, 12);
    communicator.sendModuleMessage(23, Array<int, int>(), nullptr, 0, 12);
    EXPECT_THAT(log.events(), ElementsAre("recorder control 283d313200350000"
                                          "4142",
                                          "recorder control 283d31320035003700004142",
                                          "recorder control 2817313200"
                                          "00"));
}

TEST_F(ControlMessageTest, DirectoryReplyIsTakenOver)
{
    XMLItem reply;
    reply["err_code"].m_value = "-1";
    reply["session_id"].m_value = "77";
    reply["session_key"].m_value = "987654321";
    reply["max_reconnect_time"].m_value = "30";
    reply["hasHtmlPanel"].m_value = "yes";
    reply["server_info"]["host"].m_value = "relay.example";
    reply["server_info"]["port"].m_value = "5000";
    reply["server_info"]["tcp_http_url"].m_value = "http://relay.example/tunnel";
    ASSERT_TRUE(communicator.initSession(0, reply));
    EXPECT_EQ(communicator.getSessionID(), 77);
    EXPECT_EQ(communicator.getSessionKey(), QStringLiteral("987654321"));
    EXPECT_EQ(communicator.getMaxReconnectTime(), 30);
    EXPECT_EQ(communicator.getSessionEstablishmentTimeout(), 40);
    EXPECT_TRUE(communicator.hasHtmlPanel());
    EXPECT_EQ(communicator.getServerHost(), QStringLiteral("relay.example"));
    EXPECT_EQ(communicator.getServerPort(), 5000);
    EXPECT_EQ(communicator.getTunnelUrl(), QStringLiteral("http://relay.example/tunnel"));

    XMLItem refused;
    refused["err_code"].m_value = "3";
    EXPECT_FALSE(communicator.initSession(0, refused));
    XMLItem serverless;
    serverless["err_code"].m_value = "-1";
    EXPECT_THROW(communicator.initSession(0, serverless), session::communicator::CancelConnectProcessException);
}

TEST_F(ControlMessageTest, TheGivenTunnelHoldsUntilTheDirectoryNamesItsOwn)
{
    communicator.setTunnelUrl(QStringLiteral("http://gateway.example/tcp"));
    XMLItem reply;
    reply["err_code"].m_value = "-1";
    reply["server_info"]["host"].m_value = "relay.example";
    reply["server_info"]["port"].m_value = "5000";
    ASSERT_TRUE(communicator.initSession(0, reply));
    EXPECT_EQ(communicator.getTunnelUrl(), QStringLiteral("http://gateway.example/tcp"));

    reply["server_info"]["tcp_http_url"].m_value = "http://relay.example/tunnel";
    ASSERT_TRUE(communicator.initSession(0, reply));
    EXPECT_EQ(communicator.getTunnelUrl(), QStringLiteral("http://relay.example/tunnel"));
}

} // namespace
