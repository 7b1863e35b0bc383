#pragma once

#include "base/Log.h"

/// A sink that prints its lines on standard output, as UTF-8.
class LogConsole : public Log {
    Q_OBJECT

public:
    explicit LogConsole(QObject* parent = nullptr);
    ~LogConsole() override;

protected:
    /// One locked write per line, flushed at once, so lines of several threads do not mix and none waits in a buffer.
    void writeEvent(Level level, const QString& line, const QDateTime& at) override;
};
