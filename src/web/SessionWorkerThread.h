#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class ISessionWorkerHost;

/// Every start or join that the interface asks for passes through this worker before it reaches the session
/// controller: it shows the busy overlay, checks that the web service can be reached and that no earlier session is
/// still connected, and answers with its signals, or refuses with a notification.
///
/// Lives on a thread of its own (`SessionWorkerThreadController`), so the connectivity check, which may detect
/// proxies for many seconds, never blocks the GUI thread. Requests reach it through queued connections to its slots
/// and run one at a time in arrival order. The controller connects every answer signal queued, so its work for a
/// start or join runs on the GUI thread after the slot has emitted.
class SessionWorkerThread : public QObject {
    Q_OBJECT

public:
    /// The viewing directions of `startSessionViewingDirection`.
    enum ViewingDirection : int { Show = 0, View = 1, ViewAndControl = 2 };

    SessionWorkerThread();

    /// The controller's side. Set it on the GUI thread before the thread starts; it must outlive the thread. While
    /// there is none, requests are dropped with a log line.
    void setHost(ISessionWorkerHost* host) { m_host.store(host); }

    /// Asks the worker to stop; any thread. A slot that runs goes on to its end.
    void stopSignalled() { m_stopSignalled.store(true); }
    /// Throws `ThreadStopException` once a stop was asked for.
    void checkStopSignal() const;
    /// Sleeps the calling thread for at most `ms` milliseconds.
    void usleep(unsigned long ms);

signals:
    /// The start panel shows its session-password page.
    void panelStartStateSessionSetPassword();
    /// The start panel shows its loading page.
    void panelStartStateSessionLoading();
    /// The scheduler panel hides itself.
    void panelSchedulerHide();
    /// The scheduler list closes.
    void closeSchedulerSessionsList();
    /// Creates the session; `strictKey` travels to the directory as the create request's "strict_key".
    void startSessionStrictKey(const QString& key, const QString& password, const QString& screenName, bool strictKey);
    /// Creates the session with that viewing direction.
    void startSessionViewingDirection(const QString& key, const QString& password, const QString& screenName,
                                      int direction);
    /// Joins the session.
    void joinSessionStrictKey(const QString& key, const QString& password, const QString& screenName);
    /// The conference-call text of a planned meeting's session (empty when the meeting does not include it). It
    /// follows the `startSessionStrictKey` it belongs to, so a receiver connected queued on the same thread takes
    /// it after the session creation has cleared the previous one.
    void conferenceCallInfo(const QString& callInfo);

public slots:
    void onStarted();
    void onFinished();
    /// A planned meeting from the scheduler list.
    void onStartSessionScheduled(const QString& key, const QString& password, const QString& organizer,
                                 const QString& callInfo, bool includeCallInfo);
    /// Handed on at once, without overlay or check.
    void onStartSessionKey(const QString& key, const QString& password, const QString& screenName,
                           bool strictKey = false);
    void onStartSessionFreeAccount();
    /// Starts from the standard profile (`useStandard`) or the selected one.
    void onStartSessionUseProfile(bool useStandard = false);
    /// Handed on at once, without overlay or check.
    void onStartSessionViewingDirection(const QString& key, const QString& password, const QString& screenName,
                                        int direction);
    void onJoinSessionKey(const QString& key, const QString& password, const QString& screenName);
    /// A planned meeting from today's list of the start panel, with the start panel's current profile.
    void onStartTodaySession(int profileId, const QString& key, const QString& password, const QString& organizer,
                             const QString& callInfo, bool includeCallInfo);

private:
    enum Check : unsigned { AccountCheck = 1, ConnectivityCheck = 2, IdleCheck = 4 };

    /// The host, or null with a log line naming `slot`.
    ISessionWorkerHost* hostFor(const char* slot) const;
    /// Runs the checks in `checks`, in the order account, connectivity, idle; the first that fails shows its
    /// notification and gives false.
    static bool passes(ISessionWorkerHost& host, unsigned checks);
    static std::shared_ptr<void> showBusy(ISessionWorkerHost& host, const QString& text, const char* sender);
    /// Hands on a planned meeting's start: its include-call-info flag travels as the strict-key flag.
    void startPlannedMeeting(const QString& key, const QString& password, const QString& organizer,
                             const QString& callInfo, bool includeCallInfo);

    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    std::atomic<bool> m_stopSignalled = false;
    std::atomic<ISessionWorkerHost*> m_host = nullptr;
};
