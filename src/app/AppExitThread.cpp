/*
 * Does the stopping part of a quit: run takes the Orv, stops its session controller, the two role
 * communicators and the web controllers in turn, and emits its signal last. The debug lines
 * between the stops show how far an exit got.
 */
#include "app/AppExitThread.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/viewer/ViewerCommunicator.h"
#include "ui/shell/WaitingDialogPrivate.h"
#include "web/CommThreadController.h"
#include "web/SessionWorkerThreadController.h"

AppExitThread::AppExitThread(QObject* parent)
    : QThread(parent)
{
}

void AppExitThread::run()
{
    // The shared pointer keeps the Orv alive until the last stop has returned. Without an instance
    // there is nothing to stop, and the signal still goes out.
    if (const QSharedPointer<Orv> orv = Orv::Instance()) {
        const WaitingDialogPrivate busy(tr("Exiting..."), QStringLiteral("AppExitThread::run"), m_busyState);

        orv->sessionController().stop(true);
        logDebug("AppExitThread::run SessionCommunicator Exit");
        orv->roles().presenter().stopCommunicator(true);
        logDebug("AppExitThread::run ProviderCommunicator Exit");
        orv->roles().viewer().stopCommunicator(true);
        logDebug("AppExitThread::run ViewerCommunicator Exit");
        logDebug("AppExitThread::run StopperThread Exit");
        orv->commThreadController().stop(true);
        logDebug("AppExitThread::run CommThread Exit");
        if (SessionWorkerThreadController* worker = orv->sessionWorker())
            worker->stop(true);
        logDebug("AppExitThread::run SessionWorkerThread Exit");
    }
    emit quitApplication();
}
