#include "ui/start/StartSessionPanel.h"

#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/start/SSStartWidget.h"
#include "ui/start/StartSessionAuthenticationFailedWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionLoadingWidget.h"
#include "ui/start/StartSessionSetPasswordWidget.h"
#include "ui/start/StartSessionStartingWidget.h"
#include "ui/start/StartSessionViewingDirectionWidget.h"

StartSessionPanel::StartSessionPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    setObjectName(QStringLiteral("StartSessionPanel"));
    initializeToolbarButton();
    connectController();
    // Asked for in preshow(): the panel comes back once the profiles it waited for have been read.
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::showCallbackPanel, this,
            [this](const ProfileStore::PanelPointer& panel) {
                if (panel.data() == this && !isPanelVisible())
                    showPanel();
            });
}

StartSessionPanel::~StartSessionPanel()
{
    // The pages hold on to the panel: none may outlive it, whatever their Qt parent does.
    delete m_loading;
    delete m_starting;
    delete m_setPassword;
    delete m_instantSessions;
    delete m_viewingDirection;
    delete m_loginFailed;
}

void StartSessionPanel::connectController()
{
    // Queued: a switch happens after the code that asked for it has returned.
    constexpr auto queued = Qt::QueuedConnection;
    connect(
        &m_orv, &Orv::setPanelStartStateInstantSessions, this,
        [this](bool show) { setWidgetState(INSTANT_SESSIONS, show); }, queued);
    connect(
        &m_orv, &Orv::setPanelStartSessionStarting, this, [this] { setWidgetState(STARTING, true); }, queued);
    connect(
        &m_orv, &Orv::setPanelStartSessionLoading, this, [this] { setWidgetState(LOADING, true); }, queued);
    connect(
        &m_orv, &Orv::setPanelStartStateSetPassword, this, [this] { setWidgetState(SET_PASSWORD, true); }, queued);
    connect(&m_orv, &Orv::startSessionViewingDirectionSetAtSessionStart, this,
            &StartSessionPanel::onViewingDirectionAsked, queued);
    connect(&m_orv, &Orv::clearSessionPanels, this, &StartSessionPanel::onClearSessionPanels, queued);
    connect(&m_orv, &Orv::enableStartButton, this, &StartSessionPanel::enableStartButton);
    // Another account's planned meetings must not stay listed.
    connect(
        &m_orv, &Orv::clearScheduledSessionsList, this,
        [this] {
            setWidgetState(INSTANT_SESSIONS, false);
            ensureInstantSessionsWidget().clearSessionsList();
        },
        queued);
}

void StartSessionPanel::onViewingDirectionAsked(const QString& key, const QString& password, const QString& screenName)
{
    setWidgetState(VIEWING_DIRECTION, true);
    if (!m_viewingDirection)
        createWidget(host().panelParent());
    if (m_viewingDirection)
        m_viewingDirection->setSessionParameters(key, password, screenName);
}

void StartSessionPanel::onClearSessionPanels(bool keepStartPages, Orv::Role previousRole)
{
    // A new start or join keeps this page; after an organizer's session the panel offers the next start.
    if (!keepStartPages && previousRole == Orv::Role::Presenter)
        setWidgetState(INSTANT_SESSIONS, true);
}

bool StartSessionPanel::canShowInMainWindow() const
{
    return ApplicationState::isIdle();
}

QString StartSessionPanel::getToolbarTooltip() const
{
    return tr("Start Session");
}

IPanelWidget* StartSessionPanel::getWidget()
{
    switch (m_widgetState) {
    case LOADING:
        return m_loading;
    case STARTING:
        return m_starting;
    case SET_PASSWORD:
        return m_setPassword;
    case INSTANT_SESSIONS:
        return m_instantSessions;
    case VIEWING_DIRECTION:
        return m_viewingDirection;
    case WRONG_PASSWORD:
    case WRONG_USERNAME:
        return m_loginFailed;
    }
    return nullptr;
}

