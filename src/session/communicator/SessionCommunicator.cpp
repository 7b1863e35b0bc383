/*
 * Runs the connection of a session as a state machine on its own thread: onRun() performs one step
 * for the current state and then posts itself again. Requests such as createSession() and
 * leaveSession() store their values, change the atomic state and wake the thread, which then calls
 * the connector, relays or idles. While relaying, one poll loop serves the CONTROL and SCREEN
 * channels, acts on received messages, queues them for readers and sends what is waiting. A
 * failure there leads to a reconnection, or to the end of the session if a leave is under way.
 */
#include "session/communicator/SessionCommunicator.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "base/PeerInput.h"
#include "base/SocketSystem.h"
#include "base/XMLItem.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/IModuleMessageHandler.h"
#include "session/communicator/ISessionConnector.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/ISessionRecorder.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/NullSessionRecorder.h"
#include "session/wire/ByteReader.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/ServerNotice.h"
#include "session/wire/SessionTools.h"

#include <QThread>

#include <algorithm>
#include <climits>
#include <ctime>
#include <limits>

#include <poll.h>

namespace session::communicator {

using channel::ModuleMessage;
using channel::PData;
using channel::ServerNotice;
namespace control = channel::control;
namespace screen = channel::screen;

namespace {

/// The message's bytes after its command, up to a NUL or its end: the text of a ping, or a server address.
QByteArrayView textAfterCommand(const PData& message)
{
    // The command byte is skipped and the scan stops at the first NUL, so a command followed by
    // "12", a NUL and "x" gives "12". The view owns nothing: the message must outlive it.
    ByteReader in = message.reader();
    in.skip(1);
    const std::span<const unsigned char> rest = in.readRest();
    const auto nul = std::find(rest.begin(), rest.end(), 0);
    return {reinterpret_cast<const char*>(rest.data()), static_cast<qsizetype>(nul - rest.begin())};
}

QString logText(QByteArrayView text)
{
    // Latin-1 turns each byte into one character, so whatever bytes a peer sends can be logged
    // without a decoding failure.
    return QString::fromLatin1(text.data(), text.size());
}

/// A key as people type it: blanks around it and the dashes of its display form are not part of it.
QString plainKey(const QString& key)
{
    // Blanks inside the key stay: " 12-34 5 " becomes "1234 5".
    return key.trimmed().remove(QLatin1Char('-'));
}

QByteArrayView payloadOf(const unsigned char* data, int size)
{
    // Null data or a size below 1 gives an empty view, so that a module message without a payload
    // can still be written.
    if (data == nullptr || size <= 0)
        return {};
    return {reinterpret_cast<const char*>(data), size};
}

/// A number of the directory's reply, stored only when the reply carries the field.
template <typename Store>
void takeNumber(XMLItem& reply, const char* field, Store store)
{
    // The length is tested and not the number: a field holding "0" is stored as 0, while an empty
    // one keeps the value set before.
    const String& text = reply[field].m_value;
    if (text.length() > 0)
        store(Convert::str2int(text));
}

QString fromAscii(const String& text)
{
    return QString::fromLatin1(text.data(), text.length());
}

/// The notices that carry nothing but their command, and the callback each raises.
struct CommandOnlyNotice {
    unsigned char command;
    void (ISessionEventListener::*callback)();
};

// Searched by onCommandOnlyNotice() for commands that have no case in onControlData(). A new
// notice without fields needs a row here and no case there; with a case, its row would not be
// reached.
constexpr CommandOnlyNotice kCommandOnlyNotices[] = {
    {control::REQ_STOP_PRESENTER, &ISessionEventListener::onReqStopPresenter},
    {control::RESP_STOP_PRESENTER_OK, &ISessionEventListener::onRespStopPresenterOK},
    {control::REQ_START_PRESENTER, &ISessionEventListener::onReqStartPresenter},
    {control::RESP_START_PRESENTER_OK, &ISessionEventListener::onRespStartPresenterOK},
    {control::RESP_START_PRESENTER_FAIL, &ISessionEventListener::onRespStartPresenterFail},
};

/// Refuses what the relay never hands over, for handlers that are called on their own.
bool hasData(const QSharedPointer<PData>& message, const char* handler)
{
    // A null message is refused silently, an empty one with an error that names the handler.
    if (message.isNull())
        return false;
    if (message->isEmpty()) {
        logError("SessionCommunicator::%1: EMPTY CONTROL DATA RECEIVED!", handler);
        return false;
    }
    return true;
}

} // namespace

// Both channels get the same wakeup, the one that the relay polls and waitForRequest() waits on,
// so one wait covers both channels as well as state changes.
SessionCommunicator::SessionCommunicator(QObject* parent)
    : ISessionCommunicator(parent)
    , m_recorder(&nullSessionRecorder())
    , m_control(&m_wakeup)
    , m_screen(&m_wakeup)
{
    initState();
    // Queued although sender and receiver are the same object: each step returns to the event loop
    // before the next begins, so the endless chain of steps does not recurse and other events are
    // still delivered.
    connect(this, &SessionCommunicator::doRun, this, &SessionCommunicator::onRun, Qt::QueuedConnection);
}

SessionCommunicator::~SessionCommunicator() = default;

// Runs at construction and at a create or join without keepState. With keepState the values below
// survive into the new attempt.
void SessionCommunicator::initState()
{
    resetSessionValues();
    m_serverPort = 0;
    m_strictKey = false;
    setPartyId(0);
    // One organizer flag: a create sets it, the server's switch notice sets it, and this reset clears it.
    m_creator = false;
    m_pendingPresenterRequest = 0;
    m_askingParticipantId = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Collaborators

void SessionCommunicator::setConnector(std::unique_ptr<ISessionConnector> connector)
{
    // Takes ownership. A null connector is allowed; callConnector() then reports the session as
    // failed instead of calling it.
    m_connector = std::move(connector);
}

void SessionCommunicator::setRecorder(recorder::ISessionRecorder* recorder)
{
    // Null brings back the shared null recorder, as the constructor does, so the pointer always
    // has a target. The recorder is not owned and must outlive its use here.
    m_recorder = recorder != nullptr ? recorder : &nullSessionRecorder();
}

ISessionEventListener& SessionCommunicator::listener() const
{
    // Fetched once, so that the check and the use see the same pointer even if the listener is
    // replaced meanwhile.
    ISessionEventListener* listener = getEventListener();
    return listener != nullptr ? *listener : nullSessionEventListener();
}

void SessionCommunicator::addServerUrl(const QString& url)
{
    m_serverUrls.update([&url](QList<QString>& urls) { urls.append(url); });
}

void SessionCommunicator::emptyServerUrls()
{
    m_serverUrls.set({});
}

void SessionCommunicator::setServer(const QString& host, int port)
{
    m_serverHost.set(host);
    m_serverPort = port;
}

// ---------------------------------------------------------------------------------------------------------------
// Sending and receiving

void SessionCommunicator::sendControl(const QSharedPointer<PData>& message)
{
    if (message.isNull())
        return;
    // Recorded before it is queued, because from send() on the message is shared with the channel
    // and its thread.
    getRecorder().onControlData(message->data(), message->length(), 0);
    m_control.send(message);
}

void SessionCommunicator::sendControl(const unsigned char* data, int size)
{
    if (data == nullptr || size <= 0)
        return;
    m_control.send(QSharedPointer<PData>::create(data, size));
    getRecorder().onControlData(data, size, 0);
}

void SessionCommunicator::sendScreen(const QSharedPointer<PData>& message)
{
    if (message.isNull())
        return;
    getRecorder().onScreenData(message->data(), message->length(), 0);
    m_screen.send(message);
}

void SessionCommunicator::sendScreen(const unsigned char* data, int size)
{
    if (data == nullptr) {
        logWarning("SessionCommunicator::sendScreen() empty data");
        return;
    }
    if (size < 1) {
        logWarning("SessionCommunicator::sendScreen() invalid size");
        return;
    }
    m_screen.send(QSharedPointer<PData>::create(data, size));
    getRecorder().onScreenData(data, size, 0);
}

namespace {

// The common end of the four receive and await calls. When nothing came, `out` keeps its earlier
// value; an empty message resets it. Both give false, so callers must go by the result and not by
// `out`.
bool takeReceived(QSharedPointer<PData> message, QSharedPointer<PData>& out)
{
    if (message.isNull())
        return false;
    if (message->length() <= 0) {
        out.reset();
        return false;
    }
    out = std::move(message);
    return true;
}

} // namespace

bool SessionCommunicator::receiveControl(QSharedPointer<PData>& out)
{
    return takeReceived(m_control.receive(), out);
}

bool SessionCommunicator::awaitControl(QSharedPointer<PData>& out, std::chrono::milliseconds limit,
                                       std::stop_token stop)
{
    return takeReceived(m_control.receive(limit, std::move(stop)), out);
}

bool SessionCommunicator::awaitScreen(QSharedPointer<PData>& out, std::chrono::milliseconds limit, std::stop_token stop)
{
    return takeReceived(m_screen.receive(limit, std::move(stop)), out);
}

bool SessionCommunicator::receiveScreen(QSharedPointer<PData>& out)
{
    return takeReceived(m_screen.receive(), out);
}

void SessionCommunicator::flush()
{
    // Concerns the SCREEN channel alone. The CONTROL queue, which may hold a leave or an end
    // request, is not touched.
    m_screen.flush();
}

void SessionCommunicator::sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int sender)
{
    auto message = QSharedPointer<PData>::create();
    ModuleMessage::write(*message, id, sender, {to}, payloadOf(data, size));
    // A recipient of 0 is logged but does not hold the message back.
    if (to == 0)
        logError("SessionCommunicator::sendModuleMessage: NULL recipientID!");
    sendControl(message);
}

void SessionCommunicator::sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data,
                                            int size, int sender)
{
    const QList<int> recipients(to.begin(), to.end());
    auto message = QSharedPointer<PData>::create();
    ModuleMessage::write(*message, id, sender, recipients, payloadOf(data, size));
    // The checks only log. With the recipients {5, 0} one error is written, and the message is
    // still queued with both entries.
    if (recipients.isEmpty())
        logError("SessionCommunicator::sendModuleMessage:Empty recipients list!");
    for (int recipient : recipients) {
        if (recipient < 1)
            logError("SessionCommunicator::sendModuleMessage: NULL recipientID!");
    }
    sendControl(message);
}

