/*
 * Connects the remote-keyboard widget to the panel host. Whether the panel may show is worked out
 * on each call from the application state, the session's viewer features and the local
 * participant's record; nothing is cached here. A remote-control notice hands the presenter's
 * platform to the widget and shows the panel anew.
 */
#include "ui/session/RemoteKeyboardPanel.h"

#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "ui/session/RemoteKeyboardWidget.h"
#include "ui/shell/ApplicationState.h"

RemoteKeyboardPanel::RemoteKeyboardPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connect(&m_orv, &Orv::remoteControlIconChanged, this,
            [this](int, bool, const QString& platform) { onRemoteControlIcon(platform); });
}

QString RemoteKeyboardPanel::getToolbarTooltip() const
{
    return QObject::tr("Remote Keyboard");
}

bool RemoteKeyboardPanel::getRemoteControlStatus() const
{
    // Without a record of its own the local user counts as having no control.
    const auto own = m_orv.participants().getParticipantById(m_orv.getParticipantID());
    return own && own->hasRemoteControl();
}

bool RemoteKeyboardPanel::canShowInMainWindow() const
{
    const auto state = ApplicationState::state();
    if (state != ApplicationState::STATE_PRESENTING && state != ApplicationState::STATE_VIEWING)
        return false;
    return m_orv.sessionCommunicator().getSessionSettings().getViewerFeatures()->isRemoteKeysAllowed() &&
           getRemoteControlStatus() && Orv::isViewer();
}

IPanelWidget* RemoteKeyboardPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* RemoteKeyboardPanel::createWidget(QWidget* parent)
{
    // The guarded pointer turns null when the widget is destroyed, so the next call builds a new
    // one; otherwise `parent` is ignored.
    if (!m_widget)
        m_widget = new RemoteKeyboardWidget(*this, m_orv, parent);
    return m_widget;
}

void RemoteKeyboardPanel::onRemoteControlIcon(const QString& platform)
{
    // The platform can be handed over only once a widget exists, so the panel is shown before that
    // and then shown afresh with the right labels.
    showPanel();
    if (m_widget)
        m_widget->setRemotePlatform(platform);
    hidePanel();
    showPanel();
}