IPanelWidget* StartSessionPanel::createWidget(QWidget* parent)
{
    if (m_widgetState == WRONG_PASSWORD || m_widgetState == WRONG_USERNAME) {
        if (!m_loginFailed) {
            m_loginFailed = new StartSessionAuthenticationFailedWidget(*this, m_orv, parent);
            connect(m_loginFailed, &StartSessionAuthenticationFailedWidget::returnToInstantSessions, this,
                    [this] { setWidgetState(INSTANT_SESSIONS, false); });
        }
        applyLoginFailedReason();
        return m_loginFailed;
    }
    if (IPanelWidget* existing = getWidget())
        return existing;
    switch (m_widgetState) {
    case LOADING:
        m_loading = new StartSessionLoadingWidget(*this, parent);
        break;
    case STARTING:
        m_starting = new StartSessionStartingWidget(*this, parent);
        break;
    case SET_PASSWORD:
        m_setPassword = new StartSessionSetPasswordWidget(*this, parent);
        break;
    case INSTANT_SESSIONS:
        m_instantSessions = new StartSessionInstantSessionsWidget(*this, parent);
        break;
    case VIEWING_DIRECTION:
        m_viewingDirection = new StartSessionViewingDirectionWidget(*this, parent);
        break;
    case WRONG_PASSWORD:
    case WRONG_USERNAME:
        break;
    }
    return getWidget();
}

void StartSessionPanel::applyLoginFailedReason()
{
    if (!m_loginFailed || (m_widgetState != WRONG_PASSWORD && m_widgetState != WRONG_USERNAME))
        return;
    m_loginFailed->setReasonCode(m_widgetState == WRONG_PASSWORD
                                     ? StartSessionAuthenticationFailedWidget::PASSWORD_INCORRECT
                                     : StartSessionAuthenticationFailedWidget::USERNAME_INCORRECT);
}

StartSessionInstantSessionsWidget* StartSessionPanel::instantSessionsWidget() const
{
    return m_instantSessions;
}

StartSessionViewingDirectionWidget* StartSessionPanel::viewingDirectionWidget() const
{
    return m_viewingDirection;
}

StartSessionSetPasswordWidget* StartSessionPanel::setPasswordWidget() const
{
    return m_setPassword;
}

StartSessionInstantSessionsWidget& StartSessionPanel::ensureInstantSessionsWidget()
{
    if (!m_instantSessions)
        m_instantSessions = new StartSessionInstantSessionsWidget(*this, host().panelParent());
    return *m_instantSessions;
}

QSharedPointer<Panel> StartSessionPanel::self() const
{
    return host().getPanel(getID());
}

bool StartSessionPanel::preshow()
{
    ProfileStore& profiles = m_orv.configuration().getProfileStore();
    profiles.setCallbackPanel(self());
    m_startProfileLoading = true;
    if (isProfileListEmpty())
        profiles.loadProfiles();
    else
        profiles.setCallbackPanel(nullptr);
    return true;
}

void StartSessionPanel::onProfileListChanged()
{
    if (!m_startProfileLoading) {
        // The page stays where it is, but it names the account that is signed in now, which may be another one
        // than when it was made.
        if (m_instantSessions)
            m_instantSessions->onAccountChanged();
        return;
    }
    m_startProfileLoading = false;
    if (isProfileListEmpty()) {
        setWidgetState(LOADING, false);
        createWidget(host().panelParent());
        m_loading->onProfileListChanged();
        return;
    }
    setWidgetState(INSTANT_SESSIONS, false);
    ensureInstantSessionsWidget().onProfileListChanged();
}

void StartSessionPanel::setWidgetState(WidgetState state, bool show)
{
    if (isPanelVisible() && canShow())
        hidePanel();
    m_widgetState = state;
    applyLoginFailedReason();
    if (!show || !canShow())
        return;
    // As a click on the tool-bar button does: ask the panel, put away the panel shown before, show this one.
    setButtonState(true);
    preshow();
    const QSharedPointer<Panel> me = self();
    if (const QSharedPointer<Panel> last = host().getLastShownPanel(); last && last != me)
        last->hidePanel();
    showPanel();
    if (me)
        host().setLastShownPanel(me);
}

bool StartSessionPanel::isProfileListEmpty() const
{
    return m_orv.configuration().getProfileStore().profiles().isEmpty();
}

void StartSessionPanel::enableStartButton()
{
    m_startButtonEnabled = true;
    if (m_instantSessions && m_instantSessions->startWidget())
        m_instantSessions->startWidget()->enableStartButton();
}

void StartSessionPanel::disableStartButton()
{
    m_startButtonEnabled = false;
    if (m_instantSessions && m_instantSessions->startWidget())
        m_instantSessions->startWidget()->disableStartButton();
}
