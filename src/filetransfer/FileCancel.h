#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace session::communicator::file {

/// The payload of MM_FILE_SEND_CANCEL (237), `<xml type="SENDING"/>` or `<xml type="RECEIVING"/>`.
///
/// The type names the role of the peer that is to stop: a receiver that cancels sends "SENDING", a sender
/// "RECEIVING".
struct FileCancel {
    enum class Type { Sending, Receiving };

    Type type = Type::Sending;

    QByteArray toBytes() const;
    /// The type read without regard to ASCII case; empty for any other value, also an absent one.
    static std::optional<FileCancel> fromBytes(QByteArrayView payload);
};

} // namespace session::communicator::file
