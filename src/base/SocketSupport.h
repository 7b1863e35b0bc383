#pragma once

#include <QDebug>
#include <QString>

/// Where the streams and the socket layer log, in one place, so that there is a single line to change when the log
/// functions take over.
namespace socketsupport {

/// One line at the error level. Never fails its caller.
inline void logError(const QString& text)
{
    qWarning().noquote() << text;
}

} // namespace socketsupport
