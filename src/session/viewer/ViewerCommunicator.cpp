/*
 * Runs the viewer's screen and control channels, each on a thread that repeats one step: take a
 * wake token, pick up the attached session, wait for a message, handle it. Screen messages go to
 * the ScreenStream; control messages drive the pointer, remote control and the queue of input.
 * Session callbacks are passed on to the listener, a few of them after updating cursor, presenter
 * or control state here. Code that changes something a sleeping thread must notice changes it
 * first and wakes the thread afterwards. attach and detach swap the session while the threads keep
 * running.
 */
#include "session/viewer/ViewerCommunicator.h"

#include "base/Exception.h"
#include "base/FreeMemory.h"
#include "base/Log.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/viewer/IViewerEventListener.h"
#include "session/viewer/ScreenStream.h"
#include "session/wire/BareMessage.h"
#include "session/wire/CursorShape.h"
#include "session/wire/MessageIds.h"
#include "session/wire/MouseInfo.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/ViewerClick.h"

#include <chrono>

namespace session::communicator {

using channel::RemoteControlEvents;
using session::view::CachedCursor;
using session::view::ScreenStream;

namespace {

/// An answer to the input that is this late is taken as lost, so that control does not freeze.
constexpr int kInputAnswerTimeout = 500;
/// The longest a channel thread sleeps without a message. Its deadlines, a screen that stalls and an input answer
/// that is lost, shorten the wait, and whatever else it must look at wakes it.
constexpr std::chrono::milliseconds kChannelWait{1000};
/// After this long without a screen message, the decoder's buffers and the heap's free memory go back.
constexpr std::chrono::milliseconds kReleaseWhenStill{2000};

QSharedPointer<channel::PData> messageOf(const QByteArray& bytes)
{
    return QSharedPointer<channel::PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                  static_cast<int>(bytes.size()));
}

} // namespace

ViewerCommunicator::ViewerCommunicator(QObject* parent)
    : ISessionEventListener(parent)
    , m_stream(std::make_unique<ScreenStream>(m_screen, [this](const QSharedPointer<channel::PData>& message) {
        // Set only while screenStep runs, so the stream's requests go to the session whose message
        // is being handled. A request made outside a step is dropped.
        if (m_screenSession)
            m_screenSession->sendScreen(message);
    }))
{
}

ViewerCommunicator::~ViewerCommunicator()
{
    // Must wait: the threads use this object's members, and destroying a std::thread that is still
    // joinable terminates the process.
    stopCommunicator(true);
}

void ViewerCommunicator::setEventListener(IViewerEventListener* listener)
{
    m_listener = listener;
    if (listener)
        listener->setCommunicator(this);
}

ISessionEventListener& ViewerCommunicator::listener() const
{
    // With no listener set, the shared null listener stands in, so the callbacks below can forward
    // without a check.
    if (IViewerEventListener* listener = m_listener)
        return *listener;
    return nullSessionEventListener();
}

bool ViewerCommunicator::startCommunicator()
{
    if (m_running)
        return true;
    // Threads told to stop without waiting may still be finishing.
    for (std::thread* thread : {&m_controlThread, &m_screenThread}) {
        // Assigning to a std::thread that is still joinable terminates the process, so old threads
        // are joined even when they have long finished.
        if (thread->joinable())
            thread->join();
    }
    // Cleared only after the joins: a thread still on its way out would otherwise read false and
    // go on running beside its successor.
    m_stopping = false;
    m_controlThread = std::thread([this] { runChannel(Channel::Control); });
    m_screenThread = std::thread([this] { runChannel(Channel::Screen); });
    m_running = true;
    return true;
}

bool ViewerCommunicator::stopCommunicator(bool wait)
{
    {
        // Set under the mutex that the waiting threads hold while they test it, so that none can
        // test, miss the notification and then sleep.
        std::lock_guard lock(m_stateMutex);
        m_stopping = true;
    }
    // Two ways to sleep need two ways to wake: the condition variable reaches threads that have no
    // session, the tokens reach those waiting for a message. With `wait`, this must not be called
    // on a channel thread, which would join itself.
    m_stateChanged.notify_all();
    wakeChannels();
    // Without `wait` the threads finish by themselves; the next start or the destructor joins them.
    if (wait) {
        for (std::thread* thread : {&m_controlThread, &m_screenThread}) {
            if (thread->joinable())
                thread->join();
        }
    }
    m_running = false;
    return true;
}

