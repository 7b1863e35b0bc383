#include "ui/shell/tray/ORVTray.h"

#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/tray/TrayLook.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QTimerEvent>

using session::communicator::SessionCommunicator;

ORVTray::ORVTray(Orv& orv, QObject* parent)
    : QSystemTrayIcon(parent)
    , m_orv(orv)
{
    m_blinkTimer.setInterval(kBlinkIntervalMs);
    connect(&m_blinkTimer, &QTimer::timeout, this, &ORVTray::doBlink);
    m_checkTimer.start(kCheckIntervalMs, this);
    connect(&m_orv, &Orv::sessionReconnected, this, &ORVTray::onSessionReconnected);
}

ORVTray::~ORVTray() = default;

void ORVTray::startIconBlink(const QString& icon)
{
    m_phase = 1;
    m_blinkIcon = icon.isEmpty() ? QString::fromLatin1(ui::tray::icons::kIdle) : icon;
    setIcon(QIcon(m_blinkIcon));
    m_blinkTimer.start();
}

void ORVTray::stopIconBlink()
{
    m_phase = 0;
    m_blinkTimer.stop();
}

void ORVTray::doBlink()
{
    if (m_phase == 0)
        return;
    if (m_phase == 3)
        setIcon(QIcon(QString::fromLatin1(ui::tray::icons::kBlank)));
    else if (m_phase == 1)
        setIcon(QIcon(m_blinkIcon));
    m_phase = m_phase % 3 + 1;
}

void ORVTray::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_checkTimer.timerId()) {
        QSystemTrayIcon::timerEvent(event);
        return;
    }
    checkNow();
}

void ORVTray::checkNow(const QDateTime& now)
{
    checkSessionExpire(now.toSecsSinceEpoch());
    checkConnectionLost(now.toMSecsSinceEpoch());
    doAutoConnect(now.toSecsSinceEpoch());
}

void ORVTray::checkSessionExpire(qint64 nowSeconds)
{
    if (!Orv::isPresenter()) {
        m_expiry.reset();
        return;
    }
    const qint64 expiry = m_orv.sessionCommunicator().getSessionExpireTime();
    if (expiry <= 0) {
        m_expiry.reset();
        emit checkExpiredTime(expiry);
        return;
    }
    const qint64 remaining = expiry - nowSeconds;
    emit checkExpiredTime(remaining);
    if (const auto text = m_expiry.onTick(remaining))
        emit notice(*text);
}

void ORVTray::checkConnectionLost(qint64 nowMs)
{
    const int state = m_orv.sessionCommunicator().getState();
    if (state == SessionCommunicator::CS_IDLE)
        m_lostNoticeShown = false; // given up: the session's end was told instead
    if (state != SessionCommunicator::CS_RECONNECTING_SESSION && state != SessionCommunicator::CS_CANCEL_CONNECTION)
        return;
    const auto& lifecycle = m_orv.lifecycle().state();
    const auto due = [nowMs](qint64 deadline, qint64& reported) {
        if (deadline == 0 || deadline == reported || nowMs < deadline)
            return false;
        reported = deadline;
        return true;
    };
    const bool presenterDue = due(lifecycle.presenterReconnectDeadline, m_reportedPresenterDeadline);
    const bool viewerDue = due(lifecycle.viewerReconnectDeadline, m_reportedViewerDeadline);
    if (presenterDue || viewerDue) {
        m_lostNoticeShown = true;
        emit linkNotice(tr("Connection with the server has been lost. Trying to restore it."));
    }
}

void ORVTray::onSessionReconnected()
{
    // A break too short to be told of needs no word of its end either.
    if (!m_lostNoticeShown)
        return;
    m_lostNoticeShown = false;
    emit linkNotice(tr("The connection with the server has been restored."));
}

void ORVTray::doAutoConnect(qint64 nowSeconds)
{
    ConfigurationManager& configuration = m_orv.configuration();
    const ui::tray::AutoSessionStarter::Setting create{
        configuration.getAutoCreateSessionTime(), configuration.getAutoCreateSessionKey(),
        configuration.getAutoCreateSessionPassword(), configuration.autoCreateSessionScreenName()};
    const ui::tray::AutoSessionStarter::Setting join{
        configuration.getAutoJoinSessionTime(), configuration.getAutoJoinSessionKey(),
        configuration.getAutoJoinSessionPassword(), configuration.getAutoJoinSessionScreenName()};
    const bool idle = !Orv::isPresenter() && !Orv::isViewer();
    const auto request =
        m_autoStarter.onTick(idle, configuration.getProfileStore().isProfileLoaded(), create, join, nowSeconds);
    if (!request)
        return;
    SessionWorkerThread* worker = m_orv.sessionWorker() ? m_orv.sessionWorker()->worker() : nullptr;
    if (request->create) {
        ApplicationState::setStartedAsAutoCreatedSession(true);
        emit startSessionKey(request->key, request->password, request->screenName, true);
        if (worker)
            QMetaObject::invokeMethod(
                worker, [worker, r = *request] { worker->onStartSessionKey(r.key, r.password, r.screenName, true); });
    } else {
        emit joinSessionKey(request->key, request->password, request->screenName);
        if (worker)
            QMetaObject::invokeMethod(
                worker, [worker, r = *request] { worker->onJoinSessionKey(r.key, r.password, r.screenName); });
    }
}
