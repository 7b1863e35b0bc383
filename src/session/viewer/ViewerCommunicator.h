#pragma once

#include "session/communicator/ISessionCommunicator.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/viewer/CursorCache.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/RemoteControlEvents.h"

#include <QElapsedTimer>
#include <QList>
#include <QSharedPointer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace session::view {
class ScreenStream;
}

namespace session::communicator {

class IViewerEventListener;

/// The viewer's side of a session: two threads that drain the session's CONTROL and SCREEN receive queues while the
/// viewer role is attached, decode the presenter's screen into `screen()`, follow the presenter's pointer and remote
/// control, and send the viewer's requests and input.
///
/// Only one role consumes the receive queues at a time: the threads take messages only between `attach` and `detach`,
/// and `detach` returns once neither is in the middle of one. Every message taken is handled or dropped; nothing is
/// left to pile up.
///
/// As the session's event listener it passes every session callback on to its own listener, after noting what the
/// viewer needs: the presenter's id, the end of remote control, the pointer shapes. Threads: see each operation;
/// `attach`, `detach`, `startCommunicator` and `stopCommunicator` belong to the GUI thread.
class ViewerCommunicator : public ISessionEventListener {
    Q_OBJECT

public:
    explicit ViewerCommunicator(QObject* parent = nullptr);
    /// Stops both threads and waits for them.
    ~ViewerCommunicator() override;

    /// Sets the listener (not owned; null for none) and links it back to this communicator.
    void setEventListener(IViewerEventListener* listener);
    IViewerEventListener* getEventListener() const { return m_listener; }

    /// Starts the two channel threads unless they run. They wait idle until a session is attached.
    bool startCommunicator();
    /// Stops the channel threads; with `wait`, returns once they have ended. Clears the running flag and answers
    /// true.
    bool stopCommunicator(bool wait);
    bool isRunning() const { return m_running; }

    /// Becomes the role that consumes the session's messages, and the session's listener. A role that takes over
    /// from the presenter role gets no channel marker, so `startOver` asks for the full screen and the pointer at
    /// once; otherwise the channel's attach marker does it.
    void attach(const QSharedPointer<ISessionCommunicator>& session, bool startOver);
    /// Stops consuming; returns once neither thread handles a message.
    void detach();
    bool isAttached() const;

    /// The received screen; lives as long as the communicator.
    session::view::ViewerScreen& screen() { return m_screen; }
    session::view::CursorCache& cursors() { return m_cursors; }

    /// Whether the presenter's screen is paused, as the viewer last learned it.
    bool isPaused() const { return m_screen.isPaused(); }
    /// The zoom percent of the last screen header; 100 when the presenter does not scale.
    int getPresenterZoom() const { return m_screen.zoomPercent(); }
    /// Set while the presenter lets this viewer control its keyboard and mouse.
    bool isRemoteControl() const { return m_remoteControl; }
    int getPresenterId() const { return m_presenterId; }

    /// Asks the presenter for remote control.
    void sendAskRemoteControl();
    /// Ends remote control from this side (NOTIFY_REMOTE_CONTROL_STOPPED).
    void sendStopRemoteControl();
    /// Input for the presenter while in control; dropped otherwise. One message is in flight at a time, and events
    /// that come meanwhile go out together with the answer (moves merged). Any thread.
    void sendRemoteInput(const QList<channel::RemoteControlEvents::Event>& events);
    /// Shows the presenter where this viewer clicked. Any thread.
    void sendViewerClick(QPoint position);