// Replaces the session; a null one just leaves the communicator detached. The old session is let
// go first, so that the cursors and the input queue are emptied when no channel step is using
// them. With `startOver` false nothing is asked for here, and the screen and pointer requests wait
// for the channels' own markers.
void ViewerCommunicator::attach(const QSharedPointer<ISessionCommunicator>& session, bool startOver)
{
    detach();
    endRemoteControl(false);
    m_cursors.clear();
    {
        std::lock_guard lock(m_inputMutex);
        m_pendingInput.clear();
        // An answer still due from the old session will not come through the new one; left set,
        // the flag would hold back the first input until the timeout.
        m_inputInFlight = false;
    }
    if (session)
        session->setEventListener(this);
    // Set before the session is published: a thread that picks up the new session must find the
    // flags already there in its first step.
    m_screenStartOver = startOver;
    m_controlStartOver = startOver;
    {
        std::lock_guard lock(m_stateMutex);
        m_session = session;
    }
    m_stateChanged.notify_all();
    wakeChannels();
}

void ViewerCommunicator::detach()
{
    {
        // The state mutex is released before the busy ones are taken. A channel thread takes them
        // in the opposite order, busy first and then state in currentSession, so holding both here
        // could deadlock.
        std::lock_guard lock(m_stateMutex);
        m_session.reset();
    }
    wakeChannels();
    // Wait for a message in hand to be finished.
    {
        // Taking the lock and dropping it at once is the wait. A step that gets the lock later
        // sees that the session has changed and skips it, so no step uses the old session after
        // this returns. Not to be called from a channel thread, which already holds its busy lock
        // during a step.
        std::lock_guard busy(m_controlBusy);
    }
    {
        std::lock_guard busy(m_screenBusy);
    }
    endRemoteControl(false);
}

bool ViewerCommunicator::isAttached() const
{
    std::lock_guard lock(m_stateMutex);
    return !m_session.isNull();
}

QSharedPointer<ISessionCommunicator> ViewerCommunicator::currentSession() const
{
    std::lock_guard lock(m_stateMutex);
    // Returns a shared pointer, so the session stays alive for the caller even if it is detached
    // meanwhile.
    return m_session;
}

void ViewerCommunicator::forceScreenInit()
{
    m_stream->forceScreenInit();
    // The stream only notes the wish in a flag; the wake ends the thread's wait so that its next
    // step polls at once.
    wakeChannels();
}

void ViewerCommunicator::runChannel(Channel which)
{
    std::mutex& busy = which == Channel::Screen ? m_screenBusy : m_controlBusy;
    while (true) {
        // Taken before the state is read: whatever changes it afterwards rings this token.
        const std::stop_token wake = wakeToken(which);
        QSharedPointer<ISessionCommunicator> session;
        {
            std::unique_lock lock(m_stateMutex);
            // No timeout: without a session the thread sleeps here until attach or
            // stopCommunicator notifies it.
            m_stateChanged.wait(lock, [this] { return m_stopping || m_session; });
            if (m_stopping)
                return;
            session = m_session;
        }
        std::lock_guard hold(busy);
        // The session may have been detached between reading it and getting the busy lock. This
        // second look, under the lock, is what detach relies on.
        if (currentSession() != session)
            continue; // detached meanwhile
        // A step that throws is logged and the loop goes on, so one bad message does not end the
        // channel.
        try {
            if (which == Channel::Screen)
                screenStep(*session, wake);
            else
                controlStep(*session, wake);
        } catch (const Exception& error) {
            logError(QStringLiteral("ViewerCommunicator::runChannel:%1: %2")
                         .arg(error.getErrorSender(), error.getErrorMessage()));
        } catch (const std::exception& error) {
            logError(QStringLiteral("ViewerCommunicator::runChannel: %1").arg(QString::fromLocal8Bit(error.what())));
        }
    }
}

std::stop_token ViewerCommunicator::wakeToken(Channel which)
{
    std::lock_guard lock(m_wakeMutex);
    std::stop_source& source = which == Channel::Screen ? m_screenWake : m_controlWake;
    // A stop source fires once and stays fired, so a spent one is replaced; otherwise each later
    // wait would end at once. A wake that came between two steps is discarded with it, which loses
    // nothing: the change behind it was made earlier, and the step about to run reads it.
    if (source.stop_requested())
        source = std::stop_source();
    return source.get_token();
}