void SessionCommunicator::onSendModuleMessage(unsigned char id, int to, const QByteArray& data, int length)
{
    // Keeps the length within the array: with 10 bytes of data, a length of 25 sends 10 and a
    // length of -3 sends none.
    const int size = std::clamp(length, 0, static_cast<int>(data.size()));
    sendModuleMessage(id, to, reinterpret_cast<const unsigned char*>(data.constData()), size, getPartyId());
}

void SessionCommunicator::onAudioDataCapture(const QSharedPointer<QByteArray>& data, int sampleCount, int channels)
{
    if (!data.isNull())
        getRecorder().onAudioDataCap(reinterpret_cast<const unsigned char*>(data->constData()), sampleCount, channels,
                                     0);
}

void SessionCommunicator::onAudioDataSpeaker(const QSharedPointer<QByteArray>& data, int sampleCount, int channels)
{
    if (!data.isNull())
        getRecorder().onAudioDataSpk(reinterpret_cast<const unsigned char*>(data->constData()), sampleCount, channels,
                                     0);
}

// ---------------------------------------------------------------------------------------------------------------
// Session requests

void SessionCommunicator::createSession(const QString& accountName, const QString& accountPassword,
                                        const QString& sessionKey, const QString& sessionPassword, bool strictKey,
                                        bool keepState)
{
    logInfo("SessionCommunicator::createSession");
    if (!keepState)
        initState();
    // Has to follow initState(), which clears the flag.
    m_creator = true;
    setVideoKey({});
    m_accountName.set(accountName);
    m_accountPassword.set(accountPassword);
    setSessionKey(plainKey(sessionKey));
    setSessionPassword(sessionPassword);
    m_strictKey = strictKey;
    // Messages left over from an earlier session must not go out in this one.
    m_control.flush();
    m_screen.flush();
    // Raised before the state changes: noteSessionBoundary() tells sessions apart by this number,
    // and a step that saw the new state with the old number would count as part of the earlier
    // session.
    ++m_sessionSerial;
    // Comes last, because the thread may begin the step at once and the values above have to be in
    // place by then.
    setState(CS_CREATING_SESSION);
}

void SessionCommunicator::joinSession(const QString& accountName, const QString& accountPassword,
                                      const QString& sessionKey, const QString& sessionPassword,
                                      const QString& screenName, bool keepState)
{
    logInfo("SessionCommunicator::joinSession");
    if (!keepState)
        initState();
    // The organizer flag is not set here: without keepState it has just been cleared, and with
    // keepState a participant who was organizer remains so.
    setVideoKey({});
    setSessionKey(plainKey(sessionKey));
    setSessionPassword(sessionPassword);
    setScreenName(screenName);
    m_accountName.set(accountName);
    m_accountPassword.set(accountPassword);
    m_control.flush();
    m_screen.flush();
    // The same order as in createSession(): values, flush, serial and then the state.
    ++m_sessionSerial;
    setState(CS_JOINING_SESSION);
}

