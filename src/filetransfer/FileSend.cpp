#include "filetransfer/FileSend.h"

namespace session::communicator::file {

FileSend::FileSend(QObject* parent)
    : QObject(parent)
{
}

void FileSend::onSendFileDeclined(const QString& screenName)
{
    emit sendFileDeclined(screenName);
}

void FileSend::onTransferStarted(int recipient)
{
    emit sendTransferStarted(recipient);
}

void FileSend::onFilesCanceledForUser(int recipient)
{
    emit sendFilesCanceledForUser(recipient);
}

void FileSend::onTotalProgressUpdate(int recipient, int files, const QString& name, int started, int totalPercent,
                                     int filePercent)
{
    emit sendTotalProgressUpdate(recipient, files, name, started, totalPercent, filePercent);
}

void FileSend::onTransferCompleted(int recipient)
{
    emit sendTransferCompleted(recipient);
}

} // namespace session::communicator::file
