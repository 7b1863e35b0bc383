/*
 * Keeps the participant list in step with the session: joins, lost and restored links, departures,
 * who presents and who organizes. Controller events arrive through the handlers that addRoutes
 * registers, while joins and settings confirmations come in as plain calls. The organizer's side
 * is the hub: it hands out colours and relays changes of them, and it repeats the session settings
 * on a single-shot timer until they are confirmed. Handlers for colours, names, status signs and
 * the logo check the sender before they apply anything, then tell the rest of the program through
 * signals of Orv. resetSessionState has to separate one session from the next.
 */
#include "controller/ParticipantService.h"

#include "base/Log.h"
#include "controller/ColorRecord.h"
#include "controller/CompanyLogo.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/RemoteControl.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "filetransfer/TransferPaths.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenName.h"
#include "settings/ColorManager.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "ui/shell/ApplicationState.h"
#include "video/ApplicationVideo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace controller {

namespace {

using session::settings::participant::ParticipantInfo;
using namespace session::communicator::channel::modules;

/// The texts of this file, in the translation context "Orv".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orv)
};

constexpr int kSecondsPerMinute = 60;

// Event parameters are unsigned 64-bit values. An id of -1 is posted as the largest quint64 and
// comes back as -1 through the signed cast.
int idParameter(quint64 value)
{
    return static_cast<int>(static_cast<qint64>(value));
}

/// "id;code;flag" of a status message; empty when a field is missing or no number.
struct StatusText {
    int id = 0;
    int code = 0;
    bool notify = false;

    // Expects exactly three fields. "7;2;1" gives id 7, code 2 and notify true; "7;2" and "7;x;1"
    // give nothing. The third field cannot make the text invalid: whatever is not "1" reads as
    // false.
    static std::optional<StatusText> parse(const QString& text)
    {
        const QStringList fields = text.split(QLatin1Char(';'));
        if (fields.size() != 3)
            return std::nullopt;
        bool idOk = false;
        bool codeOk = false;
        StatusText status{fields[0].toInt(&idOk), fields[1].toInt(&codeOk), fields[2] == QLatin1String("1")};
        if (!idOk || !codeOk)
            return std::nullopt;
        return status;
    }
};

} // namespace

ParticipantService::ParticipantService(Orv& orv)
    : m_orv(orv)
{
    // Each firing decides whether another is due. A coarse timer may fire up to a twentieth early, and a newcomer
    // is promised its full wait before the settings come again.
    m_resendTimer.setSingleShot(true);
    m_resendTimer.setTimerType(Qt::PreciseTimer);
    // The timer, a member of this service, is the context object of both connections, so neither
    // lambda can run once the service is gone.
    QObject::connect(&m_resendTimer, &QTimer::timeout, &m_resendTimer, [this] { onResendSessionSettings(); });
    // Renamed here or by the organizer, the local participant goes by the new name from then on, whether or not the
    // participant list was ever shown. Only its own id counts, never a namesake.
    QObject::connect(&orv, &Orv::participantRenamed, &m_resendTimer, [this](int id, const QString& name) {
        // While the local participant has no id yet, getParticipantID gives 0, which must not
        // match.
        if (id != 0 && id == m_orv.getParticipantID())
            m_orv.sessionCommunicator().setScreenName(name);
    });
}

ParticipantService::~ParticipantService() = default;

