#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace session::communicator::file {

/// The payload of MM_FILE_SEND_START (234), which begins one file.
///
///     <xml file_name="..." save_file_name="..." file_time="..." file_size="..."/>
///
/// Receivers match files by queue order and never read it; the reader serves tests and tools.
struct FileStart {
    /// The sender's full local path.
    QString fileName;
    /// The target path as the acceptance gave it.
    QString saveFileName;
    std::int64_t fileTime = 0;
    std::int64_t fileSize = 0;

    QByteArray toBytes() const;
    static FileStart fromBytes(QByteArrayView payload);
};

} // namespace session::communicator::file
