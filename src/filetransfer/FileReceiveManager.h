#pragma once

#include "filetransfer/IFileReceive.h"
#include "filetransfer/IModuleMessageSender.h"
#include "filetransfer/TransferProgress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace session::communicator::file {

/// The receiving side of file transfer.
///
/// It hands offers to its listener, keeps per sender a queue of the files the local user accepted, opens each file
/// when its turn comes, writes the chunks and acknowledges every START, DATA and END (233). Files are matched by
/// queue order. Each file is written under a working name of its own and gets its name only at its END, once what
/// arrived runs without a gap from its first byte: a chunk must start within what is written already (a repeat after
/// a resume) or where it ends, and never beyond the accepted size. A file that grew or shrank after the offer ends
/// where its sender's reading ended. A file that the disk has no room for, as offered, is refused before its first
/// byte. Every such refusal and every failure to create, write or close a file cancels the sender's transfers (237
/// "SENDING") and is reported; only files that this side really created are deleted again.
///
/// It has no thread: received messages arrive on the session thread, the user's acceptances and cancels on the GUI
/// thread. One data lock guards everything; the listener's reports and the outgoing messages are made inside it.
class FileReceiveManager {
public:
    /// A sender's record as it stood when it was copied.
    struct UserRecord {
        int sender = 0;
        /// Sizes of all files accepted since the record was made.
        std::int64_t totalBytes = 0;
        /// Bytes received of those files: the finished ones and the current file's position.
        std::int64_t receivedBytes = 0;
        int fileCount = 0;
    };

    /// A queued file as it stood when it was copied.
    struct QueuedFile {
        QString fileName;
        QString savePath;
        std::int64_t time = 0;
        std::int64_t size = 0;
        std::int64_t received = 0;
        bool started = false;
    };

    explicit FileReceiveManager(IModuleMessageSender& sender);
    FileReceiveManager(const FileReceiveManager&) = delete;
    FileReceiveManager& operator=(const FileReceiveManager&) = delete;
    /// Closes the open files and cancels nothing: the session has ended the transfers before.
    ~FileReceiveManager();

    /// Not owned; null reports nothing. The manager makes no report once this has returned with another listener.
    void setListener(IFileReceive* listener);

    /// An offer (MM_REQ_FILE_SEND), handed to the listener.
    void onFileRequest(int sender, const FileRequestList& files);
    /// Queues a file the user accepted, before the acceptance is sent. A name that would leave the folder, or a
    /// negative size, is refused with false. When another pending file will be written to `savePath`, this one gets
    /// a distinct name beside it.
    bool onFileAccepted(int sender, const QString& fileName, std::int64_t size, const QString& savePath,
                        std::int64_t time);

    /// A file of one offer that the user accepted, with the acceptance (MM_RESP_FILE_SEND_OK) to send for it.
    struct AcceptedFile {
        QString fileName;
        std::int64_t size = 0;
        QString savePath;
        std::int64_t time = 0;
        QByteArray answer;
    };
    /// Queues the accepted files of one offer as `onFileAccepted` does, and sends the acceptance of each file that
    /// was queued, in list order. All of it happens in one hold of the lock, which every received START, DATA and END
    /// needs too: so no file of the offer can start or end before the whole offer is queued here, and every
    /// acceptance leaves before this side's first acknowledgement, so the sender, which reads our messages in order,
    /// has queued the whole offer before its first file can end. Otherwise either side may find its queue empty
    /// between two files of one offer and report the transfer completed too early, and once more at its real end.
    void onFilesAccepted(int sender, const std::vector<AcceptedFile>& files);

    /// MM_FILE_SEND_START: opens the sender's first queued file unless it is open; always acknowledged.
    void onFileStart(int sender);
    /// MM_FILE_SEND_DATA: writes a chunk into the sender's current file and acknowledges it.
    void onFileData(int sender, QByteArrayView payload);
    /// MM_FILE_SEND_END: closes the current file, gives it its name, acknowledges it and opens the next one. A file
    /// that cannot be completed cancels the sender's files instead.
    void onFileEnd(int sender);
    /// MM_FILE_SEND_RESUME_REQ: tells the sender where its current file stands, with an empty name when there is
    /// none.
    void onResumeRequest(int sender);
    /// Tells every sender with a current file where it stands.
    void onSessionReconnected();