void ParticipantService::addRoutes(EventRoutes& routes)
{
    // Adapts a member function to the callable the routes take. The captured pointer ties the
    // routes to this service, which has to live as long as they are used.
    const auto route = [&](EventCode code, void (ParticipantService::*handler)(const ControllerEvent&)) {
        routes.add(code, [this, handler](const ControllerEvent& event) { (this->*handler)(event); });
    };
    route(EVENT_PARTY_DISCONNECTED, &ParticipantService::onPartyDisconnected);
    route(EVENT_PARTY_RECONNECTED, &ParticipantService::onPartyReconnected);
    route(EVENT_PARTY_LEFT, &ParticipantService::onViewerLeft);
    route(EVENT_PRESENTER_INFO, &ParticipantService::onPresenterInfo);
    route(EVENT_BECOME_ORGANIZER, &ParticipantService::onBecomeOrganizer);
    route(EVENT_ORGANIZER_INFO, &ParticipantService::onOrganizerInfo);
    route(EVENT_PARTICIPANT_COLOR, &ParticipantService::onDefaultColor);
    route(EVENT_NEW_PARTICIPANT_COLOR, &ParticipantService::onNewParticipantColor);
    route(EVENT_PARTICIPANT_RENAMED, &ParticipantService::onParticipantRenamed);
    route(EVENT_EMOTION_STATUS, &ParticipantService::onEmotionStatus);
    route(EVENT_AUDIO_STATUS, &ParticipantService::onAudioStatus);
    route(EVENT_COMPANY_LOGO, &ParticipantService::onCompanyLogo);
}

// Puts the service back to its state before a session. The timer and the owed confirmations belong
// to the old participants and must not reach into the next session, where an id may stand for
// someone else.
void ParticipantService::resetSessionState()
{
    m_resendTimer.stop();
    m_confirmationsOwed.clear();
    // Read before the state is replaced, since the new State no longer tells whether a logo was
    // shown.
    const bool hadLogo = !m_state.organizerLogo.isNull();
    m_state = State{};
    // The strip shows its own picture again.
    if (hadLogo)
        emit m_orv.companyLogoChanged(QImage());
}

int ParticipantService::organizerId()
{
    return m_orv.sessionCommunicator().getOrganizerId();
}

bool ParticipantService::isLocalOrganizer()
{
    return m_orv.sessionCommunicator().isCreator();
}

// Can be called repeatedly: an existing entry keeps its name and colour and only has its roles
// refreshed. onViewerJoined calls it for the local user's own join, when the entry is already in
// the list.
void ParticipantService::createOwnEntry()
{
    const int ownId = m_orv.getParticipantID();
    if (ownId == 0)
        return;
    auto& list = m_orv.participants();
    QSharedPointer<ParticipantInfo> own = list.getParticipantById(ownId);
    if (!own) {
        own = QSharedPointer<ParticipantInfo>::create(ownId, tools::ScreenName::kept(m_orv.lifecycle().screenName()));
        own->setColor(m_orv.colors().assignColor(ownId));
        list.addParticipant(own);
    }
    own->setPresenter(Orv::isPresenter());
    if (Orv::isPresenter())
        markSolePresenter(ownId);
    if (isLocalOrganizer())
        own->setOrganizer(true);
    emit m_orv.participantColorChanged(ownId, own->getColor());
}

// Clears the marks of all others and records the id with the session communicator. The entry of
// the id itself gets its mark from the caller: createOwnEntry sets it before the call,
// onPresenterInfo after it.
void ParticipantService::markSolePresenter(int id)
{
    // Exactly one entry presents. A new presenter marks its own entry before any notice comes, so the former
    // presenter's mark is found among all entries, not as the first one that presents.
    auto& list = m_orv.participants();
    for (const int other : list.idKeys())
        if (const auto entry = list.getParticipantById(other); entry && other != id && entry->isPresenter())
            entry->setPresenter(false);
    m_orv.sessionCommunicator().setPresenterId(id);
}

