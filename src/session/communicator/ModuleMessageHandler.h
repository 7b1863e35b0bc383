#pragma once

#include "base/Array.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/IModuleMessageSender.h"
#include "session/communicator/IModuleMessageHandler.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace session::communicator {

class SessionCommunicator;

/// What the session does with the module messages participants send each other: it takes session settings from the
/// organizer (and changes from the presenter), runs the presenter hand-over, routes file transfer to its engine and
/// passes every message on to the listener. It also offers the commands that send those messages.
///
/// Senders are checked against the roles the server announced, by the message's sender field (which the server
/// vouches for): MM_SESSION_SETTINGS only from the organizer, MM_CHANGE_SESSION_SETTINGS from the organizer or the
/// presenter, a become-presenter request from the organizer or the presenter, its cancel only from the asker, its
/// answers only from the participant asked. A refused or malformed message is dropped and reaches nobody.
///
/// Threads: received messages and the session's events arrive on the communicator's thread, commands come from the
/// GUI thread; the hand-over slots are atomics in the communicator. The communicator must outlive the handler, and
/// the handler must be set on it before its thread starts.
class ModuleMessageHandler : public IModuleMessageHandler, private file::IModuleMessageSender {
public:
    explicit ModuleMessageHandler(SessionCommunicator& communicator);
    ModuleMessageHandler(const ModuleMessageHandler&) = delete;
    ModuleMessageHandler& operator=(const ModuleMessageHandler&) = delete;
    ~ModuleMessageHandler() override;

    file::FileTransferEngine& fileTransfer() { return m_fileTransfer; }

    // IModuleMessageHandler (communicator thread).
    void onCommunicatorStarted() override;
    void onCommunicatorFinished() override;
    void onRawModuleMessage(const QSharedPointer<channel::PData>& message) override;
    void onParticipantLeft(int partyId) override;
    void onParticipantReconnected(int partyId) override;
    void onSessionReconnected() override;
    void onSessionEnded() override;

    /// Tells the organizer that settings were taken, as a received MM_SESSION_SETTINGS does.
    void confirmSessionSettingsReceived();

    // The presenter hand-over (GUI thread).

    /// Asks `participant` to take over presenting; the request stays pending until answered or cancelled.
    void sendBecomePresenterRequest(int participant, bool remoteControl);
    /// Withdraws the pending request, sent to the participant asked (party 0 when there is none).
    void cancelBecomePresenterRequest();
    /// Answers the participant whose request waits; refused, sending nothing, when none waits.
    void sendBecomePresenterOK();
    void sendBecomePresenterDenied(int code, const QByteArray& description);

    // File transfer (GUI thread).

    void sendFilesTo(int recipient, const Array<QString, int>& files);
    void sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& files);
    void acceptFileTransfer(int sender, const QString& answerName, const QString& saveFolder,
                            const file::FileRequestList& files, bool accept);
    void cancelAllFileTransfers();
    void cancelAllFileTransfers(int participant);

private:
    // file::IModuleMessageSender: from the local participant, on the CONTROL channel.
    void sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload) override;

    void onModuleMessage(int sender, unsigned char id, QByteArrayView payload);
    void onSysModuleMessage(int sender, unsigned char id, QByteArrayView payload);
    /// Whether the sender may send the id; logs a refusal.
    bool acceptsSender(int sender, unsigned char id) const;
    void onSessionSettings(QByteArrayView payload);
    void onChangeSessionSettings(QByteArrayView payload);
    void onAskBecomePresenter(int sender, QByteArrayView payload);
    void onBecomePresenterDenied(QByteArrayView payload);

    SessionCommunicator& m_communicator;
    file::FileTransferEngine m_fileTransfer;
};

} // namespace session::communicator
