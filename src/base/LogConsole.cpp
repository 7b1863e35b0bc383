/*
 * Prints each finished line on standard output while holding the stream's own lock.
 */
#include "base/LogConsole.h"

#include <cstdio>

LogConsole::LogConsole(QObject* parent)
    : Log(parent)
{
}

LogConsole::~LogConsole() = default;

void LogConsole::writeEvent(Level, const QString& line, const QDateTime&)
{
    const QByteArray bytes = line.toUtf8();
    // This lock is recursive, so the stdio calls below can take it again.
    flockfile(stdout);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    funlockfile(stdout);
}
