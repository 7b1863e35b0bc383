#include "settings/ParticipantsManager.h"

#include <QSignalSpy>
#include <QThread>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

using session::settings::participant::ParticipantInfo;
using session::settings::participant::ParticipantsManager;
using Record = QSharedPointer<ParticipantInfo>;

namespace {

constexpr std::chrono::seconds kPatience{30};

// Qt's libraries are not built for the thread sanitizer, which then misses how a queued call reaches another thread.
#if defined(__SANITIZE_THREAD__)
constexpr bool kQtEventsHiddenFromSanitizer = true;
#else
constexpr bool kQtEventsHiddenFromSanitizer = false;
#endif

class Participants : public testing::Test {
protected:
    Record join(int id, const QString& name)
    {
        auto record = Record::create(id, name);
        manager.addParticipant(record);
        return record;
    }

    ParticipantsManager manager;
    QSignalSpy added{&manager, &ParticipantsManager::participantAdded};
    QSignalSpy removed{&manager, &ParticipantsManager::participantRemoved};
};

/// A thread with one object living on it, for slots that must run there.
class Worker {
public:
    Worker()
    {
        receiver.moveToThread(&thread);
        thread.start();
    }
    ~Worker()
    {
        thread.quit();
        thread.wait();
    }

    QObject receiver;
    QThread thread;
};

Record argumentOf(const QSignalSpy& spy, qsizetype index)
{
    return spy.at(index).at(0).value<Record>();
}

} // namespace

TEST_F(Participants, KeepJoinOrderAndFindTheEarliestMatch)
{
    const Record ann = join(5, "Ann");
    const Record bob = join(3, "Bob");
    const Record again = join(5, "Ann");
    bob->setServerId(40);
    again->setServerId(40);
    manager.addParticipant(ann);

    EXPECT_EQ(manager.idKeys(), QList<int>({5, 3, 5, 5}));
    EXPECT_EQ(manager.getParticipantsCount(), 4);
    EXPECT_EQ(manager.getParticipantByIndex(0), ann);
    EXPECT_EQ(manager.getParticipantByIndex(2), again);
    EXPECT_EQ(manager.getParticipantByIndex(3), ann);
    EXPECT_TRUE(manager.getParticipantByIndex(-1).isNull());
    EXPECT_TRUE(manager.getParticipantByIndex(4).isNull());
    manager.addParticipant(nullptr);
    EXPECT_EQ(manager.getParticipantsCount(), 4);

    EXPECT_EQ(manager.getParticipantById(5), ann);
    EXPECT_EQ(manager.getParticipantByName("Ann"), ann);
    EXPECT_TRUE(manager.getParticipantByName("ann").isNull());
    EXPECT_EQ(manager.getParticipantByServerId(40), bob);
    EXPECT_TRUE(manager.getParticipantById(9).isNull());
    EXPECT_TRUE(manager.hasParticipantById(3));
    EXPECT_FALSE(manager.hasParticipantById(40));
    EXPECT_TRUE(manager.hasParticipantByServerId(40));
    EXPECT_FALSE(manager.hasParticipantByServerId(3));
    EXPECT_EQ(added.count(), 4);

    // Look-ups answer the listed record itself.
    manager.getParticipantById(3)->setName("Bert");
    EXPECT_EQ(bob->getName(), "Bert");
}

TEST_F(Participants, OnlyThePresenterIsNoViewer)
{
    const Record organizer = join(1, "Org");
    const Record viewer = join(2, "View");
    organizer->setOrganizer(true);
    EXPECT_EQ(manager.getViewersCount(), manager.getParticipantsCount());
    EXPECT_TRUE(manager.getPresenter().isNull());
    EXPECT_TRUE(manager.getAudioMaster().isNull());
    EXPECT_EQ(manager.getOrganizer(), organizer);

    viewer->setPresenter(true);
    join(3, "Late")->setPresenter(true);
    EXPECT_EQ(manager.getViewersCount(), 1);
    EXPECT_EQ(manager.getPresenter(), viewer);
    EXPECT_EQ(manager.getAudioMaster(), viewer);

    EXPECT_TRUE(manager.getParticipantRemoteControl().isNull());
    manager.getParticipantByIndex(2)->setRemoteControlStatus(true);
    organizer->setRemoteControlStatus(true);
    EXPECT_EQ(manager.getParticipantRemoteControl(), organizer);
}

