#include "filetransfer/FileResumeResponse.h"

#include "filetransfer/TransferXml.h"

namespace session::communicator::file {

namespace {

constexpr char kRoot[] = "file_transfer_resume_response";
constexpr char kProgress[] = "progress";
constexpr char kSize[] = "size";
constexpr char kPos[] = "pos";
constexpr char kFileName[] = "file_name";
constexpr char kFileTime[] = "file_time";

} // namespace

QByteArray FileResumeResponse::toBytes() const
{
    XMLItem root(kRoot);
    TransferXml::addNumber(root, kProgress, progress);
    TransferXml::addNumber(root, kSize, size);
    TransferXml::addNumber(root, kPos, pos);
    TransferXml::addText(root, kFileName, fileName);
    TransferXml::addTime(root, kFileTime, fileTime);
    return TransferXml::toBytes(root);
}

FileResumeResponse FileResumeResponse::fromBytes(QByteArrayView payload)
{
    const XMLItem root = TransferXml::parse(payload);
    FileResumeResponse answer;
    answer.progress = TransferXml::number(root, kProgress);
    answer.size = TransferXml::number(root, kSize);
    answer.pos = TransferXml::number(root, kPos);
    answer.fileName = TransferXml::text(root, kFileName);
    answer.fileTime = TransferXml::time(root, kFileTime);
    return answer;
}

} // namespace session::communicator::file
