#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace session::communicator::file {

/// The payload of MM_RESP_FILE_SEND_OK (231) and MM_RESP_FILE_SEND_NO (232): the receiver's answer for one offered
/// file, one message per file in offer order.
///
///     <xml file_name="..." path_file_name="..." save_file_name="..." screen_name="..." file_time="..."/>
///
/// with the four texts as hexadecimal UTF-16 and the time as 14 digits.
struct FileAnswer {
    /// The offered name.
    QString fileName;
    /// The sender's full path: the offered folder joined with the name. The only key of an acceptance.
    QString pathFileName;
    /// The receiver's target: its chosen folder joined with the name. Only echoed back in MM_FILE_SEND_START.
    QString saveFileName;
    /// The answering user's screen name.
    QString screenName;
    std::int64_t fileTime = 0;

    QByteArray toBytes() const;
    static FileAnswer fromBytes(QByteArrayView payload);
};

} // namespace session::communicator::file
