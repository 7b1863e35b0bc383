/*
 * Limits how often a repeated message is logged: `admit` decides under the mutex, and the line is
 * written after it is released.
 */
#include "base/RepeatedWarning.h"

RepeatedWarning::RepeatedWarning(Log::Level level, Clock::duration period)
    : m_level(level)
    , m_period(period)
{
}

std::int64_t RepeatedWarning::held() const
{
    const std::lock_guard lock(m_mutex);
    return m_held;
}

bool RepeatedWarning::admit(Clock::time_point now, std::int64_t& heldBefore)
{
    const std::lock_guard lock(m_mutex);
    // `m_written` lets the first line through, when `m_lastLine` holds no real time yet. A
    // held-back call does not move `m_lastLine`, so steady repetition cannot extend the period.
    if (m_written && now - m_lastLine < m_period) {
        ++m_held;
        return false;
    }
    heldBefore = m_held;
    m_held = 0;
    m_written = true;
    m_lastLine = now;
    return true;
}

void RepeatedWarning::writeLine(const QString& text, std::int64_t heldBefore) const
{
    if (heldBefore == 0) {
        logEvent(m_level, text);
        return;
    }
    logEvent(m_level, QStringLiteral("%1 (%2 more like it since the last line)").arg(text).arg(heldBefore));
}
