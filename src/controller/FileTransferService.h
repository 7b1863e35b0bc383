#pragma once

#include "base/Array.h"
#include "filetransfer/FileReceive.h"
#include "filetransfer/FileRequestInfo.h"
#include "filetransfer/FileSend.h"
#include "filetransfer/ui/IFileTransferController.h"

#include <QString>

class Orv;

namespace controller {

/// The controller's side of file transfer: the two adapters that carry the engine's reports to the GUI thread, and
/// the operations the file-transfer panel needs of the running session.
///
/// The adapters are the engine's listeners from construction on, so offers and progress arrive whether or not the
/// panel was ever opened. The service must outlive the session communicator's engine, which calls the adapters from
/// its threads. Everything else runs on the GUI thread.
class FileTransferService final : public session::view::file::IFileTransferController {
public:
    using FileRequestList = session::communicator::file::FileRequestList;

    explicit FileTransferService(Orv& orv);
    FileTransferService(const FileTransferService&) = delete;
    FileTransferService& operator=(const FileTransferService&) = delete;
    ~FileTransferService();

    /// The engine reports through these; the panel connects to their signals, queued.
    session::communicator::file::FileSend& sendAdapter() { return m_send; }
    session::communicator::file::FileReceive& receiveAdapter() { return m_receive; }

    /// Whether the local user may use file transfer now: only inside a session, by the switch of the side the local
    /// user is on.
    bool isFileTransferOffered() const;
    /// Whether an offer from this participant may be shown or accepted: by the switch of the sender's side (a
    /// presenter may send to viewers whose switch is off). False for a sender who is not in the session.
    bool mayOffer(int senderId) const;

    /// Offers the files to the recipients through the running session.
    void sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& paths);
    /// Accepts a whole offer into `folder`, answering with the local user's screen name.
    void acceptFileTransfer(int senderId, const QString& folder, const FileRequestList& files);
    /// Tells the sender that the offer was declined, one answer for each of its files.
    void declineFileTransfer(int senderId, const FileRequestList& files);

    // IFileTransferController.
    QSharedPointer<ParticipantInfo> getParticipantByID(int id) const override;
    void cancelAllFileTransfers(int participantId) override;
    void cancelAllFileTransfers() override;
    void showNotificator(const QString& text) override;
    QString getUserFilesDir() const override;

private:
    Orv& m_orv;
    session::communicator::file::FileSend m_send;
    session::communicator::file::FileReceive m_receive;
};

} // namespace controller
