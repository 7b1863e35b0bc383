/*
 * Decodes each raw module message into sender, id and payload, checks the sender against the role
 * or hand-over slot its id demands, acts on it and then passes it to the listener. The hand-over
 * keeps its state in two slots of the communicator, where 0 means nobody: the participant asked
 * from here, and the participant whose request waits here. Session events and system ids without a
 * case of their own go to the file-transfer engine, which sends its messages back through this
 * class's private sendModuleMessage. The hand-over commands and the settings confirmation leave by
 * that same path.
 */
#include "session/communicator/ModuleMessageHandler.h"

#include "base/Log.h"
#include "base/XMLItem.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/ByteReader.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/PresenterDenial.h"
#include "session/wire/PresenterRequest.h"
#include "session/wire/Text.h"

namespace session::communicator {

using channel::ModuleMessage;
using channel::PresenterDenial;
using channel::PresenterRequest;
namespace modules = channel::modules;

namespace {

// The pointer borrows the payload's storage, so it is good only while the message behind the view
// lives.
const unsigned char* bytesOf(QByteArrayView payload)
{
    return reinterpret_cast<const unsigned char*>(payload.data());
}

// Narrows to the int that the listener and the communicator take, so a payload has to stay below 2
// GiB.
int sizeOf(QByteArrayView payload)
{
    return static_cast<int>(payload.size());
}

/// The XML text of a payload ends at its first NUL or with the payload.
bool parseXml(QByteArrayView payload, XMLItem& out)
{
    // A view need not end in a NUL, but the QByteArray copied from it does, which gives parse() a
    // terminated text. For `<a/>`, a NUL and three more bytes, `end` is 4 and only `<a/>` is
    // parsed; without a NUL, `end` is -1 and the whole payload is taken.
    const qsizetype end = payload.indexOf('\0');
    const QByteArray text = (end < 0 ? payload : payload.first(end)).toByteArray();
    return out.parse(text.constData());
}

QString describe(int sender, unsigned char id)
{
    return QStringLiteral("sender: %1, command: %2 - %3")
        .arg(sender)
        .arg(int(id))
        .arg(tools::Text::sessionMessageModuleStringification(id));
}

} // namespace

// The engine gets this object as its sender while the object is still being built. The
// communicator reference is declared before the engine, so it is bound by then and remains usable
// while the engine is destroyed.
ModuleMessageHandler::ModuleMessageHandler(SessionCommunicator& communicator)
    : m_communicator(communicator)
    , m_fileTransfer(*this)
{
}

ModuleMessageHandler::~ModuleMessageHandler() = default;

void ModuleMessageHandler::onCommunicatorStarted()
{
    m_fileTransfer.start();
}

void ModuleMessageHandler::onCommunicatorFinished()
{
    // The communicator has reported the end of a session that was still open.
    m_fileTransfer.stop();
}

void ModuleMessageHandler::onSessionEnded()
{
    m_fileTransfer.onSessionEnded();
}

void ModuleMessageHandler::onRawModuleMessage(const QSharedPointer<channel::PData>& message)
{
    if (message.isNull() || message->isEmpty())
        return;
    const std::optional<ModuleMessage> read = ModuleMessage::read(message->reader());
    if (!read) {
        logWarning("ModuleMessageHandler::onRawModuleMessage: malformed module message dropped");
        return;
    }
    // The id alone picks the switch that sees the message: 223 goes to onModuleMessage and 224 to
    // onSysModuleMessage. A case for a new id must stand in the switch of its own range, or it is
    // never reached.
    if (read->id >= modules::kFirstSystemMessage)
        onSysModuleMessage(read->sender, read->id, read->payload);
    else
        onModuleMessage(read->sender, read->id, read->payload);
}

void ModuleMessageHandler::onParticipantLeft(int partyId)
{
    m_fileTransfer.onParticipantLeft(partyId);
}

void ModuleMessageHandler::onParticipantReconnected(int partyId)
{
    m_fileTransfer.onParticipantReconnected(partyId);
}

void ModuleMessageHandler::onSessionReconnected()
{
    m_fileTransfer.onSessionReconnected();
}

// An id without a case here is accepted from any sender, so a new message that only one role may
// send needs its rule added in this switch.
bool ModuleMessageHandler::acceptsSender(int sender, unsigned char id) const
{
    // A slot or role of 0 matches no sender. Without that test, a message whose sender field is 0
    // would pass whenever the role is vacant: organizer 0 and sender 0 give false, organizer 7 and
    // sender 7 give true.
    const auto is = [sender](int role) { return role != 0 && role == sender; };
    const int organizer = m_communicator.getOrganizerId();
    const int presenter = m_communicator.getPresenterId();
    bool accepted = true;
    switch (id) {
    case modules::MM_SESSION_SETTINGS:
        accepted = is(organizer);
        break;
    case modules::MM_CHANGE_SESSION_SETTINGS:
    case modules::REQ_ASK_BECOME_PRESENTER:
        accepted = is(organizer) || is(presenter);
        break;
    case modules::REQ_CANCEL_BECOME_PRESENTER:
        // The slot is filled by onAskBecomePresenter and emptied by the answer, so a cancel that
        // arrives after the answer is refused.
        accepted = is(m_communicator.getAskingParticipantId());
        break;
    case modules::RESP_BECOME_PRESENTER_OK:
    case modules::RESP_BECOME_PRESENTER_DENIED:
        // Only the participant asked last can answer, and only once: the first answer or a cancel
        // resets the slot to 0, and a later answer is then refused before it reaches the listener.
        accepted = is(m_communicator.getPendingPresenterRequest());
        break;
    default:
        break;
    }
    if (!accepted)
        logWarning(QStringLiteral("ModuleMessageHandler: refused ") + describe(sender, id));
    return accepted;
}

void ModuleMessageHandler::onModuleMessage(int sender, unsigned char id, QByteArrayView payload)
{
    if (!acceptsSender(sender, id))
        return;
    switch (id) {
    case modules::MM_SESSION_SETTINGS:
        logDebug(QStringLiteral("SessionCommunicator::onModuleMessage ") + describe(sender, id));
        onSessionSettings(payload);
        break;
    case modules::MM_CHANGE_SESSION_SETTINGS:
        logDebug(QStringLiteral("SessionCommunicator::onModuleMessage ") + describe(sender, id));
        onChangeSessionSettings(payload);
        break;
    case modules::MM_CONFIRM_SESSION_SETTINGS:
        logDebug(QStringLiteral("SessionCommunicator::onModuleMessage ") + describe(sender, id));
        emit m_communicator.confirmSessionSettings(sender);
        break;
    default:
        break;
    }
    // Reached for handled ids too, so the listener receives a settings message after it has been
    // dealt with here, even when its XML could not be parsed.
    m_communicator.listener().onModuleMessage(sender, id, bytesOf(payload), sizeOf(payload));
}

void ModuleMessageHandler::onSessionSettings(QByteArrayView payload)
{
    XMLItem settings;
    // Unreadable XML ends the work here: the settings stay as they were, no signal is raised and
    // the organizer gets no confirmation.
    if (!parseXml(payload, settings)) {
        logWarning("SessionCommunicator::onModuleMessage: MM_SESSION_SETTINGS: Empty sessionSettingsAsXmlItem "
                   "received!");
        return;
    }
    m_communicator.getSessionSettings().load(settings);
    // Emitted after load(), so that a directly connected slot already finds the new settings.
    emit m_communicator.applySessionSettingsForViewer();
    confirmSessionSettingsReceived();
}

void ModuleMessageHandler::onChangeSessionSettings(QByteArrayView payload)
{
    XMLItem settings;
    if (parseXml(payload, settings)) {
        m_communicator.getSessionSettings().load(settings);
        emit m_communicator.applyChangedSessionSettings();
    } else {
        logWarning("SessionCommunicator::onModuleMessage: MM_CHANGE_SESSION_SETTINGS: Empty sessionSettingsAsXmlItem "
                   "received!");
    }
    confirmSessionSettingsReceived();
}

void ModuleMessageHandler::confirmSessionSettingsReceived()
{
    // The confirmation goes to the organizer even when the change came from the presenter.
    sendModuleMessage(modules::MM_CONFIRM_SESSION_SETTINGS, m_communicator.getOrganizerId(), {});
    m_communicator.getSessionSettings().setSettingsReceived(true);
}

void ModuleMessageHandler::onSysModuleMessage(int sender, unsigned char id, QByteArrayView payload)
{
    if (!acceptsSender(sender, id))
        return;
    ISessionEventListener& listener = m_communicator.listener();
    switch (id) {
    case modules::REQ_ASK_BECOME_PRESENTER:
        onAskBecomePresenter(sender, payload);
        break;
    case modules::REQ_CANCEL_BECOME_PRESENTER:
        // The listener is told before the slot is cleared, so getAskingParticipantId() still names
        // the asker during the callback. The two answers below keep the same order for the pending
        // request.
        listener.onCancelBecomePresenter();
        m_communicator.setAskingParticipantId(0);
        break;
    case modules::RESP_BECOME_PRESENTER_OK:
        listener.onBecomePresenterOK();
        m_communicator.setPendingPresenterRequest(0);
        break;
    case modules::RESP_BECOME_PRESENTER_DENIED:
        onBecomePresenterDenied(payload);
        break;
    default:
        // The file-transfer engine logs and takes its own ids.
        m_fileTransfer.onModuleMessage(sender, id, payload);
        break;
    }
    // Hand-over messages arrive here as well, so the listener gets both their own callback and the
    // raw message.
    listener.onSysModuleMessage(sender, id, bytesOf(payload), sizeOf(payload));
}

void ModuleMessageHandler::onAskBecomePresenter(int sender, QByteArrayView payload)
{
    // The asker is whoever sent the request, whatever id its XML claims.
    const PresenterRequest request = PresenterRequest::read(payload);
    // Stored before the callback, so a listener that answers at once finds whom to answer. A newer
    // request replaces a waiting one: if 5 asks and then 8, the answer goes to 8 and a cancel from
    // 5 is refused.
    m_communicator.setAskingParticipantId(sender);
    m_communicator.listener().onAskBecomePresenter(sender, request.name, request.remoteControl);
}

void ModuleMessageHandler::onBecomePresenterDenied(QByteArrayView payload)
{
    const PresenterDenial denial = PresenterDenial::read(payload);
    // Latin-1 maps each byte to one character, so no byte of the description can make the
    // conversion fail.
    m_communicator.listener().onBecomePresenterDenied(denial.code, QString::fromLatin1(denial.description));
    m_communicator.setPendingPresenterRequest(0);
}

void ModuleMessageHandler::sendBecomePresenterRequest(int participant, bool remoteControl)
{
    logDebug(QStringLiteral("SessionCommunicator::sendBecomePresenterRequest: viewer_id: %1").arg(participant));
    // Set before sending, because the answer comes in on the communicator's thread and
    // acceptsSender() would refuse it while the slot still held 0. Asking a second participant
    // replaces the first, whose answer is then refused.
    m_communicator.setPendingPresenterRequest(participant);
    const PresenterRequest request{m_communicator.getPartyId(), m_communicator.getScreenName(), remoteControl};
    sendModuleMessage(modules::REQ_ASK_BECOME_PRESENTER, participant, request.toBytes());
}

void ModuleMessageHandler::cancelBecomePresenterRequest()
{
    logDebug("SessionCommunicator::cancelBecomePresenterRequest");
    // The slot supplies the addressee, so it must be read before the next line clears it.
    sendModuleMessage(modules::REQ_CANCEL_BECOME_PRESENTER, m_communicator.getPendingPresenterRequest(), {});
    m_communicator.setPendingPresenterRequest(0);
}

void ModuleMessageHandler::sendBecomePresenterOK()
{
    // Read once, so that the test, the log and the message concern the same participant even if
    // the communicator's thread changes the slot meanwhile.
    const int asker = m_communicator.getAskingParticipantId();
    logDebug(QStringLiteral("SessionCommunicator::sendBecomePresenterOK to %1").arg(asker));
    if (asker == 0) {
        logError("SessionCommunicator::sendBecomePresenterOK to NULL");
        return;
    }
    sendModuleMessage(modules::RESP_BECOME_PRESENTER_OK, asker, {});
    // Uses the request up: a second call finds 0 and sends nothing until another request arrives.
    m_communicator.setAskingParticipantId(0);
}

void ModuleMessageHandler::sendBecomePresenterDenied(int code, const QByteArray& description)
{
    const int asker = m_communicator.getAskingParticipantId();
    logDebug(QStringLiteral("SessionCommunicator::sendBecomePresenterDenied to %1").arg(asker));
    if (asker == 0) {
        logError("SessionCommunicator::sendBecomePresenterDenied to NULL");
        return;
    }
    sendModuleMessage(modules::RESP_BECOME_PRESENTER_DENIED, asker, PresenterDenial{code, description}.toBytes());
    // Either answer empties the slot, so a request that was denied cannot be granted afterwards.
    m_communicator.setAskingParticipantId(0);
}

// The file commands enter the engine from the GUI thread while messages and session events enter
// it from the communicator's thread. No lock is taken on the way.
void ModuleMessageHandler::sendFilesTo(int recipient, const Array<QString, int>& files)
{
    m_fileTransfer.sendFilesTo(recipient, files);
}

void ModuleMessageHandler::sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& files)
{
    m_fileTransfer.sendFilesTo(recipients, files);
}

void ModuleMessageHandler::acceptFileTransfer(int sender, const QString& answerName, const QString& saveFolder,
                                              const file::FileRequestList& files, bool accept)
{
    m_fileTransfer.acceptFileTransfer(sender, answerName, saveFolder, files, accept);
}

void ModuleMessageHandler::cancelAllFileTransfers()
{
    m_fileTransfer.cancelAllFileTransfers();
}

void ModuleMessageHandler::cancelAllFileTransfers(int participant)
{
    m_fileTransfer.cancelAllFileTransfers(participant);
}

void ModuleMessageHandler::sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload)
{
    // The party id is read for each message and not kept, so messages sent after a reconnect carry
    // the id the communicator holds then.
    m_communicator.sendModuleMessage(id, recipient, bytesOf(payload), sizeOf(payload), m_communicator.getPartyId());
}

} // namespace session::communicator
