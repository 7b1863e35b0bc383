/*
 * Connects the controller's session events to the participant-list widget, which is made on first
 * demand and held by a weak pointer, so the handlers that forward to it check first that it
 * exists. When a session's details are ready, the panel is shown, given the key and password, and
 * then refreshed. Clicks travel the other way: the list's signals go to the voice helper or open
 * the push-URL dialog.
 */
#include "ui/session/SessionInformationPanel.h"

#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/SessionSettings.h"
#include "ui/session/ParticipantListWidget.h"
#include "ui/session/ParticipantVoice.h"
#include "ui/session/PushUrlDialog.h"
#include "ui/session/SessionInformationWidget.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"

#include <QPixmap>

SessionInformationPanel::SessionInformationPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
    , m_voice(new ParticipantVoice(orv, this))
{
    initializeToolbarButton();
    connect(&m_orv, &Orv::sessionInformationReady, this, &SessionInformationPanel::onSessionInformationReady);
    // The details go over before updateGUI, because setting the password only moves the rows,
    // while updateGUI also fits the widget's height to them.
    connect(&m_orv, &Orv::stateChangedPresenter, this, [this](bool presenter) {
        // A new presenter may never have seen a picture, and so no details, before.
        if (presenter)
            fillSessionDetails();
        updateGUI();
    });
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
    // Idle ends up here too; canShowInTrayMenu delegates to this method and so refuses in the same
    // states.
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
    // The connections belong inside this guard: made again on a later call, they would run each
    // voice command twice. If the widget is destroyed by its parent, the QPointer reads null and
    // the next call builds and connects a new one.
    if (!m_widget) {
        m_widget = new SessionInformationWidget(*this, host().panelParent());
        // The ready signal may have come while there was no widget, when fillSessionDetails does
        // nothing, so a widget made during a session fetches the key and password here.
        if (!ApplicationState::isIdle())
            fillSessionDetails();
        ParticipantListWidget* list = m_widget->participantList();
        connect(list, &ParticipantListWidget::audioIconClicked, m_voice, &ParticipantVoice::executeAudioIconClick);
        connect(list, &ParticipantListWidget::urlPushRequested, this,
                [this, list](int id) { PushUrlDialog::run(m_orv, id, list); });
        connect(list, &ParticipantListWidget::audioCommandChosen, m_voice, [this](int id, int entry) {
            // The row menu's order: unmute, mute, force-mute, mute all but me.
            switch (entry) {
            case 0:
                m_voice->onAudioUnmute(id);
                break;
            case 1:
                m_voice->onAudioMute(id);
                break;
            case 2:
                m_voice->onAudioBan(id);
                break;
            case 3:
                // This entry is not about one participant, so the id of the row whose menu was
                // used is not passed on.
                m_voice->onAudioMuteAll();
                break;
            default:
                break;
            }
        });
    }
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
    // Unlike an addition, a removal is ignored while idle, so participants dropped after the
    // session has ended do not refit the list.
    if (m_widget && !ApplicationState::isIdle())
        m_widget->updateParticipantList();
}

void SessionInformationPanel::onUpdateParticipantList()
{
    if (!m_widget || ApplicationState::isIdle())
        return;
    m_widget->updateParticipantList();
    // Emitted after the widget is up to date; without a widget or a running session the early
    // return keeps it silent.
    emit participantListUpdated();
}

void SessionInformationPanel::onCheckExpiredTime(qint64 remainingSeconds)
{
    if (m_widget)
        m_widget->onCheckExpiredTime(remainingSeconds);
}

void SessionInformationPanel::onSessionInformationReady(bool viewerView)
{
    // Showing comes first, since it may be what creates the widget, and the null check has to
    // follow it. The details then precede updateGUI, which sizes the widget for the rows they
    // leave visible.
    setWidgetState(viewerView ? VIEWER_VIEW : PRESENTER_VIEW, true);
    if (!m_widget)
        return;
    fillSessionDetails();
    m_widget->updateGUI();
}

void SessionInformationPanel::fillSessionDetails()
{
    if (!m_widget)
        return;
    // The key is passed as the controller holds it; setSessionID does the grouping for display.
    m_widget->setSessionID(m_orv.lifecycle().state().sessionKey);
    m_widget->setSessionPassword(m_orv.sessionPassword());
}
