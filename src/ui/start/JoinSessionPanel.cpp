#include "ui/start/JoinSessionPanel.h"

#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/start/JoinConnectingWidget.h"
#include "ui/start/JoinSessionWidget.h"

JoinSessionPanel::JoinSessionPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connectController();
    // Asked for in preshow(): the panel comes back once the profiles it waited for have been read.
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::showCallbackPanel, this,
            [this](const ProfileStore::PanelPointer& panel) {
                if (panel.data() == this && !isPanelVisible())
                    showPanel();
            });
}

void JoinSessionPanel::connectController()
{
    // Queued: each page switch runs after the controller has finished with the event that caused it.
    constexpr auto queued = Qt::QueuedConnection;
    connect(
        &m_orv, &Orv::setPanelJoinStateConnecting, this, [this] { setWidgetState(CONNECTING, true); }, queued);
    connect(&m_orv, &Orv::setPanelJoinStateJoinSession, this, &JoinSessionPanel::onJoinEnded, queued);
    // From the connecting page or the status-bar menu: the join ends without the form coming back.
    connect(&m_orv, &Orv::joinCancelRequested, this, [this] { m_cancelRequested = true; });
    connect(
        &m_orv, &Orv::firstScreenReceived, this,
        [this] {
            if (m_orv.configuration().getAutoJoinSessionTime() == 0)
                setWidgetState(JOIN_FORM, false);
        },
        queued);
    connect(
        &m_orv, &Orv::clearSessionPanels, this,
        [this](bool keepStartPages, Orv::Role previousRole) {
            if (previousRole == Orv::Role::Presenter)
                setWidgetState(JOIN_FORM, false);
            else if (previousRole == Orv::Role::Viewer && !keepStartPages)
                // Without an account of its own the user is offered the account panel alone instead.
                setWidgetState(JOIN_FORM, m_orv.lifecycle().hasOwnAccount());
        },
        queued);
    connect(&m_orv, &Orv::waitingForPresenterChanged, this, &JoinSessionPanel::waitingPresenter);
    connect(&m_orv, &Orv::enableJoinButton, this, &JoinSessionPanel::enableJoinButton);
}

QString JoinSessionPanel::getToolbarTooltip() const
{
    return tr("Join Session");
}

bool JoinSessionPanel::canShowInMainWindow() const
{
    return ApplicationState::isIdle();
}

bool JoinSessionPanel::canShowInTrayMenu() const
{
    return ApplicationState::isIdle();
}

IPanelWidget* JoinSessionPanel::getWidget()
{
    if (m_state == CONNECTING)
        return m_connecting;
    return m_form;
}

IPanelWidget* JoinSessionPanel::createWidget(QWidget* parent)
{
    if (m_state == CONNECTING) {
        if (!m_connecting) {
            m_connecting = new JoinConnectingWidget(*this, m_orv, parent);
            m_connecting->waitingPresenter(m_orv.lifecycle().state().waitingForPresenter);
        }
        return m_connecting;
    }
    if (!m_form) {
        m_form = new JoinSessionWidget(*this, m_orv, parent);
        m_form->setJoinButtonEnabled(m_joinButtonEnabled ||
                                     !m_orv.configuration().getProfileStore().profiles().isEmpty());
    }
    return m_form;
}

bool JoinSessionPanel::preshow()
{
    ProfileStore& profiles = m_orv.configuration().getProfileStore();
    if (profiles.profiles().isEmpty()) {
        // Shown again once the profiles have been read, in case the user closed it meanwhile.
        profiles.setCallbackPanel(host().getPanel(getID()));
        profiles.loadProfiles();
    } else {
        profiles.setCallbackPanel({});
    }
    return true;
}

void JoinSessionPanel::onProfileListChanged()
{
    if (m_form && !m_orv.configuration().getProfileStore().profiles().isEmpty())
        m_form->setJoinButtonEnabled(true);
}

void JoinSessionPanel::setWidgetState(WidgetState state, bool show)
{
    if (isPanelVisible() && canShow())
        hidePanel();
    m_state = state;
    if (show)
        showPanel();
}

void JoinSessionPanel::waitingPresenter(bool waiting)
{
    if (m_connecting)
        m_connecting->waitingPresenter(waiting);
}

void JoinSessionPanel::enableJoinButton()
{
    m_joinButtonEnabled = true;
    if (m_form)
        m_form->setJoinButtonEnabled(true);
}

void JoinSessionPanel::onJoinEnded()
{
    setWidgetState(JOIN_FORM, !std::exchange(m_cancelRequested, false));
    // A join refused or given up leaves the form as it was asked, a link's join too, which never showed the form:
    // pressing Join again tries once more.
    const auto& join = m_orv.lifecycle().lastJoin();
    if (m_form && !join.key.isEmpty())
        m_form->offerJoin(join.key, join.screenName);
}
