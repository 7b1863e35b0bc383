#pragma once

#include "base/Array.h"
#include "filetransfer/FileReceiveManager.h"
#include "filetransfer/FileRequestInfo.h"
#include "filetransfer/FileSendManagerController.h"
#include "filetransfer/IModuleMessageSender.h"

#include <QByteArrayView>
#include <QString>

namespace session::communicator::file {

/// File transfer as a session carries it: both managers, the file-send thread, and the one place that turns the
/// module messages 230 to 239 and the session's events into calls on the managers.
///
/// The session owns one engine for its whole life and gives it the way to send module messages, which must outlive
/// the engine. It passes every received module message to `onModuleMessage` and tells it of departures,
/// reconnections and the end of a session; the file-transfer panel reaches it through the session for offers,
/// acceptances and cancels.
///
/// Threads: the message and event entry points run on the session thread, the user's entry points on the GUI thread;
/// the managers lock for themselves.
class FileTransferEngine {
public:
    explicit FileTransferEngine(IModuleMessageSender& sender);
    FileTransferEngine(const FileTransferEngine&) = delete;
    FileTransferEngine& operator=(const FileTransferEngine&) = delete;
    /// Stops the file-send thread; the transfers still queued are cancelled.
    ~FileTransferEngine();

    /// Starts the file-send thread, when the session thread starts.
    void start();
    void stop();

    FileSendManager& sendManager() { return m_send.manager(); }
    FileReceiveManager& receiveManager() { return m_receive; }

    /// Not owned. Null on the sending side cancels every outgoing transfer first.
    void setFileSendListener(IFileSend* listener);
    void setFileReceiveListener(IFileReceive* listener);

    /// Whether the module message id is one of file transfer's, MM_REQ_FILE_SEND to MM_FILE_SEND_RESUME_RESP.
    static bool isFileTransferMessage(unsigned char id);
    /// A received module message from `sender`, who is the participant the session names as its origin. False,
    /// doing nothing, for ids that are not file transfer's.
    bool onModuleMessage(int sender, unsigned char id, QByteArrayView payload);

    /// A participant left: both directions with it are cancelled and what it was offered is forgotten.
    void onParticipantLeft(int participant);
    /// The server reports that a participant's link came back (NOTIFY_PARTICIPANT_RECONNECTED).
    void onParticipantReconnected(int participant);
    /// Our own link came back.
    void onSessionReconnected();
    /// The session is over: everything is cancelled and every offer forgotten.
    void onSessionEnded();

    /// Offers the files to the recipients (GUI thread).
    void sendFilesTo(int recipient, const Array<QString, int>& paths);
    void sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& paths);
    /// Answers one offer, file by file in list order: accepted files are queued into `folder` and answered with
    /// MM_RESP_FILE_SEND_OK, declined ones with MM_RESP_FILE_SEND_NO. A file the receiving side refuses is not
    /// answered, so both sides' queues stay in step. Every accepted file is queued before the first acceptance
    /// leaves, and the acceptances leave before this side acknowledges anything of that participant's files.
    void acceptFileTransfer(int sender, const QString& screenName, const QString& folder, const FileRequestList& files,
                            bool accept);
    /// Both directions with one participant.
    void cancelAllFileTransfers(int participant);
    /// Both directions with everybody.
    void cancelAllFileTransfers();

private:
    IModuleMessageSender& m_sender;
    FileReceiveManager m_receive;
    FileSendManagerController m_send;
};

} // namespace session::communicator::file
