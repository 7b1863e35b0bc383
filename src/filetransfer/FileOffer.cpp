#include "filetransfer/FileOffer.h"

#include "base/Log.h"
#include "filetransfer/TransferPaths.h"
#include "filetransfer/TransferXml.h"

namespace session::communicator::file {

namespace {

constexpr char kFiles[] = "files";
constexpr char kFile[] = "file";
constexpr char kName[] = "name";
constexpr char kPath[] = "path";
constexpr char kSize[] = "size";
constexpr char kTime[] = "time";

} // namespace

QByteArray FileOffer::toBytes() const
{
    XMLItem root;
    XMLItem& list = root.addSubItem(XMLItem(kFiles));
    for (const FileRequestInfo& file : files) {
        XMLItem& item = list.addSubItem(XMLItem(kFile));
        TransferXml::addText(item, kName, file.name);
        TransferXml::addText(item, kPath, file.path);
        TransferXml::addNumber(item, kSize, file.size);
        TransferXml::addTime(item, kTime, file.time);
    }
    return TransferXml::toBytes(root);
}

FileOffer FileOffer::fromBytes(QByteArrayView payload)
{
    FileOffer offer;
    const XMLItem root = TransferXml::parse(payload);
    const XMLItem* list = root.getSubItem(kFiles);
    if (list == nullptr)
        return offer;
    // A peer decides how many files one offer lists, so what is refused is logged once for the whole offer.
    int refused = 0;
    FileRequestInfo firstRefused;
    for (int index = 0; index < list->subItemCount(); ++index) {
        const XMLItem& item = list->subItem(index);
        FileRequestInfo file;
        file.name = TransferXml::text(item, kName);
        file.path = TransferXml::text(item, kPath);
        file.size = TransferXml::number(item, kSize);
        file.time = TransferXml::time(item, kTime);
        if (!TransferPaths::isSafeName(file.name) || file.size < 0) {
            if (refused++ == 0)
                firstRefused = file;
            continue;
        }
        offer.files.append(file);
    }
    if (refused > 0)
        logWarning(QStringLiteral("FileOffer: refused %1 of the %2 offered files, the first \"%3\" of %4 bytes")
                       .arg(QString::number(refused), QString::number(list->subItemCount()),
                            TransferPaths::printable(firstRefused.name), QString::number(firstRefused.size)));
    return offer;
}

} // namespace session::communicator::file
