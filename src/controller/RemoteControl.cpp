#include "controller/RemoteControl.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "base/XMLItem.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "session/wire/ByteReader.h"
#include "session/wire/MessageIds.h"
#include "session/wire/WireNumbers.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PictureQuality.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"

#include <QCoreApplication>

namespace controller {

namespace {

using namespace session::communicator::channel::modules;

/// The texts of this file, in the translation context "Orv".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orv)
};

/// The remote-keyboard code of Alt+F4.
constexpr std::uint32_t kAltF4Combination = 4;

/// The platform letter peers expect; theirs decide from it which remote keys they offer.
constexpr char kPlatformLetter = 'm';

} // namespace

RemoteControl::RemoteControl(Orv& orv)
    : m_orv(orv)
{
}

RemoteControl::~RemoteControl() = default;

void RemoteControl::addRoutes(EventRoutes& routes)
{
    const auto route = [&](EventCode code, void (RemoteControl::*handler)(const ControllerEvent&)) {
        routes.add(code, [this, handler](const ControllerEvent& event) { (this->*handler)(event); });
    };
    route(EVENT_REMOTE_CONTROL_STOPPED, &RemoteControl::onPRemoteControlStopped);
    route(EVENT_REMOTE_CONTROL_REQUESTED, &RemoteControl::onAskGiveRemoteControl);
    route(EVENT_REMOTE_CONTROL_STARTED, &RemoteControl::onVRemoteControlStarted);
    route(EVENT_REMOTE_CONTROL_DENIED, &RemoteControl::onVRemoteControlDenied);
    route(EVENT_WATCH_REQUEST, &RemoteControl::onWatchOrWatchControl);
    route(EVENT_REMOTE_CONTROL_ICON, &RemoteControl::onRemoteControl);
    route(EVENT_REMOTE_KEY_COMBINATION, &RemoteControl::onRemoteKeyboardCombination);
}

void RemoteControl::resetSessionState()
{
    m_state = State{};
}

void RemoteControl::setHolder(int participant)
{
    auto& list = m_orv.participants();
    if (const auto previous = list.getParticipantById(m_state.holderId))
        previous->setRemoteControlStatus(false);
    m_state.holderId = participant;
    if (const auto holder = list.getParticipantById(participant))
        holder->setRemoteControlStatus(true);
    emit m_orv.remoteControlHolderChanged(participant);
    emit m_orv.trayStateChanged();
}

void RemoteControl::grantRemoteControl(int participant)
{
    if (!Orv::isPresenter() || !m_orv.participants().hasParticipantById(participant)) {
        denyRemoteControl(participant);
        m_orv.notify(Texts::tr("Remote keyboard and mouse control disabled."));
        return;
    }
    const int previous = m_state.holderId;
    m_orv.roles().presenter().startRemoteControl(participant);
    setHolder(participant);
    // Everyone hears once of each change: first that the old holder stopped, then that the new one started.
    if (previous != 0 && previous != participant)
        announce(previous, false);
    announce(participant, true);
    emit m_orv.remoteControlGranted(previous, participant);
}

void RemoteControl::denyRemoteControl(int participant)
{
    logDebug("Orv::denyRemoteControl: %1", participant);
    if (Orv::isPresenter())
        m_orv.roles().presenter().denyRemoteControl(participant);
    if (auto* window = m_orv.viewerWindow())
        window->enableDisplayRemoteMouse(true);
    emit m_orv.remoteControlDenied(participant);
}

void RemoteControl::stopRemoteControl(bool notify)
{
    if (m_state.holderId == 0)
        return;
    const int holder = m_state.holderId;
    m_orv.roles().presenter().stopRemoteControl();
    setHolder(0);
    announce(holder, false);
    if (notify)
        m_orv.notify(Texts::tr("Remote keyboard and mouse control disabled."));
}

void RemoteControl::sendRemoteStatusToSelectedParticipant(int recipient, int holder, bool started)
{
    const QString text = QStringLiteral("%1;%2;%3")
                             .arg(holder)
                             .arg(started ? QLatin1String("start") : QLatin1String("stop"))
                             .arg(QLatin1Char(kPlatformLetter));
    m_orv.sendModuleMessage(MM_REMOTE_CONTROL_SET_ICON, recipient, ModuleText::write(text));
}

void RemoteControl::shareClipboard(const QString& hexText)
{
    int recipient = 0;
    if (Orv::isPresenter())
        recipient = m_state.holderId;
    else if (Orv::isViewer() && m_state.viewerHasControl)
        recipient = m_orv.roles().viewer().getPresenterId();
    if (recipient != 0)
        m_orv.sendModuleMessage(MM_CLIPBOARD_DATA, recipient, hexText.toLocal8Bit());
}

void RemoteControl::announce(int holder, bool started)
{
    for (const int id : m_orv.participants().idKeys())
        sendRemoteStatusToSelectedParticipant(id, holder, started);
}

