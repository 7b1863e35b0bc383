/*
 * Polls the condition about every two milliseconds, testing it before the deadline, so one that
 * already holds succeeds even with a limit of zero.
 */
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QCoreApplication::processEvents();
        // processEvents() alone can leave deleteLater() objects alive when no event loop is
        // running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace test
