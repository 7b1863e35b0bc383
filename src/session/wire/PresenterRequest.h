#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace session::communicator::channel {

/// The payload of REQ_ASK_BECOME_PRESENTER: who asks, by id and screen name, and whether the asker also wants remote
/// control of the new presenter's screen. Compact XML, its terminating NUL included:
/// `<xml remote_control="yes"><sender id="12" name="0041006E006E"/></xml>` (the name in hex text).
struct PresenterRequest {
    int askerId = 0;
    QString name;
    bool remoteControl = false;

    QByteArray toBytes() const;
    /// Reads the text up to its first NUL or the end of the payload. What does not parse, or is missing, reads as
    /// empty: id 0, no name, no remote control.
    static PresenterRequest read(QByteArrayView payload);
};

} // namespace session::communicator::channel
