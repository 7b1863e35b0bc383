/*
 * Connects the session controller's chat signals to a chat widget that is created only when
 * needed, so the handlers that update it do nothing before then. An incoming line first draws
 * attention to the panel, then creates the widget if there is none, and is shown with a header
 * checked against the participant list. Group chat being off is passed on from both sides: a
 * presenter tells newcomers, remembering in m_toldGroupChatOff whom it has told, and a viewer asks
 * the presenter when its widget is created.
 */
#include "ui/session/ChatPanel.h"

#include "controller/ChatService.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/session/ChatWidget.h"
#include "ui/session/UrlPushOpenDialog.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace {

// Milliseconds for which both the window alert and the blinking toolbar button run.
constexpr int kSignalMs = 10000;

} // namespace

ChatPanel::ChatPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connectController();
}

void ChatPanel::connectController()
{
    connect(&m_orv, &Orv::chatText, this, &ChatPanel::onChatText);
    connect(&m_orv, &Orv::participantsChanged, this, [this] {
        // Runs whether or not a widget exists, because newcomers must be told even if the
        // presenter has never opened the chat.
        tellNewcomersGroupChatIsOff();
        onUpdateParticipantList();
    });
    connect(&m_orv, &Orv::stateChangedPresenter, this, &ChatPanel::onUpdateParticipantList);
    connect(&m_orv, &Orv::participantRenamed, this, [this](int id, const QString& name) {
        if (m_widget)
            m_widget->renameParticipant(id, name);
    });
    connect(&m_orv, &Orv::participantColorChanged, this, [this](int id, const QColor& color) {
        if (m_widget && id == m_orv.getParticipantID())
            m_widget->updateChatColor(color);
    });
    connect(&m_orv, &Orv::groupChatAllowedChanged, this, [this](bool allowed) {
        // Whoever the switch was sent to has been told.
        m_toldGroupChatOff.clear();
        // Marks everyone now in the list as told, so that the next participantsChanged sends the
        // message to newcomers only.
        if (!allowed)
            for (const int id : m_orv.participants().idKeys())
                m_toldGroupChatOff.insert(id);
        if (m_widget)
            m_widget->setIsGroupChatAllowed(allowed);
    });
    connect(&m_orv, &Orv::tellGroupChatStatus, this, [this](bool allowed) {
        if (m_widget && canShow())
            m_widget->sendGroupChatAllowed(allowed);
    });
    connect(&m_orv, &Orv::groupChatMenuStatus, this, [this](bool allowed, bool userCan) {
        if (!m_widget)
            return;
        m_widget->setIsGroupChatAllowed(allowed);
        m_widget->setUserCanAllowAndDisallowGroupChat(userCan);
    });
    // Pushed links are said in the same breath as chat lines: each opens a question of its own.
    connect(&m_orv, &Orv::urlPushed, this, [](const QString& link) {
        auto* dialog = new UrlPushOpenDialog;
        dialog->setUrl(link);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
    connect(&m_orv, &Orv::clearSessionPanels, this, [this] {
        if (m_widget)
            m_widget->clearChatHistory();
    });
}

QString ChatPanel::getToolbarTooltip() const
{
    return QObject::tr("Chat");
}

// Chat needs a running presentation, on either side, and two separate permissions: the session
// must offer it and the presenter features must allow it.
bool ChatPanel::canShowInMainWindow() const
{
    const auto state = ApplicationState::state();
    if (state != ApplicationState::STATE_PRESENTING && state != ApplicationState::STATE_VIEWING)
        return false;
    const auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    return settings.getUserFeatures()->isChatEnabled() && settings.getPresenterFeatures()->isChatAllowed();
}

IPanelWidget* ChatPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* ChatPanel::createWidget(QWidget* parent)
{
    if (m_widget)
        return m_widget;
    m_widget = new ChatWidget(*this, m_orv, parent);
    // A newcomer does not know whether the presenter has switched group chat off: the presenter tells.
    if (Orv::isViewer()) {
        // A presenter id of 0 counts as no presenter, and nothing is asked. As a further call
        // returns the existing widget above, the question goes out once for each widget created.
        if (const int presenter = m_orv.sessionCommunicator().getPresenterId(); presenter != 0)
            m_orv.sendModuleMessage(session::communicator::channel::modules::MM_CHECK_GROUP_CHAT_STATUS, presenter, {});
    }
    return m_widget;
}

void ChatPanel::checkForChatDataReceived()
{
    if (!m_widget && canShow())
        createWidget(host().panelParent());
}

void ChatPanel::onUpdateParticipantList()
{
    if (!m_widget)
        return;
    // Read before the update, because the host is given both the old and the new height. A panel
    // that is not visible refreshes its list without reporting a height.
    const int oldHeight = m_widget->height();
    m_widget->updateParticipantList();
    if (isPanelVisible())
        host().onPanelHeightChanged(getID(), oldHeight, m_widget->height());
}

void ChatPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant)
{
    if (m_widget && participant)
        m_widget->onParticipantAdded(*participant);
}

void ChatPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant)
{
    if (m_widget && participant)
        m_widget->onParticipantRemoved(participant->getId());
}

