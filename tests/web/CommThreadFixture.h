#pragma once

#include "base/XMLItem.h"
#include "settings/ConfigurationManager.h"
#include "web/ICommThreadHost.h"
#include "web/ICommThreadReceivers.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

namespace webtest {

/// One call of a receiver, as the host recorded it.
struct Delivery {
    /// "scheduler", "today", "profiles", "start", "join", "download", "update", "audio" or "lounge".
    QString receiver;
    int code = 0;
    /// 0 for an answer.
    int error = 0;
    XMLItem answer;
    QByteArray bytes;
    quint64 tag = 0;
    bool onGuiThread = false;

    /// The text of the answer's element of that name.
    QString field(const char* name) const { return QString::fromUtf8(answer[name].m_value.toByteArray()); }
};

/// The controller's part as the tests play it: a real configuration store in the test's home, the account, a
/// connection search that answers a direct connection unless told otherwise, a dialog that answers what the test
/// says, and receivers that record every call in order. Every answer arrives on the test's (GUI) thread.
class TestHost : public ICommThreadHost, public ICommThreadReceivers {
public:
    TestHost();

    void setWebAddresses(const QString& primary, const QString& backup);
    void setUpdateServer(const QString& address);
    void setAccount(const AccountAuthInfo& account);

    // The test's choices; set them before the worker runs, or from the GUI thread in a callback.
    std::function<bool(QSharedPointer<ProxyInfo>, const QString&)> search;
    std::function<int()> dialog;
    /// The answers to the credential questions, in turn; then `credentials` for every later one.
    QList<Credentials> credentialAnswers;
    Credentials credentials;
    std::atomic<bool> lastQuestionWithDomain = false;
    bool windowVisible = true;
    std::atomic<bool> exiting = false;
    QString currentScreenName = QStringLiteral("Ann");
    QString currentSessionKey;
    /// Which receivers exist; all by default.
    bool hasScheduler = true;
    bool hasToday = true;
    bool hasAudio = true;
    QString audioAddress;

    // What happened.
    QList<Delivery> deliveries;
    std::atomic<int> searches = 0;
    std::atomic<int> dialogs = 0;
    std::atomic<int> questions = 0;
    std::atomic<int> failedNotices = 0;
    std::atomic<int> overlaysShown = 0;
    std::atomic<int> overlaysHidden = 0;
    QStringList searchedAddresses() const;

    /// Waits until `count` deliveries have arrived.
    [[nodiscard]] bool waitForDeliveries(int count) const;
    /// "receiver:code:error" of each delivery, in order.
    QStringList summary() const;

    ConfigurationManager& configurationManager() override { return m_settings; }
    AccountAuthInfo accountAuthInfo() const override;
    AccountAuthInfo sharedAccountAuthInfo() const override { return m_settings.getSharedAccountAuthInfo(); }
    bool mustUseFreeAccount() const override;
    QString screenName() const override { return currentScreenName; }
    QString sessionKey() const override { return currentSessionKey; }
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration,
                                               const QString& address) override;
    bool isExiting() const override { return exiting.load(); }
    void showWaitingDialog(const QString&, const QString&) override { ++overlaysShown; }
    void hideWaitingDialog(const QString&) override { ++overlaysHidden; }
    bool isMainWindowVisible() const override { return windowVisible; }
    int showConnectionFailureDialog() override;
    Credentials askProxyAuthenticationInfo(const QString& host, quint16 port, ProxyInfo::ProxyType type,
                                           bool withDomain) override;
    void proxyAuthenticationFailed() override { ++failedNotices; }

    Reservations* schedulerSessionsList() override { return hasScheduler ? &m_scheduler : nullptr; }
    Reservations* todaySessions() override { return hasToday ? &m_today : nullptr; }
    Downloads* downloadManager() override { return &m_downloads; }
    AutoUpdate* autoUpdate() override { return &m_update; }
    AudioSession* audioSessionWidget() override { return hasAudio ? &m_audio : nullptr; }
    WaitingLounge* waitingLoungeDialog() override { return &m_lounge; }
    void enableStartButton() override;
    void enableJoinButton() override;

    void record(const QString& receiver, int code, int error, const XMLItem* answer = nullptr, quint64 tag = 0,
                const QByteArray& bytes = {});

private:
    class ReservationsRecorder : public Reservations {
    public:
        ReservationsRecorder(TestHost& host, const char* name)
            : m_host(host)
            , m_name(QString::fromLatin1(name))
        {
        }
        void onCommThreadResponse(int code, XMLItem& answer, ReservationData* tag) override;
        void onCommThreadError(int code, XMLItem& answer, ReservationData* tag, int error) override;

    private:
        TestHost& m_host;
        QString m_name;
    };
    class DownloadsRecorder : public Downloads {
    public:
        explicit DownloadsRecorder(TestHost& host)
            : m_host(host)
        {
        }
        void onTaskComplete(int taskId, unsigned char* data, int length) override;
        void onTaskError(int taskId, unsigned char* data, int length, int error) override;

    private:
        TestHost& m_host;
    };
    class UpdateRecorder : public AutoUpdate {
    public:
        explicit UpdateRecorder(TestHost& host)
            : m_host(host)
        {
        }
        void onCommThreadResponse(XMLItem& answer) override;
        void onCommThreadError(int error) override;

    private:
        TestHost& m_host;
    };
    class AudioRecorder : public AudioSession {
    public:
        explicit AudioRecorder(TestHost& host)
            : m_host(host)
        {
        }
        void onCommThreadResponse(XMLItem& answer, int code) override;
        void onCommThreadError(int error, int code) override;
        QString audioServerAddress() const override { return m_host.audioAddress; }

    private:
        TestHost& m_host;
    };
    class LoungeRecorder : public WaitingLounge {
    public:
        explicit LoungeRecorder(TestHost& host)
            : m_host(host)
        {
        }
        void onCommThreadResponse(int code, XMLItem& answer) override;
        void onCommThreadError(int error) override;

    private:
        TestHost& m_host;
    };

    ConfigurationManager m_settings;
    mutable QMutex m_mutex;
    AccountAuthInfo m_account;
    QStringList m_searchedAddresses;
    ReservationsRecorder m_scheduler{*this, "scheduler"};
    ReservationsRecorder m_today{*this, "today"};
    DownloadsRecorder m_downloads{*this};
    UpdateRecorder m_update{*this};
    AudioRecorder m_audio{*this};
    LoungeRecorder m_lounge{*this};
};

/// The children of a request's root as "name=value", in order.
QStringList requestFields(const QByteArray& xmlText);

} // namespace webtest
