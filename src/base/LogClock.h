#pragma once

#include <QDateTime>

#include <memory>

/// Where a sink reads the time of its lines, and a file sink the day of its file. Tests hand a sink a clock of their
/// own to cross midnight without waiting for it.
class LogClock {
public:
    virtual ~LogClock() = default;

    /// The time now, in local time. Called on every thread that logs, so it must be safe to call from any of them.
    virtual QDateTime now() const = 0;

    /// The computer's clock.
    static std::shared_ptr<const LogClock> system();
};
