/*
 * Drives the slots of a session worker on its own thread against a scripted host and checks two
 * records: the host's log of calls and the list of answers the worker signalled. A test sets the
 * host's flags and profiles, passes a request to run(), which queues it to the worker and waits,
 * and then reads both records. The log has a mutex and the flags are atomic because two threads
 * touch them, while the answers arrive as queued signals and are written on the test's thread. The
 * last test works the controller directly: start, stop and the shared instance.
 */
#include "web/SessionWorkerThread.h"

#include "base/Exception.h"
#include "settings/ProfileStore.h"
#include "support/Unshared.h"
#include "support/Wait.h"
#include "web/ISessionWorkerHost.h"
#include "web/SessionWorkerThreadController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>

using session::settings::Profile;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Holds both ids in atomics, because a request on the worker's thread can write the selection that
// the test's thread sets before and reads after. The default starts at 0, which matches no profile
// the tests add.
class MemorySelection : public IProfileSelection {
public:
    int readSelectedProfileId() const override { return selected; }
    void writeSelectedProfileId(int id) override { selected = id; }
    int readDefaultProfileId() const override { return defaultId; }
    void writeDefaultProfileId(int id) override { defaultId = id; }

    std::atomic<int> selected = 0;
    std::atomic<int> defaultId = 0;
};

/// The controller's side, scripted: what each check answers, and a log of every call in the order the worker made
/// them. Called on the worker's thread, read on the test's.
class ScriptedHost : public ISessionWorkerHost {
public:
    std::shared_ptr<void> showBusy(const QString& text, const QString& sender) override
    {
        record("busy " + text + " / " + sender);
        // The token holds no object: a shared_ptr made from a null pointer and a deleter still
        // runs the deleter when its last copy goes. So "busy ends" is logged when the worker lets
        // go of the token, whichever way the slot is left.
        return {nullptr, [this](void*) { record("busy ends"); }};
    }
    void showNotification(const QString& text) override { record("notice " + text); }
    void updateAccountScreenname() override { record("screen name"); }
    bool canCreateSession() const override
    {
        record("account");
        return hasAccount;
    }
    bool checkProxyConnectionAvailability() override
    {
        record("connectivity");
        return reachable;
    }
    bool isSessionIdle() const override
    {
        record("idle");
        return idle;
    }
    void getSessionArguments(QString& key, QString& password, QString& screenName) override
    {
        // This call is not logged; its values show up in the answers instead, as "start 111222333
        // arg-secret Ann 0".
        key = "111222333";
        password = "arg-secret";
        screenName = "Ann";
    }
    void prepareFreeAccount() override { record("free account"); }
    ProfileStore& profileStore() override { return profiles; }

    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        // Copied while the lock is held, since the worker may be appending. A plain QStringList
        // copy would share its data with m_calls until one of them changed.
        return test::unshared(m_calls);
    }
    bool hasCall(const QString& call) const { return calls().contains(call); }

    std::atomic<bool> hasAccount = true;
    std::atomic<bool> reachable = true;
    std::atomic<bool> idle = true;
    // Must stand before `profiles`, which is built from it: members are initialised in the order
    // of declaration.
    MemorySelection selection;
    ProfileStore profiles{selection};

private:
    void record(const QString& call) const
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }

    mutable QMutex m_mutex;
    mutable QStringList m_calls;
};

/// A running worker with the scripted host, and the answers it gave, received on the test's thread.
class SessionWorkerTest : public testing::Test {
protected:
    SessionWorkerTest()
    {
        SessionWorkerThread* worker = m_controller.worker();
        // The host is set and the signals are connected before the thread starts, so no request
        // can run without them. m_receiver lives on the test's thread, so signals emitted on the
        // worker's thread are queued to it and the lambdas run here; that is why `answers` needs
        // no lock.
        worker->setHost(&host);
        QObject::connect(worker, &SessionWorkerThread::panelStartStateSessionSetPassword, &m_receiver,
                         [this] { answers << "password page"; });
        QObject::connect(worker, &SessionWorkerThread::panelStartStateSessionLoading, &m_receiver,
                         [this] { answers << "loading page"; });
        QObject::connect(worker, &SessionWorkerThread::panelSchedulerHide, &m_receiver,
                         [this] { answers << "hide scheduler"; });
        QObject::connect(worker, &SessionWorkerThread::closeSchedulerSessionsList, &m_receiver,
                         [this] { answers << "close scheduler list"; });
        QObject::connect(worker, &SessionWorkerThread::startSessionStrictKey, &m_receiver,
                         [this](const QString& key, const QString& password, const QString& name, bool strict) {
                             // The bool is written as a number, 1 or 0. An empty key and password
                             // still leave their separating spaces, as in "start   Ann 0".
                             answers << QString("start %1 %2 %3 %4").arg(key, password, name).arg(strict);
                         });
        QObject::connect(worker, &SessionWorkerThread::startSessionViewingDirection, &m_receiver,
                         [this](const QString& key, const QString& password, const QString& name, int direction) {
                             answers << QString("start %1 %2 %3 direction %4").arg(key, password, name).arg(direction);
                         });
        QObject::connect(worker, &SessionWorkerThread::joinSessionStrictKey, &m_receiver,
                         [this](const QString& key, const QString& password, const QString& name) {
                             answers << QString("join %1 %2 %3").arg(key, password, name);
                         });
        QObject::connect(worker, &SessionWorkerThread::conferenceCallInfo, &m_receiver,
                         [this](const QString& info) { answers << "call info [" + info + "]"; });
        m_controller.start();
    }

