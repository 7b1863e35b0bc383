#pragma once

#include "EventLog.h"
#include "RecordingListener.h"
#include "RecordingModuleHandler.h"
#include "RecordingRecorder.h"
#include "ScriptedServer.h"
#include "TestConnector.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"

#include <QByteArray>
#include <QList>

#include <gmock/gmock.h>

namespace test {

QSharedPointer<session::communicator::channel::PData> messageOf(const QByteArray& bytes);
QByteArray bytesOf(const QSharedPointer<session::communicator::channel::PData>& message);

/// A running communicator on its own thread, with doubles that log into one event log, a scripted server, and a
/// connector that reaches the server directly or through relays. Its waits are unlimited (`relayWait` and
/// `idlePause` -1) and idle detection is off, so every test also shows that requests and queued messages wake the
/// thread.
class CommunicatorFixture : public testing::Test {
protected:
    /// Which module-message handler the communicator gets: the logging double, or the controller's own.
    enum class ModuleHandler { Recording, Controllers };

    explicit CommunicatorFixture(ModuleHandler moduleHandler = ModuleHandler::Recording);
    ~CommunicatorFixture() override;

    session::communicator::SessionCommunicator& communicator() { return *controller.getSessionCommunicator(); }
    /// Points the connector at other ports, such as relays in front of the server.
    void connectThrough(int controlPort, int screenPort);
    /// Joins and waits until both channels are up and relaying.
    void join();
    [[nodiscard]] bool waitForState(int state);
    /// Messages taken from the channel's receive queue until `count` have come.
    QList<QByteArray> takeControl(int count);
    QList<QByteArray> takeScreen(int count);
    /// Everything waiting in the channel's receive queue now.
    QList<QByteArray> drainScreen();

    EventLog log;
    RecordingListener listener{log};
    RecordingRecorder recorder{log};
    RecordingModuleHandler handler{log};
    ScriptedServer server;
    TestConnector* connector = nullptr;
    /// Last, so that its thread ends before the doubles go.
    session::communicator::SessionCommunicatorController controller;
};

} // namespace test
