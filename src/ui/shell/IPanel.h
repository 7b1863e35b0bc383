#pragma once

#include <QObject>
#include <QSharedPointer>

namespace session::settings::participant {
class ParticipantInfo;
}

namespace session::view::panel {

/// A panel of the main window, as the registry and the rest of the program see it: an identity, whether and where it
/// may show, a visible flag and a processing flag, and the notifications the registry fans out to every panel.
/// `Panel` is the base every concrete panel derives from. GUI thread.
class IPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(PanelID id READ getID CONSTANT)
    Q_PROPERTY(bool canShowInMainWindow READ canShowInMainWindow)
    Q_PROPERTY(bool canShowInTrayMenu READ canShowInTrayMenu)
    Q_PROPERTY(bool canShow READ canShow)
    Q_PROPERTY(bool isPanelVisible READ isPanelVisible)
    Q_PROPERTY(bool processing READ isProcessing)

public:
    /// Every panel's identity. The gaps are values no panel uses; 7 and 8 are asked for by the tray menu but never
    /// registered, and 24 names a panel that is never registered either.
    enum PanelID {
        PANEL_SESSION_INFORMATION = 0,
        PANEL_ACCOUNT_INFORMATION = 2,
        PANEL_JOIN_SESSION = 3,
        PANEL_PROFILE_MANAGER = 4,
        PANEL_SETTINGS = 5,
        PANEL_START_SESSION = 6,
        PANEL_PAUSE = 7,
        PANEL_ZOOM = 8,
        PANEL_FILE_TRANSFER = 9,
        PANEL_SCHEDULER = 10,
        PANEL_APPLICATION_SELECTION = 11,
        PANEL_CHAT = 12,
        PANEL_REMOTE_KEYBOARD = 14,
        PANEL_WHITEBOARD = 15,
        PANEL_SETTINGS_VIEWER = 16,
        PANEL_SESSION_SETTINGS = 17,
        PANEL_SESSION_TOOLBAR = 18,
        PANEL_COMPANY_LOGO = 19,
        PANEL_CONTROLBAR = 20,
        PANEL_AUDIO_SESSION = 23,
        PANEL_VIDEO_SESSION = 24,
        PANEL_SERVICE_AUDIO = 25,
        PANEL_SERVICE_VIDEO = 26,
    };
    Q_ENUM(PanelID)

    using ParticipantInfo = session::settings::participant::ParticipantInfo;

    explicit IPanel(QObject* parent = nullptr);

    virtual PanelID getID() const = 0;
    virtual bool canShowInMainWindow() const = 0;
    virtual bool canShowInTrayMenu() const = 0;

    /// The registry's notifications, each delivered to every registered panel in registration order.
    virtual void onUpdateParticipantList() = 0;
    virtual void onProfileListChanged() = 0;
    virtual void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) = 0;
    virtual void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) = 0;

    /// True when the panel may show in the main window or in the tray menu.
    virtual bool canShow() const;
    /// Marks the panel visible when it may show; `Panel` puts its widget into the main window as well.
    virtual void showPanel();
    virtual void hidePanel();
    virtual void setPanelVisible(bool visible);
    virtual bool isPanelVisible() const;
    /// A processing panel is busy with a long operation: it neither rolls up nor down, and its tool-bar button
    /// ignores the mouse. Showing and hiding stay possible.
    virtual void setProcessing(bool processing);
    virtual bool isProcessing() const;

private:
    bool m_processing = false;
    bool m_visible = false;
};

} // namespace session::view::panel
