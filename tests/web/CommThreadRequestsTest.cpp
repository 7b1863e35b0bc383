// The request builders and the answer dispatch, on a worker whose loop never runs: requests stay in the queue for
// the test to read, and answers are handed to the dispatch directly.

#include "CommThreadFixture.h"
#include "base/String.h"
#include "session/wire/Text.h"
#include "support/Wait.h"
#include "web/CommThread.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

using webtest::requestFields;
using webtest::TestHost;

QByteArray bytes(const ByteArray& array)
{
    // Copies by count, not up to a terminator, so the result may contain zero bytes and does not
    // depend on the source array afterwards.
    return {reinterpret_cast<const char*>(array.items()), array.count()};
}

ByteArray array(const QByteArray& bytes)
{
    // The length is passed on explicitly, so binary answers with zero bytes inside reach the
    // dispatch whole.
    return {reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())};
}

class CommThreadRequestsTest : public ::testing::Test {
protected:
    CommThreadRequestsTest()
    {
        host.setAccount(AccountAuthInfo::fromPlainPassword(QStringLiteral("abc"), QStringLiteral("secret")));
        host.setUpdateServer(QStringLiteral("http://updates.test:8080"));
        host.currentSessionKey = QStringLiteral("987654321");
        // Host and receivers must be set before a request is built or an answer dispatched: the
        // builders take the login and session key from the host, and the dispatch looks up its
        // receivers there.
        worker.setHost(&host);
        worker.setReceivers(&host);
        // The loop never takes a request: what is queued stays for the test.
        worker.stopSignalled();
    }

    /// The one request that `call` queued.
    CommThread::RequestPointer queued(const std::function<void()>& call)
    {
        call();
        // Takes out everything that waits, so the queue must be empty before the call. A request
        // left over from an earlier step would fail the size check.
        const QList<CommThread::RequestPointer> requests = worker.emptyRequestQueue();
        EXPECT_EQ(requests.size(), 1);
        // value(0) gives a null pointer for an empty list instead of asserting, so a builder that
        // queued nothing can be reported by the caller.
        return requests.value(0);
    }

    /// An answer of the worker, as the result event hands it to the dispatch.
    void answer(int code, int error, const QByteArray& answerText = {}, quint64 tag = 0)
    {
        auto request = QSharedPointer<SessionRequest>::create(code, XMLItem(), tag, false);
        request->answerData() = array(answerText);
        // The dispatch runs directly on the test's thread. The receivers have been called when
        // this returns, and tests can read the deliveries without waiting.
        worker.onGUIEvent(request, error);
    }

    // Declared before the worker and therefore destroyed after it, so the worker's pointers to the
    // host stay valid for its whole life.
    TestHost host;
    CommThread worker;
};

// Fills the fields with distinct values, so that a mix-up of two elements shows. Recurrence, the
// external call info flag and both reminder fields stay at their defaults, which meetingFields()
// expects as 0 or empty text.
ReservationFields meeting()
{
    ReservationFields fields;
    fields.sessionKey = QStringLiteral("123456789");
    fields.sessionPassword = QStringLiteral("pw");
    fields.utcStartTime = QStringLiteral("20270105090000");
    fields.localStartTime = QStringLiteral("20270105100000 (UTC+01:00) Berlin");
    // Letters outside ASCII show that the text is encoded by UTF-16 unit and not by UTF-8 byte: É
    // must become 00C9.
    fields.topic = QStringLiteral("Été");
    fields.organizer = QStringLiteral("Ann");
    fields.duration = 60;
    fields.profileId = 7;
    fields.includeCallInfo = true;
    fields.callInfo = QStringLiteral("Dial 5");
    return fields;
}

// The login "abc" of the fixture's account, each UTF-16 unit written as four hex digits: 0061,
// 0062, 0063.
const QString kLogin = QStringLiteral("uid=006100620063");

// The elements expected for meeting(), in sending order; the new and update requests differ only
// in rcmd. Password, topic, organizer and call info are hex encoded, for example "pw" as 0070
// 0077, while the key and both start times go out as plain text. Flags appear as 0 or 1.
QStringList meetingFields(const char* subCommand)
{
    return {QStringLiteral("cmd=reservations"),
            QStringLiteral("rcmd=") + QLatin1StringView(subCommand),
            kLogin,
            QStringLiteral("session_key=123456789"),
            QStringLiteral("session_password=00700077"),
            QStringLiteral("start_time=20270105090000"),
            QStringLiteral("start_local_time=20270105100000 (UTC+01:00) Berlin"),
            QStringLiteral("topic=00C9007400E9"),
            QStringLiteral("organizer=0041006E006E"),
            QStringLiteral("duration=60"),
            QStringLiteral("recurrence=0"),
            QStringLiteral("profile=7"),
            QStringLiteral("include_call_info=1"),
            QStringLiteral("use_external_call_info=0"),
            QStringLiteral("call_info=004400690061006C00200035"),
            QStringLiteral("remind_me=0"),
            QStringLiteral("remind_email=")};
}

