/*
 * Replaces or clears the variables that lead to the user's folders, session and language;
 * construct it before anything that reads them.
 */
#include "support/TemporaryHome.h"

#include <QFile>

namespace test {

TemporaryHome::TemporaryHome()
{
    const QByteArray path = QFile::encodeName(m_folder.path());
    qputenv("HOME", path);
    qputenv("XDG_RUNTIME_DIR", path);
    qputenv("LANG", "C.UTF-8");
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_SESSION_TYPE", "DISPLAY",
                             "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE", "LC_ALL", "http_proxy"})
        qunsetenv(name);
}

} // namespace test
