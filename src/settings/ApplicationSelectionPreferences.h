#pragma once

#include "base/XMLItem.h"
#include "settings/SwitchSet.h"

#include <QObject>

namespace session::settings::preferences {

/// What viewers see besides the shared applications: applications opened after sharing began, the desktop, the
/// taskbar and system items, the wallpaper and the program's own windows. Everything is visible in a new object.
/// Element "ApplicationSelectionPreferences"; threads as for SwitchSet.
class ApplicationSelectionPreferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showNewApps READ showNewApps WRITE setShowNewApps)
    Q_PROPERTY(bool showDesktop READ isDesktopVisible WRITE setDesktopIsVisible)
    Q_PROPERTY(bool showTaskbar READ areTaskbarAndSystemVisible WRITE setTaskbarAndSystemAreVisible)
    Q_PROPERTY(bool showWallpaper READ isWallpaperVisible WRITE setWallpaperIsVisible)
    Q_PROPERTY(bool showORV READ isOrvendaleVisible WRITE setOrvendaleIsVisible)

public:
    static constexpr char kElementName[] = "ApplicationSelectionPreferences";

    explicit ApplicationSelectionPreferences(QObject* parent = nullptr);
    ApplicationSelectionPreferences(const ApplicationSelectionPreferences& other);
    ApplicationSelectionPreferences& operator=(const ApplicationSelectionPreferences& other);

    bool showNewApps() const { return m_switches.get(NewApplications); }
    bool isDesktopVisible() const { return m_switches.get(Desktop); }
    bool areTaskbarAndSystemVisible() const { return m_switches.get(TaskbarAndSystem); }
    bool isWallpaperVisible() const { return m_switches.get(Wallpaper); }
    /// Whether the program's own windows are shared.
    bool isOrvendaleVisible() const { return m_switches.get(OwnWindows); }
    void setShowNewApps(bool on) { m_switches.set(NewApplications, on); }
    void setDesktopIsVisible(bool on) { m_switches.set(Desktop, on); }
    void setTaskbarAndSystemAreVisible(bool on) { m_switches.set(TaskbarAndSystem, on); }
    void setWallpaperIsVisible(bool on) { m_switches.set(Wallpaper, on); }
    void setOrvendaleIsVisible(bool on) { m_switches.set(OwnWindows, on); }

    XMLItem asXmlItem() const;
    /// Reads an element named exactly "ApplicationSelectionPreferences" (any other is ignored); a missing switch
    /// turns off, although a new object has all of them on.
    void load(const XMLItem& element);

private:
    enum Switch : std::size_t { NewApplications, Desktop, TaskbarAndSystem, Wallpaper, OwnWindows, Count };
    static constexpr SwitchSet<Count>::Names kNames{"NewApplicationsAreVisible", "DesktopIsVisible",
                                                    "TaskbarAndSystemAreVisible", "WallpaperIsVisible",
                                                    "OrvendaleIsVisible"};

    SwitchSet<Count> m_switches{true};
};

} // namespace session::settings::preferences