void ViewerCommunicator::wakeChannels()
{
    std::lock_guard lock(m_wakeMutex);
    m_screenWake.request_stop();
    m_controlWake.request_stop();
}

void ViewerCommunicator::screenStep(ISessionCommunicator& session, std::stop_token wake)
{
    // A plain pointer is enough, since runChannel holds a shared one for the whole step.
    m_screenSession = &session;
    if (m_screenStartOver.exchange(false))
        m_stream->start();
    // Comes before the limit is worked out: poll may send a request and restart the stall clock,
    // and the wait should count from there.
    m_stream->poll();
    QSharedPointer<channel::PData> message;
    // With the default stall timeout of 3000 ms and 2400 ms gone, untilStall gives 601 ms and that
    // is the limit. With 500 ms gone it gives 2501 ms and the limit is 1000 ms; the same when no
    // screen is due.
    const auto limit = std::min(m_stream->untilStall().value_or(kChannelWait), kChannelWait);
    if (session.awaitScreen(message, limit, std::move(wake)) && message) {
        m_lastScreenMessage.start();
        m_screenReleased = false;
        if (m_stream->onMessage(*message) == ScreenStream::Outcome::ScreenCompleted) {
            if (IViewerEventListener* viewer = m_listener)
                viewer->onScreenReceived(m_stream->isFirstScreen());
        }
    } else if (!m_screenReleased && m_lastScreenMessage.isValid() &&
               m_lastScreenMessage.elapsed() >= kReleaseWhenStill.count()) {
        // A still screen: what the largest chunks left goes back to the system until the next change.
        m_stream->releaseBuffers();
        base::releaseFreeMemory();
        // Once per still period; the next message clears the flag. As a wait lasts at most a
        // second, the release comes soon after the two seconds are over.
        m_screenReleased = true;
    }
    m_screenSession = nullptr;
}

void ViewerCommunicator::controlStep(ISessionCommunicator& session, std::stop_token wake)
{
    if (m_controlStartOver.exchange(false))
        requestMouseInfo(session);
    auto limit = kChannelWait;
    {
        std::lock_guard lock(m_inputMutex);
        // Input sent 180 ms ago leaves 500 - 180 + 1 = 321 ms. The extra millisecond matters
        // because the test below asks for more than 500. Input overdue by more than that would
        // give a negative wait, which becomes 0.
        if (m_inputInFlight)
            limit = std::clamp(std::chrono::milliseconds(kInputAnswerTimeout - m_inputSent.elapsed() + 1),
                               std::chrono::milliseconds(0), kChannelWait);
    }
    QSharedPointer<channel::PData> message;
    if (session.awaitControl(message, limit, std::move(wake)) && message && !message->isEmpty())
        onControlMessage(session, *message);
    // Locked again only now, since onControlMessage takes this mutex itself. The check also runs
    // after a message was handled, so steady traffic cannot put off the timeout.
    std::lock_guard lock(m_inputMutex);
    if (m_inputInFlight && m_inputSent.elapsed() > kInputAnswerTimeout) {
        m_inputInFlight = false;
        // The lost batch is not sent again; the queue moves on to the next one.
        sendPendingInput(session);
    }
}

void ViewerCommunicator::onControlMessage(ISessionCommunicator& session, const channel::PData& message)
{
    namespace control = channel::control;
    namespace modules = channel::modules;
    switch (message.data()[0]) {
    case modules::kChannelAttached:
    case modules::CHANNEL_RECONNECTED:
    case control::NOTIFY_PRESENTER_MOUSE_READY:
        requestMouseInfo(session);
        break;
    case control::RESP_MOUSE_INFO:
        onMouseInfo(session, message);
        break;
    case control::REQ_START_REMOTE_CONTROL:
        onRemoteControlGranted(message);
        break;
    case control::REQ_STOP_REMOTE_CONTROL:
        endRemoteControl(true);
        break;
    case control::RESP_REMOTE_CONTROL_INFO_OK: {
        std::lock_guard lock(m_inputMutex);
        // The answer frees the way for the next batch: apart from the timeout, only one is on its
        // way at a time. What piled up meanwhile goes out now.
        m_inputInFlight = false;
        sendPendingInput(session);
        break;
    }
    case control::RESP_REMOTE_CONTROL_DENIED: {
        // Notices that name another party are ignored; the id 0 counts as meant for this viewer
        // too.
        const auto notice = channel::PartyMessage::read(message.reader());
        if (IViewerEventListener* viewer = m_listener;
            viewer && notice && (notice->partyId == 0 || notice->partyId == session.getPartyId()))
            viewer->onRemoteControlDenied();
        break;
    }
    default:
        break; // pongs, notices and file chunks: the session communicator has handled them
    }
}

