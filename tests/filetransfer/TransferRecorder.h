#pragma once

#include "filetransfer/IFileReceive.h"
#include "filetransfer/IFileSend.h"
#include "filetransfer/TransferProgress.h"

#include <map>
#include <mutex>
#include <vector>

namespace test {

/// Records what one participant's managers report, for tests to wait on. Any thread may report and query.
class TransferRecorder {
public:
    struct Tally {
        int started = 0;
        int canceled = 0;
        int completed = 0;
        /// The last progress report.
        session::communicator::file::TransferProgress progress;
    };
    struct Offer {
        int sender = 0;
        session::communicator::file::FileRequestList files;
    };

    TransferRecorder();

    session::communicator::file::IFileSend& sendListener() { return m_send; }
    session::communicator::file::IFileReceive& receiveListener() { return m_receive; }

    Tally sending(int recipient) const;
    Tally receiving(int sender) const;
    std::vector<Offer> offers() const;
    std::vector<QString> declines() const;

private:
    class SendListener : public session::communicator::file::IFileSend {
    public:
        explicit SendListener(TransferRecorder& owner)
            : m_owner(owner)
        {
        }
        void onSendFileDeclined(const QString& screenName) override;
        void onTransferStarted(int recipient) override;
        void onFilesCanceledForUser(int recipient) override;
        void onTotalProgressUpdate(int recipient, int files, const QString& name, int started, int totalPercent,
                                   int filePercent) override;
        void onTransferCompleted(int recipient) override;

    private:
        TransferRecorder& m_owner;
    };

    class ReceiveListener : public session::communicator::file::IFileReceive {
    public:
        explicit ReceiveListener(TransferRecorder& owner)
            : m_owner(owner)
        {
        }
        void onFileRequest(int sender, const session::communicator::file::FileRequestList& files) override;
        void onTransferStarted(int sender) override;
        void onFilesCanceledForUser(int sender) override;
        void onTotalProgressUpdate(int sender, int files, const QString& name, int started, int totalPercent,
                                   int filePercent) override;
        void onTransferCompleted(int sender) override;

    private:
        TransferRecorder& m_owner;
    };

    enum class Direction { Sending, Receiving };
    Tally& tally(Direction direction, int participant);
    void progress(Direction direction, int participant, int files, const QString& name, int started, int total,
                  int file);

    mutable std::mutex m_mutex;
    std::map<std::pair<Direction, int>, Tally> m_tallies;
    std::vector<Offer> m_offers;
    std::vector<QString> m_declines;
    SendListener m_send;
    ReceiveListener m_receive;
};

} // namespace test
