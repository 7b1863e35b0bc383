#pragma once

#include "session/communicator/ISessionCommunicator.h"
#include "session/communicator/LockedValue.h"
#include "session/communicator/SessionChannel.h"
#include "session/communicator/WakeupEvent.h"
#include "settings/SessionSettings.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <memory>

namespace session::communicator {

class IModuleMessageHandler;
class ISessionConnector;
class ISessionEventListener;

namespace recorder {
class ISessionRecorder;
}

/// The client side of a session: a state machine on the session communicator's thread that creates or joins a
/// session through its connector, relays the CONTROL and SCREEN channels, keeps them alive with pings, reconnects
/// when they go silent or break, answers the server's notices and hands every received message on.
///
/// Threads. `SessionCommunicatorController` owns the thread; each queued `doRun()` runs one step for the current
/// state and posts the next, so that slot calls queued for the thread are served between steps. The requests
/// (`createSession`, `joinSession`, `leaveSession`, `endSession`, `disconnect`) come from the GUI thread: they store
/// their values and move the state with one atomic store or compare-and-set, then wake the thread, whose waits are
/// only upper bounds. Sends come from any thread and wake the relay at once. Every listener callback is made on the
/// communicator's thread.
///
/// Every received message is shown to the recorder, handled (pings answered, notices turned into callbacks, module
/// messages handed to the module-message handler), and then queued for the channel threads; the relay drops only
/// repeated screen requests and the screen messages that arrive while the end of a screen pass waits to be sent.
class SessionCommunicator : public ISessionCommunicator {
    Q_OBJECT
    Q_PROPERTY(int relayWait READ getRelayWait WRITE setRelayWait)
    Q_PROPERTY(int idlePause READ getIdlePause WRITE setIdlePause)
    Q_PROPERTY(int farewellWait READ getFarewellWait WRITE setFarewellWait)

public:
    /// The stored values are fixed: the log names them.
    enum State : int {
        CS_IDLE = 0,
        CS_RELAY = 1,
        CS_CREATING_SESSION = 2,
        CS_JOINING_SESSION = 3,
        CS_RECONNECTING_SESSION = 4,
        CS_CANCEL_CONNECTION = 5,
        CS_LEAVING_SESSION = 6,
    };

    /// Milliseconds the relay waits at most for traffic; -1 waits for traffic, a request or a deadline only. Every
    /// queued message, change of state and stop wakes the relay at once, and the ping, idle and farewell deadlines
    /// bound its wait, so a still session sleeps until something happens.
    static constexpr int kDefaultRelayWait = -1;
    static constexpr int kDefaultIdlePause = 300;
    static constexpr int kDefaultSessionEstablishmentTimeout = 40;
    /// Milliseconds that a cancel spends at most handing its leave request to a server that was just connected.
    static constexpr int kCancelSendMs = 1000;
    /// Milliseconds that the server has to answer an end or a leave; past them the session ends on this side.
    static constexpr int kDefaultFarewellWait = 5000;

    explicit SessionCommunicator(QObject* parent = nullptr);
    ~SessionCommunicator() override;

