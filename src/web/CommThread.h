#pragma once

#include "base/Exception.h"
#include "net/HttpClient.h"
#include "settings/ProxyInfo.h"
#include "web/ICommThreadHost.h"
#include "web/ICommThreadReceivers.h"
#include "web/ReservationFields.h"
#include "web/SecureWebClient.h"
#include "web/SessionRequest.h"
#include "web/WebRequestCode.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

class XMLItem;

/// The web-service worker: every web request of the program runs here, one at a time and in queue order, on the
/// worker's own thread (`CommThreadController` owns both), so that connection searches, proxy negotiation, the
/// enciphered exchange and plain downloads never block the GUI thread.
///
/// A request function builds a `SessionRequest` and queues it. The worker runs it through the connection
/// configurations with every fallback (primary and backup address, the remembered configurations, a direct
/// connection), stores the answer in the record and posts a `CommThreadEvent`; on the GUI thread the event calls
/// `onGUIEvent`, which hands the answer by request code to its asker (`ICommThreadReceivers`) and, after a
/// connection failure, offers the connection-failure dialog through the host.
///
/// Every request taken from the queue ends in exactly one result event (`WebRequestResult`), also when the user
/// declines to give proxy credentials (`WR_NO_CREDENTIALS`); only a request that meets the host's quit flag ends
/// silently. Requests that the user drops after a connection failure reach their askers as `WR_CANCELLED`; those still
/// queued when the worker stops get nothing. After `WR_NO_CONNECTION` the worker pauses until the dispatch has dealt
/// with it; only the dispatch puts a request back, once, when the user confirms the dialog.
///
/// Threads: `sendRequest`, `requeueRequest`, `emptyRequestQueue` and the state queries on any thread; the request
/// functions, `onGUIEvent` and the setters on the GUI thread; everything else on the worker thread.
class CommThread : public QObject {
    Q_OBJECT

public:
    using RequestPointer = QSharedPointer<SessionRequest>;

    /// How often the voice-access watchdog looks whether the voice access data arrived.
    static constexpr std::chrono::milliseconds kAudioInitInfoCheckInterval = std::chrono::seconds(15);
    /// The fourth replacement of a configuration by a direct connection ends the request.
    static constexpr int kMaxDirectFallbacks = 4;
    /// Retries of the voice access data up to this number keep the watchdog armed.
    static constexpr int kMaxAudioInitInfoRetry = 9;
    /// The path of the update manifest on the update server.
    static constexpr QLatin1StringView kUpdateManifestPath{"/5_10_0/version_mac.xml"};

    explicit CommThread(QObject* parent = nullptr);
    ~CommThread() override;

    /// GUI thread, before the thread starts. Both must outlive the worker's thread; either may be the controller.
    void setHost(ICommThreadHost* host) { m_host = host; }
    void setReceivers(ICommThreadReceivers* receivers) { m_receivers = receivers; }
    /// How long a send or an answer's body may make no progress before the request fails with `TimeoutException`
    /// (`HttpClient::kDefaultInactivityLimit` at first). Before the thread starts.
    void setInactivityLimit(std::chrono::milliseconds limit);

    // Queueing; any thread. The XML is written into the record at once. No error is reported here.

    /// An enciphered XML request; the pointer value of `tag` comes back with the answer.
    void sendRequest(int code, const XMLItem& xml, void* tag, bool showWaitingDialog);
    /// A plain GET of `address`; `tag` is sign-extended to 64 bits.
    void sendRequest(int code, const QString& address, int tag, bool showWaitingDialog);
    void sendRequest(int code, const QString& address, const XMLItem& xml, void* tag, bool showWaitingDialog);

    /// Puts a copy of the record at the head of the queue, so that it runs next. Null does nothing.
    void requeueRequest(const RequestPointer& request);
    /// Removes every pending request and answers them; the running one is not affected.
    QList<RequestPointer> emptyRequestQueue();
    int pendingRequestCount() const;
    /// Set after `WR_NO_CONNECTION` until the dispatch has dealt with it: no request is taken meanwhile.
    bool isPaused() const { return m_isPaused.load(); }
    bool isAudioInitInfoPending() const { return m_audioInitInfoPending.load(); }

    // The requests, by code (see `WebRequestCode`); GUI thread: they read the host's account, names and key. Each
    // queues one request and returns at once.