// Only queues the request. It goes out when the relay sends its queue, or in doCancelConnection()
// if a connection attempt is being cancelled.
void SessionCommunicator::queueLeaveRequest()
{
    logInfo("SessionCommunicator::sendLeaveSession");
    sendControl(QSharedPointer<PData>::create(static_cast<unsigned char>(control::REQ_PARTICIPANT_LEAVE)));
}

void SessionCommunicator::leaveSession()
{
    // Repeats when another thread changes the state between the read and the exchange, choosing
    // the target anew each time. A create or join becomes a cancel, a relay or reconnection
    // becomes a leave. In other states, such as idle or already leaving, the call returns without
    // queueing anything.
    for (;;) {
        int state = m_state;
        int next = 0;
        if (state == CS_CREATING_SESSION || state == CS_JOINING_SESSION)
            next = CS_CANCEL_CONNECTION;
        else if (state == CS_RELAY || state == CS_RECONNECTING_SESSION)
            next = CS_LEAVING_SESSION;
        else
            return;
        if (compareAndSetState(state, next))
            break;
    }
    // A cancel needs no farewell deadline, since sendQueuedControl() limits its own time.
    if (m_state == CS_LEAVING_SESSION)
        startFarewellClock();
    queueLeaveRequest();
}

void SessionCommunicator::sendLeaveSession()
{
    // Unlike leaveSession(), this queues the request whatever the state is.
    queueLeaveRequest();
    // CS_LEAVING_SESSION is among the accepted states so that a leave already under way also gets
    // a deadline, if none is running.
    if (moveState({CS_RELAY, CS_RECONNECTING_SESSION, CS_LEAVING_SESSION}, CS_LEAVING_SESSION))
        startFarewellClock();
}

void SessionCommunicator::endSession()
{
    logInfo("SessionCommunicator::endSession");
    // The state does not change here. The relay goes on until the server's RESP_SESSION_END turns
    // the end into a leave, or until the deadline passes.
    sendControl(QSharedPointer<PData>::create(static_cast<unsigned char>(control::REQ_SESSION_END)));
    m_endRequested = true;
    startFarewellClock();
}

void SessionCommunicator::resendEnd()
{
    sendControl(QSharedPointer<PData>::create(static_cast<unsigned char>(control::REQ_SESSION_END)));
    // Cleared first, because startFarewellClock() does not touch a running deadline. The repeated
    // end thus gets the full wait again.
    m_farewellDeadline = 0;
    startFarewellClock();
}

void SessionCommunicator::startFarewellClock()
{
    // A deadline of 0 means that no clock is running, and the exchange succeeds only from 0, so a
    // later request does not extend the wait. With a wait of 5000 ms, an end at 20000 sets 25000,
    // and a leave at 23000 keeps that value. A negative wait counts as 0.
    std::int64_t none = 0;
    m_farewellDeadline.compare_exchange_strong(none, steadyMillis() + std::max(0, int(m_farewellWait)));
    // A poll already under way was given its timeout without this deadline; waking it makes
    // relayTimeout() run again.
    wake();
}

bool SessionCommunicator::isFarewellOverdue() const
{
    // Read once, so that both tests use the same deadline even if another thread resets it in
    // between.
    const std::int64_t deadline = m_farewellDeadline;
    return deadline > 0 && steadyMillis() >= deadline;
}

void SessionCommunicator::disconnect()
{
    // Only this thread touches the sockets; from elsewhere the idle step closes them.
    if (QThread::currentThread() == thread())
        closeChannels();
    // Set whatever the state was, and without onSessionLeft(), which finishLeaving() raises.
    setState(CS_IDLE);
}

// ---------------------------------------------------------------------------------------------------------------
// State

void SessionCommunicator::setState(int state)
{
    // Overwrites the state unconditionally, even one that another thread has just set. Changes
    // that depend on the earlier state belong in compareAndSetState() or moveState(). The wake
    // follows the store, so the woken thread sees the new state.
    m_state = state;
    wake();
}

bool SessionCommunicator::compareAndSetState(int expected, int desired)
{
    // `expected` is a copy, so after a false result the caller has to read the state again, as
    // leaveSession() does.
    if (!m_state.compare_exchange_strong(expected, desired))
        return false;
    wake();
    return true;
}

bool SessionCommunicator::moveState(std::initializer_list<int> from, int desired)
{
    int state = m_state;
    // A failed exchange loads the current state into `state`, and the loop tests that value
    // against `from` again. A state outside the list ends the loop with nothing changed. The weak
    // form may also fail without cause, which just costs another round.
    while (std::find(from.begin(), from.end(), state) != from.end()) {
        if (m_state.compare_exchange_weak(state, desired)) {
            wake();
            return true;
        }
    }
    return false;
}

void SessionCommunicator::checkCancelConnect() const
{
    // The abandonment counts only while reconnecting, so it does not break off a create or a join.
    if (m_state == CS_CANCEL_CONNECTION || (m_state == CS_RECONNECTING_SESSION && isReconnectionAbandoned())) {
        logDebug("SessionCommunicator::checkCancelConnect: throw CancelConnectProcessException");
        throw CancelConnectProcessException();
    }
}

void SessionCommunicator::closeChannels()
{
    m_control.close();
    m_screen.close();
}

void SessionCommunicator::startSessionReconnection()
{
    // CS_RECONNECTING_SESSION is accepted as well, so a reconnection step that failed comes
    // through here again, and the listener hears of the loss once more.
    if (!moveState({CS_RELAY, CS_RECONNECTING_SESSION}, CS_RECONNECTING_SESSION)) {
        // A leave came first: the participant is not put back into the session.
        if (m_state == CS_LEAVING_SESSION)
            finishLeaving();
        return;
    }
    logDebug("SessionCommunicator::startSessionReconnection");
    // Closed before the listener hears of it: what its roles queue from then on goes out after the reconnection.
    closeChannels();
    listener().onConnectionLost();
}

// The common end of a leave, whether the server answered, the connection broke or a deadline
// passed. It closes sockets, so it must run on the communicator's thread.
void SessionCommunicator::finishLeaving()
{
    closeChannels();
    // The end or leave is over before anybody learns that the session was left.
    m_endRequested = false;
    m_farewellDeadline = 0;
    // Idle before the callback: if the listener starts a new session from onSessionLeft(), its
    // state is not overwritten afterwards.
    setState(CS_IDLE);
    listener().onSessionLeft();
}

// ---------------------------------------------------------------------------------------------------------------
// The thread

void SessionCommunicator::stopSignalled()
{
    // The flag is set before the two signals, so whichever wait they end finds it set. The stop
    // event is the descriptor given to SocketSystem as its interruption, and the wakeup ends the
    // waits of this class.
    m_stopping = true;
    m_stopEvent.notify();
    wake();
}