void ViewerCommunicator::requestMouseInfo(ISessionCommunicator& session)
{
    session.sendControl(
        QSharedPointer<channel::PData>::create(static_cast<unsigned char>(channel::control::REQ_MOUSE_INFO)));
}

void ViewerCommunicator::onMouseInfo(ISessionCommunicator& session, const channel::PData& message)
{
    if (const auto info = channel::MouseInfo::read(message.reader())) {
        m_screen.setPointer({info->x, info->y}, info->cursorId);
        // Read once, so that the check and the request use the same id even if onPresenterInfo
        // changes it in between.
        const int presenter = m_presenterId;
        // The shape comes back later through onSysModuleMessage, which puts it into the same
        // cache. With no presenter known, nothing is marked, so a later report of this cursor can
        // still ask.
        if (presenter > 0 && m_cursors.markRequested(info->cursorId)) {
            const QByteArray payload = channel::CursorShape::requestBytes(info->cursorId);
            session.sendModuleMessage(channel::modules::REQ_MOUSE_CURSOR, presenter,
                                      reinterpret_cast<const unsigned char*>(payload.constData()),
                                      static_cast<int>(payload.size()), session.getPartyId());
        }
    }
    // One request is enough: from then on the presenter reports every move and every new shape by itself.
}

void ViewerCommunicator::onRemoteControlGranted(const channel::PData& message)
{
    const auto notice = channel::PartyMessage::read(message.reader());
    const QSharedPointer<ISessionCommunicator> session = currentSession();
    if (!notice || !session)
        return;
    if (notice->partyId != session->getPartyId()) {
        endRemoteControl(true); // someone else has it now
        return;
    }
    // A repeated grant changes nothing and is not announced twice.
    if (m_remoteControl.exchange(true))
        return;
    emit remoteControlChanged(true);
    if (IViewerEventListener* viewer = m_listener)
        viewer->onRemoteControlStarted();
}

// Gives up control, if held, and drops input not yet sent. The exchange lets just one of several
// callers do the work, so it may be called at any time. `notify` concerns the listener only: the
// signal goes out whenever control really ends. The in-flight flag stays, because the batch
// already sent may still be answered.
void ViewerCommunicator::endRemoteControl(bool notify)
{
    if (!m_remoteControl.exchange(false))
        return;
    {
        std::lock_guard lock(m_inputMutex);
        m_pendingInput.clear();
    }
    emit remoteControlChanged(false);
    if (IViewerEventListener* viewer = m_listener; viewer && notify)
        viewer->onRemoteControlStopped();
}

void ViewerCommunicator::sendAskRemoteControl()
{
    if (const auto session = currentSession())
        session->sendControl(messageOf(
            channel::PartyMessage{channel::control::REQ_ASK_REMOTE_CONTROL, session->getPartyId()}.toBytes()));
}

void ViewerCommunicator::sendStopRemoteControl()
{
    const auto session = currentSession();
    if (!session)
        return;
    session->sendControl(messageOf(
        channel::PartyMessage{channel::control::NOTIFY_REMOTE_CONTROL_STOPPED, session->getPartyId()}.toBytes()));
    // The viewer gave control up itself, so its listener gets no onRemoteControlStopped; the
    // signal still goes out.
    endRemoteControl(false);
}

// Queues input and sends it if no earlier batch is waiting for its answer; without control or a
// session it is dropped. Of the events move A, move B, press, move C, the queue keeps B, press, C:
// moves merge only with a move directly before them, so a press still happens where the pointer
// was.
void ViewerCommunicator::sendRemoteInput(const QList<RemoteControlEvents::Event>& events)
{
    if (!m_remoteControl || events.isEmpty())
        return;
    const auto session = currentSession();
    if (!session)
        return;
    std::lock_guard lock(m_inputMutex);
    for (const RemoteControlEvents::Event& event : events) {
        // Only the newest of several moves in a row matters.
        if (event.kind == RemoteControlEvents::MouseMove && !m_pendingInput.isEmpty() &&
            m_pendingInput.last().kind == RemoteControlEvents::MouseMove)
            m_pendingInput.last() = event;
        else
            m_pendingInput.append(event);
    }
    if (!m_inputInFlight)
        sendPendingInput(*session);
}

