#pragma once

#include "filetransfer/IFileReceive.h"

#include <QObject>
#include <QString>

namespace session::communicator::file {

/// Turns the receiving manager's reports into signals, one per report, with the same arguments.
///
/// Called on the manager's threads; it keeps no state, so it needs no lock. Connect queued, so that the slots run on
/// the GUI thread in the order the reports were made. An offer travels as a value: each queued delivery carries its
/// own copy of the list, and nobody has to free it.
class FileReceive : public QObject, public IFileReceive {
    Q_OBJECT

public:
    explicit FileReceive(QObject* parent = nullptr);

    void onFileRequest(int sender, const FileRequestList& files) override;
    void onTransferStarted(int sender) override;
    void onFilesCanceledForUser(int sender) override;
    void onTotalProgressUpdate(int sender, int files, const QString& name, int started, int totalPercent,
                               int filePercent) override;
    void onTransferCompleted(int sender) override;

signals:
    void fileRequest(int sender, session::communicator::file::FileRequestList files);
    void receiveTransferStarted(int sender);
    void receivefilesCanceledForUser(int sender);
    void receiveTotalProgressUpdate(int sender, int files, QString name, int started, int totalPercent,
                                    int filePercent);
    void receiveTransferCompleted(int sender);
};

} // namespace session::communicator::file