bool SessionCommunicator::waitForRequest(int ms)
{
    // The wake of a stop may already have been cleared by an earlier wait; without this test the
    // thread would then sleep for the whole time.
    if (m_stopping)
        return true;
    return m_wakeup.wait(ms);
}

void SessionCommunicator::onStarted()
{
    logInfo("SessionCommunicator: Started thread");
    try {
        SocketSystem::initialize();
    } catch (const Exception& exception) {
        // Logged only: the thread starts its steps even if the socket system reported an error.
        logError("SessionCommunicator::onStarted: Exception: %1", exception.getErrorSender());
    }
    SocketSystem::setInterruption(m_stopEvent.descriptor());
    // Copied into a local so that the test and the call use the same pointer. The other uses of
    // the handler do likewise.
    if (IModuleMessageHandler* handler = m_moduleHandler)
        handler->onCommunicatorStarted();
    // Starts the chain of steps; from here on each onRun() posts the next until a stop is
    // signalled.
    emit doRun();
}

void SessionCommunicator::onFinished()
{
    logInfo("SessionCommunicator: Thread Finishing");
    // A session still open is closed off first, so the module handler gets onSessionEnded() before
    // onCommunicatorFinished().
    if (m_openSession != 0)
        reportSessionEnded();
    if (IModuleMessageHandler* handler = m_moduleHandler)
        handler->onCommunicatorFinished();
    closeChannels();
    setState(CS_IDLE);
    SocketSystem::setInterruption(-1);
    SocketSystem::cleanup();
    logInfo("SessionCommunicator: Thread Finished");
}

void SessionCommunicator::onRun()
{
    if (m_stopping) {
        // The thread ends its own loop: nothing else then touches the loop it is taking down.
        thread()->quit();
        return;
    }
    // Exceptions must not leave a slot into Qt's event loop. What the step throws goes to
    // onStepException(), what that throws is logged, and the emit at the end keeps the steps going
    // in either case.
    try {
        runStep(m_state);
    } catch (const Exception& exception) {
        try {
            onStepException(exception.getErrorSender(), true);
        } catch (...) {
            logError("SessionCommunicator::run: Fatal Exception");
        }
    } catch (...) {
        try {
            onStepException({}, false);
        } catch (...) {
            logError("SessionCommunicator::run: Fatal Unknown Exception");
        }
    }
    emit doRun();
}

// Finds where one session ends and the next begins by comparing the serial of the latest create or
// join with that of the open session, where 0 stands for none. If session 3 is open and a join
// raises the serial to 4, the next step reports 3 as ended, empties the queues and opens 4,
// although the state was never seen idle.
void SessionCommunicator::noteSessionBoundary(int state)
{
    if (state == CS_IDLE) {
        if (m_openSession != 0)
            reportSessionEnded();
        return;
    }
    // Every other state belongs to the latest create or join, even one cancelled before its first step.
    const int serial = m_sessionSerial;
    if (serial == m_openSession)
        return;
    // These may still belong to the session before. A deadline left running would make the relay
    // leave the new session early.
    m_endRequested = false;
    m_farewellDeadline = 0;
    if (m_openSession != 0) {
        reportSessionEnded();
        // The earlier session went straight into this one: what its end queued must not reach the new one.
        m_control.flush();
        m_screen.flush();
    }
    m_openSession = serial;
}

void SessionCommunicator::reportSessionEnded()
{
    logDebug("SessionCommunicator: session %1 is over", m_openSession);
    // Cleared before the call, so that neither a later step nor onFinished() reports the same
    // session again, even if the handler throws.
    m_openSession = 0;
    if (IModuleMessageHandler* handler = m_moduleHandler)
        handler->onSessionEnded();
}

void SessionCommunicator::runStep(int state)
{
    // Done before the step, so the module handler has heard of the earlier session's end when the
    // connector starts on the new one.
    noteSessionBoundary(state);
    switch (state) {
    case CS_IDLE:
        onIdle();
        break;
    case CS_RELAY:
    // Leaving needs the relay too: the queued request still has to go out and the server's answer
    // has to come in.
    case CS_LEAVING_SESSION:
        doRelay();
        break;
    case CS_CREATING_SESSION:
        callConnector(&ISessionConnector::onCreateSession, state);
        break;
    case CS_JOINING_SESSION:
        callConnector(&ISessionConnector::onJoinSession, state);
        break;
    case CS_RECONNECTING_SESSION:
        callConnector(&ISessionConnector::onReconnectSession, state);
        break;
    case CS_CANCEL_CONNECTION:
        doCancelConnection();
        break;
    default:
        // No step belongs to the value; pausing keeps the loop from spinning until a request replaces it.
        waitForRequest(m_idlePause);
        break;
    }
}

void SessionCommunicator::callConnector(void (ISessionConnector::*step)(SessionCommunicator&), int state)
{
    // The connector's step is left to change the state itself. As long as the state stays the
    // same, the next onRun() calls the same step again.
    if (m_connector != nullptr) {
        (m_connector.get()->*step)(*this);
        return;
    }
    logError("SessionCommunicator: no connector to bring the session up");
    closeChannels();
    // Fails if a cancel or leave replaced the state meanwhile. The step of that new state then
    // decides what the listener hears, and no failure is reported here.
    if (!moveState({state}, CS_IDLE))
        return;
    if (state == CS_RECONNECTING_SESSION)
        listener().onReconnectFailed(151, QStringLiteral("Max reconnects reached"));
    else
        listener().onServerUnreachable();
}

void SessionCommunicator::onStepException(const QString& sender, bool known)
{
    // Read after the exception, so a leave or cancel that arrived during the step already decides
    // which case applies.
    const int state = m_state;
    const QString prefix = known ? QStringLiteral("SessionCommunicator::run: Exception %1").arg(sender)
                                 : QStringLiteral("SessionCommunicator::run: Unknown C Exception");
    if (known)
        logError("SessionCommunicator::run: Exception: %1", sender);
    else
        logError("SessionCommunicator::run: Unknown C Exception");
    switch (state) {
    case CS_IDLE:
        logDebug(prefix + QStringLiteral(" - CS_IDLE state"));
        break;
    case CS_RELAY:
        logDebug(prefix + QStringLiteral(" - CS_RELAY state"));
        // doRelay() catches what its loop throws, so this case is for exceptions raised around it,
        // for example in a connector step after the state had become CS_RELAY.
        startSessionReconnection();
        break;
    case CS_JOINING_SESSION:
        logDebug(prefix + QStringLiteral(" - CS_JOINING_SESSION state"));
        closeChannels();
        // The join has reported its failure; a cancel that came meanwhile would only report it twice.
        moveState({CS_JOINING_SESSION, CS_CANCEL_CONNECTION}, CS_IDLE);
        break;
    case CS_RECONNECTING_SESSION:
        // The state stays as it is; the channels are closed and the next step calls the connector
        // for another attempt.
        startSessionReconnection();
        break;
    case CS_LEAVING_SESSION:
        logDebug(prefix + QStringLiteral(" - CS_LEAVING_SESSION state"));
        finishLeaving();
        break;
    default:
        logDebug(known ? prefix + QStringLiteral(" - Unknown %1 state").arg(state)
                       : prefix + QStringLiteral(" - %1 state").arg(state));
        break;
    }
}