void RemoteControl::askForRemoteControl()
{
    if (Orv::isViewer())
        m_orv.roles().viewer().sendAskRemoteControl();
}

void RemoteControl::onParticipantLeft(int participant)
{
    if (participant != 0 && participant == m_state.holderId)
        stopRemoteControl(false);
}

void RemoteControl::onPRemoteControlStopped(const ControllerEvent&)
{
    stopRemoteControl(true);
}

void RemoteControl::onAskGiveRemoteControl(const ControllerEvent& event)
{
    const int asker = static_cast<int>(event.w());
    // Only a presenter whose session allows remote control is asked.
    if (!Orv::isPresenter() ||
        !m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isRemoteControlEnabled())
        return;
    const auto participant = m_orv.participants().getParticipantById(asker);
    if (!participant)
        return;
    emit m_orv.remoteControlRequested(asker, participant->getName());
}

void RemoteControl::onVRemoteControlStarted(const ControllerEvent&)
{
    m_orv.notify(Texts::tr("You have remote keyboard and mouse control."));
    m_state.viewerHasControl = true;
    emit m_orv.participantsChanged();
}

void RemoteControl::onVRemoteControlDenied(const ControllerEvent& event)
{
    // w is set when a control the viewer held has ended, and 0 when its request was refused.
    m_orv.notify(event.w() != 0 ? Texts::tr("Remote keyboard and mouse control has been disabled.")
                                : Texts::tr("Remote keyboard and mouse control has been denied."));
    m_state.viewerHasControl = false;
    emit m_orv.participantsChanged();
}

void RemoteControl::applyOrganizerParameters(const QByteArray& payload)
{
    // The asker's parameters: an XML text whose "screen_colors" is the picture quality it wants to see.
    XMLItem parameters;
    if (payload.isEmpty() || !parameters.parse(payload.constData()))
        return;
    const XMLItem* colors = parameters.getSubItem("screen_colors");
    if (!colors)
        return;
    const int level = Convert::str2int(colors->m_value);
    if (level >= session::settings::PictureQuality::kLowest && level <= session::settings::PictureQuality::kHighest)
        m_orv.sessionCommunicator().getSessionSettings().setPictureQualityValue(level);
}

void RemoteControl::onWatchOrWatchControl(const ControllerEvent& event)
{
    const auto message = event.w();
    if (message != MM_REQ_WATCH && message != MM_REQ_WATCH_CONTROL)
        return;
    const int sender = static_cast<int>(event.l());
    auto& communicator = m_orv.sessionCommunicator();
    if (sender == 0 || (sender != communicator.getOrganizerId() && sender != communicator.getPresenterId()))
        return;
    applyOrganizerParameters(event.payload());
    if (m_state.watchConfirmed) {
        m_orv.sendModuleMessage(MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED, sender, {});
        emit m_orv.firstScreenReceived();
        return;
    }
    m_orv.sendModuleMessage(MM_RESP_WATCH_CONTROL_OK, sender, {});
    m_state.watchConfirmed = true;
}

void RemoteControl::onRemoteControl(const ControllerEvent& event)
{
    // "id;start|stop;platform", from the presenter, or the organizer.
    auto& communicator = m_orv.sessionCommunicator();
    if (event.sender() != communicator.getPresenterId() && event.sender() != communicator.getOrganizerId())
        return;
    const QStringList fields = ModuleText::read(event.payload()).split(QLatin1Char(';'));
    if (fields.size() < 2)
        return;
    bool ok = false;
    const int id = fields[0].toInt(&ok);
    if (!ok)
        return;
    const bool active = fields[1] == QLatin1String("start");
    if (id != 0)
        m_orv.participants().setRemoteControlStatusById(id, active);
    if (id == m_orv.getParticipantID())
        m_state.viewerHasControl = active;
    emit m_orv.remoteControlIconChanged(id, active, fields.value(2));
}

void RemoteControl::sendAltF4ToPresenter()
{
    const auto presenter = m_orv.participants().getPresenter();
    if (!Orv::isViewer() || !m_state.viewerHasControl || !presenter)
        return;
    QByteArray payload;
    session::communicator::channel::wire::appendUint32(payload, kAltF4Combination);
    m_orv.sendModuleMessage(MM_REMOTE_KEYBOARD_COMBINATIONS, presenter->getId(), payload);
}

void RemoteControl::onRemoteKeyboardCombination(const ControllerEvent& event)
{
    // Only a presenter replays keys, and only those of the viewer who holds control.
    if (!Orv::isPresenter() || event.sender() == 0 || event.sender() != m_state.holderId)
        return;
    ByteReader in(event.payload());
    const auto code = static_cast<int>(in.readUint32());
    if (!in.ok())
        return;
    emit m_orv.remoteKeyCombination(code);
}

} // namespace controller
