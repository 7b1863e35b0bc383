/*
 * Keeps the region of the screen that must be covered, worked out from the window list, the
 * switches, the title rules and the windows hidden by hand. Setters just store their value under
 * `m_mutex`; the region follows at the next `refresh`. That call reads the list under
 * `m_listMutex` and hands a copy to the overload, which asks `hiddenLocked` about the windows it
 * does not skip. The two mutexes are not held together, so they need no order between them.
 * Methods ending in `Locked` expect the caller to hold `m_mutex`, which cannot be locked twice by
 * one thread.
 */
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

void CurtainManager::setSessionSwitches(const Switches& switches)
{
    std::lock_guard lock(m_mutex);
    m_sessionSwitches = switches;
}

CurtainManager::Switches CurtainManager::sessionSwitches() const
{
    std::lock_guard lock(m_mutex);
    return m_sessionSwitches;
}

CurtainManager::Switches CurtainManager::effectiveLocked() const
{
    // A part is shown only where both sets allow it: desktop true here and false in the session's
    // set gives false.
    return {m_switches.newApplications && m_sessionSwitches.newApplications,
            m_switches.desktop && m_sessionSwitches.desktop,
            m_switches.taskbarAndSystem && m_sessionSwitches.taskbarAndSystem,
            m_switches.wallpaper && m_sessionSwitches.wallpaper, m_switches.ownWindows && m_sessionSwitches.ownWindows};
}

CurtainManager::Switches CurtainManager::effectiveSwitches() const
{
    std::lock_guard lock(m_mutex);
    return effectiveLocked();
}

void CurtainManager::setCoverAll(bool on)
{
    std::lock_guard lock(m_mutex);
    m_coverAll = on;
}

void CurtainManager::setOwnWindows(const QSet<WId>& windows)
{
    std::lock_guard lock(m_mutex);
    m_ownWindows = windows;
    // An entry of zero names no window, and must not make a listed window with id zero count as
    // the program's own.
    m_ownWindows.remove(0);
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
    // Read before the lock is taken, so that a slow answer from the display does not hold up the
    // other users of `m_mutex`. The list opened here is separate from `m_windowList` and needs no
    // `m_listMutex`.
    const QList<WindowInfo> windows = platform::openWindowList()->windows();
    std::lock_guard lock(m_mutex);
    m_atStart.clear();
    for (const WindowInfo& window : windows)
        m_atStart.insert(window.id);
    // Before this is set, `hiddenLocked` leaves the new-applications switch aside; with
    // `m_atStart` still empty, every window would look new.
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
    // A default `Switches` has all parts shown, so one part switched off on either side makes this
    // true.
    return m_coverAll || !m_hidden.isEmpty() || m_rules->getFilteringBehavior() != 0 ||
           !(effectiveLocked() == Switches());
}

bool CurtainManager::mayCover() const
{
    std::lock_guard lock(m_mutex);
    // A region left from the last `refresh` still counts, so a caller that asks here first also
    // gets to the call that empties it.
    return mayCoverLocked() || !m_covered.isEmpty();
}

bool CurtainManager::ownLocked(const WindowInfo& window) const
{
    // A process id of zero stands for no known process and is not compared.
    return (window.processId != 0 && window.processId == m_ownProcess) || m_ownWindows.contains(window.id);
}

bool CurtainManager::hiddenLocked(const WindowInfo& window) const
{
    if (m_coverAll || m_hidden.contains(window.id))
        return true;
    const Switches switches = effectiveLocked();
    // Desktop and dock windows are decided by their switch alone; their titles do not reach the
    // filtering rules.
    if (window.type == WindowType::Desktop)
        return !switches.desktop;
    if (window.type == WindowType::Dock)
        return !switches.taskbarAndSystem;
    if (ownLocked(window)) {
        // The program's own windows follow their own switch; opening one is not starting an application.
        if (!switches.ownWindows)
            return true;
    } else if (m_started && !switches.newApplications && !m_atStart.contains(window.id)) {
        return true;
    }
    // Reached by the program's own windows too: even when their switch shows them, a title that
    // fails the rules hides them.
    return !m_rules->validateWindowTitle(window.title);
}

bool CurtainManager::isWindowHidden(const WindowInfo& window) const
{
    std::lock_guard lock(m_mutex);
    return hiddenLocked(window);
}

bool CurtainManager::mayShareTitle(const QString& title) const
{
    std::lock_guard lock(m_mutex);
    return !m_coverAll && m_rules->validateWindowTitle(title);
}

void CurtainManager::refresh()
{
    {
        std::lock_guard lock(m_mutex);
        if (!mayCoverLocked()) {
            // The last setting that hid something may just have been taken back, so the old region
            // has to go.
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
            // The list is asked for a window's title, type and place one round trip each: read again only when
            // the display reported a change since, else the settings apply to the windows read last.
            const bool changed = m_windowList->mayHaveChanged();
            if (changed || !m_windowsRead) {
                // Dropped before the read: if `windows()` throws, the next call reads again even
                // when the display reports no further change.
                m_windowsRead = false;
                m_windows = m_windowList->windows();
                m_windowsRead = true;
            }
            // Copied so that the region is computed after `m_listMutex` is released.
            windows = m_windows;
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
    if (m_coverAll || !effectiveLocked().wallpaper)
        // Whatever no shown window covers is wallpaper.
        covered = QRegion(QRect(0, 0, 0x7FFF, 0x7FFF));
    // The order decides the result: a hidden window at x 0 to 99 below a shown one at x 50 to 149
    // leaves 0 to 49 covered, while the reverse order covers 0 to 99.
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