// Serves three cases: a newcomer, a participant the list already has, and the local user's own
// join, which ends early because none of the messages below are meant for oneself.
void ParticipantService::onViewerJoined(bool notify, const QSharedPointer<ParticipantInfo>& participant)
{
    const int id = participant->getId();
    auto& list = m_orv.participants();
    const int ownId = m_orv.getParticipantID();
    QSharedPointer<ParticipantInfo> entry = list.getParticipantById(id);
    // Taken before the entry is filled in below; it decides later whether the logo is sent, which
    // a re-join does not get again.
    const bool firstJoin = !entry;
    // Before the newcomer is added, the local user's own entry included.
    const int viewers = list.getParticipantsCount();
    if (entry) {
        // A re-join keeps what the session knows of the participant (roles, signs, colour) and takes its name and
        // capabilities from the server's new announcement.
        entry->setName(participant->getName());
        entry->takeCapabilities(*participant);
        entry->setAlreadyReceived(true);
    } else {
        entry = participant;
        // The count is the one before the addition: with three entries in the list, a fourth
        // participant sets it to 3.
        m_orv.sessionCommunicator().setMaxViewers(viewers);
        entry->setColor(m_orv.colors().assignColor(id));
        // Has to precede the messages below: sendColoursToNewcomer and expectSettingsConfirmation
        // find the newcomer through the list.
        list.addParticipant(entry);
        if (m_orv.recording().state().recordingAnnounced && id != ownId)
            m_orv.sendModuleMessage(MM_RECORDING_IN_PROGRESS, id, {});
    }
    entry->setIsConnected(1);
    if (id == ownId) {
        createOwnEntry();
        return;
    }
    // A newcomer hears, in this order: everyone's colour, the local user's signs and name, who holds remote
    // control, then the organizer's settings and logo.
    const bool organizer = isLocalOrganizer();
    if (organizer)
        sendColoursToNewcomer(id);
    if (const auto own = list.getParticipantById(ownId)) {
        sendEmotionStatusToSelectedParticipant(id, ownId, own->getEmotionStatus(), false);
        sendAudioStatusToSelectedParticipant(id, ownId, own->getAudioStatus(), false);
        sendRenameToSelectedParticipant(id, ownId, own->getName(), false);
    }
    if (const int holder = m_orv.remoteControl().state().holderId; holder > 0)
        m_orv.remoteControl().sendRemoteStatusToSelectedParticipant(id, holder, true);
    if (organizer) {
        sendSessionSettingsToNewcomer(id);
        if (firstJoin)
            sendCompanyLogo(id);
    }
    logDebug("OnViewerJoined, viewer_id: %1, viewers count: %2", id, viewers);
    emit m_orv.participantColorChanged(id, entry->getColor());
    video::ApplicationVideo::Instance()->sendVideoParticipantName(id);
    nameClickPointer(id);
    // The session layer decides whom to announce; a participant it announces again after coming back from a lost
    // link is announced again.
    if (notify) {
        const QString name = entry->getName();
        m_orv.notify(name.isEmpty() ? Notice::own(Texts::tr("The participant has joined the session."))
                                    : Notice::filled(Texts::tr("%1\nhas joined the session."), name));
    }
    m_orv.presenterSwitch().onParticipantJoined(id);
    emit m_orv.participantsChanged();
    emit m_orv.trayStateChanged();
}

// Suppose the list holds the local organizer 1, participant 2 and newcomer 3. The colour of 3 goes
// to 2 and 3, the organizer's entry being skipped; then 3 is sent the colours of 1 and 2.
// Afterwards 2 and 3 both know all three colours.
void ParticipantService::sendColoursToNewcomer(int newcomer)
{
    const QColor color = m_orv.colors().getParticipantColor(newcomer);
    if (const auto entry = m_orv.participants().getParticipantById(newcomer))
        entry->setColor(color);
    // Everyone learns the newcomer's colour, the newcomer included; then the newcomer learns the others'.
    sendParticipantColorToAll(newcomer, color, true);
    for (const int id : m_orv.participants().idKeys())
        if (id != newcomer)
            m_orv.sendModuleMessage(MM_PARTICIPANT_COLOR, newcomer,
                                    ColorRecord{id, m_orv.colors().getParticipantColor(id)}.toBytes());
}

void ParticipantService::sendSessionSettingsToNewcomer(int newcomer)
{
    // A newcomer with the id of one who left starts owing nothing.
    m_confirmationsOwed.erase(newcomer);
    sendSessionSettings(MM_SESSION_SETTINGS, newcomer);
    expectSettingsConfirmation(newcomer);
    if (!m_resendTimer.isActive()) {
        m_resendTimer.start(kFirstResendMs);
        m_state.resendPending = true;
    }
}

