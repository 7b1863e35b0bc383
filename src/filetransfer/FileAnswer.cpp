#include "filetransfer/FileAnswer.h"

#include "filetransfer/TransferXml.h"

namespace session::communicator::file {

namespace {

constexpr char kFileName[] = "file_name";
constexpr char kPathFileName[] = "path_file_name";
constexpr char kSaveFileName[] = "save_file_name";
constexpr char kScreenName[] = "screen_name";
constexpr char kFileTime[] = "file_time";

} // namespace

QByteArray FileAnswer::toBytes() const
{
    XMLItem root;
    TransferXml::addText(root, kFileName, fileName);
    TransferXml::addText(root, kPathFileName, pathFileName);
    TransferXml::addText(root, kSaveFileName, saveFileName);
    TransferXml::addText(root, kScreenName, screenName);
    TransferXml::addTime(root, kFileTime, fileTime);
    return TransferXml::toBytes(root);
}

FileAnswer FileAnswer::fromBytes(QByteArrayView payload)
{
    const XMLItem root = TransferXml::parse(payload);
    FileAnswer answer;
    answer.fileName = TransferXml::text(root, kFileName);
    answer.pathFileName = TransferXml::text(root, kPathFileName);
    answer.saveFileName = TransferXml::text(root, kSaveFileName);
    answer.screenName = TransferXml::text(root, kScreenName);
    answer.fileTime = TransferXml::time(root, kFileTime);
    return answer;
}

} // namespace session::communicator::file
