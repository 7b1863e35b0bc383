#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace session::communicator::file {

/// The payload of MM_FILE_SEND_RESUME_RESP (239): where the receiver stands with its current file from one sender.
///
///     <file_transfer_resume_response progress="..." size="..." pos="..." file_name="..." file_time="..."/>
///
/// A receiver without a current file from that sender answers with an empty name and zeros.
struct FileResumeResponse {
    /// Bytes of the current file received.
    std::int64_t progress = 0;
    /// The current file's size as accepted.
    std::int64_t size = 0;
    /// The position of the receiver's file when it is open, else 0: where the sender goes on.
    std::int64_t pos = 0;
    /// The current file's offered name.
    QString fileName;
    std::int64_t fileTime = 0;

    QByteArray toBytes() const;
    static FileResumeResponse fromBytes(QByteArrayView payload);
};

} // namespace session::communicator::file
