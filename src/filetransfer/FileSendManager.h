#pragma once

#include "base/Array.h"
#include "filetransfer/IFileSend.h"
#include "filetransfer/IModuleMessageSender.h"
#include "filetransfer/TransferProgress.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <unordered_map>
#include <vector>

namespace session::communicator::file {

struct FileResumeResponse;

/// The sending side of file transfer.
///
/// It offers files to participants and remembers, per recipient, what it offered; only a remembered file is ever
/// read, once per offer, whatever path an acceptance names. Each recipient that accepts gets a queue of its files,
/// which travel one at a time, stop and wait: START (234), DATA chunks (235) and END (236), each released by the
/// recipient's acknowledgement (233). The next file is started by the file-send loop (`run`), which wakes as soon as
/// a recipient has nothing outstanding. After a reconnection it asks for a resume answer (238) and goes on from the
/// position the recipient reports (239). A file that vanished, or cannot be opened or read, cancels the pair's
/// transfers (237) and is reported, never sent as a normal end.
///
/// Threads: the file-send loop runs on the controller's thread, received messages on the session thread, offers and
/// the user's cancels on the GUI thread. One data lock guards everything; the listener's reports and the outgoing
/// messages are made inside it, so a pair's messages leave in order.
class FileSendManager {
public:
    enum class State {
        Idle,      ///< Nothing outstanding.
        StartSent, ///< Waiting for the acknowledgement of MM_FILE_SEND_START.
        DataSent,  ///< Waiting for the acknowledgement of a chunk.
        EndSent,   ///< Waiting for the acknowledgement of MM_FILE_SEND_END.
    };

    /// A recipient's record as it stood when it was copied.
    struct UserRecord {
        int recipient = 0;
        State state = State::Idle;
        /// Sizes of all files queued since the record was made.
        std::int64_t totalBytes = 0;
        /// Bytes sent of those files: the finished ones and the current file's position.
        std::int64_t sentBytes = 0;
        int fileCount = 0;
    };

    /// A queued file as it stood when it was copied.
    struct QueuedFile {
        QString localPath;
        QString name;
        QString savePath;
        std::int64_t time = 0;
        std::int64_t size = 0;
        std::int64_t sent = 0;
        bool started = false;
    };

    explicit FileSendManager(IModuleMessageSender& sender);
    FileSendManager(const FileSendManager&) = delete;
    FileSendManager& operator=(const FileSendManager&) = delete;
    /// Cancels every transfer first.
    ~FileSendManager();

    /// Not owned; null reports nothing. The manager makes no report once this has returned with another listener.
    void setListener(IFileSend* listener);

    /// Offers the paths that name existing files (MM_REQ_FILE_SEND), also when none does, to each recipient in
    /// order. The same bytes go to everyone.
    void sendFilesTo(int recipient, const Array<QString, int>& paths);
    void sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& paths);
    /// Sends nothing.
    void sendFilesToAll(const Array<QString, int>& paths);
    /// Forgets what was offered to a participant who left.
    void forgetOffers(int recipient);
    void forgetAllOffers();

    /// An acceptance (MM_RESP_FILE_SEND_OK): queues the offered file that `path` names, and uses up that offer. A
    /// path that was not offered to this recipient is refused and logged.
    void sendFile(int recipient, const QString& path, const QString& savePath);
    /// An acknowledgement (MM_FILE_SEND_ACK) releases the recipient's next message.
    void onAck(int recipient);
    /// An acknowledgement known to be for a chunk: sends the next chunk, or the END. Ignored unless a chunk is
    /// outstanding, so that it can never put a second message under way.
    void onDataAck(int recipient);
    /// A resume answer (MM_FILE_SEND_RESUME_RESP), asked for or not: goes on by the recipient's state, from the
    /// position the answer reports.
    void onResume(int recipient, const FileResumeResponse& answer);
    /// A decline (MM_RESP_FILE_SEND_NO), reported as it is.
    /// `recipient` declined the offered file `key` (the offered folder joined with its name): it is no longer
    /// offered, and the listener hears of the first decline of each offer, so that an offer of many files is one
    /// notice. A decline of a file that was not offered is dropped.
    void onSendFileDeclined(int recipient, const QString& key, const QString& screenName);

    /// Asks every recipient with queued files where it stands (MM_FILE_SEND_RESUME_REQ).
    void onSessionReconnected();
    /// Asks that recipient, when it has queued files, where it stands.
    void onParticipantReconnected(int recipient);

