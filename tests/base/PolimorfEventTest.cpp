/*
 * Checks that a posted PolimorfEvent runs its executeEvent on the thread its receiver lives on,
 * and that its subclasses share one event type. A helper thread posts an event that notes where it
 * ran, and the receiver hands each custom event to PolimorfEvent::execute, counting those it turns
 * down.
 */
#include "base/PolimorfEvent.h"

#include "base/Thread.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

/// Notes the thread it ran on.
class NotingEvent : public PolimorfEvent {
public:
    explicit NotingEvent(std::atomic<QThread*>& ranOn)
        : m_ranOn(ranOn)
    {
    }
    void executeEvent() override { m_ranOn = QThread::currentThread(); }

private:
    // Refers to the test's variable, which must therefore outlive the event, including the time it
    // waits in the queue.
    std::atomic<QThread*>& m_ranOn;
};

class OtherEvent : public PolimorfEvent {
public:
    void executeEvent() override {}
};

/// Lives on the thread that makes it and runs every PolimorfEvent it gets there, as the GUI's receivers do.
class Receiver : public QObject {
public:
    int others = 0;

protected:
    // Qt calls this for event types from QEvent::User upwards. A false result from execute means
    // the event is of another kind.
    void customEvent(QEvent* event) override
    {
        if (!PolimorfEvent::execute(event))
            ++others;
    }
};

/// Posts one event from a thread of its own.
class PostingThread : public Thread {
public:
    PostingThread(QObject& receiver, std::atomic<QThread*>& ranOn)
        : m_receiver(receiver)
        , m_ranOn(ranOn)
    {
    }
    ~PostingThread() override { stop(true); }

protected:
    // The event must come from the heap: postEvent takes ownership, and Qt deletes it after
    // delivery.
    void run() override { QCoreApplication::postEvent(&m_receiver, new NotingEvent(m_ranOn)); }
    // The test keeps this object on its stack, so it must not be deleted by the thread itself.
    bool autoDelete() override { return false; }

private:
    QObject& m_receiver;
    std::atomic<QThread*>& m_ranOn;
};

TEST(PolimorfEvent, aPostedEventRunsOnTheReceiversThread)
{
    Receiver receiver;
    std::atomic<QThread*> ranOn = nullptr;
    PostingThread poster(receiver, ranOn);
    poster.start();
    poster.stop(true);
    // Posting only queues the event, so it may still be undelivered when the poster has stopped.
    ASSERT_TRUE(test::waitUntil([&] { return ranOn != nullptr; }));
    EXPECT_EQ(ranOn, QThread::currentThread());

    // A freshly registered type differs from the one PolimorfEvent uses, so execute must refuse it
    // and the count goes to 1.
    QCoreApplication::postEvent(&receiver, new QEvent(static_cast<QEvent::Type>(QEvent::registerEventType())));
    ASSERT_TRUE(test::waitUntil([&] { return receiver.others == 1; })) << "other events are left to the receiver";
}

TEST(PolimorfEvent, everyKindHasTheOneTypeAlsoWhenFirstBuiltOnSeveralThreads)
{
    std::vector<QEvent::Type> types(8);
    std::vector<std::thread> threads;
    threads.reserve(types.size());
    for (std::size_t i = 0; i < types.size(); ++i)
        threads.emplace_back([&types, i] {
            std::atomic<QThread*> unused = nullptr;
            // Even threads build one subclass and odd threads the other. Each writes its own
            // element, so no lock is needed, and the joins come before the elements are read.
            types[i] = i % 2 == 0 ? NotingEvent(unused).type() : OtherEvent().type();
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const QEvent::Type type : types)
        EXPECT_EQ(type, PolimorfEvent::polimorfEventType());
    EXPECT_GE(PolimorfEvent::polimorfEventType(), QEvent::User);
}

} // namespace
