#pragma once

#include "filetransfer/IFileSend.h"

#include <QObject>
#include <QString>

namespace session::communicator::file {

/// Turns the sending manager's reports into signals, one per report, with the same arguments.
///
/// Called on the manager's threads; it keeps no state, so it needs no lock. Connect queued, so that the slots run on
/// the GUI thread in the order the reports were made.
class FileSend : public QObject, public IFileSend {
    Q_OBJECT

public:
    explicit FileSend(QObject* parent = nullptr);

    void onSendFileDeclined(const QString& screenName) override;
    void onTransferStarted(int recipient) override;
    void onFilesCanceledForUser(int recipient) override;
    void onTotalProgressUpdate(int recipient, int files, const QString& name, int started, int totalPercent,
                               int filePercent) override;
    void onTransferCompleted(int recipient) override;

signals:
    void sendFileDeclined(QString screenName);
    void sendTransferStarted(int recipient);
    void sendFilesCanceledForUser(int recipient);
    void sendTotalProgressUpdate(int recipient, int files, QString name, int started, int totalPercent,
                                 int filePercent);
    void sendTransferCompleted(int recipient);
};

} // namespace session::communicator::file
