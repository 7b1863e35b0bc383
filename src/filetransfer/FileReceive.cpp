#include "filetransfer/FileReceive.h"

namespace session::communicator::file {

FileReceive::FileReceive(QObject* parent)
    : QObject(parent)
{
    // Queued connections copy the list, which needs its type known by name.
    qRegisterMetaType<FileRequestList>();
}

void FileReceive::onFileRequest(int sender, const FileRequestList& files)
{
    emit fileRequest(sender, files);
}

void FileReceive::onTransferStarted(int sender)
{
    emit receiveTransferStarted(sender);
}

void FileReceive::onFilesCanceledForUser(int sender)
{
    emit receivefilesCanceledForUser(sender);
}

void FileReceive::onTotalProgressUpdate(int sender, int files, const QString& name, int started, int totalPercent,
                                        int filePercent)
{
    emit receiveTotalProgressUpdate(sender, files, name, started, totalPercent, filePercent);
}

void FileReceive::onTransferCompleted(int sender)
{
    emit receiveTransferCompleted(sender);
}

} // namespace session::communicator::file