/// With m_inputMutex held.
void ViewerCommunicator::sendPendingInput(ISessionCommunicator& session)
{
    // The flag is looked at again because control can end after sendRemoteInput has checked it, or
    // while a batch is out.
    if (m_pendingInput.isEmpty() || !m_remoteControl)
        return;
    RemoteControlEvents input;
    input.partyId = session.getPartyId();
    // Takes at most kMaxEvents from the front, in order; the rest waits for the next answer or the
    // timeout.
    input.events = m_pendingInput.mid(0, RemoteControlEvents::kMaxEvents);
    m_pendingInput.remove(0, input.events.size());
    // Sent with the mutex held: the handler of the answer needs the same mutex, so even a very
    // quick answer is handled only after the flag below is set.
    session.sendControl(messageOf(input.toBytes()));
    m_inputInFlight = true;
    m_inputSent.start();
    // The control thread may be asleep without a deadline: it has one now.
    std::lock_guard lock(m_wakeMutex);
    m_controlWake.request_stop();
}

void ViewerCommunicator::sendViewerClick(QPoint position)
{
    // Clicks need no remote control and skip the input queue.
    if (const auto session = currentSession())
        session->sendControl(
            messageOf(channel::ViewerClick{session->getPartyId(), position.x(), position.y()}.toBytes()));
}

// The session's callbacks.

void ViewerCommunicator::onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime)
{
    // Like most callbacks from here on, this only hands the event to the listener and keeps no
    // state.
    listener().onSessionCreated(sessionKey, maxSessionTime, maxSessionIdleTime);
}

void ViewerCommunicator::onSessionCreateFailed(int code, const QString& reason)
{
    listener().onSessionCreateFailed(code, reason);
}

void ViewerCommunicator::onJoinSuccess()
{
    listener().onJoinSuccess();
}

void ViewerCommunicator::onJoinFailed(int code, const QString& reason)
{
    listener().onJoinFailed(code, reason);
}

void ViewerCommunicator::onJoinCancelled()
{
    listener().onJoinCancelled();
}

void ViewerCommunicator::onServerUnreachable()
{
    listener().onServerUnreachable();
}

void ViewerCommunicator::onUnableToCommunicate()
{
    listener().onUnableToCommunicate();
}

void ViewerCommunicator::onTestingConnection(int test)
{
    listener().onTestingConnection(test);
}

void ViewerCommunicator::onTestingConnectionCompleted()
{
    listener().onTestingConnectionCompleted();
}

void ViewerCommunicator::onTestingConnectionFailed()
{
    listener().onTestingConnectionFailed();
}

void ViewerCommunicator::onDistributedServersError(int errorCode)
{
    listener().onDistributedServersError(errorCode);
}

void ViewerCommunicator::onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType,
                                                       char* user, int userSize, char* password, int passwordSize)
{
    // The buffers are passed on as they are, so whatever the listener writes lands in the caller's
    // memory, within the sizes given.
    listener().onProxyAuthenticationRequired(host, port, proxyType, user, userSize, password, passwordSize);
}

void ViewerCommunicator::onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port,
                                                           unsigned int proxyType, char* user, int userSize,
                                                           char* password, int passwordSize, char* domain,
                                                           int domainSize)
{
    listener().onProxyNTLMAuthenticationRequired(host, port, proxyType, user, userSize, password, passwordSize, domain,
                                                 domainSize);
}

void ViewerCommunicator::onProxyAuthenticationFailed()
{
    listener().onProxyAuthenticationFailed();
}

void ViewerCommunicator::onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                              unsigned int proxyType)
{
    listener().onUnknownProxyAuthenticationRequired(host, port, proxyType);
}

void ViewerCommunicator::onPasswordProtectedSession()
{
    listener().onPasswordProtectedSession();
}

void ViewerCommunicator::onWaitingOrganizer(const char* sessionText)
{
    listener().onWaitingOrganizer(sessionText);
}

void ViewerCommunicator::onConnectionLost()
{
    // The signal goes first, so directly connected slots run before the listener.
    emit connectionLost();
    listener().onConnectionLost();
}

