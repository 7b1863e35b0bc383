/*
 * Forwards calls from the update check, the auto-join and the busy guards to the controller, the
 * web worker and the tray menus. Calls to the worker and the tray are queued to the thread of the
 * receiving object, while the others run directly in the caller's thread. The window parts are
 * optional: without a tray or an enabler the matching call does nothing.
 */
#include "app/ControllerBridge.h"

#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"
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
    // The values must be stored first, because the next call works on the pending request and
    // takes no arguments.
    keepForStartup(request);
    m_orv.lifecycle().runPendingAutoJoinOnceProfilesArrived();
}

void ControllerBridge::requestCheckForUpdates()
{
    CommThread* worker = m_orv.commThreadController().commThread().get();
    // The worker is the context object, so the lambda runs in the worker's own thread and this
    // call returns before the request is made.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->requestCheckForUpdates(); }, Qt::QueuedConnection);
}

QString ControllerBridge::getVersionNumber() const
{
    return QCoreApplication::applicationVersion();
}

void ControllerBridge::enableCheckForUpdates()
{
    if (m_enableCheckForUpdates)
        m_enableCheckForUpdates();
}

void ControllerBridge::onMenuExit()
{
    // Not quit(), which the main window's refusal to close would cancel.
    QCoreApplication::exit(EXIT_SUCCESS);
}

// The sender's name is captured by value because the lambda runs after this call has returned,
// even when the caller is already on the GUI thread.
void ControllerBridge::setBusy(bool busy, const QString& sender)
{
    // The menus offer only "Panel" and "Exit" while busy; they change on the GUI thread.
    if (TrayManager* tray = m_tray.data())
        QMetaObject::invokeMethod(
            tray, [tray, busy, sender] { tray->setBusy(busy, sender); }, Qt::QueuedConnection);
}
