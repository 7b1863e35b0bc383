#include "app/ControllerBridge.h"

#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"

#include <QCoreApplication>

ControllerBridge::ControllerBridge(Orv& orv)
    : m_orv(orv)
{
}

bool ControllerBridge::isIdle() const
{
    return m_orv.isIdle();
}

void ControllerBridge::keepForStartup(const application::autojoin::AutoJoinRequest& request)
{
    m_orv.lifecycle().setPendingAutoJoin(request.sessionKey, request.sessionPassword, request.screenName);
}

void ControllerBridge::joinFromAutoJoin(const application::autojoin::AutoJoinRequest& request)
{
    keepForStartup(request);
    m_orv.lifecycle().runPendingAutoJoin();
}

void ControllerBridge::requestCheckForUpdates()
{
    CommThread* worker = m_orv.commThreadController().commThread().get();
    QMetaObject::invokeMethod(
        worker, [worker] { worker->requestCheckForUpdates(); }, Qt::QueuedConnection);
}

QString ControllerBridge::getVersionNumber() const
{
    return QCoreApplication::applicationVersion();
}

void ControllerBridge::onMenuExit()
{
    QCoreApplication::quit();
}
