#pragma once

#include "platform/WindowList.h"
#include "settings/ApplicationFilteringRules.h"

#include <QRegion>
#include <QSet>

#include <cstdint>
#include <memory>
#include <mutex>

namespace session::view::curtain {

/// Decides what of the desktop viewers must not see, and covers it.
///
/// A window is hidden when the presenter hid its application, when its title fails the filtering rules, or when one
/// of the five visibility switches says so: windows opened after sharing began, the desktop, the taskbar and system
/// items (docks), the wallpaper, the program's own windows. Walking the windows from the bottom, a hidden window
/// covers its frame and a shown one uncovers it; without the wallpaper, everything starts covered.
///
/// Settings come from the GUI thread; `refresh` runs on the screen thread. Everything is guarded by one mutex.
class CurtainManager {
public:
    struct Switches {
        bool newApplications = true;
        bool desktop = true;
        bool taskbarAndSystem = true;
        bool wallpaper = true;
        bool ownWindows = true;
        bool operator==(const Switches&) const = default;
    };
    static constexpr std::uint32_t kDefaultColour = 0x5A5F66;

    CurtainManager();
    ~CurtainManager();

    /// What the choice of what to share shows: the whole screen shows its parts, one window none of them.
    void setSwitches(const Switches& switches);
    Switches switches() const;
    /// What the session allows viewers to see at most, from the organizer's settings: a part that the session hides
    /// stays hidden whatever is chosen to be shared.
    void setSessionSwitches(const Switches& switches);
    Switches sessionSwitches() const;
    /// Both of the above together: what is hidden now.
    Switches effectiveSwitches() const;
    void setFilteringRules(const settings::preferences::ApplicationFilteringRules& rules);
    /// While set, everything is covered: the session's rules could not be checked, and nothing may be shown.
    void setCoverAll(bool on);
    /// The program's own windows that the tool kit does not mark with our process (the main window, the tray's
    /// pop-up), hidden with the program's own windows.
    void setOwnWindows(const QSet<WId>& windows);
    /// Hides or shows a window's application, identified by its window.
    void setHidden(WId window, bool hidden);
    bool isHidden(WId window) const;
    /// Takes the windows present now as the ones that were there when sharing began.
    void startSharing();
    /// Windows that are neither covered nor uncover anything: the program's own overlays and click pointers.
    void ignoreWindow(WId window);
    void registerViewerClickPointer(WId window) { ignoreWindow(window); }
    void unregisterViewerClickPointer(WId window);
    /// Whether the window is one of ours that stays out of the picture (a click pointer, an overlay).
    bool isIgnored(WId window) const;
    void setOwnProcessId(qint64 processId);
    void setColour(std::uint32_t colour);
    std::uint32_t colour() const;

    /// Whether anything can be hidden at all; when not, `refresh` costs nothing.
    bool mayCover() const;
    /// Reads the window list, when the display reported a change since it was read last, and recomputes the covered
    /// area. Any thread.
    void refresh();
    /// Recomputes from a window list given, bottom first; for callers that have one already.
    void refresh(const QList<platform::WindowInfo>& windows);
    /// In root coordinates.
    QRegion covered() const;
    /// Whether a point in root coordinates lies on a covered area.
    bool hitTest(int x, int y) const;
    /// Whether this window, by itself, would be hidden.
    bool isWindowHidden(const platform::WindowInfo& window) const;
    /// Whether the session's rules let a window with this title be shared at all; what the visibility switches
    /// hide of the whole screen does not count here.
    bool mayShareTitle(const QString& title) const;

private:
    bool hiddenLocked(const platform::WindowInfo& window) const;
    bool mayCoverLocked() const;
    Switches effectiveLocked() const;
    bool ownLocked(const platform::WindowInfo& window) const;

    mutable std::mutex m_mutex;
    Switches m_switches;
    Switches m_sessionSwitches;
    bool m_coverAll = false;
    QSet<WId> m_ownWindows;
    std::unique_ptr<settings::preferences::ApplicationFilteringRules> m_rules;
    QSet<WId> m_hidden;
    QSet<WId> m_atStart;
    bool m_started = false;
    QSet<WId> m_ignored;
    qint64 m_ownProcess = 0;
    std::uint32_t m_colour = kDefaultColour;
    QRegion m_covered;
    /// The list's display connection is used by one thread at a time: the stream's and the preview's take turns.
    std::mutex m_listMutex;
    std::unique_ptr<platform::WindowList> m_windowList;
    /// What `m_windowList` answered last, bottom first; kept while the display reports no change.
    QList<platform::WindowInfo> m_windows;
    bool m_windowsRead = false;
};

} // namespace session::view::curtain