void ViewerCommunicator::onSessionReconnected()
{
    // Nothing is asked for again here: the CHANNEL_RECONNECTED marker in each channel does that,
    // restarting the stream on the screen thread and requesting the mouse info on the control
    // thread.
    listener().onSessionReconnected();
}

void ViewerCommunicator::onReconnectFailed(int code, const QString& reason)
{
    listener().onReconnectFailed(code, reason);
}

void ViewerCommunicator::onDisconnectedByPresenter()
{
    listener().onDisconnectedByPresenter();
}

void ViewerCommunicator::onSessionLeft()
{
    // Control ends before the listener hears of it, so the listener finds it already gone.
    endRemoteControl(false);
    listener().onSessionLeft();
}

void ViewerCommunicator::onSessionEnded()
{
    endRemoteControl(false);
    listener().onSessionEnded();
}

void ViewerCommunicator::onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size)
{
    if (id == channel::modules::RESP_MOUSE_CURSOR) {
        if (const auto shape = channel::CursorShape::read(ByteReader(data, size))) {
            // Stored before the signal, so that a slot looking up the id can find the shape. A
            // shape that cannot be read is skipped, but the message is still forwarded below.
            m_cursors.insert(CachedCursor::fromShape(*shape));
            emit cursorShapeReceived(shape->cursorId);
        }
    }
    listener().onSysModuleMessage(sender, id, data, size);
}

void ViewerCommunicator::onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size)
{
    listener().onModuleMessage(sender, id, data, size);
}

void ViewerCommunicator::onPartyJoined(const QString& name, int id, bool notify, const char* features)
{
    listener().onPartyJoined(name, id, notify, features);
}

void ViewerCommunicator::onPartyLeft(const QString& name, int id, bool notify)
{
    listener().onPartyLeft(name, id, notify);
}

void ViewerCommunicator::onPartyDisconnected(const QString& name, int id, bool notify)
{
    listener().onPartyDisconnected(name, id, notify);
}

void ViewerCommunicator::onPartyReconnected(const QString& name, int id, bool notify, const char* features)
{
    listener().onPartyReconnected(name, id, notify, features);
}

void ViewerCommunicator::onOrganizerInfo(int id, bool flag)
{
    listener().onOrganizerInfo(id, flag);
}

void ViewerCommunicator::onPresenterInfo(int id, bool flag)
{
    // A new presenter has its own pointer shapes and grants control afresh.
    if (m_presenterId.exchange(id) != id)
        m_cursors.clear();
    // Runs even when the same presenter is reported again. A change from 5 to 7 clears the cursors
    // and ends control; 7 reported once more keeps the cursors but still ends control.
    endRemoteControl(false);
    listener().onPresenterInfo(id, flag);
}

void ViewerCommunicator::onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds)
{
    listener().onSessionExpireInfo(type, seconds);
}

void ViewerCommunicator::onBecomeOrganizer()
{
    listener().onBecomeOrganizer();
}

void ViewerCommunicator::onAskBecomePresenter(int partyId, const QString& name, bool remoteControl)
{
    // The question goes to the listener and no answer is given here. m_presenterId changes only in
    // onPresenterInfo, not in the callbacks about becoming or stopping as presenter.
    listener().onAskBecomePresenter(partyId, name, remoteControl);
}

void ViewerCommunicator::onCancelBecomePresenter()
{
    listener().onCancelBecomePresenter();
}

void ViewerCommunicator::onBecomePresenterOK()
{
    listener().onBecomePresenterOK();
}

void ViewerCommunicator::onBecomePresenterDenied(int code, const QString& description)
{
    listener().onBecomePresenterDenied(code, description);
}

void ViewerCommunicator::onReqStopPresenter()
{
    // Only passed on: the channel threads and the session carry on until stopCommunicator, attach
    // or detach is called.
    listener().onReqStopPresenter();
}

void ViewerCommunicator::onReqStartPresenter()
{
    listener().onReqStartPresenter();
}

void ViewerCommunicator::onRespStopPresenterOK()
{
    listener().onRespStopPresenterOK();
}

void ViewerCommunicator::onRespStartPresenterOK()
{
    listener().onRespStartPresenterOK();
}

void ViewerCommunicator::onRespStartPresenterFail()
{
    listener().onRespStartPresenterFail();
}

} // namespace session::communicator
