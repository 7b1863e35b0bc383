#include "filetransfer/FileStart.h"

#include "filetransfer/TransferXml.h"

namespace session::communicator::file {

namespace {

constexpr char kFileName[] = "file_name";
constexpr char kSaveFileName[] = "save_file_name";
constexpr char kFileTime[] = "file_time";
constexpr char kFileSize[] = "file_size";

} // namespace

QByteArray FileStart::toBytes() const
{
    XMLItem root;
    TransferXml::addText(root, kFileName, fileName);
    TransferXml::addText(root, kSaveFileName, saveFileName);
    TransferXml::addTime(root, kFileTime, fileTime);
    TransferXml::addNumber(root, kFileSize, fileSize);
    return TransferXml::toBytes(root);
}

FileStart FileStart::fromBytes(QByteArrayView payload)
{
    const XMLItem root = TransferXml::parse(payload);
    FileStart start;
    start.fileName = TransferXml::text(root, kFileName);
    start.saveFileName = TransferXml::text(root, kSaveFileName);
    start.fileTime = TransferXml::time(root, kFileTime);
    start.fileSize = TransferXml::number(root, kFileSize);
    return start;
}

} // namespace session::communicator::file
