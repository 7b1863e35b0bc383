#pragma once

#include "filetransfer/FileRequestInfo.h"

#include <QString>

namespace session::communicator::file {

/// What the receiving manager reports about offers and the files it receives, per sender.
///
/// Called on the session thread or the GUI thread, with the manager's data lock held: an implementation must return
/// quickly and must not call back into the manager. `FileReceive` turns each call into a queued signal.
class IFileReceive {
public:
    /// An offer arrived; the list is valid only during the call and may be empty.
    virtual void onFileRequest(int sender, const FileRequestList& files) = 0;
    /// A file from that sender was accepted, or opened for writing.
    virtual void onTransferStarted(int sender) = 0;
    /// The transfers from that sender were dropped and their partly written files deleted.
    virtual void onFilesCanceledForUser(int sender) = 0;
    /// As `IFileSend::onTotalProgressUpdate`, with the current file's bare name.
    virtual void onTotalProgressUpdate(int sender, int files, const QString& name, int started, int totalPercent,
                                       int filePercent) = 0;
    /// All accepted files from that sender have arrived and are closed.
    virtual void onTransferCompleted(int sender) = 0;

protected:
    ~IFileReceive() = default;
};

} // namespace session::communicator::file
