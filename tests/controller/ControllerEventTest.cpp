/*
 * Checks the names of the event codes and how events posted to the controller, also from other
 * threads, reach their handlers. Handling comes later than posting, so a case drains the queue or
 * waits for the expected number of signals before it looks at the outcome. Order is observed from
 * outside, by the signals that handled events emit.
 */
#include "controller/ControllerEvent.h"

#include "OrvFixture.h"
#include "controller/EventCode.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "support/Wait.h"

#include <QDateTime>
#include <QThread>

#include <mutex>
#include <thread>
#include <vector>

using namespace controller;

namespace {

using OrvEvents = test::OrvFixture;

TEST(EventCodeTest, NamesEveryCodeOfTheListAndNoOther)
{
    struct Case {
        int code;
        const char* name;
    };
    // The codes with an empty name include gaps within the list as well as values beyond its ends.
    const Case cases[] = {
        {1, "EVENT_SESSION_ENDED"},
        {28, "EVENT_FIRST_SCREEN_RECEIVED"},
        {70, "EVENT_DIRECTORY_ERROR"},
        {141, "EVENT_PAUSE_RESPONSE_SENT"},
        {0, ""},
        {14, ""},
        {29, ""},
        {60, ""},
        {142, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        // An empty name in a row stands for "no such code", so one table serves both functions.
        EXPECT_EQ(isEventCode(c.code), *c.name != '\0') << c.code;
        EXPECT_EQ(eventCodeName(c.code), QLatin1StringView(c.name)) << c.code;
    }
}

TEST_F(OrvEvents, CodesWithoutAHandlerChangeNothing)
{
    enterSession(5, true);
    // This is a copy, so later changes to the controller's state cannot alter it.
    const auto before = orv->lifecycle().state();
    for (const int code : {0, 14, 29, 60, 142, 100000})
        orv->postEvent(code, 1, 1);
    drainEvents();
    EXPECT_EQ(orv->lifecycle().state(), before);
    EXPECT_TRUE(notices.isEmpty());
}

// Lock and unlock notices from the presenter make the order visible: each handled event emits its own value.
TEST_F(OrvEvents, EventsFromTwoThreadsArriveOnTheGuiThreadInPostingOrder)
{
    constexpr int kPresenter = 7;
    constexpr int kPerThread = 300;
    orv->sessionCommunicator().setPresenterId(kPresenter);

    std::vector<bool> handled;
    bool offThread = false;
    QObject::connect(orv.get(), &Orv::sessionLockChanged, orv.get(), [&](bool locked) {
        handled.push_back(locked);
        offThread = offThread || QThread::currentThread() != orv->thread();
    });

    std::mutex postLock;
    std::vector<bool> posted;
    const auto poster = [&](bool locked) {
        for (int i = 0; i < kPerThread; ++i) {
            auto event = std::make_unique<ControllerEvent>(locked ? EVENT_SESSION_LOCKED : EVENT_SESSION_UNLOCKED);
            event->setSender(kPresenter);
            // Held over both recording and posting. If it covered only one of them, the other
            // thread could slip in between, and posted would no longer be the true posting order.
            const std::lock_guard guard(postLock);
            posted.push_back(locked);
            orv->postEvent(std::move(event));
        }
    };
    std::thread locker(poster, true);
    std::thread unlocker(poster, false);
    locker.join();
    unlocker.join();

    // Both threads are joined, so posted is final at 600 entries.
    ASSERT_TRUE(test::waitUntil([&] { return handled.size() == posted.size(); }));
    EXPECT_EQ(handled, posted);
    EXPECT_FALSE(offThread);
    EXPECT_EQ(orv->sessionCommunicator().isLocked(), posted.back());
}

TEST_F(OrvEvents, EventsOfOneThreadKeepTheirOrderBesideOtherEvents)
{
    enterSession(5, false);
    std::vector<int> order;
    // Turns each signal back into the code that was posted, so that order can be compared with the
    // posted list directly.
    QObject::connect(orv.get(), &Orv::connectionLost, orv.get(),
                     [&](bool presenterSide, qint64) { order.push_back(presenterSide ? 10 : 11); });
    QObject::connect(orv.get(), &Orv::sessionReconnected, orv.get(), [&] { order.push_back(5); });
    std::thread worker([&] {
        // Codes repeat on purpose here: merging equal events would shorten the list.
        for (const int code : {11, 5, 10, 5, 11})
            orv->postEvent(code);
    });
    worker.join();
    ASSERT_TRUE(test::waitUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{11, 5, 10, 5, 11}));
}

TEST_F(OrvEvents, ALostConnectionMovesTheNoticeDeadlineOnEachLoss)
{
    enterSession(5, true);
    orv->postEvent(EVENT_CONNECTION_LOST_PRESENTER);
    drainEvents();
    const qint64 first = orv->lifecycle().state().presenterReconnectDeadline;
    // The second taken off allows for the time that passes between handling the event and reading
    // the clock here.
    EXPECT_GE(first - QDateTime::currentMSecsSinceEpoch(), SessionLifecycle::kReconnectNoticeDelayMs - 1000);
    const qint64 lost = QDateTime::currentMSecsSinceEpoch();
    // The clock has to move on by a millisecond at least; two losses within the same one could
    // give equal deadlines, and the strict comparison below would fail.
    ASSERT_TRUE(test::waitUntil([&] { return QDateTime::currentMSecsSinceEpoch() > lost; }));
    orv->postEvent(EVENT_CONNECTION_LOST_PRESENTER);
    drainEvents();
    EXPECT_GT(orv->lifecycle().state().presenterReconnectDeadline, first);
    orv->postEvent(EVENT_SESSION_RECONNECTED);
    drainEvents();
    // Zero means that no deadline is running.
    EXPECT_EQ(orv->lifecycle().state().presenterReconnectDeadline, 0);
}

} // namespace
