#pragma once

#include "filetransfer/FileRequestInfo.h"

#include <QByteArray>
#include <QByteArrayView>

namespace session::communicator::file {

/// The payload of MM_REQ_FILE_SEND (230): the files one participant offers another.
///
///     <xml><files><file name="..." path="..." size="..." time="..."/>...</files></xml>
///
/// with name and path as hexadecimal UTF-16, the size in decimal and the time as 14 digits. An offer without files
/// is `<xml files=""/>`.
struct FileOffer {
    FileRequestList files;

    QByteArray toBytes() const;
    /// Every child of "files" is one file, whatever its element name. A file whose name would leave the receiver's
    /// folder (see `TransferPaths::isSafeName`), or whose size is negative, is left out and logged.
    static FileOffer fromBytes(QByteArrayView payload);
};

} // namespace session::communicator::file
