#pragma once

#include <QString>

#include <optional>

namespace ui::tray {

/// Starts or joins a session by itself, from the settings, whenever the program is idle: the first time as soon as
/// the account's profiles are there, then again each time the configured number of seconds has passed since the
/// previous attempt. A configured start wins over a configured join. The attempt times live as long as the program.
class AutoSessionStarter {
public:
    /// One of the two configurations; an interval of 0 or less turns it off.
    struct Setting {
        int intervalSeconds = 0;
        QString key;
        QString password;
        QString screenName;
    };

    struct Request {
        bool create = false;
        QString key;
        QString password;
        QString screenName;

        bool operator==(const Request&) const = default;
    };

    /// What to ask for at this tick. `idle`: the local user has no role. `now` is in seconds since the epoch.
    std::optional<Request> onTick(bool idle, bool profilesLoaded, const Setting& create, const Setting& join,
                                  qint64 now);

private:
    qint64 m_lastCreate = 0;
    qint64 m_lastJoin = 0;
};

} // namespace ui::tray
