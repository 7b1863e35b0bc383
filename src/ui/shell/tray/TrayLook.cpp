/*
 * Turns a snapshot of the session into the status icon's picture, tooltip and blink picture. The
 * cases are tested from the top: a session being set up, then a viewer, then whatever is not a
 * connected presenter. What remains is a connected presenter, whose look starts from the viewer
 * count and is then overridden in steps by remote control, a pending switch or a pause.
 */
#include "ui/shell/tray/TrayLook.h"

#include "session/wire/SessionTools.h"

#include <QCoreApplication>

namespace ui::tray {

namespace {

enum ConnectionState { Relaying = 1, Creating = 2, Reconnecting = 4, Abandoning = 5, Leaving = 6 };

/// The texts of this file, in the translation context "TrayManager".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrayManager)
};

QString startingText(const TrayStatus& status)
{
    if (status.isReconnecting())
        return Texts::tr("%1 is reconnecting.").arg(productName());
    if (status.role == TrayStatus::Role::Viewer)
        return Texts::tr("%1 is joining a session.").arg(productName());
    return Texts::tr("%1 is creating a session.").arg(productName());
}

QString presenterTooltip(const TrayStatus& status, const QString& key)
{
    // The icon is on a screen that may be shared: the password itself stays in the session details.
    const QString password = status.hasPassword ? Texts::tr("Password: %1").arg(QStringLiteral("******")) : QString();
    return Texts::tr("Session ID: %1 %2\nParticipants: %3").arg(key, password).arg(status.viewersCount).trimmed();
}

} // namespace

bool TrayStatus::isConnected() const
{
    return connectionState == Relaying || connectionState == Leaving;
}

bool TrayStatus::isStarting() const
{
    // The range takes in 3, joining, which the enumeration does not name; 1 and 6 fall outside.
    return connectionState >= Creating && connectionState <= Abandoning;
}

bool TrayStatus::isReconnecting() const
{
    return connectionState == Reconnecting || connectionState == Abandoning;
}

TrayLook TrayLook::of(const TrayStatus& status)
{
    using Role = TrayStatus::Role;
    const QString key = tools::SessionTools::getGUIKey(status.sessionKey);
    // Without a role a starting state does not count, and the look falls through to the idle icon.
    if (status.role != Role::None && status.isStarting())
        return {QString::fromLatin1(icons::kConnecting), startingText(status), QString::fromLatin1(icons::kConnecting)};
    if (status.role == Role::Viewer)
        return {QString::fromLatin1(icons::kViewer),
                Texts::tr("Presenter Name: %1\nYour Name: %2\nSession ID: %3")
                    .arg(status.presenterName, status.screenName, key),
                {}};
    if (status.role != Role::Presenter || !status.isConnected())
        return {QString::fromLatin1(icons::kIdle), productName(), {}};

    TrayLook look{QString::fromLatin1(status.viewersCount > 0 ? icons::kViewers : icons::kActive),
                  presenterTooltip(status, key),
                  {}};
    if (status.remoteControlHolder != 0) {
        look.icon = QString::fromLatin1(icons::kRemoteControl);
        // The key is swapped before the name goes in, so a participant called "F12" keeps that
        // name. A holder without a name changes the icon but leaves the presenter's tooltip.
        if (!status.remoteControlHolderName.isEmpty())
            look.tooltip = withStopKey(Texts::tr("Remote keyboard and mouse control by %1.\nPress Ctrl + F12 to "
                                                 "regain keyboard and mouse control."))
                               .arg(status.remoteControlHolderName);
    }
    // A pending switch blinks with its own picture; the state's icon shows until the first blink.
    if (status.switchTarget != 0) {
        look.tooltip = Texts::tr("Switching presenter to %1.").arg(status.switchTargetName);
        look.blinkIcon = QString::fromLatin1(icons::kSwitching);
    } else if (status.paused) {
        // A pause blinks with the icon chosen so far, for example the remote-control picture while
        // somebody holds control; a pending switch takes precedence over it.
        look.blinkIcon = look.icon;
    }
    return look;
}

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

QString withStopKey(QString text)
{
    return text.replace(QLatin1String("F12"), QLatin1String("ESC"));
}

} // namespace ui::tray
