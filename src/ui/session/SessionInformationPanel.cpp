#include "ui/session/SessionInformationPanel.h"

#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/SessionSettings.h"
#include "ui/session/SessionInformationWidget.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"

#include <QPixmap>

SessionInformationPanel::SessionInformationPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connect(&m_orv, &Orv::sessionInformationReady, this, &SessionInformationPanel::onSessionInformationReady);
    connect(&m_orv, &Orv::stateChangedPresenter, this, [this](bool) { updateGUI(); });
    connect(&m_orv, &Orv::participantsChanged, this, &SessionInformationPanel::onUpdateParticipantList);
    connect(&m_orv, &Orv::clearSessionPanels, this, &SessionInformationPanel::clear);
}

QString SessionInformationPanel::getToolbarTooltip() const
{
    return tr("Participant List");
}

void SessionInformationPanel::getActiveIcon(QPixmap& picture)
{
    picture = QPixmap(QStringLiteral(":/images/toolbar/session_information_panel_checked.svg"));
}

void SessionInformationPanel::getInactiveIcon(QPixmap& picture)
{
    picture = QPixmap(QStringLiteral(":/images/toolbar/session_information_panel.svg"));
}

bool SessionInformationPanel::canShowInMainWindow() const
{
    switch (ApplicationState::state()) {
    case ApplicationState::STATE_PRESENTING:
        return true;
    case ApplicationState::STATE_VIEWING: {
        if (Orv::isPresenter())
            return true;
        auto& communicator = m_orv.sessionCommunicator();
        return communicator.getSessionSettings().getViewerFeatures()->isParticipantListAllowed() ||
               communicator.isCreator();
    }
    default:
        return false;
    }
}

IPanelWidget* SessionInformationPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* SessionInformationPanel::createWidget(QWidget*)
{
    if (!m_widget)
        m_widget = new SessionInformationWidget(*this, host().panelParent());
    return m_widget;
}

bool SessionInformationPanel::preshow()
{
    updateGUI();
    return true;
}

void SessionInformationPanel::updateGUI()
{
    if (m_widget)
        m_widget->updateGUI();
}

void SessionInformationPanel::clear()
{
    if (m_widget)
        m_widget->clearFields();
}

void SessionInformationPanel::setWidgetState(WidgetState state, bool show)
{
    m_widgetState = state;
    if (show)
        showPanel();
}

void SessionInformationPanel::onParticipantAdded(QSharedPointer<ParticipantInfo>)
{
    if (m_widget)
        m_widget->updateParticipantList();
}

void SessionInformationPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo>)
{
    if (m_widget && !ApplicationState::isIdle())
        m_widget->updateParticipantList();
}

void SessionInformationPanel::onUpdateParticipantList()
{
    if (!m_widget || ApplicationState::isIdle())
        return;
    m_widget->updateParticipantList();
    emit participantListUpdated();
}

void SessionInformationPanel::onCheckExpiredTime(qint64 remainingSeconds)
{
    if (m_widget)
        m_widget->onCheckExpiredTime(remainingSeconds);
}

void SessionInformationPanel::onSessionInformationReady(bool viewerView)
{
    setWidgetState(viewerView ? VIEWER_VIEW : PRESENTER_VIEW, true);
    if (!m_widget)
        return;
    m_widget->setSessionID(m_orv.lifecycle().state().sessionKey);
    m_widget->setSessionPassword(m_orv.sessionPassword());
    m_widget->updateGUI();
}