    /// Runs `request` on the worker's thread and waits until it has returned; the answers it emitted have then
    /// been received.
    void run(std::function<void(SessionWorkerThread&)> request)
    {
        std::atomic<bool> done = false;
        SessionWorkerThread* worker = m_controller.worker();
        // Queued, so the lambda runs in the event loop of the thread the worker lives on, not on
        // the caller's.
        QMetaObject::invokeMethod(
            worker,
            [&] {
                request(*worker);
                done = true;
            },
            Qt::QueuedConnection);
        // A failed ASSERT leaves only this function; the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(test::waitUntil([&] { return done.load(); }));
        // The answers were posted before `done` was set.
        QCoreApplication::sendPostedEvents();
    }

    /// The busy overlay was asked for and ended, once each, around everything else the slot did.
    void expectBusyAround(const QString& text, const char* sender)
    {
        // Reads the log from its very start, so this holds only after a single request: a second
        // one would add another "busy ends".
        const QStringList calls = host.calls();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.first(), "busy " + text + " / " + QLatin1StringView(sender));
        EXPECT_EQ(calls.last(), "busy ends");
        EXPECT_EQ(calls.count("busy ends"), 1);
    }

    void addProfile(int id, bool standard, bool withPassword)
    {
        Profile profile;
        profile.setID(id);
        profile.setIsStandard(standard);
        profile.getProfileConfigurationPreferences()->setSessionPasswordIsEnabled(withPassword);
        host.profiles.insertProfile(profile);
    }

    // Declared before the controller and the receiver and so destroyed after them: the worker
    // calls the host, and the connected lambdas write to `answers`.
    ScriptedHost host;
    QStringList answers;

private:
    SessionWorkerThreadController m_controller;
    QObject m_receiver;
};

TEST_F(SessionWorkerTest, AJoinPassesTheChecksInOrderAndIsHandedOnUnchanged)
{
    run([](SessionWorkerThread& worker) { worker.onJoinSessionKey("123-456-789", "pw", "  Bob"); });

    // Three spaces stand before Bob, one from the format and two of the name's own. The log below
    // has no "account" entry because a join does not ask whether a session may be created.
    EXPECT_THAT(answers, ElementsAre("join 123-456-789 pw   Bob"));
    EXPECT_THAT(host.calls(), ElementsAre("busy Joining session... / SessionWorkerThread::onJoinSessionKey",
                                          "connectivity", "idle", "busy ends"));
}

// One failing state of the host and what a planned meeting must then log. `checks` runs up to and
// including the check that fails; the test strips the entries that other requests do not make.
struct Refusal {
    const char* name;
    bool hasAccount;
    bool reachable;
    bool idle;
    QStringList checks;
    QString notice;
};

class SessionWorkerRefusalTest : public SessionWorkerTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SessionWorkerRefusalTest, EachRequestRefusedByAFailedCheckEmitsNothingAndEndsTheOverlay)
{
    const Refusal& refusal = GetParam();
    host.hasAccount = refusal.hasAccount;
    host.reachable = refusal.reachable;
    host.idle = refusal.idle;
    // Profile 5 is both the standard profile and the one the last request names, so a missing
    // profile cannot be what stops a request.
    addProfile(5, true, false);

    struct Request {
        const char* sender;
        bool plannedMeeting;
        std::function<void(SessionWorkerThread&)> call;
    };
    const QList<Request> requests = {
        {"SessionWorkerThread::onJoinSessionKey", false,
         [](SessionWorkerThread& worker) { worker.onJoinSessionKey("123456789", "", "Bob"); }},
        {"SessionWorkerThread::onStartSessionUseProfile", false,
         [](SessionWorkerThread& worker) { worker.onStartSessionUseProfile(true); }},
        {"SessionWorkerThread::onStartSessionScheduled", true,
         [](SessionWorkerThread& worker) { worker.onStartSessionScheduled("123456789", "pw", "Org", "dial", true); }},
        {"SessionWorkerThread::onStartTodaySession", true,
         [](SessionWorkerThread& worker) { worker.onStartTodaySession(5, "123456789", "pw", "Org", "dial", true); }},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.sender);
        // The account check belongs to planned meetings alone; a refusal of it is the planned meetings' only.
        if (!refusal.hasAccount && !request.plannedMeeting)
            continue;
        // The host's log grows over the whole loop, so this mark cuts out the entries of the
        // current request.
        const qsizetype before = host.calls().size();
        answers.clear();
        run(request.call);