TEST_F(CommThreadRequestsTest, EveryXmlRequestCarriesItsElementsInOrderAndForm)
{
    // No object lies at this address. The builders may only carry it along, and it must come back
    // as the caller tag 0x1234.
    auto* reservation = reinterpret_cast<ReservationData*>(quintptr{0x1234});
    struct Case {
        const char* name;
        std::function<void(CommThread&)> call;
        int code;
        bool overlay;
        quint64 tag;
        QStringList fields;
    };
    // The cases differ in where uid comes from. Most send the account's login, the audio request
    // sends the screen name "Ann" as 0041006E006E, and the telco request sends its second
    // argument, 3, as plain digits. In the audio request that same argument does not appear at
    // all. Delete receives the full meeting but sends only its session key.
    const QList<Case> cases = {
        {"list",
         [](CommThread& w) { w.requestSchedulerList(); },
         0,
         false,
         0,
         {"cmd=reservations", "rcmd=list", kLogin}},
        {"new", [&](CommThread& w) { w.requestSchedulerNew(reservation, meeting()); }, 1, true, 0x1234,
         meetingFields("new")},
        {"update", [&](CommThread& w) { w.requestSchedulerUpdate(reservation, meeting()); }, 2, true, 0x1234,
         meetingFields("update")},
        {"delete",
         [&](CommThread& w) { w.requestSchedulerDelete(reservation, meeting()); },
         3,
         true,
         0x1234,
         {"cmd=reservations", "rcmd=delete", kLogin, "session_key=123456789"}},
        {"load profiles",
         [](CommThread& w) { w.requestLoadProfiles(); },
         10,
         true,
         0,
         {"cmd=PROFILES", "pcmd=load", "session_key=987654321", kLogin}},
        {"delete profile",
         [](CommThread& w) { w.requestDeleteProfile(5); },
         12,
         true,
         0,
         {"cmd=PROFILES", "pcmd=delete", kLogin, "id=5"}},
        {"audio",
         [](CommThread& w) { w.requestAudioInitInfo(812, 3, QStringLiteral("5.10.0"), 0); },
         50,
         false,
         0,
         {"cmd=audio", "rcmd=credentials", "uid=0041006E006E", "session_id=812", "application_version_number=5.10.0",
          "retry=0"}},
        {"telco",
         [](CommThread& w) { w.requestTelcoList(812, 3, 0); },
         60,
         false,
         0,
         {"cmd=telco", "rcmd=credentials", "uid=3", "session_id=812", "retry=0"}},
        {"telco offline",
         [](CommThread& w) { w.requestTelcoListOffline(2); },
         61,
         false,
         0,
         {"cmd=telco", "rcmd=offlineList", kLogin, "retry=2"}},
        {"telco lounge",
         [](CommThread& w) { w.requestTelcoListForWaitingLounge(QStringLiteral("123456789"), 1); },
         62,
         false,
         0,
         {"cmd=telco", "rcmd=waitingLoungeList", "session_key=123456789", "retry=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommThread::RequestPointer request = queued([&] { c.call(worker); });
        ASSERT_TRUE(request);
        EXPECT_EQ(request->requestCode(), c.code);
        EXPECT_EQ(request->showWaitingDialog(), c.overlay);
        EXPECT_EQ(request->callerTag(), c.tag);
        // An empty address sets these requests apart from downloads and the manifest, which carry
        // their own.
        EXPECT_TRUE(request->address().isEmpty());
        const QByteArray text = bytes(request->requestData());
        EXPECT_TRUE(text.startsWith("<xml>")) << text.toStdString();
        // Searching the raw text for an equals sign works only while no value in the table
        // contains one. A new case with such a value would fail here without having an attribute.
        EXPECT_FALSE(text.contains('=')) << "no attributes: " << text.toStdString();
        EXPECT_EQ(requestFields(text), c.fields);
    }
}

TEST_F(CommThreadRequestsTest, ProfileRequestsSignWithTheSharedLoginWithoutAccountAndSaveOnlyKnownProfiles)
{
    // Replaces the fixture's account with an empty one, so the uid must now be the shared login
    // and not kLogin.
    host.setAccount({});
    const QString sharedLogin = tools::Text::encode(ConfigurationManager::DEFAULT_SHARED_ACCOUNT_LOGIN);
    EXPECT_EQ(requestFields(bytes(queued([&] { worker.requestLoadProfiles(); })->requestData())),
              (QStringList{"cmd=PROFILES", "pcmd=load", "session_key=987654321", "uid=" + sharedLogin}));

    host.setAccount(AccountAuthInfo::fromPlainPassword(QStringLiteral("abc"), QStringLiteral("secret")));
    // Called directly and not through queued(), which would report a failure when nothing is
    // queued.
    worker.requestSaveProfile(5);
    EXPECT_EQ(worker.pendingRequestCount(), 0) << "no profile 5 is loaded";

    session::settings::Profile profile;
    profile.setID(5);
    profile.setName(QStringLiteral("Mine"));
    // With profile 5 in the store, the same call that was ignored above must now queue a request.
    host.configurationManager().getProfileStore().insertProfile(profile);
    const QStringList fields = requestFields(bytes(queued([&] { worker.requestSaveProfile(5); })->requestData()));
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(fields.size(), 7);
    // "Mine" in hex units: 004D, 0069, 006E, 0065. The profile's own three elements come first and
    // the command follows them, unlike in the other requests.
    EXPECT_EQ(fields[0], "name=004D0069006E0065");
    // Only the element names are fixed for standard and options; their values come from the
    // profile's defaults and are left open.
    EXPECT_TRUE(fields[1].startsWith("standard="));
    EXPECT_TRUE(fields[2].startsWith("options="));
    EXPECT_EQ(fields.mid(3), (QStringList{"cmd=PROFILES", "pcmd=save", kLogin, "id=5"}));
}

TEST_F(CommThreadRequestsTest, DownloadsAndTheManifestAreGetsOfTheirAddress)
{
    CommThread::RequestPointer download =
        queued([&] { worker.requestDownload(QStringLiteral("http://pictures.test/logo.png"), 2); });
    EXPECT_EQ(download->requestCode(), RC_DOWNLOAD);
    EXPECT_EQ(download->address(), "http://pictures.test/logo.png");
    EXPECT_EQ(download->callerTag(), 2u);
    // There is no request body: the address alone says what is wanted.
    EXPECT_EQ(download->requestData().count(), 0);
    EXPECT_FALSE(download->showWaitingDialog());

    download = queued([&] { worker.requestDownload(QStringLiteral("http://pictures.test/x.png"), -1); });
    // A task id of -1 is sign-extended to 64 bits, so the tag has all bits set. Widening through
    // an unsigned 32-bit type would give 0xFFFFFFFF and fail.
    EXPECT_EQ(download->callerTag(), ~quint64{0});

    const CommThread::RequestPointer manifest = queued([&] { worker.requestCheckForUpdates(); });
    EXPECT_EQ(manifest->requestCode(), RC_CHECK_FOR_UPDATES);
    // The server address set in the fixture's constructor, port included, followed by a path that
    // holds the version with underscores.
    EXPECT_EQ(manifest->address(), "http://updates.test:8080/5_10_0/version_mac.xml");
    EXPECT_EQ(manifest->callerTag(), 0u);
}

TEST_F(CommThreadRequestsTest, AnswersGoToTheirReceiversByCode)
{
    const QByteArray reply = "<xml><err_code>-1</err_code><reason>Success</reason></xml>";
    struct Case {
        int code;
        int error;
        QStringList expected;
    };
    // Codes 0 and 1 reach both reservation lists, but 61 reaches the scheduler alone. A successful
    // 10 enables the two buttons, while a failed 11 and the unknown code 7 deliver nothing. Code
    // 60 shares the audio receiver with 50. Error 1, no connection, is left out because it can
    // open the dialog, which has a test of its own.
    const QList<Case> cases = {
        {0, 0, {"scheduler:0:0", "today:0:0"}},
        {1, 3, {"scheduler:1:3", "today:1:3"}},
        {10, 0, {"start:0:0", "join:0:0"}},
        {11, 2, {}},
        {20, 0, {"download:20:0"}},
        {20, 2, {"download:20:2"}},
        {40, 3, {"update:40:3"}},
        {50, 0, {"audio:50:0"}},
        {60, 3, {"audio:60:3"}},
        {61, 0, {"scheduler:61:0"}},
        {61, 3, {"scheduler:61:3"}},
        {62, 0, {"lounge:62:0"}},
        {62, 2, {"lounge:62:2"}},
        {7, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " error " << c.error);
        // The host is shared by all cases, so the deliveries of the previous one must go first.
        host.deliveries.clear();
        answer(c.code, c.error, reply, 0x77);
        EXPECT_EQ(host.summary(), c.expected);
        for (const webtest::Delivery& delivery : host.deliveries)
            EXPECT_TRUE(delivery.onGuiThread);
    }
    // None of the errors in the table, 2 and 3, may bring up the connection failure dialog.
    EXPECT_EQ(host.dialogs.load(), 0);

    // What a receiver reads: the parsed answer and the tag, or the raw bytes of a download.
    host.deliveries.clear();
    answer(2, 0, reply, 0x77);
    // Stops before the indexing below if the scheduler and today's list have not both been called.
    ASSERT_EQ(host.deliveries.size(), 2);
    EXPECT_EQ(host.deliveries[0].field("err_code"), "-1");
    EXPECT_EQ(host.deliveries[0].tag, 0x77u);
    host.deliveries.clear();
    // The explicit length of 8 keeps the zero byte and the three letters after it. Built from the
    // literal alone, the array would end after four bytes.
    answer(20, 0, QByteArray("\x89PNG\0raw", 8), 2);
    ASSERT_EQ(host.deliveries.size(), 1);
    EXPECT_EQ(host.deliveries[0].bytes, QByteArray("\x89PNG\0raw", 8));
    EXPECT_EQ(host.deliveries[0].tag, 2u);
    // A failed offline dial-in list gives the scheduler an empty answer, whatever came back.
    host.deliveries.clear();
    answer(61, 3, reply);
    ASSERT_EQ(host.deliveries.size(), 1);
    // The reply passed in has two children, so a count of 0 shows that its content was withheld
    // from the scheduler.
    EXPECT_EQ(host.deliveries[0].answer.subItemCount(), 0);
    // A missing receiver is skipped.
    host.deliveries.clear();
    // The host now returns null for the scheduler, and today's list must still get its answer.
    host.hasScheduler = false;
    answer(0, 0, reply);
    EXPECT_EQ(host.summary(), QStringList{"today:0:0"});
}

TEST_F(CommThreadRequestsTest, AProfileAnswerCarriesTheIdTheRequestSent)
{
    ProfileStore& store = host.configurationManager().getProfileStore();
    store.loadProfiles();
    // Checked before the event, so that the change to true below can only come from the dispatched
    // failure.
    EXPECT_FALSE(store.hasLoadAnswerArrived());
    // A failed load reaches the store, and leaves the buttons alone.
    auto load = QSharedPointer<SessionRequest>::create(RC_LOAD_PROFILES, XMLItem(), 0, true);
    worker.onGUIEvent(load, WR_FAILED);
    EXPECT_TRUE(store.hasLoadAnswerArrived());
    // A successful answer with this code would have recorded "start:0:0" and "join:0:0".
    EXPECT_TRUE(host.summary().isEmpty());

    session::settings::Profile profile;
    profile.setID(5);
    store.insertProfile(profile);
    const CommThread::RequestPointer remove = queued([&] { worker.requestDeleteProfile(5); });
    // The answer is put into the very request that was queued. Its text names no profile, so the
    // id can only be found in the request's own data.
    remove->answerData() = array("<xml><err_code>-1</err_code></xml>");
    worker.onGUIEvent(remove, WR_SUCCESS);
    EXPECT_FALSE(store.findProfile(5)) << "the store read id 5 from the request";
    EXPECT_EQ(host.summary(), (QStringList{"start:0:0", "join:0:0"}));
}

TEST_F(CommThreadRequestsTest, AConnectionFailureOffersTheDialogOnlyWhereItMay)
{
    struct Case {
        const char* name;
        int code;
        bool visible;
        bool exiting;
        int dialogAnswer;
        int expectedDialogs;
        /// The queue afterwards: the waiting request B, and the failed one put back before it.
        QList<int> expectedQueue;
        QStringList expected;
    };
    // Every case fails with no connection while a request with code 61 waits. The first four must
    // not ask, although the dialog would answer 1. On retry the failed request goes back ahead of
    // the waiting one, giving 0, 61, and its receivers are told of error 1 all the same. On giving
    // up the queue ends empty and the waiting request is answered with error 5.
    const QList<Case> cases = {
        {"hidden window", 0, false, false, 1, 0, {61}, {"scheduler:0:1", "today:0:1"}},
        {"quitting", 0, true, true, 1, 0, {61}, {"scheduler:0:1", "today:0:1"}},
        {"update check", 40, true, false, 1, 0, {61}, {"update:40:1"}},
        {"download", 20, true, false, 1, 0, {61}, {"download:20:1"}},
        {"retry", 0, true, false, 1, 1, {0, 61}, {"scheduler:0:1", "today:0:1"}},
        // Giving up answers every waiting request, so that no asker stays on "loading".
        {"give up", 0, true, false, 0, 1, {}, {"scheduler:0:1", "today:0:1", "scheduler:61:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.deliveries.clear();
        host.dialogs = 0;
        host.windowVisible = c.visible;
        host.exiting = c.exiting;
        host.dialog = [&] { return c.dialogAnswer; };
        // Start from an empty queue, then add the one waiting request, so that the expected queue
        // is exact.
        worker.emptyRequestQueue();
        worker.requestTelcoListOffline(0);

        // The failed request is created here and never queued by the test, so a 0 found in the
        // queue afterwards was put there by the worker.
        answer(c.code, WR_NO_CONNECTION);
        EXPECT_EQ(host.dialogs.load(), c.expectedDialogs);
        EXPECT_EQ(host.summary(), c.expected);
        // Holds for every outcome, whether the dialog was shown or not.
        EXPECT_FALSE(worker.isPaused());
        QList<int> queue;
        for (const CommThread::RequestPointer& request : worker.emptyRequestQueue())
            queue.append(request->requestCode());
        EXPECT_EQ(queue, c.expectedQueue);
    }
}

TEST_F(CommThreadRequestsTest, TheVoiceWatchdogAsksTheVoicePanelToRetryWhileNoAccessDataCame)
{
    // Runs one watchdog check and returns only the deliveries it added, so earlier ones need not
    // be cleared.
    const auto tick = [&] {
        const qsizetype before = host.deliveries.size();
        worker.onTimeoutCheckAudioInitInfo();
        // The check runs on the GUI thread; a second posted call marks its end.
        bool done = false;
        // Qt delivers posted events of equal priority in the order of posting within a thread, so
        // this call runs after the check. Without it, a check that delivers nothing could not be
        // told from one that has not run yet.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { done = true; }, Qt::QueuedConnection);
        EXPECT_TRUE(test::waitUntil([&] { return done; }));
        return host.summary().mid(before);
    };

    EXPECT_EQ(tick(), QStringList{}) << "nothing asked yet";
    // Retry 9 is the last number that still arms the watchdog; 10 is tried further down.
    worker.requestAudioInitInfo(812, 3, QStringLiteral("5.10.0"), 9);
    EXPECT_TRUE(worker.isAudioInitInfoPending());
    // The error -1 marks the watchdog's call.
    EXPECT_EQ(tick(), QStringList{"audio:50:-1"});
    EXPECT_EQ(tick(), QStringList{"audio:50:-1"}) << "the mark stays until an answer";

    // Two reasons to stay quiet, tried one at a time: no voice panel, then a panel that already
    // has a server address. Each is undone before the next step, so that only one is in effect.
    host.hasAudio = false;
    EXPECT_EQ(tick(), QStringList{});
    host.hasAudio = true;
    host.audioAddress = QStringLiteral("voice.test");
    EXPECT_EQ(tick(), QStringList{});
    host.audioAddress.clear();

    worker.requestAudioInitInfo(812, 3, QStringLiteral("5.10.0"), 10);
    EXPECT_FALSE(worker.isAudioInitInfoPending()) << "the tenth retry disarms it";
    // The requests with retry 9 and retry 10 are both still queued, as nothing has emptied the
    // queue in this test.
    EXPECT_EQ(worker.pendingRequestCount(), 2) << "and is still sent";

    // Arms the watchdog again after the tenth retry cleared it; otherwise the check after the
    // answer would prove nothing.
    worker.requestAudioInitInfo(812, 3, QStringLiteral("5.10.0"), 0);
    // A failed answer is used on purpose: disarming must not depend on success.
    answer(RC_AUDIO_INIT_INFO, WR_FAILED);
    EXPECT_FALSE(worker.isAudioInitInfoPending()) << "any answer disarms it";
    host.deliveries.clear();
    EXPECT_EQ(tick(), QStringList{});
}

} // namespace