    /// Drops the sender's files, deletes the partly written one, reports the cancel and tells the sender
    /// (MM_FILE_SEND_CANCEL "SENDING"); nothing when nothing was queued.
    void cancelUserTransfers(int sender);
    /// Does so for every sender, without reports.
    void cancelAllTransfers();
    /// Ends the sender's transfers as completed. Files still queued are not complete: then the sender's transfers are
    /// cancelled as by `cancelUserTransfers` instead, so that nothing unfinished is reported done.
    void completeUserTransfers(int sender);
    /// The sender cancelled: drops its files, deletes the partly written one and reports the cancel, without a
    /// message back.
    void onFileSendCancel(int sender);
    /// Opens the sender's first queued file when its turn has come and it is not open yet.
    void checkQueue(int sender);

    /// Whether the sender, or anybody for -1, has queued files.
    bool haveActiveTransfers(int sender) const;
    /// The progress of the sender's transfers, or everybody's for -1.
    TransferProgress getGeneralProgressInfo(int sender) const;
    /// The percentage received of the current file of the `index`-th record (0-based, in order of creation); 0 when
    /// there is no such record or its current file has not started.
    int getTransferPercent(int index) const;
    /// Copies of the sender's record and of its queue, taken under the data lock, so any thread may keep them; empty
    /// when the sender has no record.
    std::optional<UserRecord> getUserInfo(int sender) const;
    std::optional<std::vector<QueuedFile>> getUserQueue(int sender) const;

private:
    struct FileInfo {
        /// As offered: the sender knows the file by it.
        QString fileName;
        /// Where the file goes once it is complete; until then it is written under a working name of its own, so
        /// that no file under this name is ever shorter than what was sent, not even after this program died.
        QString savePath;
        std::int64_t time = 0;
        std::int64_t size = 0;
        /// Where the bytes written so far, without a gap from the first, end.
        std::int64_t received = 0;
        /// Its turn has come and opening it was tried.
        bool started = false;
        /// This side created the file, so a cancel deletes it.
        bool created = false;
        /// A START or a chunk of this very file has arrived. The sender starts a file only after the previous
        /// file's END, so an END that comes before is a repeat of that one.
        bool announced = false;
        bool hasData = false;
        QFile file;
    };

    struct UserInfo {
        int sender = 0;
        std::deque<std::unique_ptr<FileInfo>> queue;
        std::int64_t totalBytes = 0;
        std::int64_t doneBytes = 0;
        int fileCount = 0;
    };

    // Everything below runs with m_mutex held.
    UserInfo* findUser(int sender) const;
    bool hasQueuedFiles(int sender) const;
    bool isPending(const QString& path) const;
    bool queueFile(int sender, const QString& fileName, std::int64_t size, const QString& savePath, std::int64_t time);
    /// Opens the first queued file when it is not open yet; false when that failed and cancelled the sender.
    bool openCurrentFile(UserInfo& user);
    /// Whether the chunk may be written: it starts within or at the end of what is written, and not beyond the
    /// offered size. Else cancels the sender.
    bool checkChunk(int sender, const FileInfo& file, std::int64_t position, qsizetype size);
    bool writeChunk(FileInfo& file, std::int64_t position, QByteArrayView data, QString& error);
    /// Cancels the sender after a local failure or a chunk out of bounds.
    void failTransfers(int sender, const QString& reason);
    void cleanUserTransfers(int sender);
    void sendCancel(int sender);
    void sendResumeAnswer(int sender, const FileInfo* current);
    TransferProgress progressOf(const UserInfo& user) const;
    void updateGUI();
    void send(unsigned char id, int recipient, QByteArrayView payload = {});

    IModuleMessageSender& m_sender;
    mutable std::mutex m_mutex;
    IFileReceive* m_listener = nullptr;
    std::vector<std::unique_ptr<UserInfo>> m_users;
    /// The save paths of every queued file, and per wanted path the number its last distinct path took: an offer of
    /// many equal names is queued in time linear in its length.
    QSet<QString> m_pendingPaths;
    QHash<QString, int> m_nextNumbers;
};

} // namespace session::communicator::file