    // ISessionCommunicator.
    bool initSession(int sessionId, XMLItem& reply) override;
    void sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int sender) override;
    void sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data, int size,
                           int sender) override;
    void sendControl(const QSharedPointer<channel::PData>& message) override;
    void sendControl(const unsigned char* data, int size) override;
    void sendScreen(const QSharedPointer<channel::PData>& message) override;
    void sendScreen(const unsigned char* data, int size) override;
    bool receiveControl(QSharedPointer<channel::PData>& out) override;
    bool receiveScreen(QSharedPointer<channel::PData>& out) override;
    bool awaitControl(QSharedPointer<channel::PData>& out, std::chrono::milliseconds limit,
                      std::stop_token stop) override;
    bool awaitScreen(QSharedPointer<channel::PData>& out, std::chrono::milliseconds limit,
                     std::stop_token stop) override;
    void flush() override;

    // Session requests (GUI thread).

    /// Starts creating a session. Unless `keepState`, the per-session values start afresh. Messages still queued
    /// in either direction are dropped, so that nothing of an earlier session reaches this one.
    void createSession(const QString& accountName, const QString& accountPassword, const QString& sessionKey,
                       const QString& sessionPassword, bool strictKey, bool keepState);
    /// Starts joining a session, as `createSession` does.
    virtual void joinSession(const QString& accountName, const QString& accountPassword, const QString& sessionKey,
                             const QString& sessionPassword, const QString& screenName, bool keepState);
    /// Cancels a create or join, or leaves a running or reconnecting session; does nothing in other states.
    void leaveSession();
    /// Asks the server to end the session for everyone; its answer ends it. The state does not change. Without an
    /// answer within the farewell wait, the session is left here as if the server had answered. A link lost
    /// meanwhile is restored for the end's sake, and the end goes out again.
    void endSession();
    /// Drops the session's connections without a word to the server: both channels are closed, the state is idle.
    void disconnect();
    /// Queues REQ_PARTICIPANT_LEAVE and enters `CS_LEAVING_SESSION`, whose relay runs until the server answers or
    /// the farewell wait has passed.
    void sendLeaveSession();

    // The thread.

    /// Waits and the relay end at once; the next step quits the thread's event loop instead of running. Any thread.
    void stopSignalled();
    bool isStopping() const { return m_stopping; }
    /// Pauses the communicator's thread for `ms` at most (-1 without limit), ending early when a request, a queued
    /// message or a stop arrives. True when woken early. Every pause of the session layer goes through it.
    bool waitForRequest(int ms);
    /// Wakes the thread out of `waitForRequest` and out of the relay's wait.
    void wake() { m_wakeup.notify(); }

    int getRelayWait() const { return m_relayWait; }
    /// -1 waits for traffic, a request or a deadline only.
    void setRelayWait(int ms) { m_relayWait = ms; }
    int getIdlePause() const { return m_idlePause; }
    void setIdlePause(int ms) { m_idlePause = ms; }
    int getFarewellWait() const { return m_farewellWait; }
    void setFarewellWait(int ms) { m_farewellWait = ms; }
    /// An end or a leave of this session has waited longer than the farewell wait for the server's answer.
    bool isFarewellOverdue() const;
    /// Whether a reconnection is to stop: a farewell is overdue and it is no end. An end for everyone goes out again
    /// after the reconnection, however long that takes within the reconnection time.
    bool isReconnectionAbandoned() const { return !m_endRequested && isFarewellOverdue(); }
    /// Sends the end for everyone again, and gives the server the farewell wait anew to answer it.
    void resendEnd();

    // The state, for the steps and their connector.

    int getState() const { return m_state; }
    /// One store; wakes the thread.
    void setState(int state);
    /// Moves the state from `expected` to `desired` unless another thread changed it first; wakes the thread.
    bool compareAndSetState(int expected, int desired);
    /// Throws `CancelConnectProcessException` when a cancel is pending, or when a reconnection would only carry a
    /// farewell that is overdue.
    void checkCancelConnect() const;
    /// Gives the channels up and begins reconnecting: the channels are closed, then the listener hears
    /// `onConnectionLost()`; messages queued from then on go out after the reconnection. A session that is being
    /// left counts as left instead.
    void startSessionReconnection();
    /// Closes both channels, CONTROL first. Communicator thread only.
    void closeChannels();

    channel::SessionChannel& controlChannel() { return m_control; }
    channel::SessionChannel& screenChannel() { return m_screen; }

    // Collaborators. Set them before the thread starts.

    void setConnector(std::unique_ptr<ISessionConnector> connector);
    ISessionConnector* getConnector() const { return m_connector.get(); }
    /// Not owned; null hands module messages to nobody.
    void setModuleMessageHandler(IModuleMessageHandler* handler) { m_moduleHandler = handler; }
    IModuleMessageHandler* getModuleMessageHandler() const { return m_moduleHandler; }
    /// Not owned; null returns to the do-nothing recorder. Any thread.
    void setRecorder(recorder::ISessionRecorder* recorder);
    recorder::ISessionRecorder& getRecorder() const { return *m_recorder; }
    /// The listener that is set, or a do-nothing one: callbacks never need a check.
    ISessionEventListener& listener() const;

    session::settings::SessionSettings& getSessionSettings() { return m_sessionSettings; }

    // The values of the session being created or joined.

    QString getAccountName() const { return m_accountName.get(); }
    QString getAccountPassword() const { return m_accountPassword.get(); }
    bool isStrictKey() const { return m_strictKey; }
    /// The local participant created the session or was made its organizer.
    bool isCreator() const { return m_creator; }
    void setCreator(bool creator) { m_creator = creator; }
    /// Set by the session controller: the local participant presents.
    bool isPresenterRole() const { return m_presenterRole; }
    void setPresenterRole(bool presenter) { m_presenterRole = presenter; }
    bool isInvisible() const { return m_invisible; }
    bool hasHtmlPanel() const { return m_htmlPanel; }
    bool isEndRequested() const { return m_endRequested; }
    int getPendingPresenterRequest() const { return m_pendingPresenterRequest; }
    void setPendingPresenterRequest(int partyId) { m_pendingPresenterRequest = partyId; }
    int getAskingParticipantId() const { return m_askingParticipantId; }
    void setAskingParticipantId(int partyId) { m_askingParticipantId = partyId; }

    /// The directory addresses to try, in order.
    void addServerUrl(const QString& url);
    void emptyServerUrls();
    QList<QString> getServerUrls() const { return m_serverUrls.get(); }
    /// The session server that the directory named, or that the server moved this participant to.
    QString getServerHost() const { return m_serverHost.get(); }
    int getServerPort() const { return m_serverPort; }
    void setServer(const QString& host, int port);
    QString getTunnelUrl() const { return m_tunnelUrl.get(); }
    /// The HTTP tunnel address to use until the directory's reply names one of its own.
    void setTunnelUrl(const QString& url) { m_tunnelUrl.set(url); }
    /// Seconds that connecting the channels may take.
    int getSessionEstablishmentTimeout() const { return m_sessionEstablishmentTimeout; }
    /// The directory reply's "session" element as XML text.
    QString getSessionInfo() const { return m_sessionInfo.get(); }
    /// The primary screen's size that a create tells the directory; the handler of `updateScreenGeometry()` sets it.
    void setScreenSize(int width, int height)
    {
        m_screenWidth = width;
        m_screenHeight = height;
    }
    int getScreenWidth() const { return m_screenWidth; }
    int getScreenHeight() const { return m_screenHeight; }

    // The relay (communicator thread).

    /// Handles a received message and answers whether to queue it: false only for a null or empty one.
    bool onControlData(const QSharedPointer<channel::PData>& message);
    bool onScreenData(const QSharedPointer<channel::PData>& message);
    /// Sets both deadlines from now, when idle detection is on.
    void updateExpireTime();
    /// `now` is the wall-clock time in seconds, written into the ping.
    void sendControlPing(long now);
    void sendScreenPing(long now);

    /// Blocks of voice audio, handed to the recorder on the caller's thread.
    void onAudioDataCapture(const QSharedPointer<QByteArray>& data, int sampleCount, int channels);
    void onAudioDataSpeaker(const QSharedPointer<QByteArray>& data, int sampleCount, int channels);