void ChatPanel::tellNewcomersGroupChatIsOff()
{
    // A viewer starts with group chat on; the presenter tells everyone who joins while it is off.
    const int own = m_orv.getParticipantID();
    // Only a presenter with an id of its own tells others. Forgetting the ids here means that a
    // user who becomes presenter again starts with an empty record.
    if (!Orv::isPresenter() || own == 0) {
        m_toldGroupChatOff.clear();
        return;
    }
    // With own id 1, group chat off and 2 already told, a list of 1, 2 and 3 sends one message, to
    // 3, and a repeated signal sends none. While group chat is on, every id is skipped and the
    // record is emptied below.
    const bool off = !m_orv.chat().state().groupChatAllowed;
    for (const int id : m_orv.participants().idKeys()) {
        if (id == own || !off || m_toldGroupChatOff.contains(id))
            continue;
        m_orv.sendModuleMessage(session::communicator::channel::modules::MM_GROUP_CHAT_DISALLOWED, id, {});
        m_toldGroupChatOff.insert(id);
    }
    if (!off)
        m_toldGroupChatOff.clear();
}

void ChatPanel::showPanel()
{
    // Opening the panel answers the signal, so the button must not go on blinking for the rest of
    // its time.
    m_blinking.stopBlinking(getToolbarButton());
    Panel::showPanel();
}

void ChatPanel::getActiveIcon(QPixmap& picture)
{
    picture = QPixmap(QStringLiteral(":/images/toolbar/chat_checked.svg"));
}

void ChatPanel::getInactiveIcon(QPixmap& picture)
{
    picture = QPixmap(QStringLiteral(":/images/toolbar/chat.svg"));
}

// Chooses how strongly to call the user. A minimized or hidden window is alerted and the button
// blinks too, even if the panel is open in it. In a window on screen, a closed or rolled-up panel
// only blinks, and an open one needs no signal. Without a window there is nothing to alert, so
// only the button blinks.
void ChatPanel::signalPanelChange()
{
    QWidget* window = host().panelParent() ? host().panelParent()->window() : nullptr;
    const bool windowAway = !window || !window->isVisible() || window->isMinimized();
    if (windowAway && window)
        QApplication::alert(window, kSignalMs);
    if (!windowAway && isPanelVisible() && !isRolledUp())
        return;
    QPixmap active;
    QPixmap inactive;
    getActiveIcon(active);
    getInactiveIcon(inactive);
    m_blinking.startBlinking(getToolbarButton(), active, inactive, kSignalMs);
}

void ChatPanel::onChatText(const QString& color, const QString& header, const QString& message, int sender)
{
    // A line that arrives while chat cannot be shown is dropped, with no signal and no widget.
    if (!canShow())
        return;
    signalPanelChange();
    checkForChatDataReceived();
    if (!m_widget)
        return;
    // The header is the sender's word; when it does not begin with the name the list knows him by, that name shows.
    QString shownHeader = header;
    if (const auto participant = m_orv.participants().getParticipantById(sender)) {
        // The name is escaped because the header is compared in its HTML form. For a sender listed
        // as Ann, "[Ann]" and "[Ann @" are accepted as beginnings, while "[Anna]" or "[Bob]" is
        // replaced as a whole by "[Ann] ". The character after the name is what tells Ann from
        // Anna. When the id is not in the list, the header stays as it came.
        const QString name = QStringLiteral("[%1").arg(participant->getName()).toHtmlEscaped();
        if (!header.startsWith(name + QLatin1Char(']')) && !header.startsWith(name + QStringLiteral(" @")))
            shownHeader = QStringLiteral("[%1] ").arg(participant->getName().toHtmlEscaped());
    }
    m_widget->displayChatData(color, shownHeader, message);
}