        EXPECT_THAT(answers, IsEmpty());
        QStringList calls = host.calls().mid(before);
        // Guards takeFirst and takeLast, which must not be called on an empty list. After both,
        // `calls` holds just the checks and the notice.
        ASSERT_GE(calls.size(), 2);
        EXPECT_TRUE(calls.takeFirst().endsWith(QLatin1StringView(request.sender)));
        EXPECT_EQ(calls.takeLast(), "busy ends");
        // In the Busy case a join is left with "connectivity", "idle" and the notice, while a
        // scheduled start has "screen name" and "account" in front. The notice precedes "busy
        // ends", so the overlay is still up when it is shown.
        QStringList expected = refusal.checks;
        if (!request.plannedMeeting)
            expected.removeAll("screen name"), expected.removeAll("account");
        expected << "notice " + refusal.notice;
        EXPECT_EQ(calls, expected);
    }
}

// The Unreachable case is not idle either, yet it expects no "idle" entry and only the
// connection's notice: the checks stop at the first that fails. The lambda makes each case's name
// part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Checks, SessionWorkerRefusalTest,
                         testing::Values(Refusal{"NoAccount",
                                                 false,
                                                 true,
                                                 true,
                                                 {"screen name", "account"},
                                                 "You do not have permission to create a session."},
                                         Refusal{"Unreachable",
                                                 true,
                                                 false,
                                                 false,
                                                 {"screen name", "account", "connectivity"},
                                                 "Unable to connect to the Nevaro server."},
                                         Refusal{"Busy",
                                                 true,
                                                 true,
                                                 false,
                                                 {"screen name", "account", "connectivity", "idle"},
                                                 "Previous session still connected."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionWorkerTest, KeyAndViewingDirectionStartsAreHandedOnAtOnceWithoutAnyCheck)
{
    // Either flag would refuse a start that went through the checks; here the log stays empty,
    // without even a busy overlay. The second call leaves out the strict argument, which gives 0,
    // and its empty key and password are passed on as they are.
    host.reachable = false;
    host.idle = false;
    run([](SessionWorkerThread& worker) {
        worker.onStartSessionKey("987654321", "pw", "Ann", true);
        worker.onStartSessionKey("", "", "Ann");
        worker.onStartSessionViewingDirection("987654321", "pw", "Ann", SessionWorkerThread::ViewAndControl);
    });

    EXPECT_THAT(answers,
                ElementsAre("start 987654321 pw Ann 1", "start   Ann 0", "start 987654321 pw Ann direction 2"));
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST_F(SessionWorkerTest, AProfileStartAsksForThePasswordOrStartsWithTheSessionArguments)
{
    addProfile(7, true, true);
    addProfile(8, false, false);

    // With `true` the selection moves from 8 to the standard profile 7, and as 7 has its password
    // enabled, the password page is the only answer and nothing starts yet.
    host.selection.selected = 8;
    run([](SessionWorkerThread& worker) { worker.onStartSessionUseProfile(true); });
    EXPECT_THAT(answers, ElementsAre("password page"));
    EXPECT_EQ(host.selection.selected, 7);
    expectBusyAround("Starting session...", "SessionWorkerThread::onStartSessionUseProfile");

    answers.clear();
    // Profile 8 has no password enabled; with `false` it stays selected and the start follows the
    // loading page at once.
    host.selection.selected = 8;
    run([](SessionWorkerThread& worker) { worker.onStartSessionUseProfile(false); });
    EXPECT_THAT(answers, ElementsAre("loading page", "start 111222333 arg-secret Ann 0"));
    EXPECT_EQ(host.selection.selected, 8);

    // An unknown selection is no refusal: the controller falls back itself.
    answers.clear();
    host.selection.selected = 99;
    run([](SessionWorkerThread& worker) { worker.onStartSessionUseProfile(false); });
    EXPECT_THAT(answers, ElementsAre("loading page", "start 111222333 arg-secret Ann 0"));
    EXPECT_EQ(host.selection.selected, 99);
}

TEST_F(SessionWorkerTest, AFreeAccountStartPreparesTheAccountThenStartsFromTheStandardProfile)
{
    addProfile(7, true, false);
    run([](SessionWorkerThread& worker) { worker.onStartSessionFreeAccount(); });

    EXPECT_THAT(answers, ElementsAre("loading page", "start 111222333 arg-secret Ann 0"));
    // The free account slot runs the profile start inside its own overlay, so the two overlays
    // nest and the log closes with "busy ends" twice. The account is prepared before the
    // connection is checked.
    EXPECT_THAT(host.calls(),
                ElementsAre("busy Starting session... / SessionWorkerThread::onStartSessionFreeAccount", "free account",
                            "busy Starting session... / SessionWorkerThread::onStartSessionUseProfile", "connectivity",
                            "idle", "busy ends", "busy ends"));
}

TEST_F(SessionWorkerTest, APlannedMeetingCarriesItsCallInfoFlagAsStrictKeyAndItsCallInfoAfterTheStart)
{
    addProfile(3, false, false);
    addProfile(4, true, false);

    // Without a default profile the standard one is selected.
    run([](SessionWorkerThread& worker) { worker.onStartSessionScheduled("123456789", "pw", "Org", "dial", false); });
    // With the flag false the call info is still signalled, but empty, although "dial" was passed;
    // with true it is "dial" and the strict flag becomes 1.
    EXPECT_THAT(answers, ElementsAre("close scheduler list", "start 123456789 pw Org 0", "call info []"));
    EXPECT_EQ(host.selection.selected, 4);
    EXPECT_THAT(host.calls(), ElementsAre("busy Starting session... / SessionWorkerThread::onStartSessionScheduled",
                                          "screen name", "account", "connectivity", "idle", "busy ends"));

    answers.clear();
    // A default profile wins over the standard one, so 3 and not 4 ends up selected.
    host.selection.defaultId = 3;
    run([](SessionWorkerThread& worker) { worker.onStartSessionScheduled("123456789", "pw", "Org", "dial", true); });
    EXPECT_THAT(answers, ElementsAre("close scheduler list", "start 123456789 pw Org 1", "call info [dial]"));
    EXPECT_EQ(host.selection.selected, 3);

    // Today's list selects the profile it names, known or not.
    answers.clear();
    run([](SessionWorkerThread& worker) { worker.onStartTodaySession(42, "123456789", "pw", "Org", "dial", true); });
    // Today's list hides the scheduler after the start, whereas a scheduled start closes its list
    // before it.
    EXPECT_THAT(answers, ElementsAre("start 123456789 pw Org 1", "call info [dial]", "hide scheduler"));
    EXPECT_EQ(host.selection.selected, 42);
}

TEST_F(SessionWorkerTest, ASelectionLeftAloneWhenThereIsNeitherADefaultNorAStandardProfile)
{
    addProfile(3, false, false);
    host.selection.selected = 3;
    // Profile 3 is in the store but is neither default nor standard, so there is nothing to change
    // the selection to; the meeting starts all the same.
    run([](SessionWorkerThread& worker) { worker.onStartSessionScheduled("123456789", "pw", "Org", "", false); });
    EXPECT_THAT(answers, ElementsAre("close scheduler list", "start 123456789 pw Org 0", "call info []"));
    EXPECT_EQ(host.selection.selected, 3);
}

TEST(SessionWorkerThreadControllerTest, StartsOnceStopsAfterTheRunningRequestAndStopsNothingThatDoesNotRun)
{
    SessionWorkerThreadController idle;
    QElapsedTimer clock;
    clock.start();
    idle.stop(true);
    EXPECT_FALSE(idle.isRunning());

    const auto controller = SessionWorkerThreadController::Instance();
    EXPECT_EQ(controller, SessionWorkerThreadController::Instance());
    controller->start();
    controller->start();
    ASSERT_TRUE(controller->isRunning());

    std::atomic<bool> entered = false;
    std::atomic<bool> finished = false;
    SessionWorkerThread* worker = controller->worker();
    QMetaObject::invokeMethod(
        worker,
        [&] {
            entered = true;
            worker->usleep(200);
            finished = true;
        },
        Qt::QueuedConnection);
    // Waits until the request has begun; an earlier stop could meet it still queued.
    ASSERT_TRUE(test::waitUntil([&] { return entered.load(); }));
    // Must return only once the running request is through, so that `finished` is already set on
    // the next line.
    controller->stop(true);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(controller->isRunning());
    // The stop signal outlasts the thread: a later check, made here on the test's thread, throws.
    EXPECT_THROW(worker->checkStopSignal(), ThreadStopException);

    // A QPointer turns null when its object is destroyed and does not keep it alive. Delete()
    // gives up the shared instance, but `controller` still holds it, so the object must survive.
    const QPointer<SessionWorkerThreadController> watch(controller.data());
    SessionWorkerThreadController::Delete();
    EXPECT_FALSE(watch.isNull()) << "a copy is still held";
}

} // namespace
