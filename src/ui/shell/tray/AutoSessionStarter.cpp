#include "ui/shell/tray/AutoSessionStarter.h"

namespace ui::tray {

std::optional<AutoSessionStarter::Request>
AutoSessionStarter::onTick(bool idle, bool profilesLoaded, const Setting& create, const Setting& join, qint64 now)
{
    if (!idle || !profilesLoaded)
        return std::nullopt;
    const auto attempt = [now](const Setting& setting, qint64& last, bool creating) -> std::optional<Request> {
        if (setting.intervalSeconds + last >= now)
            return std::nullopt;
        last = now;
        return Request{creating, setting.key, setting.password, setting.screenName};
    };
    if (create.intervalSeconds > 0)
        return attempt(create, m_lastCreate, true);
    if (join.intervalSeconds > 0)
        return attempt(join, m_lastJoin, false);
    return std::nullopt;
}

} // namespace ui::tray
