#pragma once

#include <QSharedPointer>
#include <QString>

class ConfigurationManager;

namespace session::settings {
class Profile;
}

/// The running session's working copy of the local preferences that matter while it runs.
///
/// The controller refreshes it from config.ini and from the selected session profile when it starts a session with
/// a chosen viewing direction and when it joins one; the in-session settings pages change it, which affects the
/// running session only and is never written back. A plain value, used on the GUI thread.
class ConfigurationPreferences {
public:
    static constexpr int kDefaultPictureQuality = 3;
    static constexpr int kDefaultZoomPercent = 100;

    /// `loadFromProfile` with the store's selected profile, then `loadFromConfig(store, disableAero)`.
    /// `disableAero` is the controller's answer for the setting "DISABLE_AERO_EFFECT", which depends on the running
    /// session.
    void load(const ConfigurationManager& store, bool disableAero);
    /// Takes the profile's instant screen build-up and picture quality; a null profile changes nothing.
    void loadFromProfile(const QSharedPointer<session::settings::Profile>& profile);
    /// Refreshes every field that config.ini backs, and `disableAero`.
    void loadFromConfig(const ConfigurationManager& store, bool disableAero);

    bool isDisableAero() const { return m_disableAero; }
    void setIsDisabledAero(bool disable) { m_disableAero = disable; }
    bool isPanelAlwaysOnTop() const { return m_panelAlwaysOnTop; }
    void setPanelAlwaysOnTop(bool onTop) { m_panelAlwaysOnTop = onTop; }
    bool isStartProgramAtStartupEnabled() const { return m_startProgramAtStartup; }
    void setStartProgramAtStartup(bool start) { m_startProgramAtStartup = start; }
    bool isShowBaloonTooltipEnabled() const { return m_showBaloonTooltip; }
    void setShowBaloonTooltip(bool show) { m_showBaloonTooltip = show; }
    bool canCreateConnectionLog() const { return m_createConnectionLog; }
    void setCreateConnectionLog(bool create) { m_createConnectionLog = create; }
    /// Secured capturing does not exist on this platform: always false, whatever was set or loaded.
    bool canUseSecuredCapturing() const { return false; }
    void setUseSecuredCapturing(bool use) { m_useSecuredCapturing = use; }
    bool isInstantScreenBuildupEnabled() const { return m_instantScreenBuildup; }
    void setInstantScreenBuildupEnabled(bool enabled) { m_instantScreenBuildup = enabled; }
    int getPictureQuality() const { return m_pictureQuality; }
    void setPictureQuality(int quality) { m_pictureQuality = quality; }
    const QString& getWelcomeScreenFileName() const { return m_welcomeScreenFileName; }
    /// An ASCII text; null gives an empty name.
    void setWelcomeScreenFileName(const char* fileName) { m_welcomeScreenFileName = QString::fromLatin1(fileName); }
    int getWelcomeScreenTimeToShow() const { return m_welcomeScreenTimeToShow; }
    void setWelcomeScreenTimeToShow(int time) { m_welcomeScreenTimeToShow = time; }
    int getZoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int percent) { m_zoomPercent = percent; }

private:
    bool m_disableAero = false;
    bool m_panelAlwaysOnTop = true;
    bool m_startProgramAtStartup = true;
    bool m_showBaloonTooltip = true;
    bool m_createConnectionLog = false;
    bool m_useSecuredCapturing = false;
    bool m_instantScreenBuildup = false;
    int m_pictureQuality = kDefaultPictureQuality;
    int m_zoomPercent = kDefaultZoomPercent;
    QString m_welcomeScreenFileName;
    int m_welcomeScreenTimeToShow = 0;
};
