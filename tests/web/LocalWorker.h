#pragma once

#include "web/CommThreadController.h"
#include "web/ICommThreadHost.h"
#include "web/ICommThreadReceivers.h"

#include <atomic>

/// The real web-service worker, connected directly, signing with the shared account, with no window and no user:
/// no dialog is offered and no credentials are given. Answers go to the receivers the test sets; `tasks` lists the
/// task id of every download that reached the download receiver, in order. GUI thread.
class LocalWorker : public ICommThreadHost, public ICommThreadReceivers {
public:
    explicit LocalWorker(ConfigurationManager& configuration);
    ~LocalWorker() override;

    CommThread& worker() { return *m_controller.commThread(); }

    Downloads* downloads = nullptr;
    AutoUpdate* update = nullptr;
    QList<int> tasks;

    /// Runs a download of `missingAddress` through the queue and waits for its answer: every download queued
    /// before it has then been answered. The downloads answered meanwhile, without the marker's.
    QList<int> settle(const QString& missingAddress);

private:
    /// Counts the downloads on their way to `downloads`.
    class CountingDownloads : public Downloads {
    public:
        explicit CountingDownloads(LocalWorker& owner)
            : m_owner(owner)
        {
        }
        void onTaskComplete(int taskId, unsigned char* data, int length) override;
        void onTaskError(int taskId, unsigned char* data, int length, int error) override;

    private:
        LocalWorker& m_owner;
    };

    ConfigurationManager& configurationManager() override { return m_configuration; }
    AccountAuthInfo accountAuthInfo() const override { return {}; }
    AccountAuthInfo sharedAccountAuthInfo() const override;
    bool mustUseFreeAccount() const override { return true; }
    QString screenName() const override { return {}; }
    QString sessionKey() const override { return {}; }
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration, const QString&) override;
    bool isExiting() const override { return false; }
    void showWaitingDialog(const QString&, const QString&) override {}
    void hideWaitingDialog(const QString&) override {}
    bool isMainWindowVisible() const override { return false; }
    int showConnectionFailureDialog() override { return 0; }
    Credentials askProxyAuthenticationInfo(const QString&, quint16, ProxyInfo::ProxyType, bool) override { return {}; }
    void proxyAuthenticationFailed() override {}

    Reservations* schedulerSessionsList() override { return nullptr; }
    Reservations* todaySessions() override { return nullptr; }
    Downloads* downloadManager() override { return &m_counting; }
    AutoUpdate* autoUpdate() override { return update; }
    AudioSession* audioSessionWidget() override { return nullptr; }
    WaitingLounge* waitingLoungeDialog() override { return nullptr; }
    void enableStartButton() override {}
    void enableJoinButton() override {}

    ConfigurationManager& m_configuration;
    CountingDownloads m_counting{*this};
    CommThreadController m_controller;
};
