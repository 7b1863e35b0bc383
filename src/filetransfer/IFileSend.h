#pragma once

#include <QString>

namespace session::communicator::file {

/// What the sending manager reports about the files it sends, per recipient.
///
/// Called on the file-send thread, the session thread or the GUI thread, with the manager's data lock held: an
/// implementation must return quickly and must not call back into the manager. `FileSend` turns each call into a
/// queued signal.
class IFileSend {
public:
    /// A recipient declined; the argument is the decliner's screen name.
    virtual void onSendFileDeclined(const QString& screenName) = 0;
    /// A file for that recipient was queued, or its START went out.
    virtual void onTransferStarted(int recipient) = 0;
    /// The files queued for that recipient were dropped: a cancel from either side, a departure, or a file that
    /// could not be read.
    virtual void onFilesCanceledForUser(int recipient) = 0;
    /// `files` accepted since the transfers began (0 when none run), the current file's local path, the files under
    /// way (0 or 1), and the percentages of all the recipient's bytes and of the current file, 0 to 100.
    virtual void onTotalProgressUpdate(int recipient, int files, const QString& name, int started, int totalPercent,
                                       int filePercent) = 0;
    /// All files queued for that recipient have been sent and acknowledged.
    virtual void onTransferCompleted(int recipient) = 0;

protected:
    ~IFileSend() = default;
};

} // namespace session::communicator::file
