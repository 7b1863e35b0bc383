#pragma once

#include "web/ICommThreadHost.h"
#include "web/ICommThreadReceivers.h"

#include <atomic>
#include <functional>

class Orv;

namespace controller {

class ProxyCredentials;

/// What the web-service worker asks of the controller (account, names, connection search, busy overlay, dialogs,
/// proxy credentials) and where its answers go. An asker that does not exist yet (its panel or dialog is not made)
/// is null, as the worker expects; the panels that come later plug in through the setters.
class WebServiceHost : public ICommThreadHost, public ICommThreadReceivers {
public:
    /// The modal connection-failure dialog: true when the user asks to retry. GUI thread.
    using FailureDialog = std::function<bool()>;

    WebServiceHost(Orv& orv, ProxyCredentials& credentials);
    ~WebServiceHost() override;

    void setExiting(bool exiting) { m_exiting = exiting; }
    void setMainWindowVisible(bool visible) { m_mainWindowVisible = visible; }
    void setConnectionFailureDialog(FailureDialog dialog) { m_failureDialog = std::move(dialog); }
    void setWaitingLounge(WaitingLounge* lounge) { m_waitingLounge = lounge; }
    void setDownloads(Downloads* downloads) { m_downloads = downloads; }
    void setAutoUpdate(AutoUpdate* update) { m_autoUpdate = update; }
    void setTodaySessions(Reservations* today) { m_todaySessions = today; }
    void setSchedulerSessionsList(Reservations* list) { m_schedulerSessionsList = list; }

    // ICommThreadHost.
    ConfigurationManager& configurationManager() override;
    AccountAuthInfo accountAuthInfo() const override;
    AccountAuthInfo sharedAccountAuthInfo() const override;
    bool mustUseFreeAccount() const override;
    QString screenName() const override;
    QString sessionKey() const override;
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration,
                                               const QString& address) override;
    bool isExiting() const override { return m_exiting; }
    void showWaitingDialog(const QString& text, const QString& sender) override;
    void hideWaitingDialog(const QString& sender) override;
    bool isMainWindowVisible() const override { return m_mainWindowVisible; }
    int showConnectionFailureDialog() override;
    Credentials askProxyAuthenticationInfo(const QString& host, quint16 port, ProxyInfo::ProxyType type,
                                           bool withDomain) override;
    void proxyAuthenticationFailed() override;

    // ICommThreadReceivers.
    Reservations* schedulerSessionsList() override { return m_schedulerSessionsList; }
    Reservations* todaySessions() override { return m_todaySessions; }
    Downloads* downloadManager() override { return m_downloads; }
    AutoUpdate* autoUpdate() override { return m_autoUpdate; }
    /// The voice panel's join page, once the voice part started.
    AudioSession* audioSessionWidget() override;
    WaitingLounge* waitingLoungeDialog() override { return m_waitingLounge; }
    void enableStartButton() override;
    void enableJoinButton() override;

private:
    Orv& m_orv;
    ProxyCredentials& m_credentials;
    std::atomic<bool> m_exiting = false;
    std::atomic<bool> m_mainWindowVisible = false;
    FailureDialog m_failureDialog;
    WaitingLounge* m_waitingLounge = nullptr;
    Downloads* m_downloads = nullptr;
    AutoUpdate* m_autoUpdate = nullptr;
    Reservations* m_todaySessions = nullptr;
    Reservations* m_schedulerSessionsList = nullptr;
};

} // namespace controller
