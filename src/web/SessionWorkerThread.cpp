#include "web/SessionWorkerThread.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "settings/ProfileStore.h"
#include "web/ISessionWorkerHost.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

constexpr const char kJoinSender[] = "SessionWorkerThread::onJoinSessionKey";
constexpr const char kUseProfileSender[] = "SessionWorkerThread::onStartSessionUseProfile";
constexpr const char kFreeAccountSender[] = "SessionWorkerThread::onStartSessionFreeAccount";
constexpr const char kScheduledSender[] = "SessionWorkerThread::onStartSessionScheduled";
constexpr const char kTodaySender[] = "SessionWorkerThread::onStartTodaySession";

} // namespace

SessionWorkerThread::SessionWorkerThread() = default;

void SessionWorkerThread::checkStopSignal() const
{
    if (m_stopSignalled.load())
        throw ThreadStopException();
}

void SessionWorkerThread::usleep(unsigned long ms)
{
    QMutexLocker lock(&m_mutex);
    m_waitCondition.wait(&m_mutex, ms);
}

void SessionWorkerThread::onStarted()
{
    logInfo("SessionWorkerThread: Started thread");
}

void SessionWorkerThread::onFinished()
{
    logInfo("SessionWorkerThread: Finished thread");
}

ISessionWorkerHost* SessionWorkerThread::hostFor(const char* slot) const
{
    ISessionWorkerHost* host = m_host.load();
    if (!host)
        logError("SessionWorkerThread::%1: no controller, request dropped", slot);
    return host;
}

std::shared_ptr<void> SessionWorkerThread::showBusy(ISessionWorkerHost& host, const QString& text, const char* sender)
{
    return host.showBusy(text, QLatin1StringView(sender));
}

bool SessionWorkerThread::passes(ISessionWorkerHost& host, unsigned checks)
{
    if (checks & AccountCheck) {
        host.updateAccountScreenname();
        if (!host.canCreateSession()) {
            host.showNotification(tr("You do not have permission to create a session."));
            return false;
        }
    }
    if ((checks & ConnectivityCheck) && !host.checkProxyConnectionAvailability()) {
        const QString productName = QCoreApplication::translate("QObject", "Nevaro");
        host.showNotification(
            tr("Unable to connect to the <app_name> server.").replace(QLatin1StringView("<app_name>"), productName));
        return false;
    }
    if ((checks & IdleCheck) && !host.isSessionIdle()) {
        host.showNotification(tr("Previous session still connected."));
        return false;
    }
    return true;
}

void SessionWorkerThread::onJoinSessionKey(const QString& key, const QString& password, const QString& screenName)
{
    ISessionWorkerHost* host = hostFor("onJoinSessionKey");
    if (!host)
        return;
    const auto busy = showBusy(*host, tr("Joining session..."), kJoinSender);
    if (passes(*host, ConnectivityCheck | IdleCheck))
        emit joinSessionStrictKey(key, password, screenName);
}

void SessionWorkerThread::onStartSessionKey(const QString& key, const QString& password, const QString& screenName,
                                            bool strictKey)
{
    emit startSessionStrictKey(key, password, screenName, strictKey);
}

void SessionWorkerThread::onStartSessionViewingDirection(const QString& key, const QString& password,
                                                         const QString& screenName, int direction)
{
    emit startSessionViewingDirection(key, password, screenName, direction);
}

void SessionWorkerThread::onStartSessionUseProfile(bool useStandard)
{
    ISessionWorkerHost* host = hostFor("onStartSessionUseProfile");
    if (!host)
        return;
    const auto busy = showBusy(*host, tr("Starting session..."), kUseProfileSender);
    if (!passes(*host, ConnectivityCheck | IdleCheck))
        return;

    ProfileStore& profiles = host->profileStore();
    const int id = useStandard ? profiles.findStandardProfileID() : profiles.getSelectedProfileID();
    if (const ProfileStore::ProfilePointer profile = profiles.findProfile(id)) {
        profiles.setSelectedProfile(profile->getID());
        if (profile->getProfileConfigurationPreferences()->isSessionPasswordEnabled()) {
            // The password page asks for it and sends the start through onStartSessionKey.
            emit panelStartStateSessionSetPassword();
            return;
        }
    }
    // Without a profile the controller falls back to the default or standard profile, or cancels the start.
    emit panelStartStateSessionLoading();
    QString key;
    QString password;
    QString screenName;
    host->getSessionArguments(key, password, screenName);
    onStartSessionKey(key, password, screenName, false);
}

void SessionWorkerThread::onStartSessionFreeAccount()
{
    ISessionWorkerHost* host = hostFor("onStartSessionFreeAccount");
    if (!host)
        return;
    const auto busy = showBusy(*host, tr("Starting session..."), kFreeAccountSender);
    host->prepareFreeAccount();
    onStartSessionUseProfile(true);
}

void SessionWorkerThread::onStartSessionScheduled(const QString& key, const QString& password, const QString& organizer,
                                                  const QString& callInfo, bool includeCallInfo)
{
    ISessionWorkerHost* host = hostFor("onStartSessionScheduled");
    if (!host)
        return;
    const auto busy = showBusy(*host, tr("Starting session..."), kScheduledSender);
    if (!passes(*host, AccountCheck | ConnectivityCheck | IdleCheck))
        return;

    emit closeSchedulerSessionsList();
    ProfileStore& profiles = host->profileStore();
    if (const ProfileStore::ProfilePointer profile = profiles.getDefaultProfile())
        profiles.setSelectedProfile(profile->getID());
    else if (const ProfileStore::ProfilePointer standard = profiles.findStandardProfile())
        profiles.setSelectedProfile(standard->getID());
    startPlannedMeeting(key, password, organizer, callInfo, includeCallInfo);
}

void SessionWorkerThread::onStartTodaySession(int profileId, const QString& key, const QString& password,
                                              const QString& organizer, const QString& callInfo, bool includeCallInfo)
{
    ISessionWorkerHost* host = hostFor("onStartTodaySession");
    if (!host)
        return;
    const auto busy = showBusy(*host, tr("Starting session..."), kTodaySender);
    if (!passes(*host, AccountCheck | ConnectivityCheck | IdleCheck))
        return;

    host->profileStore().setSelectedProfile(profileId);
    startPlannedMeeting(key, password, organizer, callInfo, includeCallInfo);
    emit panelSchedulerHide();
}

void SessionWorkerThread::startPlannedMeeting(const QString& key, const QString& password, const QString& organizer,
                                              const QString& callInfo, bool includeCallInfo)
{
    onStartSessionKey(key, password, organizer, includeCallInfo);
    emit conferenceCallInfo(includeCallInfo ? callInfo : QString());
}