// Sends the settings as they are at this moment, so a resend carries changes made since the first
// send.
void ParticipantService::sendSessionSettings(unsigned char message, int recipient)
{
    m_orv.sendModuleMessage(message, recipient, m_orv.sessionCommunicator().getSessionSettings().asMessageText());
}

// Each document to be confirmed adds one to the count, and the entry counts as unserved until all
// confirmations have come. A participant not yet in the map starts at 0, so its first document
// makes 1.
void ParticipantService::expectSettingsConfirmation(int participant)
{
    ++m_confirmationsOwed[participant];
    if (const auto entry = m_orv.participants().getParticipantById(participant))
        entry->updateReceivedSessionSettingsBool(false);
}

// Two changes in quick succession leave 2 owed. The first confirmation lowers this to 1 and
// returns, as it may answer the older document; the second removes the record and marks the entry
// as served. With nothing owed, a confirmation marks the entry at once.
void ParticipantService::onConfirmSessionSettings(int participant)
{
    // A confirmation of an earlier document only settles that one.
    if (const auto owed = m_confirmationsOwed.find(participant); owed != m_confirmationsOwed.end()) {
        if (--owed->second > 0)
            return;
        m_confirmationsOwed.erase(owed);
    }
    if (const auto entry = m_orv.participants().getParticipantById(participant))
        entry->updateReceivedSessionSettingsBool(true);
}

// Sends nothing itself: it records that every participant but the local one owes a confirmation.
// Starting the timer again discards the rest of a running interval, so all get the full wait for
// this document.
void ParticipantService::awaitSettingsConfirmations()
{
    auto& list = m_orv.participants();
    for (const int id : list.idKeys()) {
        if (id != m_orv.getParticipantID())
            expectSettingsConfirmation(id);
    }
    m_resendTimer.start(kFirstResendMs);
    m_state.resendPending = true;
}

// Repeats itself until nobody is left unconfirmed: each firing serves those without a confirmation
// and starts the timer again only if there was one.
void ParticipantService::onResendSessionSettings()
{
    m_state.resendPending = false;
    // The role may have passed to someone else since the timer was started.
    if (!isLocalOrganizer())
        return;
    auto& list = m_orv.participants();
    bool served = false;
    for (const int id : list.idKeys()) {
        const auto entry = list.getParticipantById(id);
        if (!entry || id == m_orv.getParticipantID() || entry->hasReceivedSessionSettings())
            continue;
        // What was sent a resend interval ago and is still unconfirmed is taken as lost (a document the participant
        // could not read, a link that broke): only the confirmation of this resend is waited for.
        m_confirmationsOwed.erase(id);
        sendSessionSettings(MM_CHANGE_SESSION_SETTINGS, id);
        expectSettingsConfirmation(id);
        onResendColourSettings(id);
        served = true;
    }
    if (served) {
        m_resendTimer.start(kLaterResendMs);
        m_state.resendPending = true;
    }
}

