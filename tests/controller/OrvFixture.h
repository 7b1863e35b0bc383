#pragma once

#include "controller/Orv.h"
#include "platform/CaptureSupport.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace test {

/// A controller of the test's own, without a window; every notice it shows is collected. Each case runs in a
/// process of its own, so the one controller a process may make is the case's.
class OrvFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs the GUI thread's events until everything posted so far has been handled.
    void drainEvents();
    /// Makes the local user a participant of a running session with id `ownId`, presenting or viewing.
    void enterSession(int ownId, bool presenter);
    /// Adds a participant to the list, as the server's notice does.
    void addParticipant(int id, const QString& name);
    /// What the presenter's side finds about capture from now on. The fixture starts with a screen that can be
    /// captured, whether or not the test has a display.
    void setCapture(platform::CaptureSupport capture);

    QSharedPointer<Orv> orv;
    /// What each notice showed, and the line the log kept of it.
    QStringList notices;
    QStringList loggedNotices;
};

} // namespace test