TEST_F(Participants, SettersByIdChangeEveryRecordWithThatId)
{
    const struct {
        const char* name;
        std::function<void(ParticipantsManager&, int)> set;
        std::function<bool(const ParticipantInfo&)> changed;
    } setters[] = {
        {"emotion", [](ParticipantsManager& m, int id) { m.setEmotionStatusById(id, 4); },
         [](const ParticipantInfo& p) { return p.getEmotionStatus() == 4; }},
        {"audio", [](ParticipantsManager& m, int id) { m.setAudioStatusById(id, 2); },
         [](const ParticipantInfo& p) { return p.getAudioStatus() == 2; }},
        {"name", [](ParticipantsManager& m, int id) { m.setNameById(id, "Renamed"); },
         [](const ParticipantInfo& p) { return p.getName() == "Renamed"; }},
        {"remote control", [](ParticipantsManager& m, int id) { m.setRemoteControlStatusById(id, true); },
         [](const ParticipantInfo& p) { return p.hasRemoteControl(); }},
    };
    for (const auto& setter : setters) {
        manager.clear();
        const Record first = join(2, "A");
        const Record other = join(3, "B");
        const Record second = join(2, "C");
        setter.set(manager, 2);
        setter.set(manager, 9);
        EXPECT_TRUE(setter.changed(*first)) << setter.name;
        EXPECT_TRUE(setter.changed(*second)) << setter.name;
        EXPECT_FALSE(setter.changed(*other)) << setter.name;
    }
}

