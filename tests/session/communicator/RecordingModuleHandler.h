#pragma once

#include "EventLog.h"
#include "session/communicator/IModuleMessageHandler.h"

namespace test {

/// A module-message handler that writes every call into the log: "module message 283d...", "module left 17".
class RecordingModuleHandler : public session::communicator::IModuleMessageHandler {
public:
    explicit RecordingModuleHandler(EventLog& log);

    void onCommunicatorStarted() override;
    void onCommunicatorFinished() override;
    void onRawModuleMessage(const QSharedPointer<session::communicator::channel::PData>& message) override;
    void onParticipantLeft(int partyId) override;
    void onParticipantReconnected(int partyId) override;
    void onSessionReconnected() override;
    void onSessionEnded() override;

private:
    EventLog& m_log;
};

} // namespace test
