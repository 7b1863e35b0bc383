#pragma once

#include "base/Log.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <mutex>

/// A log line that outside input can make the program write again and again, such as a warning about a malformed
/// field that a peer may repeat in every entry of a message. The first of a period is written; the others are only
/// counted, and the next line written says how many were held back. So a peer buys at most one line a period, whatever
/// it sends. Any thread.
///
///     static RepeatedWarning oddLength(Log::Error);
///     oddLength.write([&] { return QStringLiteral("odd length %1").arg(size); });
class RepeatedWarning {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kDefaultPeriod{10};

    explicit RepeatedWarning(Log::Level level, Clock::duration period = kDefaultPeriod);

    /// Writes the text that `makeText` returns, or only counts it while this period has had its line. `makeText` runs
    /// only for a line that is written.
    template <typename MakeText>
    void write(MakeText&& makeText, Clock::time_point now = Clock::now())
    {
        std::int64_t held = 0;
        if (admit(now, held))
            writeLine(makeText(), held);
    }

    /// How many occurrences have been held back since the last line written.
    std::int64_t held() const;

private:
    bool admit(Clock::time_point now, std::int64_t& heldBefore);
    void writeLine(const QString& text, std::int64_t heldBefore) const;

    const Log::Level m_level;
    const Clock::duration m_period;
    mutable std::mutex m_mutex;
    bool m_written = false;
    Clock::time_point m_lastLine;
    std::int64_t m_held = 0;
};
