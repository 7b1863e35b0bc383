#include "session/presenter/CurtainManager.h"

#include "base/Log.h"
#include "platform/Platform.h"

#include <QCoreApplication>

namespace session::view::curtain {

using platform::WindowInfo;
using platform::WindowType;

CurtainManager::CurtainManager()
    : m_rules(std::make_unique<settings::preferences::ApplicationFilteringRules>())
    , m_ownProcess(QCoreApplication::applicationPid())
{
}

CurtainManager::~CurtainManager() = default;

void CurtainManager::setSwitches(const Switches& switches)
{
    std::lock_guard lock(m_mutex);
    m_switches = switches;
}

CurtainManager::Switches CurtainManager::switches() const
{
    std::lock_guard lock(m_mutex);
    return m_switches;
}

void CurtainManager::setFilteringRules(const settings::preferences::ApplicationFilteringRules& rules)
{
    std::lock_guard lock(m_mutex);
    *m_rules = rules;
}

void CurtainManager::setHidden(WId window, bool hidden)
{
    std::lock_guard lock(m_mutex);
    if (hidden)
        m_hidden.insert(window);
    else
        m_hidden.remove(window);
}

bool CurtainManager::isHidden(WId window) const
{
    std::lock_guard lock(m_mutex);
    return m_hidden.contains(window);
}

void CurtainManager::startSharing()
{
    const QList<WindowInfo> windows = platform::openWindowList()->windows();
    std::lock_guard lock(m_mutex);
    m_atStart.clear();
    for (const WindowInfo& window : windows)
        m_atStart.insert(window.id);
    m_started = true;
}

void CurtainManager::ignoreWindow(WId window)
{
    std::lock_guard lock(m_mutex);
    m_ignored.insert(window);
}

void CurtainManager::unregisterViewerClickPointer(WId window)
{
    std::lock_guard lock(m_mutex);
    m_ignored.remove(window);
}

bool CurtainManager::isIgnored(WId window) const
{
    std::lock_guard lock(m_mutex);
    return m_ignored.contains(window);
}

void CurtainManager::setOwnProcessId(qint64 processId)
{
    std::lock_guard lock(m_mutex);
    m_ownProcess = processId;
}

void CurtainManager::setColour(std::uint32_t colour)
{
    std::lock_guard lock(m_mutex);
    m_colour = colour & 0xFFFFFF;
}

std::uint32_t CurtainManager::colour() const
{
    std::lock_guard lock(m_mutex);
    return m_colour;
}

bool CurtainManager::mayCoverLocked() const
{
    return !m_hidden.isEmpty() || m_rules->getFilteringBehavior() != 0 || !(m_switches == Switches());
}

bool CurtainManager::mayCover() const
{
    std::lock_guard lock(m_mutex);
    return mayCoverLocked() || !m_covered.isEmpty();
}

bool CurtainManager::hiddenLocked(const WindowInfo& window) const
{
    if (m_hidden.contains(window.id))
        return true;
    if (window.type == WindowType::Desktop)
        return !m_switches.desktop;
    if (window.type == WindowType::Dock)
        return !m_switches.taskbarAndSystem;
    if (window.processId != 0 && window.processId == m_ownProcess && !m_switches.ownWindows)
        return true;
    if (m_started && !m_switches.newApplications && !m_atStart.contains(window.id))
        return true;
    return !m_rules->validateWindowTitle(window.title);
}

bool CurtainManager::isWindowHidden(const WindowInfo& window) const
{
    std::lock_guard lock(m_mutex);
    return hiddenLocked(window);
}

void CurtainManager::refresh()
{
    {
        std::lock_guard lock(m_mutex);
        if (!mayCoverLocked()) {
            m_covered = QRegion();
            return;
        }
    }
    try {
        QList<WindowInfo> windows;
        {
            std::lock_guard lock(m_listMutex);
            if (m_windowList == nullptr)
                m_windowList = platform::openWindowList();
            windows = m_windowList->windows();
        }
        refresh(windows);
    } catch (const platform::PlatformException& e) {
        // Unknown windows could show anything: cover everything until the list can be read again.
        logWarning("CurtainManager::refresh: the window list cannot be read: %1", e.getReason());
        std::lock_guard lock(m_mutex);
        m_covered = QRegion(0, 0, 0x7FFF, 0x7FFF);
    }
}

void CurtainManager::refresh(const QList<WindowInfo>& windows)
{
    std::lock_guard lock(m_mutex);
    QRegion covered;
    if (!m_switches.wallpaper)
        // Whatever no shown window covers is wallpaper.
        covered = QRegion(QRect(0, 0, 0x7FFF, 0x7FFF));
    for (const WindowInfo& window : windows) {
        if (!window.viewable || window.minimised || m_ignored.contains(window.id))
            continue;
        if (hiddenLocked(window))
            covered += window.frameGeometry;
        else
            covered -= window.frameGeometry;
    }
    m_covered = covered;
}

QRegion CurtainManager::covered() const
{
    std::lock_guard lock(m_mutex);
    return m_covered;
}

bool CurtainManager::hitTest(int x, int y) const
{
    std::lock_guard lock(m_mutex);
    return m_covered.contains(QPoint(x, y));
}

} // namespace session::view::curtain
