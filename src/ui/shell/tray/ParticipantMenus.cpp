#include "ui/shell/tray/ParticipantMenus.h"

#include "base/Log.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/RemoteControl.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/shell/tray/TrayLook.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

using session::settings::participant::ParticipantInfo;

/// The texts of this file, in the translation context "TrayManager".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrayManager)
};

/// The menus read as the session's menus elsewhere do: nearly opaque, so the desktop draws them as pop-ups.
constexpr double kMenuOpacity = 0.99999;

QString entryText(const ParticipantInfo& participant, bool capable, int localId)
{
    if (capable || participant.getId() == localId)
        return participant.getName();
    return Texts::tr("View only: %1").arg(participant.getName());
}

/// Empties a submenu. Its entries go once control returns to the event loop: the entry being chosen may be the one
/// whose handler rebuilt the menu.
void clearEntries(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        if (action->parent() == &menu)
            action->deleteLater();
    }
}

/// The mark that other clients expect after the holder's id and its state.
constexpr auto kPlatformMark = "m";

} // namespace

ParticipantMenus::ParticipantMenus(Orv& orv, QObject* parent)
    : QObject(parent)
    , m_orv(orv)
    , m_switchPresenter(std::make_unique<QMenu>())
    , m_remoteControl(std::make_unique<QMenu>())
{
    m_switchPresenter->setObjectName(QStringLiteral("switchPresenterMenu"));
    m_remoteControl->setObjectName(QStringLiteral("giveControlMenu"));
    m_switchPresenter->setWindowOpacity(kMenuOpacity);
    m_remoteControl->setWindowOpacity(kMenuOpacity);
    retranslate();
    connect(&orv, &Orv::remoteControlGranted, this, &ParticipantMenus::onRemoteControlGranted);
}

ParticipantMenus::~ParticipantMenus() = default;

void ParticipantMenus::retranslate()
{
    m_switchPresenter->setTitle(Texts::tr("Switch Presenter"));
    m_remoteControl->setTitle(Texts::tr("Give Control"));
    if (m_stopAction)
        m_stopAction->setText(ui::tray::withStopKey(Texts::tr("Disable (Ctrl+F12)")));
}

bool ParticipantMenus::isPending() const
{
    return m_orv.presenterSwitch().state().nextPresenterId != 0;
}

int ParticipantMenus::getRemoteControlParticipantID() const
{
    if (Orv::isPresenter())
        return m_orv.remoteControl().state().holderId;
    const auto holder = m_orv.participants().getParticipantRemoteControl();
    return holder ? holder->getId() : 0;
}

void ParticipantMenus::createRemoteControlMenu()
{
    auto& list = m_orv.participants();
    const QList<int> ids = list.idKeys();
    const bool enabledInSession =
        m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isRemoteControlEnabled();
    clearEntries(*m_remoteControl);
    m_stopAction = nullptr;

    const int holder = getRemoteControlParticipantID();
    const int localId = m_orv.getParticipantID();
    const bool presenter = Orv::isPresenter();
    const bool organizer = m_orv.sessionCommunicator().isCreator();
    if (holder == -1 || holder > 0) {
        m_stopAction = new QAction(m_remoteControl.get());
        m_stopAction->setObjectName(QStringLiteral("stopRemoteControl"));
        m_stopAction->setVisible(false);
        connect(m_stopAction, &QAction::triggered, this, &ParticipantMenus::callMenuStopRemoteControl);
        m_remoteControl->addAction(m_stopAction);
        if (!ids.isEmpty())
            m_remoteControl->addSeparator();
        retranslate();
    }
    if (ids.size() < 2)
        return;
    for (const int id : ids) {
        const auto participant = list.getParticipantById(id);
        if (!participant || participant->isPresenter())
            continue;
        auto* entry = m_remoteControl->addAction(entryText(*participant, participant->canRemoteControl(), localId));
        bool enabled = false;
        if (presenter)
            enabled = participant->isOrganizer() ||
                      (participant->isConnected() && participant->canRemoteControl() && enabledInSession);
        else if (organizer)
            enabled = participant->isOrganizer();
        entry->setEnabled(enabled);
        if (id == holder) {
            if (m_stopAction)
                m_stopAction->setVisible(enabled && holder != localId);
            entry->setCheckable(true);
            entry->setChecked(true);
        }
        entry->setData(id); // the participant-list panel finds the entry again by its participant
        connect(entry, &QAction::triggered, this, [this, id] { onMenuRemoteControl(id); });
    }
}

void ParticipantMenus::createSwitchPresenterMenu(QMenu* presenterMenu, QAction* cancelAction)
{
    const auto* features = m_orv.sessionCommunicator().getSessionSettings().getUserFeatures();
    const bool switching = features->isSwitchPresenterEnabled();
    QAction* giveControl = m_remoteControl->menuAction();
    QAction* switchEntry = m_switchPresenter->menuAction();
    giveControl->setVisible(features->isRemoteControlEnabled());
    switchEntry->setVisible(switching);
    cancelAction->setVisible(switching);

    if (isPending()) {
        presenterMenu->removeAction(switchEntry);
        presenterMenu->insertAction(giveControl, cancelAction);
        m_remoteControl->setEnabled(false);
        giveControl->setEnabled(false);
        return;
    }
    presenterMenu->removeAction(cancelAction);
    presenterMenu->insertAction(giveControl, switchEntry);
    m_remoteControl->setEnabled(true);
    giveControl->setEnabled(true);

    auto& list = m_orv.participants();
    const int count = list.getParticipantsCount();
    const int localId = m_orv.getParticipantID();
    clearEntries(*m_switchPresenter);
    bool added = false;
    for (const int id : list.idKeys()) {
        const auto participant = list.getParticipantById(id);
        if (!participant || participant->isPresenter() || participant->getName().isEmpty())
            continue;
        auto* entry = m_switchPresenter->addAction(entryText(*participant, participant->canPresenter(), localId));
        entry->setVisible(switching);
        entry->setEnabled(count >= 2 &&
                          ((participant->canPresenter() && participant->isConnected()) || participant->isOrganizer()));
        entry->setData(id);
        connect(entry, &QAction::triggered, this, [this, id] { onMenuSwitchPresenter(id); });
        added = true;
    }
    if (!added) {
        const auto presenter = list.getPresenter();
        auto* entry =
            m_switchPresenter->addAction(presenter ? presenter->getName() : Texts::tr("\u00abno viewers\u00bb"));
        entry->setEnabled(false);
    }
}