void SessionCommunicator::onIdle()
{
    // endSession() sets the flag and the clock in any state, so a request made without a session
    // is dropped here.
    m_endRequested = false;
    m_farewellDeadline = 0;
    // A disconnect from another thread leaves the sockets to this one.
    if (m_control.socket() != 0 || m_screen.socket() != 0)
        closeChannels();
    waitForRequest(m_idlePause);
}

void SessionCommunicator::doCancelConnection()
{
    // Gives a queued leave request its chance to go out before the sockets close.
    sendQueuedControl();
    listener().onJoinCancelled();
    closeChannels();
    // Moves only away from the cancel. If the listener began another session in its callback, that
    // session's state stands.
    moveState({CS_CANCEL_CONNECTION}, CS_IDLE);
}

void SessionCommunicator::sendQueuedControl()
{
    if (m_control.socket() == 0)
        return;
    // Limits the whole loop and not a single poll: `left` shrinks with each round until it reaches
    // 0.
    const std::int64_t until = steadyMillis() + kCancelSendMs;
    try {
        while (!m_stopping && m_control.sendQueue()) {
            const std::int64_t left = until - steadyMillis();
            if (left <= 0)
                return;
            // The wakeup is polled as well, so that a stop ends the wait and the loop condition
            // sees it.
            pollfd entries[] = {{m_control.socket(), POLLOUT, 0}, {m_wakeup.descriptor(), POLLIN, 0}};
            if (SocketSystem::poll(entries, 2, static_cast<int>(left)) < 0)
                return;
            // Without clearing it, the descriptor would stay readable and the following polls
            // would return at once.
            if (entries[1].revents != 0)
                m_wakeup.clear();
        }
    } catch (const Exception& exception) {
        // The caller closes the channels next, so a send that fails needs no other handling.
        logDebug("SessionCommunicator::sendQueuedControl: Exception %1", exception.getErrorSender());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The relay

bool SessionCommunicator::isRelaying() const
{
    const int state = m_state;
    return !m_stopping && (state == CS_RELAY || state == CS_LEAVING_SESSION);
}

void SessionCommunicator::updateExpireTime()
{
    const int maxIdle = getMaxIdleParticipantTimeMs();
    // With a limit of 0 or less, idle detection is off and both times are left alone; relayLoop()
    // has set them to 0 by then.
    if (maxIdle <= 0)
        return;
    // With a limit of 60000 ms and a ping timeout of 40000 ms, a message at 100000 puts the ping
    // at 140000 and the expiry at 160000.
    const std::int64_t now = steadyMillis();
    setIdleExpireTime(now + maxIdle);
    setPingTime(now + getPingTimeoutMs());
}

int SessionCommunicator::relayTimeout() const
{
    const int wait = m_relayWait;
    // The largest value stands for "no deadline" until one is found.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    // A ping time of 0 means that idle detection is off, so the expiry time is then ignored. After
    // a ping has been sent, its time lies past the expiry, which is why the smaller of the two
    // counts.
    if (const std::int64_t pingTime = getPingTime(); pingTime > 0)
        nearest = std::min(pingTime, getIdleExpireTime());
    if (const std::int64_t farewell = m_farewellDeadline; farewell > 0)
        nearest = std::min(nearest, farewell);
    if (nearest == std::numeric_limits<std::int64_t>::max())
        return wait;
    // Wake just past the nearer deadline, so that it has passed when the checks look.
    const std::int64_t left = std::max<std::int64_t>(0, nearest - steadyMillis() + 1);
    // A negative configured wait means no limit of its own, so only the deadline counts, cut to
    // what an int holds. With a wait of 1000, a deadline 300 ms away gives 301 and one 5000 ms
    // away gives 1000; with a wait of -1 the latter gives 5001.
    return static_cast<int>(wait < 0 ? std::min<std::int64_t>(left, INT_MAX) : std::min<std::int64_t>(wait, left));
}

void SessionCommunicator::doRelay()
{
    // Passed by reference into the loop, so that the handlers below can name the channel being
    // worked on when the exception was thrown.
    Channel current = Channel::Control;
    try {
        relayLoop(current);
    } catch (const Exception& exception) {
        onRelayException(exception.getErrorSender(), true, current);
    } catch (...) {
        onRelayException({}, false, current);
    }
}

void SessionCommunicator::relayLoop(Channel& current)
{
    // Idle time is counted from the entry into the loop, so the time spent on connecting or
    // reconnecting is not held against the session.
    if (getMaxIdleParticipantTimeMs() > 0) {
        updateExpireTime();
    } else {
        // Deadlines of an earlier session with idle detection must not end this one.
        setIdleExpireTime(0);
        setPingTime(0);
    }
    while (isRelaying()) {
        // Names the channel whose socket is missing, CONTROL if both are. The exception then takes
        // the same way as a broken connection.
        current = m_control.socket() == 0 ? Channel::Control : Channel::Screen;
        if (m_control.socket() == 0 || m_screen.socket() == 0)
            throw NoConnectionException();
        // POLLOUT is requested only while a partial packet is pending. A connected socket is
        // writable most of the time, so asking for it constantly would make poll() return at once
        // and keep the loop spinning.
        pollfd entries[] = {
            {m_control.socket(), static_cast<short>(POLLIN | (m_control.hasPartialPacket() ? POLLOUT : 0)), 0},
            {m_screen.socket(), static_cast<short>(POLLIN | (m_screen.hasPartialPacket() ? POLLOUT : 0)), 0},
            {m_wakeup.descriptor(), POLLIN, 0},
        };
        if (SocketSystem::poll(entries, 3, relayTimeout()) < 0)
            throw SocketException();
        // Cleared before the state and the queues are looked at: a request that arrives later sets
        // it again and ends the next poll, instead of being lost.
        if (entries[2].revents != 0)
            m_wakeup.clear();

        current = Channel::Control;
        // The descriptor is not open. Without the throw, poll() would report this immediately in
        // every round.
        if ((entries[0].revents & POLLNVAL) != 0)
            throw SocketException();
        if ((entries[0].revents & SocketSystem::kReadable) != 0) {
            receiveControlMessage();
            // One message can end the relay: RESP_PARTICIPANT_LEAVE, for example, closes both
            // channels, and the rest of the round must not use their sockets.
            if (!isRelaying())
                break;
        }
        current = Channel::Screen;
        if ((entries[1].revents & POLLNVAL) != 0)
            throw SocketException();
        if ((entries[1].revents & SocketSystem::kReadable) != 0) {
            receiveScreenMessage();
            if (!isRelaying())
                break;
        }

        current = Channel::Control;
        // Follows the receiving, so that a pong queued above goes out in the same round. The queue
        // is checked whatever poll() reported, since a newly queued message has no socket event of
        // its own.
        if (m_control.hasDataToSend())
            m_control.sendQueue();
        current = Channel::Screen;
        if (m_screen.hasDataToSend())
            m_screen.sendQueue();

        checkIdleTime();
        // checkIdleTime() may have finished the leave already; without the state test the listener
        // would be told a second time.
        if (isRelaying() && isFarewellOverdue()) {
            logInfo("SessionCommunicator::doRelay: The server did not answer the end or leave in time. The session "
                    "is left.");
            finishLeaving();
        }
    }
}

void SessionCommunicator::receiveControlMessage()
{
    const QSharedPointer<PData> message = m_control.readIntoQueue();
    // The packet was whole, so the stream goes on after a message whose handling failed: only that one is dropped.
    bool taken = false;
    // Two results are kept apart: a handler that failed, and a message that onControlData()
    // refused as null or empty. Neither is queued or counted as a sign of life.
    if (!handlePeerInput("SessionCommunicator::receiveControlMessage", QStringLiteral("the CONTROL channel"),
                         [&] { taken = onControlData(message); }) ||
        !taken)
        return;
    // Commands already acted on are queued too, so the callers of receiveControl() and
    // awaitControl() also see them.
    m_control.putIntoReceiveQueue(message);
    updateExpireTime();
}

void SessionCommunicator::receiveScreenMessage()
{
    const QSharedPointer<PData> message = m_screen.readIntoQueue();
    bool taken = false;
    if (!handlePeerInput("SessionCommunicator::receiveScreenMessage", QStringLiteral("the SCREEN channel"),
                         [&] { taken = onScreenData(message); }) ||
        !taken)
        return;
    // Counts as a sign of life even if the message is dropped below.
    updateExpireTime();
    // onScreenData() accepted the message, so it has at least this one byte.
    const unsigned char id = message->data()[0];
    // The two request commands are first looked up in the receive queue. Whatever passes that, of
    // any command, is then dropped while the send queue search finds one of the two screen data
    // responses. Only the last branch hands a message to a reader.
    if (id == screen::REQ_FULL_SCREEN && m_screen.searchReceiveQueueforMessage(message, screen::REQ_FULL_SCREEN)) {
        logDebug("SessionCommunicator::doRelay: Skipped Screen Message: REQ_FULL_SCREEN");
    } else if (id == screen::REQ_SCREEN_UPDATES &&
               m_screen.searchReceiveQueueforMessage(message, screen::REQ_SCREEN_UPDATES)) {
        logDebug("SessionCommunicator::doRelay: Skipped Screen Request: REQ_SCREEN_UPDATES");
    } else if (m_screen.searchSendQueueforMessage(screen::RESP_SCREEN_DATA_START_END)) {
        logDebug("SessionCommunicator::doRelay: Skipped Screen Message: %1  due to Screen Response: "
                 "RESP_SCREEN_DATA_START_END",
                 tools::SessionTools::getMsgCmdScreen(message));
    } else if (m_screen.searchSendQueueforMessage(screen::RESP_SCREEN_DATA_END)) {
        logDebug("SessionCommunicator::doRelay: Skipped Screen Message: %1 due to Screen Response: "
                 "RESP_SCREEN_DATA_END",
                 tools::SessionTools::getMsgCmdScreen(message));
    } else {
        m_screen.putIntoReceiveQueue(message);
    }
}

void SessionCommunicator::checkIdleTime()
{
    const std::int64_t pingTime = getPingTime();
    if (pingTime <= 0)
        return;
    const std::int64_t now = steadyMillis();
    const std::int64_t idleExpireTime = getIdleExpireTime();
    // Tested before the ping, because once the expiry has passed a ping would come too late. A
    // message on either channel moves the deadlines, so passing this one means that both were
    // silent.
    if (idleExpireTime < now) {
        // There is no point in reconnecting just to leave, so the leave ends here.
        if (m_state == CS_LEAVING_SESSION) {
            logDebug("SessionCommunicator::doRelay(); Idle time is expired while leaving. The session is left.");
            finishLeaving();
            return;
        }
        logDebug("SessionCommunicator::doRelay(); Idle time is expired. Reconnect channels.");
        startSessionReconnection();
    } else if (pingTime < now) {
        logDebug("SessionCommunicator::doRelay(); Idle time is going to expire. Send PING messages.");
        const long wallClock = static_cast<long>(std::time(nullptr));
        sendScreenPing(wallClock);
        sendControlPing(wallClock);
        // No further ping until a message arrives.
        setPingTime(idleExpireTime + 1);
    }
}

void SessionCommunicator::onRelayException(const QString& sender, bool known, Channel current)
{
    // The state decides what follows, not the kind of exception: a relay is reconnected, a leave
    // is finished.
    const int state = m_state;
    const char* channel = current == Channel::Control ? "CONTROL" : "SCREEN";
    if (known)
        logDebug("SessionCommunicator::doRelay: Exception %1", sender);
    switch (state) {
    // A disconnect() can make the state idle while the loop still runs; there is then nothing to
    // recover.
    case CS_IDLE:
        if (known)
            logDebug("SessionCommunicator::doRelay: Exception %1 - CS_IDLE state", sender);
        else
            logError("SessionCommunicator::doRelay: Unhandled C Exception - CS_IDLE state");
        break;
    case CS_RELAY:
        if (known)
            logDebug("SessionCommunicator::doRelay: Exception %1 - CS_RELAY state: Channel: %2", sender, channel);
        else
            logDebug("SessionCommunicator::doRelay: Unhandled C Exception - CS_RELAY state: Channel: %1", channel);
        startSessionReconnection();
        break;
    case CS_LEAVING_SESSION:
        if (known)
            logDebug("SessionCommunicator::doRelay: Exception %1 - CS_LEAVING_SESSION state", sender);
        else
            logError("SessionCommunicator::doRelay: Unhandled C Exception - CS_LEAVING_SESSION state");
        finishLeaving();
        break;
    // A new create or join may have replaced the state. It is left alone, and its own step runs
    // next.
    default:
        if (known)
            logError("SessionCommunicator::doRelay: Exception %1 - Unknown %2 state", sender, state);
        else
            logError("SessionCommunicator::doRelay: Unhandled C Exception - Unknown %1 state", state);
        break;
    }
}

void SessionCommunicator::sendControlPing(long now)
{
    logDebug("SessionCommunicator::sendControlPing: Send PING to force receive some data.");
    auto ping = QSharedPointer<PData>::create(static_cast<unsigned char>(control::REQ_CONTROL_PING));
    // The time travels as text behind the command byte, the place from which textAfterCommand()
    // reads it for the log.
    ping->append(Convert::time2str(now));
    sendControl(ping);
}

void SessionCommunicator::sendScreenPing(long now)
{
    logDebug("SessionCommunicator::sendScreenPing: Send PING to force receive some data.");
    auto ping = QSharedPointer<PData>::create(static_cast<unsigned char>(screen::REQ_SCREEN_PING));
    ping->append(Convert::time2str(now));
    sendScreen(ping);
}

// ---------------------------------------------------------------------------------------------------------------
// Received messages

bool SessionCommunicator::onControlData(const QSharedPointer<PData>& message)
{
    if (message.isNull() || message->length() <= 0)
        return false;
    // Recorded before the switch, which changes the command byte of a ping.
    getRecorder().onControlData(message->data(), message->length(), 0);

    const unsigned char command = message->data()[0];
    switch (command) {
    case control::REQ_CONTROL_PING:
        // The reply is the ping with another command byte, so its text goes back as it came. The
        // received message itself is changed, so whoever reads it from the receive queue finds a
        // pong.
        message->data()[0] = control::RESP_CONTROL_PONG;
        sendControl(QSharedPointer<PData>::create(message.get()));
        logDebug("SessionCommunicator::onControlData: REQ_CONTROL_PING -> REQ_CONTROL_PONG: %1",
                 logText(textAfterCommand(*message)));
        break;
    case control::RESP_CONTROL_PONG:
        logDebug("SessionCommunicator::onControlData: RESP_CONTROL_PONG received: %1",
                 logText(textAfterCommand(*message)));
        break;
    case control::RESP_PARTICIPANT_LEAVE:
        onSessionLeft();
        break;
    case control::RESP_SESSION_END:
        onNotificationSessionEnd();
        break;
    case control::REQ_LOCK_SESSION:
        setLocked(true);
        break;
    case control::REQ_UNLOCK_SESSION:
        setLocked(false);
        break;
    case control::REQ_DISCONNECT_VIEWER:
        onReqDiconnectViewer();
        break;
    case control::CMD_MODULE_MESSAGE:
        if (IModuleMessageHandler* handler = m_moduleHandler)
            handler->onRawModuleMessage(message);
        break;
    case control::NOTIFY_PARTICIPANT_JOINED:
        onNotificationPartyJoined(message);
        break;
    case control::NOTIFY_PARTICIPANT_LEFT:
        onNotificationPartyLeft(message);
        break;
    case control::NOTIFY_PARTICIPANT_DISCONNECTED:
        onNotificationPartyDisconnected(message);
        break;
    case control::NOTIFY_PARTICIPANT_RECONNECTED:
        onNotificationPartyReconnected(message);
        break;
    case control::NOTIFY_ORGANIZER_INFO:
        onNotificationOrganizerInfo(message);
        break;
    case control::NOTIFY_PRESENTER_INFO:
        onNotificationProviderInfo(message);
        break;
    case control::NOTIFY_SWITCH_ORGANIZER:
        onNotificationSwitchOrganizer();
        break;
    case control::NOTIFY_SESSION_EXPIRE_TIME:
        onSessionExpireInfo(message);
        break;
    case control::REQ_RECONNECT_ANOTHER_SERVER:
        onRequestChangeServer(message);
        break;
    default:
        // The result is not needed: a command without a row in the table raises no callback, but
        // it still counts as taken and is queued like the others.
        onCommandOnlyNotice(command);
        break;
    }
    return true;
}

bool SessionCommunicator::onScreenData(const QSharedPointer<PData>& message)
{
    if (message.isNull() || message->length() <= 0)
        return false;
    getRecorder().onScreenData(message->data(), message->length(), 0);

    switch (message->data()[0]) {
    case screen::REQ_SCREEN_PING:
        message->data()[0] = screen::RESP_SCREEN_PONG;
        sendScreen(QSharedPointer<PData>::create(message.get()));
        logDebug("SessionCommunicator::onScreenData: REQ_SCREEN_PING -> REQ_SCREEN_PONG: %1",
                 logText(textAfterCommand(*message)));
        break;
    case screen::RESP_SCREEN_PONG:
        logDebug("SessionCommunicator::onScreenData: RESP_SCREEN_PONG received: %1",
                 logText(textAfterCommand(*message)));
        break;
    // Other commands are not acted on here; the true result leaves it to receiveScreenMessage()
    // whether a reader gets them.
    default:
        break;
    }
    return true;
}

bool SessionCommunicator::onCommandOnlyNotice(unsigned char command)
{
    const auto* notice = std::find_if(std::begin(kCommandOnlyNotices), std::end(kCommandOnlyNotices),
                                      [command](const CommandOnlyNotice& entry) { return entry.command == command; });
    if (notice == std::end(kCommandOnlyNotices))
        return false;
    (listener().*(notice->callback))();
    return true;
}

void SessionCommunicator::onNotificationPartyJoined(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onNotificationPartyJoined"))
        return;
    // The notice is read completely before anybody is told, so one that cannot be read raises no
    // callback and changes no count.
    const ServerNotice notice = ServerNotice::read(message->reader());
    // The features pointer leads into the local `notice` and is valid only during the call; a
    // listener that needs the text later must copy it.
    listener().onPartyJoined(notice.name, notice.number, notice.notify(), notice.features.constData());
    // The recorder is given the change and not the total; onNotificationPartyLeft() passes -1 to
    // match.
    getRecorder().onViewersCountChanged(1);
}

void SessionCommunicator::onNotificationPartyLeft(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onNotificationPartyLeft"))
        return;
    const ServerNotice notice = ServerNotice::read(message->reader());
    // Transfers with the participant end before anyone hears that it left.
    if (IModuleMessageHandler* handler = m_moduleHandler)
        handler->onParticipantLeft(notice.number);
    listener().onPartyLeft(notice.name, notice.number, notice.notify());
    getRecorder().onViewersCountChanged(-1);
}

void SessionCommunicator::onNotificationPartyDisconnected(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onNotificationPartyDisconnected"))
        return;
    const ServerNotice notice = ServerNotice::read(message->reader());
    // A broken link is not a departure: neither this notice nor the reconnection changes the
    // recorder's viewer count.
    listener().onPartyDisconnected(notice.name, notice.number, notice.notify());
}

void SessionCommunicator::onNotificationPartyReconnected(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onNotificationPartyReconnected"))
        return;
    const ServerNotice notice = ServerNotice::read(message->reader());
    // Transfers with the participant resume from where its link broke.
    if (IModuleMessageHandler* handler = m_moduleHandler)
        handler->onParticipantReconnected(notice.number);
    listener().onPartyReconnected(notice.name, notice.number, notice.notify(), notice.features.constData());
}

void SessionCommunicator::onNotificationOrganizerInfo(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onNotificationOrganizerInfo"))
        return;
    const ServerNotice notice = ServerNotice::read(message->reader());
    // Stored before the callback, so a listener that asks for the organizer's id gets the new one.
    // The presenter's notice keeps the same order.
    setOrganizerId(notice.number);
    listener().onOrganizerInfo(notice.number, notice.roleFlag());
}

void SessionCommunicator::onNotificationProviderInfo(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onNotificationProviderInfo"))
        return;
    const ServerNotice notice = ServerNotice::read(message->reader());
    setPresenterId(notice.number);
    listener().onPresenterInfo(notice.number, notice.roleFlag());
}

void SessionCommunicator::onNotificationSwitchOrganizer()
{
    m_creator = true;
    listener().onBecomeOrganizer();
}

void SessionCommunicator::onSessionExpireInfo(const QSharedPointer<PData>& message)
{
    if (!hasData(message, "onSessionExpireInfo"))
        return;
    const ServerNotice notice = ServerNotice::read(message->reader());
    listener().onSessionExpireInfo(static_cast<SessionExpireType>(notice.expireType()), notice.number);
}

void SessionCommunicator::onNotificationSessionEnd()
{
    logInfo("*** SessionCommunicator::onNotificationSessionEnd ***");
    // The end is answered with a leave. The state becomes leaving, and the relay runs on until the
    // server confirms or the deadline passes, so onSessionLeft() follows later than
    // onSessionEnded(). A deadline started by endSession() stays in force.
    sendLeaveSession();
    listener().onSessionEnded();
}

void SessionCommunicator::onSessionLeft()
{
    finishLeaving();
}

void SessionCommunicator::onReqDiconnectViewer()
{
    logInfo("*** SessionCommunicator::onReqDiconnectViewer ***");
    // Told first, so that the listener knows the cause by the time onSessionLeft() arrives.
    listener().onDisconnectedByPresenter();
    sendLeaveSession();
}

void SessionCommunicator::onRequestChangeServer(const QSharedPointer<PData>& message)
{
    const QString address = logText(textAfterCommand(*message));
    // The first colon divides the address: "relay1:5000" gives the host "relay1" and the port
    // 5000. Without a colon the port is 0 and the address is refused below.
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    const QString host = colon < 0 ? address : address.left(colon);
    const int port = colon < 0 ? 0 : Convert::str2int(String(QByteArrayView(address.mid(colon + 1).toLatin1())));
    if (host.isEmpty() || port == 0) {
        logError("SessionCommunicator::onRequestChangeServer: Invalid Server address: %1:%2", host, port);
        // The present server and its connection stay in use.
        return;
    }
    // A participant who is leaving is not moved into the session on another server.
    if (m_state == CS_LEAVING_SESSION) {
        finishLeaving();
        return;
    }
    // Stored before the state changes, so that the reconnection step finds the new address. Unlike
    // startSessionReconnection(), this path does not raise onConnectionLost().
    setServer(host, port);
    closeChannels();
    // A leave may have come from another thread since the check above. Its channels are closed now
    // and can bring no answer, so it is finished here.
    if (!moveState({CS_RELAY}, CS_RECONNECTING_SESSION) && m_state == CS_LEAVING_SESSION)
        finishLeaving();
}

// ---------------------------------------------------------------------------------------------------------------
// The directory's reply

bool SessionCommunicator::initSession(int, XMLItem& reply)
{
    // Only -1 counts as success. Any other code returns before a value is stored, so the session
    // keeps what it had.
    if (Convert::str2int(reply["err_code"].m_value) != -1)
        return false;
    // An id of 0 is taken as none given and leaves the present one in place.
    if (const int id = Convert::str2int(reply["session_id"].m_value); id != 0)
        setSessionID(id);
    // A key in the reply replaces the one that createSession() or joinSession() stored; an empty
    // field keeps it.
    if (const String& key = reply["session_key"].m_value; key.length() > 0)
        setSessionKey(fromAscii(key));
    if (const String& videoKey = reply["videokey"].m_value; videoKey.length() > 0) {
        setVideoKey(fromAscii(videoKey));
        // Logs the size of the key and not the key itself.
        logDebug("SessionCommunicator::initSession: received videokey, size: %1", videoKey.length());
    }
    takeNumber(reply, "max_session_time", [this](int value) { setMaxSessionTime(value); });
    takeNumber(reply, "max_session_idle_time", [this](int value) { setMaxSessionIdleTime(value); });
    takeNumber(reply, "max_reconnect_time", [this](int value) { setMaxReconnectTime(value); });
    takeNumber(reply, "session_establishment_timeout", [this](int value) { m_sessionEstablishmentTimeout = value; });
    // Unlike the numbers above, the panel flag and the session text are replaced by each
    // successful reply, whether or not it carries them.
    m_htmlPanel = Convert::str2bool(reply["hasHtmlPanel"].m_value);
    m_sessionInfo.set(fromAscii(reply["session"].generate(XMLItem::kIndentedForm, true)));

    XMLItem& server = reply["server_info"];
    const QString host = fromAscii(server["host"].m_value);
    const int port = Convert::str2int(server["port"].m_value);
    setServer(host, port);
    if (host.isEmpty() || port == 0) {
        logDebug("SessionCommunicator::prepareServerAddress: Server information is incorrect: %1:%2", host, port);
        // Without a host and a port there is nothing to connect to. This is thrown rather than
        // returned as false, which stands for an error code from the directory; the values read
        // above are stored by then.
        throw CancelConnectProcessException();
    }
    // An empty field keeps the tunnel address of an earlier reply.
    if (const String& tunnel = server["tcp_http_url"].m_value; tunnel.length() > 0)
        m_tunnelUrl.set(fromAscii(tunnel));
    logDebug("SessionCommunicator::prepareServerAddress: Server Info: %1:%2 %3", host, port, m_tunnelUrl.get());
    return true;
}

} // namespace session::communicator
