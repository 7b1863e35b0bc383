#pragma once

#include <QString>

namespace ui::tray {

/// What the status icon shows for one moment of the session: the inputs, read from the controller on the GUI thread.
struct TrayStatus {
    enum class Role { None, Presenter, Viewer };

    Role role = Role::None;
    /// The session communicator's state: 0 idle, 1 relaying, 2 creating, 3 joining, 4 reconnecting, 5 abandoning a
    /// start, 6 leaving.
    int connectionState = 0;
    /// The session key as typed or stored; shown in groups of three digits.
    QString sessionKey;
    bool hasPassword = false;
    QString presenterName;
    QString screenName;
    int viewersCount = 0;
    /// The participant holding remote control of the local presenter, 0 for nobody; its name is empty when the
    /// participant is not in the list.
    int remoteControlHolder = 0;
    QString remoteControlHolderName;
    /// The participant asked to present next, 0 while no switch is pending.
    int switchTarget = 0;
    QString switchTargetName;
    bool paused = false;

    bool isConnected() const;
    bool isStarting() const;
    bool isReconnecting() const;
};

/// The icon (a resource path), the tooltip, and the picture the icon blinks with (empty: it does not blink).
struct TrayLook {
    QString icon;
    QString tooltip;
    QString blinkIcon;

    bool operator==(const TrayLook&) const = default;

    static TrayLook of(const TrayStatus& status);
};

/// The status icon's pictures.
namespace icons {
inline constexpr auto kIdle = ":/images/tray/orv_icon.svg";
inline constexpr auto kConnecting = ":/images/tray/ti_connecting.svg";
inline constexpr auto kViewer = ":/images/tray/ti_viewer.svg";
inline constexpr auto kActive = ":/images/tray/ti_active.svg";
inline constexpr auto kViewers = ":/images/tray/ti_viewers.svg";
inline constexpr auto kRemoteControl = ":/images/tray/ti_remote_control.svg";
inline constexpr auto kSwitching = ":/images/tray/ti_switching_presenter.svg";
inline constexpr auto kBlank = ":/images/tray/ti_blank.svg";
} // namespace icons

/// The product name, as the status icon and the notices title it.
QString productName();
/// Texts that name the key for taking control back are written with "F12" and shown with the key this system uses.
QString withStopKey(QString text);

} // namespace ui::tray
