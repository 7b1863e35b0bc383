#pragma once

#include <QDebug>
#include <QString>

#include <chrono>
#include <cstdint>

/// What the streams and the socket layer take from the clock and from logging, in one place, so that each has a
/// single line to change when `DateTime::currentTimeMillis()` and the log functions take over.
namespace socketsupport {

/// Milliseconds since 1970 from the wall clock, the clock that every time-out of the program is measured with.
inline std::int64_t currentTimeMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// One line at the error level. Never fails its caller.
inline void logError(const QString& text)
{
    qWarning().noquote() << text;
}

} // namespace socketsupport
