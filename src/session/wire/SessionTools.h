#pragma once

#include "session/wire/PData.h"

#include <QSharedPointer>
#include <QString>

namespace tools {

/// A session key is nine decimal digits. People see it as three groups of three joined by "-"; the program works
/// with the digits alone.
class SessionTools {
public:
    SessionTools() = delete;

    /// The display form, "123-456-789", from either form.
    static QString getGUIKey(const QString& key);
    /// The digits alone.
    static QString getSysKey(const QString& key);
    /// True for nine decimal digits, with or without the two dashes.
    static bool isValidSessionKey(QString key);

    /// The name of a CONTROL message for the log, its module message included; empty for a null or empty message.
    static QString getMsgCmdControl(const QSharedPointer<session::communicator::channel::PData>& message);
    /// The name of a SCREEN message for the log; empty for a null or empty message.
    static QString getMsgCmdScreen(const QSharedPointer<session::communicator::channel::PData>& message);
};

} // namespace tools