    /// Drops the recipient's queued files, reports the cancel and tells the recipient (MM_FILE_SEND_CANCEL
    /// "RECEIVING"); nothing when nothing was queued.
    void cancelUserTransfers(int recipient);
    /// Drops every queue and tells each recipient that had one; reports nothing.
    void cancelAllTransfers();
    /// Ends the recipient's transfers as completed. Files still queued are not complete: then the recipient's
    /// transfers are cancelled as by `cancelUserTransfers` instead, so that nothing unfinished is reported done.
    void completeUserTransfers(int recipient);
    /// The recipient cancelled: drops its queued files and reports the cancel, without a message back.
    void onFileSendCancel(int recipient);

    /// Whether the recipient, or anybody for -1, has queued files.
    bool haveActiveTransfers(int recipient) const;
    /// The progress of the recipient's transfers, or everybody's for -1.
    TransferProgress getGeneralProgressInfo(int recipient) const;
    /// The percentage sent of the current file of the `index`-th record (0-based, in order of creation); 0 when
    /// there is no such record or its current file has not started.
    int getTransferPercent(int index) const;
    /// Copies of the recipient's record and of its queue, taken under the data lock, so any thread may keep them;
    /// empty when the recipient has no record.
    std::optional<UserRecord> getUserInfo(int recipient) const;
    std::optional<std::vector<QueuedFile>> getUserQueue(int recipient) const;

    /// The file-send loop: starts the next file of each recipient that has nothing outstanding, and sleeps until
    /// there is such a recipient or a stop is requested. Runs on the controller's thread.
    void run(std::stop_token stop);

private:
    /// A file offered to one recipient.
    struct Offer {
        /// The offered folder joined with the offered name: what an acceptance names.
        QString key;
        /// The file that the offer showed, symbolic links resolved.
        QString localPath;
        QString name;
        std::int64_t size = 0;
        /// Which call of `sendFilesTo` offered it.
        int batch = 0;
    };

    struct FileInfo {
        QString localPath;
        QString name;
        QString savePath;
        std::int64_t time = 0;
        /// As offered: the recipient takes no chunk that starts beyond it.
        std::int64_t size = 0;
        /// The file position that the chunks sent so far reach.
        std::int64_t sent = 0;
        bool started = false;
        QFile file;
    };

    struct UserInfo {
        int recipient = 0;
        std::deque<std::unique_ptr<FileInfo>> queue;
        State state = State::Idle;
        /// Sizes of all files queued since the record was made, and of those finished.
        std::int64_t totalBytes = 0;
        std::int64_t doneBytes = 0;
        int fileCount = 0;
    };

    // Everything below runs with m_mutex held.
    /// Uses up the first offer to the recipient that `path` names.
    std::optional<Offer> takeOffer(int recipient, const QString& path);
    UserInfo* findUser(int recipient) const;
    bool hasQueuedFiles(int recipient) const;
    void processNextFile(UserInfo& user);
    void sendStart(UserInfo& user);
    void onStartAck(UserInfo& user);
    void processCurrentFile(UserInfo& user);
    void sendEnd(UserInfo& user);
    void onEndAck(UserInfo& user);
    void resumeData(UserInfo& user, std::int64_t position);
    void requestResume(UserInfo& user);
    /// Cancels the pair after a local failure: drops the queue, reports the cancel and always tells the recipient,
    /// whose queue holds the file too.
    void failTransfers(int recipient, const QString& reason);
    void cleanUserTransfers(int recipient);
    void sendCancel(int recipient);
    bool hasIdleUser() const;
    void startIdleUsers();
    TransferProgress progressOf(const UserInfo& user) const;
    void updateGUI();
    void send(unsigned char id, int recipient, QByteArrayView payload = {});

    IModuleMessageSender& m_sender;
    mutable std::mutex m_mutex;
    /// Wakes the file-send loop when a recipient has nothing outstanding.
    std::condition_variable_any m_work;
    IFileSend* m_listener = nullptr;
    std::vector<std::unique_ptr<UserInfo>> m_users;
    std::unordered_map<int, std::vector<Offer>> m_offers;
    int m_lastBatch = 0;
    /// Per recipient, the offer whose decline the listener heard of last.
    std::unordered_map<int, int> m_declinedBatch;
    /// One buffer for every chunk.
    QByteArray m_chunk;
};

} // namespace session::communicator::file