    void requestSchedulerList();
    void requestSchedulerNew(ReservationData* reservation, const ReservationFields& fields);
    void requestSchedulerUpdate(ReservationData* reservation, const ReservationFields& fields);
    /// Sends only the meeting's session key.
    void requestSchedulerDelete(ReservationData* reservation, const ReservationFields& fields);
    void requestLoadProfiles();
    /// Queues nothing when the configuration store holds no profile with that id.
    void requestSaveProfile(int profileId);
    void requestDeleteProfile(int profileId);
    void requestDownload(const QString& url, int taskId);
    void requestCheckForUpdates();
    /// `participantId` is not sent. A retry up to `kMaxAudioInitInfoRetry` arms the watchdog, a later one disarms it.
    void requestAudioInitInfo(int sessionId, int participantId, const QString& version, int retry);
    void requestTelcoList(int sessionId, int participantId, int retry);
    void requestTelcoListOffline(int retry);
    void requestTelcoListForWaitingLounge(const QString& sessionKey, int retry);

    /// The answer dispatch of a finished request with its result; GUI thread, called by the result event.
    void onGUIEvent(const QSharedPointer<QObject>& request, int error);

    /// Asks the run loop to end after the request that is running. Any thread.
    void stopSignalled() { m_stopSignalled.store(true); }
    /// Throws `ThreadStopException` once a stop was asked for.
    void checkStopSignal() const;

signals:
    /// A turn of the run loop, queued to the worker's own thread. Emitted whenever there may be work: the loop sleeps
    /// in the thread's event loop while the queue is empty or the worker paused.
    void doRun();

public slots:
    void onStarted();
    void onFinished();
    void onRun();
    /// The voice-access watchdog's tick (worker thread); the check itself runs on the GUI thread.
    void onTimeoutCheckAudioInitInfo();

private:
    /// The state of one request's execution: the configuration it tries and how far the fallbacks have gone.
    struct Execution;
    /// What follows a failed attempt.
    enum class Next {
        Retry,
        Ended,
    };

    /// One request to its end; posts at most one result event (none while the user quits).
    void executeRequest(const RequestPointer& request);
    /// Finds the configuration to try; false when the request has ended.
    bool findConfiguration(Execution& execution);
    /// One attempt through the current configuration, with the fallbacks after its failure.
    Next sendAttempt(Execution& execution);
    /// The next remembered configuration, else the backup address, else the request ends with `exhausted`.
    Next walk(Execution& execution, const char* retryLine, int exhausted);
    Next askCredentials(Execution& execution, bool askDomain);
    QString webServiceAddress(int addressIndex) const;
    /// Sends the request through one configuration; the answer goes into the record. Throws on failure.
    void processUrl(const QSharedPointer<ProxyInfo>& configuration, const RequestPointer& request, int addressIndex);
    /// The connectivity test: a configuration that reaches `address`, saved, in `configuration`; the validation's
    /// code in `code`.
    void testConnection(const QString& address, const QSharedPointer<ProxyInfo>& configuration, int& code);
    /// An incomplete configuration becomes a direct connection.
    static void checkForValidProxyParameters(ProxyInfo& configuration);
    /// Asks the host for credentials and puts them into the configuration; false when the user gave none.
    bool askProxyAuthenticationInfo(ProxyInfo& configuration, bool askDomain);
    void postResult(const RequestPointer& request, int code);
    /// Pauses the worker and posts `WR_NO_CONNECTION`.
    void postNoConnection(const RequestPointer& request);

    /// At the tail, or the head; wakes the run loop.
    void enqueue(RequestPointer request, bool atHead);
    /// The head of the queue, or null when the queue is empty or the worker paused.
    RequestPointer takeNextRequest();
    /// Lets the worker take requests again and wakes it.
    void resume();

    void dispatchSuccess(SessionRequest& request);
    void dispatchFailure(SessionRequest& request, int error);
    /// After `WR_NO_CONNECTION`: the dialog, then a retry or an empty queue; the worker runs again afterwards.
    void handleConnectionFailure(const RequestPointer& request);
    /// On the GUI thread: the voice panel is told to retry when the access data still have not come.
    void checkAudioInitInfo();

    ICommThreadHost* m_host = nullptr;
    ICommThreadReceivers* m_receivers = nullptr;

    mutable QMutex m_requestQueueMutex;
    QList<RequestPointer> m_requestQueue;
    SecureWebClient m_secureWebClient{this};
    HttpClient m_httpClient;
    std::atomic<bool> m_isPaused = false;
    /// Lives on the worker thread while it runs.
    std::unique_ptr<QTimer> m_audioInitInfoTimer;
    std::atomic<bool> m_audioInitInfoPending = false;
    std::atomic<bool> m_stopSignalled = false;
    /// Lives on the thread that built the worker (the GUI thread) and receives the result events.
    std::unique_ptr<QObject> m_eventTarget;
};
