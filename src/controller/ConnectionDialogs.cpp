#include "controller/ConnectionDialogs.h"

#include "controller/Orv.h"
#include "controller/ProxyCredentials.h"
#include "controller/WebServiceHost.h"
#include "settings/ProxyInfo.h"
#include "ui/settings/ConnectionFailureNotificationDialog.h"
#include "ui/settings/ProxyAuthenticationRequestDialog.h"
#include "web/ProxyManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <utility>

namespace controller {

ConnectionDialogs::ConnectionDialogs(Orv& orv, QWidget* dialogParent, std::function<void()> hideAllPanels)
    : m_orv(orv)
    , m_dialogParent(dialogParent)
    , m_hideAllPanels(std::move(hideAllPanels))
{
    setObjectName(QStringLiteral("ConnectionDialogs"));
    m_orv.proxyCredentials().setPrompt(
        [this](const ProxyCredentials::Question& question) -> std::optional<IProxyCredentialsProvider::Credentials> {
            ProxyAuthenticationRequestDialog dialog(nullptr,
                                                    QStringLiteral("%1 : %2").arg(question.host).arg(question.port),
                                                    question.type, question.withDomain);
            if (dialog.exec() != QDialog::Accepted) {
                if (m_hideAllPanels)
                    m_hideAllPanels();
                return std::nullopt;
            }
            IProxyCredentialsProvider::Credentials answer{dialog.userName(), dialog.password(), dialog.domain()};
            // Every remembered configuration of that proxy takes the credentials, so that none asks again.
            ProxyInfo entered(question.type, ProxyInfo::PS_MANUAL, question.host, question.port, answer.name,
                              answer.password, answer.domain, {});
            ProxyManager::Instance()->updateConnectionConfigurationCredentials(entered);
            return answer;
        });
    WebServiceHost& host = m_orv.webServiceHost();
    host.setConnectionFailureDialog([this] { return showConnectionFailureDialog() == 1; });
    if (m_dialogParent) {
        QWidget* window = m_dialogParent->window();
        window->installEventFilter(this);
        host.setMainWindowVisible(window->isVisible() && !window->isMinimized());
    }
    // A join that the session ended offers the dialog too; its result is not used. Queued, so that the join's own
    // handling ends before the dialog's event loop runs.
    connect(&m_orv, &Orv::connectionFailureDialog, this, &ConnectionDialogs::onConnectionFailureDialog,
            Qt::QueuedConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [&host] { host.setExiting(true); });
}

bool ConnectionDialogs::eventFilter(QObject* watched, QEvent* event)
{
    // A minimised window is out of sight as much as a hidden one: no dialog comes up for it.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange) {
        if (QWidget* window = m_dialogParent ? m_dialogParent->window() : nullptr; window && watched == window)
            m_orv.webServiceHost().setMainWindowVisible(type != QEvent::Hide && window->isVisible() &&
                                                        !window->isMinimized());
    }
    return QObject::eventFilter(watched, event);
}

ConnectionDialogs::~ConnectionDialogs()
{
    m_orv.webServiceHost().setMainWindowVisible(false);
    m_orv.proxyCredentials().setPrompt({});
    m_orv.webServiceHost().setConnectionFailureDialog({});
}

int ConnectionDialogs::showConnectionFailureDialog()
{
    if (QThread::currentThread() == thread())
        return onConnectionFailureDialog();
    int result = 0;
    QMetaObject::invokeMethod(this, &ConnectionDialogs::onConnectionFailureDialog, Qt::BlockingQueuedConnection,
                              &result);
    return result;
}

int ConnectionDialogs::onConnectionFailureDialog()
{
    // A join that the quit itself ends is no failure to ask about, and a dialog now would hold the quit up.
    if (m_orv.webServiceHost().isExiting())
        return 0;
    // One dialog at a time: a further request meanwhile takes the answer the user gave the one before.
    if (m_failureDialogOpen)
        return m_lastFailureAnswer;
    m_failureDialogOpen = true;
    Orv* orv = &m_orv;
    ConnectionFailureNotificationDialog dialog(m_dialogParent, m_orv.configuration(),
                                               [orv] { orv->emitClearProxyBlacklists(); });
    const int result = dialog.exec() == QDialog::Accepted ? 1 : 0;
    m_failureDialogOpen = false;
    m_lastFailureAnswer = result;
    return result;
}

} // namespace controller