QMenu* ParticipantMenus::getRemoteControlMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    createRemoteControlMenu();
    menu->addActions(m_remoteControl->actions());
    return menu;
}

QMenu* ParticipantMenus::getSwitchPresenterMenu(QWidget* parent, QAction* cancelAction)
{
    auto* menu = new QMenu(parent);
    if (isPending()) {
        menu->addAction(cancelAction);
        return menu;
    }
    // Rebuilt without a presenter menu to place it in: a scratch menu takes the placement.
    QMenu scratch;
    scratch.addMenu(m_remoteControl.get());
    createSwitchPresenterMenu(&scratch, cancelAction);
    menu->addActions(m_switchPresenter->actions());
    return menu;
}

void ParticipantMenus::onMenuSwitchPresenter(int id)
{
    logDebug("OnSwitchPresenter");
    if (Orv::isViewer() && !m_orv.sessionCommunicator().isCreator())
        return;
    const auto participant = m_orv.participants().getParticipantById(id);
    if (!participant || participant->isPresenter())
        return;
    m_orv.presenterSwitch().switchPresenter(id, false);
}

void ParticipantMenus::onMenuCancelSwitchPresenter()
{
    logDebug("OnCancelSwitchPresenter");
    m_orv.participants().setSwitchingPresenterViewer(ParticipantInfo());
    m_orv.presenterSwitch().forgetSwitchTarget();
    m_orv.presenterSwitch().cancelSwitchPresenter();
}

void ParticipantMenus::onMenuRemoteControl(int id)
{
    const bool organizer = m_orv.sessionCommunicator().isCreator();
    if (!Orv::isPresenter() && !organizer)
        return;
    const auto participant = m_orv.participants().getParticipantById(id);
    if (!participant)
        return;
    if (id == getRemoteControlParticipantID()) {
        onMenuStopRemoteControl(id);
        return;
    }
    const auto presenter = m_orv.participants().getPresenter();
    if (!presenter)
        return;
    if (Orv::isPresenter())
        startRemoteControl(participant);
    else if (id != presenter->getId())
        sentAskForRemoteControl(presenter->getId());
}

void ParticipantMenus::callMenuStopRemoteControl()
{
    if (const int holder = getRemoteControlParticipantID(); holder != 0)
        onMenuStopRemoteControl(holder);
}

void ParticipantMenus::onMenuStopRemoteControl(int id)
{
    logDebug("OnStopRemoteControl");
    if (Orv::isPresenter())
        m_orv.remoteControl().stopRemoteControl(false);
    else
        m_orv.roles().viewer().sendStopRemoteControl();
    m_orv.notify(Texts::tr("Remote keyboard and mouse control disabled."));
    m_orv.participants().setRemoteControlStatusById(id, false);
    // The presenter tells everyone of the end, also of one that an organizer asked for.
    emit m_orv.remoteControlIconChanged(id, false, {});
    emit m_orv.trayStateChanged();
}

void ParticipantMenus::startRemoteControl(const QSharedPointer<ParticipantInfo>& participant)
{
    if (!participant)
        return;
    logDebug("startRemoteControl, viewer_id: %1", participant->getId());
    // Refused, with its notice, when the participant has gone or the local user no longer presents; otherwise
    // onRemoteControlGranted follows.
    m_orv.remoteControl().grantRemoteControl(participant->getId());
}

void ParticipantMenus::onRemoteControlGranted(int previous, int next)
{
    const auto participant = m_orv.participants().getParticipantById(next);
    m_orv.notify(controller::Notice::filled(
        ui::tray::withStopKey(Texts::tr("%1\nhas remote control.\nPress Ctrl + F12 to regain keyboard and "
                                        "mouse control.")),
        participant ? participant->getName() : QString()));
    // The remote-control service has told everyone; here only the local icons follow.
    if (previous != 0 && previous != next)
        emit m_orv.remoteControlIconChanged(previous, false, {});
    emit m_orv.remoteControlIconChanged(next, true, {});
    emit m_orv.trayStateChanged();
}

void ParticipantMenus::sentAskForRemoteControl(int recipient)
{
    m_orv.sendModuleMessage(session::communicator::channel::modules::MM_ASK_FOR_REMOTE_CONTROL, recipient, {});
}

QString ParticipantMenus::remoteControlStatusText(int id, bool on)
{
    return QStringLiteral("%1;%2;%3")
        .arg(id)
        .arg(on ? QLatin1String("start") : QLatin1String("stop"), QLatin1String(kPlatformMark));
}