// Marks the participant as away but keeps the entry, in contrast to onViewerLeft. The tray is
// updated for any listed participant; the notice is left out when w is 0, when the loss was
// already known and for the local user.
void ParticipantService::onPartyDisconnected(const ControllerEvent& event)
{
    const int id = idParameter(event.l());
    const auto participant = m_orv.participants().getParticipantById(id);
    if (!participant)
        return;
    // Read before the mark is cleared, so that a repeated event gives no second notice.
    const bool wasConnected = participant->isConnected();
    participant->setIsConnected(0);
    emit m_orv.trayStateChanged();
    // The server keeps the place of one whose connection broke for a while; everybody knows how long to wait.
    if (event.w() == 0 || !wasConnected || id == m_orv.getParticipantID())
        return;
    const int seconds = m_orv.sessionCommunicator().getMaxReconnectTime();
    // Rounds up to whole minutes: 90 seconds give (90 + 59) / 60 = 2, and 60 give 1. A time of 0
    // would give 0 and is raised to 1.
    const int minutes = std::max(1, (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute);
    const bool presenter = id == m_state.presenterId && Orv::isViewer();
    const QString wait = minutes == 1 ? Texts::tr("Waiting up to one minute for the return.")
                                      : Texts::tr("Waiting up to %1 minutes for the return.").arg(minutes);
    if (presenter) {
        m_orv.notify(Notice::filled(Texts::tr("The presenter %1\nhas lost the connection."), participant->getName()) +
                     (QLatin1Char('\n') + wait));
        m_orv.lifecycle().showViewerStill(
            Texts::tr("The presenter has lost the connection.\nThis picture is the last one received.") +
            QLatin1Char('\n') + wait);
    } else {
        m_orv.notify(Notice::filled(Texts::tr("%1\nhas lost the connection."), participant->getName()) +
                     (QLatin1Char('\n') + wait));
    }
}

void ParticipantService::onPartyReconnected(const ControllerEvent& event)
{
    const int id = idParameter(event.l());
    const auto participant = m_orv.participants().getParticipantById(id);
    if (!participant)
        return;
    const bool wasLost = !participant->isConnected();
    participant->setIsConnected(1);
    // An empty payload brings no new features, and the known ones stay.
    if (!event.payload().isEmpty())
        participant->setFeatures(event.payload().constData());
    emit m_orv.trayStateChanged();
    if (event.w() != 0 && wasLost && id != m_orv.getParticipantID())
        m_orv.notify(Notice::filled(Texts::tr("%1\nis connected again."), participant->getName()));
}

void ParticipantService::onViewerLeft(const ControllerEvent& event)
{
    const int id = idParameter(event.l());
    auto& list = m_orv.participants();
    // This shared pointer keeps the entry alive after its removal from the list, so the name is
    // still there for the notice at the end.
    const auto participant = list.getParticipantById(id);
    if (!participant)
        return;
    // Its colour stays: back in this session, it has it again.
    list.removeParticipant(participant);
    // The one who leaves may hold control or be about to present: neither outlives them.
    m_orv.remoteControl().onParticipantLeft(id);
    m_orv.presenterSwitch().onParticipantLeft(id);
    const bool presenterGone = id == m_state.presenterId;
    if (presenterGone) {
        // Clearing both fields makes the next presenter count as news in onPresenterInfo, even if
        // the same participant returns and presents again.
        m_state.presenterId = 0;
        m_state.presenterAnnounced = false;
        // What the viewer window shows no longer follows anybody's screen.
        if (Orv::isViewer())
            m_orv.lifecycle().showViewerStill(
                Texts::tr("The presenter has left the session.\nThis picture is the last one received."));
    }
    // While the session is being ended everyone leaves; saying so of each would only be noise.
    if (event.w() != 0 && !ApplicationState::isEndedByTheOrganizer())
        m_orv.notify(Notice::filled(Texts::tr("%1\nhas left the session."), participant->getName()));
    emit m_orv.trayStateChanged();
    emit m_orv.updateActionButtons();
}

// Takes over the presenter's id even when the list does not have the participant: the session's
// presenter id and the state are updated first, and only the mark, the video message and the
// notice depend on the entry.
void ParticipantService::onPresenterInfo(const ControllerEvent& event)
{
    const int id = idParameter(event.l());
    if (id == 0)
        return;
    auto& list = m_orv.participants();
    // Has to be worked out before the state is overwritten; a repeated event for the same
    // presenter then updates everything but shows no notice.
    const bool news = !m_state.presenterAnnounced || id != m_state.presenterId;
    markSolePresenter(id);
    m_state.presenterId = id;
    m_state.presenterAnnounced = true;
    m_orv.lifecycle().stopWaitingPresenter();
    const auto presenter = list.getParticipantById(id);
    if (!presenter) {
        logWarning("Orv::onPresenterInfo: No participant with id %1", id);
        return;
    }
    presenter->setPresenter(true);
    video::ApplicationVideo::Instance()->sendVideoPresenter();
    if (news && id != m_orv.getParticipantID()) {
        // A w other than 0 announces a change of presenter, as Orv::onNotifyShow posts it; 0
        // states who presents already.
        m_orv.notify(
            Notice::filled(event.w() != 0 ? Texts::tr("%1\nis now the presenter") : Texts::tr("%1\nis the presenter"),
                           presenter->getName()));
    }
    emit m_orv.updateActionButtons();
    emit m_orv.trayStateChanged();
}

void ParticipantService::onBecomeOrganizer(const ControllerEvent&)
{
    // The organizer hands out the colours: newcomers get them in turn from the first again.
    m_orv.colors().clear();
    m_orv.sessionCommunicator().setCreator(true);
    const int ownId = m_orv.getParticipantID();
    m_orv.sessionCommunicator().setOrganizerId(ownId);
    // The marks must be right before sendColorsToAll, which leaves out entries marked as
    // organizer: a former organizer still marked would get no colours.
    for (const int id : m_orv.participants().idKeys())
        if (const auto participant = m_orv.participants().getParticipantById(id))
            participant->setOrganizer(id == ownId);
    m_orv.notify(Texts::tr("You are the new session organizer."));
    // Takes the colours from the participants' entries, not from the manager cleared above.
    sendColorsToAll();
    emit m_orv.updateActionButtons();
}

void ParticipantService::onOrganizerInfo(const ControllerEvent& event)
{
    const int id = idParameter(event.l());
    if (id == 0)
        return;
    auto& list = m_orv.participants();
    m_orv.sessionCommunicator().setOrganizerId(id);
    // One pass sets the new mark and clears the former one, so at most one entry is marked.
    for (const int known : list.idKeys())
        if (const auto participant = list.getParticipantById(known))
            participant->setOrganizer(known == id);
    if (!list.hasParticipantById(id)) {
        // The organizer may be announced before the list has them; their own notice renames the entry.
        auto organizer = QSharedPointer<ParticipantInfo>::create(id, Texts::tr("Organizer"));
        organizer->setOrganizer(true);
        organizer->setColor(m_orv.colors().assignColor(id));
        list.addParticipant(organizer);
    }
    emit m_orv.updateActionButtons();
}

// Sets the colour on this side only; passing it on is left to the caller. An id that is not in the
// list changes nothing, not even the manager.
void ParticipantService::applyColor(int id, const QColor& color)
{
    const auto participant = m_orv.participants().getParticipantById(id);
    if (!participant)
        return;
    m_orv.colors().setParticipantColor(id, color);
    participant->setColor(color);
    emit m_orv.participantColorChanged(id, color);
}

// Sends one message per entry and recipient: with the local organizer and two others, three
// colours go to two recipients, six messages in all. The inner loop leaves out the local user and
// whoever is marked as organizer.
void ParticipantService::sendColorsToAll()
{
    auto& list = m_orv.participants();
    for (const int id : list.idKeys()) {
        const auto participant = list.getParticipantById(id);
        if (!participant)
            continue;
        const QByteArray record = ColorRecord{id, participant->getColor()}.toBytes();
        for (const int recipient : list.idKeys()) {
            const auto other = list.getParticipantById(recipient);
            if (other && !other->isOrganizer() && recipient != m_orv.getParticipantID())
                m_orv.sendModuleMessage(MM_PARTICIPANT_COLOR, recipient, record);
        }
    }
}

void ParticipantService::sendParticipantColorToAll(int subject, const QColor& color, bool includeSubject)
{
    auto& list = m_orv.participants();
    const QByteArray record = ColorRecord{subject, color}.toBytes();
    for (const int id : list.idKeys()) {
        const auto entry = list.getParticipantById(id);
        if (!entry || entry->isOrganizer() || (id == subject && !includeSubject))
            continue;
        m_orv.sendModuleMessage(MM_PARTICIPANT_COLOR, id, record);
    }
}

// Sends the whole table, the recipient's own colour included. Only the organizer does so, because
// onDefaultColor refuses colours from any other sender.
void ParticipantService::onResendColourSettings(int recipient)
{
    if (!isLocalOrganizer())
        return;
    auto& list = m_orv.participants();
    for (const int id : list.idKeys())
        m_orv.sendModuleMessage(MM_PARTICIPANT_COLOR, recipient,
                                ColorRecord{id, m_orv.colors().getParticipantColor(id)}.toBytes());
}

// The change shows here at once. An organizer then tells the others; anyone else tells the
// organizer, whose onNewParticipantColor passes it on. The record carries the local id because a
// colour is accepted there only from the participant it belongs to.
void ParticipantService::updateParticipantColor(const QColor& color, int participant)
{
    m_orv.colors().setParticipantColor(participant, color);
    if (const auto entry = m_orv.participants().getParticipantById(participant))
        entry->setColor(color);
    emit m_orv.participantColorChanged(participant, color);
    if (isLocalOrganizer())
        sendParticipantColorToAll(participant, color, true);
    else
        m_orv.sendModuleMessage(MM_NEW_PARTICIPANT_COLOR, organizerId(),
                                ColorRecord{m_orv.getParticipantID(), color}.toBytes());
}

void ParticipantService::sendStatusText(unsigned char message, int recipient, const QString& text)
{
    m_orv.sendModuleMessage(message, recipient, ModuleText::write(text));
}

// Writes the text that StatusText::parse reads: participant 7 with code 2 and a notice becomes
// "7;2;1".
void ParticipantService::sendEmotionStatusToSelectedParticipant(int recipient, int participant, int code, bool notify)
{
    sendStatusText(MM_EMOTION_STATUS_SEND, recipient,
                   QStringLiteral("%1;%2;%3").arg(participant).arg(code).arg(notify ? 1 : 0));
}

void ParticipantService::sendAudioStatusToSelectedParticipant(int recipient, int participant, int status, bool notify)
{
    sendStatusText(MM_AUDIO_STATUS_SEND, recipient,
                   QStringLiteral("%1;%2;%3").arg(participant).arg(status).arg(notify ? 1 : 0));
}

void ParticipantService::sendAudioCommandToSelectedParticipant(int recipient, int participant, int command, bool notify)
{
    sendStatusText(MM_AUDIO_COMMAND_SEND, recipient,
                   QStringLiteral("%1;%2;%3").arg(participant).arg(command).arg(notify ? 1 : 0));
}

// The name stands last, as the reader takes everything after the second comma for it. It is also
// the last to be filled in, so a "%1" inside a name is not taken for a placeholder.
void ParticipantService::sendRenameToSelectedParticipant(int recipient, int participant, const QString& name,
                                                         bool notify)
{
    sendStatusText(MM_PARTICIPANT_RENAMED, recipient,
                   QStringLiteral("%1,%2,%3").arg(participant).arg(notify ? 1 : 0).arg(name));
}

// Two fields only, unlike the status messages, so StatusText::parse would refuse this text.
void ParticipantService::sendAudioRemoteQueryToSelectedParticipant(int recipient, int participant, bool flag)
{
    sendStatusText(MM_AUDIO_REMOTE_QUERY_SEND, recipient, QStringLiteral("%1;%2").arg(participant).arg(flag ? 1 : 0));
}

void ParticipantService::sendAudioRemoteResponseToSelectedParticipant(int recipient, int participant, bool flag)
{
    sendStatusText(MM_AUDIO_REMOTE_RESPONSE_SEND, recipient,
                   QStringLiteral("%1;%2").arg(participant).arg(flag ? 1 : 0));
}

void ParticipantService::sendCompanyLogo(int recipient)
{
    const QString file =
        m_orv.configuration().getAppSettingString(ConfigurationManager::ApplicationSettings::PFN_COMPANY_LOGO, {});
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    if (const auto logo = CompanyLogo::fromFile(file))
        m_orv.sendModuleMessage(MM_COMPANY_LOGO, recipient, logo->toBytes());
}

// Taken from the organizer alone. A payload that is no logo leaves the former one in place. The
// stored image also tells resetSessionState whether there is something to take back.
void ParticipantService::onCompanyLogo(const ControllerEvent& event)
{
    if (event.sender() != organizerId())
        return;
    const auto logo = CompanyLogo::fromBytes(event.payload());
    if (!logo)
        return;
    m_state.organizerLogo = logo->image;
    emit m_orv.companyLogoChanged(logo->image);
}

void ParticipantService::onDefaultColor(const ControllerEvent& event)
{
    const auto record = ColorRecord::fromBytes(event.payload());
    if (!record || event.sender() != organizerId())
        return;
    applyColor(record->participantId, record->color);
}

// The organizer's end of updateParticipantColor: a participant may change its own colour and
// nobody else's. The new colour is then relayed to everyone but the organizer, the sender
// included.
void ParticipantService::onNewParticipantColor(const ControllerEvent& event)
{
    const auto record = ColorRecord::fromBytes(event.payload());
    if (!record || record->participantId != event.sender() || !isLocalOrganizer())
        return;
    applyColor(record->participantId, record->color);
    auto& list = m_orv.participants();
    const QByteArray bytes = record->toBytes();
    for (const int recipient : list.idKeys())
        if (const auto other = list.getParticipantById(recipient); other && !other->isOrganizer())
            m_orv.sendModuleMessage(MM_PARTICIPANT_COLOR, recipient, bytes);
}

void ParticipantService::onParticipantRenamed(const ControllerEvent& event)
{
    // "id,flag,name": the name is everything after the second comma, commas included.
    const QString text = ModuleText::read(event.payload());
    const qsizetype first = text.indexOf(QLatin1Char(','));
    // For "7,0,Room 2, left" first is 1 and second is 3, so the id is 7 and the name "Room 2,
    // left". With no comma or a single one, second is -1 and the message is dropped.
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    if (second < 0)
        return;
    bool idOk = false;
    const int id = text.left(first).toInt(&idOk);
    // Kept as a name given at joining is: one line, of bounded length, that reorders nothing around it.
    const QString name = tools::ScreenName::kept(text.mid(second + 1));
    if (!idOk || name.isEmpty() || (id != event.sender() && event.sender() != organizerId()))
        return;
    auto& list = m_orv.participants();
    if (!list.hasParticipantById(id))
        return;
    logDebug("ParticipantService::onParticipantRenamed: participant %1 is now \"%2\" (%3 characters)", id,
             session::communicator::file::TransferPaths::printable(name, int(tools::ScreenName::kMaxLength) + 2),
             name.size());
    list.setNameById(id, name);
    nameClickPointer(id);
    // The constructor's connection depends on this signal: it turns the local user's new name into
    // the screen name.
    emit m_orv.participantRenamed(id, name);
}

// Goes over the whole list, which covers names that came while the local user was not presenting
// and nameClickPointer did nothing.
void ParticipantService::nameClickPointers()
{
    for (const int id : m_orv.participants().idKeys())
        nameClickPointer(id);
}

void ParticipantService::nameClickPointer(int participant)
{
    if (!Orv::isPresenter() || participant == m_orv.getParticipantID())
        return;
    if (const auto entry = m_orv.participants().getParticipantById(participant))
        m_orv.roles().presenter().onViewerNameChanged(participant, entry->getName(), entry->getColor().rgb());
}

// A participant reports its own status only: the id in the text must be the sender's. Texts that
// do not parse and ids not in the list are dropped.
void ParticipantService::onEmotionStatus(const ControllerEvent& event)
{
    const auto status = StatusText::parse(ModuleText::read(event.payload()));
    if (!status || status->id != event.sender() || !m_orv.participants().hasParticipantById(status->id))
        return;
    m_orv.participants().setEmotionStatusById(status->id, status->code);
    emit m_orv.participantStatusChanged(status->id, status->notify);
}

void ParticipantService::onAudioStatus(const ControllerEvent& event)
{
    const auto status = StatusText::parse(ModuleText::read(event.payload()));
    if (!status || status->id != event.sender() || !m_orv.participants().hasParticipantById(status->id))
        return;
    m_orv.participants().setAudioStatusById(status->id, status->code);
    // The notify field of an audio status is not passed on; listeners get false whatever the text
    // said.
    emit m_orv.participantStatusChanged(status->id, false);
}

} // namespace controller
