#include "filetransfer/FileCancel.h"

#include "filetransfer/TransferXml.h"

namespace session::communicator::file {

namespace {

constexpr char kType[] = "type";
constexpr char kSending[] = "SENDING";
constexpr char kReceiving[] = "RECEIVING";

} // namespace

QByteArray FileCancel::toBytes() const
{
    XMLItem root;
    root.addSubItem(XMLItem(kType, type == Type::Sending ? kSending : kReceiving));
    return TransferXml::toBytes(root);
}

std::optional<FileCancel> FileCancel::fromBytes(QByteArrayView payload)
{
    const XMLItem root = TransferXml::parse(payload);
    const QByteArray type = root[kType].m_value.toByteArray().toUpper();
    if (type == kSending)
        return FileCancel{Type::Sending};
    if (type == kReceiving)
        return FileCancel{Type::Receiving};
    return std::nullopt;
}

} // namespace session::communicator::file