TEST_F(Participants, RemovalGoesByIdentityAndClearingTellsNobody)
{
    const Record ann = join(1, "Ann");
    const Record twin = join(2, "Twin");
    const Record otherTwin = join(3, "Twin");

    const auto lookalike = Record::create(1, "Ann");
    manager.removeParticipant(lookalike);
    EXPECT_EQ(manager.idKeys(), QList<int>({1, 2, 3}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(argumentOf(removed, 0), lookalike);

    manager.removeParticipant(QStringLiteral("Twin"));
    EXPECT_EQ(manager.idKeys(), QList<int>({1, 3}));
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(argumentOf(removed, 1), twin);

    manager.removeParticipant(QStringLiteral("twin"));
    manager.removeParticipant(QStringLiteral("Nobody"));
    EXPECT_EQ(removed.count(), 2);

    manager.clear();
    EXPECT_EQ(manager.getParticipantsCount(), 0);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(ann->getName(), "Ann"); // still held here
}

TEST_F(Participants, SwitchingPresenterViewerIsAValue)
{
    EXPECT_EQ(manager.getSwitchingPresenterViewer().getId(), 0);
    manager.setSwitchingPresenterViewer(ParticipantInfo(8, "Next"));
    ParticipantInfo copy = manager.getSwitchingPresenterViewer();
    copy.setName("Changed");
    EXPECT_EQ(manager.getSwitchingPresenterViewer().getName(), "Next");
    manager.setSwitchingPresenterViewer(ParticipantInfo());
    EXPECT_EQ(manager.getSwitchingPresenterViewer().getId(), 0);
    EXPECT_TRUE(manager.getSwitchingPresenterViewer().getName().isEmpty());
}

TEST_F(Participants, SlotsOnTheEmittingThreadQueryAndChangeTheList)
{
    std::vector<QString> seen;
    QObject::connect(&manager, &ParticipantsManager::participantAdded, &manager, [&](const Record& record) {
        const int count = manager.getParticipantsCount();
        seen.push_back(QStringLiteral("%1 of %2").arg(record->getName()).arg(count));
        EXPECT_EQ(manager.getParticipantByIndex(count - 1), record);
        EXPECT_EQ(manager.idKeys().last(), record->getId());
        if (record->getName() == "Kick")
            manager.removeParticipant(record);
    });
    join(1, "Ann");
    const Record kicked = join(2, "Kick");
    join(3, "Bob");

    EXPECT_THAT(seen, testing::ElementsAre("Ann of 1", "Kick of 2", "Bob of 2"));
    EXPECT_EQ(manager.idKeys(), QList<int>({1, 3}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(argumentOf(removed, 0), kicked);
}

TEST_F(Participants, ASlotOnAnotherThreadQueriesWhileTheEmitterWaitsForIt)
{
    if (kQtEventsHiddenFromSanitizer)
        GTEST_SKIP() << "Qt's cross-thread event delivery synchronises where the thread sanitizer cannot see it";
    const Worker worker;
    std::atomic<int> count = -1;
    std::atomic<bool> found = false;
    std::atomic<bool> onWorker = false;
    QObject::connect(
        &manager, &ParticipantsManager::participantAdded, &worker.receiver,
        [&](const Record& record) {
            onWorker = QThread::currentThread() == &worker.thread;
            count = manager.getParticipantsCount();
            found = manager.getParticipantById(record->getId()) == record && manager.getViewersCount() == count;
        },
        Qt::BlockingQueuedConnection);

    join(1, "Ann");
    join(2, "Bob");
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(found);
}

TEST_F(Participants, ASlotMayWaitForAQueryOnAnotherThread)
{
    std::vector<int> counts;
    QObject::connect(&manager, &ParticipantsManager::participantAdded, &manager, [&](const Record& record) {
        std::future<int> query = std::async(std::launch::async, [&] {
            return manager.getParticipantById(record->getId()) == record ? manager.getParticipantsCount() : -1;
        });
        counts.push_back(query.get());
    });
    join(1, "Ann");
    join(2, "Bob");
    EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST_F(Participants, AChangeFromAnotherThreadWaitsUntilTheEmitterIsDone)
{
    std::binary_semaphore started{0};
    std::thread remover;
    int countWhileEmitting = -1;
    QObject::connect(&manager, &ParticipantsManager::participantAdded, &manager, [&](const Record& record) {
        remover = std::thread([&, record] {
            started.release();
            manager.removeParticipant(record);
        });
        ASSERT_TRUE(started.try_acquire_for(kPatience));
        // The remover is on its way to the removal, which must wait for this change to end.
        countWhileEmitting = manager.getParticipantsCount();
    });

    join(1, "Ann");
    remover.join();
    EXPECT_EQ(countWhileEmitting, 1);
    EXPECT_EQ(manager.getParticipantsCount(), 0);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(Participants, SignalsComeInListOrderWhenThreadsJoinAtOnce)
{
    constexpr int kPerThread = 200;
    std::mutex orderLock;
    QList<int> signalled;
    QObject::connect(
        &manager, &ParticipantsManager::participantAdded, &manager,
        [&](const Record& record) {
            const std::lock_guard locker(orderLock);
            signalled.append(record->getId());
        },
        Qt::DirectConnection);

    // Each thread also renames and reads records that the other one may be handling.
    std::atomic<int> namesRead = 0;
    const auto joinMany = [&](int firstId) {
        for (int id = firstId; id < firstId + kPerThread; ++id) {
            manager.addParticipant(Record::create(id, QString::number(id)));
            manager.setNameById(id - 1, QStringLiteral("renamed"));
            namesRead += !manager.getParticipantByIndex(manager.getParticipantsCount() / 2)->getName().isEmpty();
        }
    };
    std::thread other(joinMany, kPerThread);
    joinMany(0);
    other.join();

    EXPECT_EQ(manager.getParticipantsCount(), 2 * kPerThread);
    EXPECT_EQ(namesRead, 2 * kPerThread);
    const std::lock_guard locker(orderLock);
    EXPECT_EQ(manager.idKeys(), signalled);
}