signals:
    void doRun();
    void applySessionSettingsForViewer();
    void applyChangedSessionSettings();
    void confirmSessionSettings(int sender);
    void updateScreenGeometry();

public slots:
    void onStarted();
    void onRun();
    void onFinished();
    /// Sends `length` bytes of `data` from the local participant; the file-transfer managers call it directly.
    void onSendModuleMessage(unsigned char id, int to, const QByteArray& data, int length);

private:
    enum class Channel { Control, Screen };

    void initState();
    /// Reports the end of the open session to the module-message handler when the state shows it is over: idle, or
    /// a state of a later create or join. Communicator thread.
    void noteSessionBoundary(int state);
    void reportSessionEnded();
    void runStep(int state);
    void onStepException(const QString& sender, bool known);
    void onIdle();
    void doCancelConnection();
    /// Writes what waits in the CONTROL channel's queue of a connection that is up, for `kCancelSendMs` at most.
    void sendQueuedControl();
    void callConnector(void (ISessionConnector::*step)(SessionCommunicator&), int state);

    void doRelay();
    void relayLoop(Channel& current);
    void onRelayException(const QString& sender, bool known, Channel current);
    bool isRelaying() const;
    int relayTimeout() const;
    void receiveControlMessage();
    void receiveScreenMessage();
    void checkIdleTime();
    /// Starts the farewell wait unless one runs already. Any thread.
    void startFarewellClock();
    /// The leave is over, answered or not: channels closed, idle, `onSessionLeft()`.
    void finishLeaving();
    void queueLeaveRequest();
    /// Moves the state to `desired` from the first of `from` that it holds; false when it holds none.
    bool moveState(std::initializer_list<int> from, int desired);

    void onNotificationPartyJoined(const QSharedPointer<channel::PData>& message);
    void onNotificationPartyLeft(const QSharedPointer<channel::PData>& message);
    void onNotificationPartyDisconnected(const QSharedPointer<channel::PData>& message);
    void onNotificationPartyReconnected(const QSharedPointer<channel::PData>& message);
    void onNotificationOrganizerInfo(const QSharedPointer<channel::PData>& message);
    void onNotificationProviderInfo(const QSharedPointer<channel::PData>& message);
    void onNotificationSwitchOrganizer();
    void onSessionExpireInfo(const QSharedPointer<channel::PData>& message);
    void onNotificationSessionEnd();
    void onSessionLeft();
    void onReqDiconnectViewer();
    void onRequestChangeServer(const QSharedPointer<channel::PData>& message);
    /// The handlers of the notices that carry nothing but their command.
    bool onCommandOnlyNotice(unsigned char command);

    WakeupEvent m_wakeup;
    /// Rung once, by `stopSignalled`, and never cleared: it ends every socket wait of this thread from then on, so a
    /// quit does not wait out a connection's deadline.
    WakeupEvent m_stopEvent;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_state = CS_IDLE;
    std::atomic<int> m_relayWait = kDefaultRelayWait;
    std::atomic<int> m_idlePause = kDefaultIdlePause;

    std::atomic<bool> m_endRequested = false;
    std::atomic<int> m_farewellWait = kDefaultFarewellWait;
    /// Steady milliseconds by which the server must have answered the end or leave; 0 while none is asked.
    std::atomic<std::int64_t> m_farewellDeadline = 0;
    LockedValue<QString> m_accountName;
    LockedValue<QString> m_accountPassword;
    std::atomic<bool> m_strictKey = false;
    std::atomic<bool> m_creator = false;
    std::atomic<bool> m_presenterRole = false;
    std::atomic<bool> m_invisible = false;
    std::atomic<bool> m_htmlPanel = false;
    LockedValue<QList<QString>> m_serverUrls;
    LockedValue<QString> m_serverHost;
    std::atomic<int> m_serverPort = 0;
    LockedValue<QString> m_tunnelUrl;
    std::atomic<int> m_sessionEstablishmentTimeout = kDefaultSessionEstablishmentTimeout;
    LockedValue<QString> m_sessionInfo;
    std::atomic<int> m_screenWidth = 0;
    std::atomic<int> m_screenHeight = 0;
    std::atomic<int> m_pendingPresenterRequest = 0;
    std::atomic<int> m_askingParticipantId = 0;
    /// Counts the creates and joins requested; the GUI thread adds one per request.
    std::atomic<int> m_sessionSerial = 0;
    /// The count of the session the handler was told of and not yet told the end of; 0 for none. Communicator thread.
    int m_openSession = 0;

    std::unique_ptr<ISessionConnector> m_connector;
    std::atomic<IModuleMessageHandler*> m_moduleHandler = nullptr;
    std::atomic<recorder::ISessionRecorder*> m_recorder;

    channel::SessionChannel m_control;
    channel::SessionChannel m_screen;
    session::settings::SessionSettings m_sessionSettings;
};

} // namespace session::communicator