    // ISessionEventListener (the session communicator's thread): noted, then passed on.
    void onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) override;
    void onSessionCreateFailed(int code, const QString& reason) override;
    void onJoinSuccess() override;
    void onJoinFailed(int code, const QString& reason) override;
    void onJoinCancelled() override;
    void onServerUnreachable() override;
    void onUnableToCommunicate() override;
    void onTestingConnection(int test) override;
    void onTestingConnectionCompleted() override;
    void onTestingConnectionFailed() override;
    void onDistributedServersError(int errorCode) override;
    void onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType, char* user,
                                       int userSize, char* password, int passwordSize) override;
    void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType, char* user,
                                           int userSize, char* password, int passwordSize, char* domain,
                                           int domainSize) override;
    void onProxyAuthenticationFailed() override;
    void onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                              unsigned int proxyType) override;
    void onPasswordProtectedSession() override;
    void onWaitingOrganizer(const char* sessionText) override;
    void onConnectionLost() override;
    void onSessionReconnected() override;
    void onReconnectFailed(int code, const QString& reason) override;
    void onDisconnectedByPresenter() override;
    void onSessionLeft() override;
    void onSessionEnded() override;
    void onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override;
    void onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override;
    void onPartyJoined(const QString& name, int id, bool notify, const char* features) override;
    void onPartyLeft(const QString& name, int id, bool notify) override;
    void onPartyDisconnected(const QString& name, int id, bool notify) override;
    void onPartyReconnected(const QString& name, int id, bool notify, const char* features) override;
    void onOrganizerInfo(int id, bool flag) override;
    void onPresenterInfo(int id, bool flag) override;
    void onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds) override;
    void onBecomeOrganizer() override;
    void onAskBecomePresenter(int partyId, const QString& name, bool remoteControl) override;
    void onCancelBecomePresenter() override;
    void onBecomePresenterOK() override;
    void onBecomePresenterDenied(int code, const QString& description) override;
    void onReqStopPresenter() override;
    void onReqStartPresenter() override;
    void onRespStopPresenterOK() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;

signals:
    /// A pointer shape arrived (session communicator's thread).
    void cursorShapeReceived(quint32 id);
    /// Remote control began or ended for this viewer (control thread).
    void remoteControlChanged(bool active);
    /// The session's channels broke; the picture is out of date until the reconnection brings a new one.
    void connectionLost();

public slots:
    /// The recorder needs a screen header. Only notes it: the screen thread asks for the full screen, once. Any
    /// thread; it may be called from inside this viewer's own sends.
    void forceScreenInit();

private:
    enum class Channel { Control, Screen };

    void runChannel(Channel which);
    void screenStep(ISessionCommunicator& session, std::stop_token wake);
    void controlStep(ISessionCommunicator& session, std::stop_token wake);
    /// A token for the next wait of the channel's thread: a fresh one once the last was rung.
    std::stop_token wakeToken(Channel which);
    /// Rings both channel threads.
    void wakeChannels();
    void onControlMessage(ISessionCommunicator& session, const channel::PData& message);
    void onMouseInfo(ISessionCommunicator& session, const channel::PData& message);
    void requestMouseInfo(ISessionCommunicator& session);
    void onRemoteControlGranted(const channel::PData& message);
    void endRemoteControl(bool notify);
    void onInputAnswered();
    void sendPendingInput(ISessionCommunicator& session);
    QSharedPointer<ISessionCommunicator> currentSession() const;
    ISessionEventListener& listener() const;

    std::atomic<IViewerEventListener*> m_listener = nullptr;
    session::view::ViewerScreen m_screen;
    session::view::CursorCache m_cursors;
    std::unique_ptr<session::view::ScreenStream> m_stream;

    mutable std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    QSharedPointer<ISessionCommunicator> m_session;
    /// Held while a thread takes and handles one message, so that `detach` can wait for it.
    std::mutex m_controlBusy;
    std::mutex m_screenBusy;
    /// The session the screen thread is working for, during its step; the stream's requests go there.
    ISessionCommunicator* m_screenSession = nullptr;

    /// Each channel thread waits for its messages with a token of one of these, taken afresh before it looks at
    /// its state; a stop, a detach or a start-over rings them, so that the threads look again at once.
    std::mutex m_wakeMutex;
    std::stop_source m_controlWake;
    std::stop_source m_screenWake;

    std::thread m_controlThread;
    std::thread m_screenThread;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_screenStartOver = false;
    std::atomic<bool> m_controlStartOver = false;

    std::atomic<bool> m_remoteControl = false;
    std::atomic<int> m_presenterId = 0;

    std::mutex m_inputMutex;
    QList<channel::RemoteControlEvents::Event> m_pendingInput;
    bool m_inputInFlight = false;
    QElapsedTimer m_inputSent;
    /// The screen thread's own: since the last screen message, and whether memory went back since.
    QElapsedTimer m_lastScreenMessage;
    bool m_screenReleased = false;
};

} // namespace session::communicator
