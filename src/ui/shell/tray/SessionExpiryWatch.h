#pragma once

#include <QString>

#include <optional>

namespace ui::tray {

/// Warns the presenter before the session expires: once as the remaining time crosses 10 minutes, 5 minutes and one
/// minute. A tick may skip seconds, so a threshold counts as crossed when the previous tick was above it and this one
/// is at or below it; a tick that crosses several at once gives only the most urgent notice. A session whose expiry
/// moves later is warned again as it comes down.
class SessionExpiryWatch {
public:
    /// The notice due at this tick, if any. `remainingSeconds` is the time left until the session expires.
    std::optional<QString> onTick(qint64 remainingSeconds);
    /// No session, no expiry, or another role: the next tick starts afresh.
    void reset() { m_previous.reset(); }

private:
    std::optional<qint64> m_previous;
};

} // namespace ui::tray
