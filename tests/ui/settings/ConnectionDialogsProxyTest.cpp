// The connection dialogs in the running controller: the web-service worker reaches the real server through squid,
// whose 407 answers carry an error page, and the test answers each dialog as a user would, by object name.

#include "ComboPick.h"
#include "base/XMLItem.h"
#include "controller/ConnectionDialogs.h"
#include "controller/OrvFixture.h"
#include "controller/ProxyCredentials.h"
#include "controller/WebServiceHost.h"
#include "server/ServerProcess.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "support/Squid.h"
#include "support/Wait.h"
#include "ui/PanelStackWindow.h"
#include "ui/settings/ConnectionFailureNotificationDialog.h"
#include "ui/settings/ProxyAuthenticationRequestDialog.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/SettingsWidget.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomLineEdit.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"
#include "web/ProxyManager.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Credentials = IProxyCredentialsProvider::Credentials;
using Scheme = test::Squid::Authentication;

/// Today's planned meetings, as the start panel would receive them: "code:error" of each answer, in order.
class TodayRecorder : public ICommThreadReceivers::Reservations {
public:
    void onCommThreadResponse(int code, XMLItem&, ReservationData*) override { answers.append(entry(code, 0)); }
    void onCommThreadError(int code, XMLItem&, ReservationData*, int error) override
    {
        answers.append(entry(code, error));
    }
    QStringList answers;

private:
    static QString entry(int code, int error) { return QStringLiteral("%1:%2").arg(code).arg(error); }
};

/// Answers each modal dialog that opens: the credentials dialog from a list of answers (none given: typed, then
/// Cancel), the failure dialog with a callback. Runs on the GUI thread inside the dialogs' own event loops.
class DialogDriver : public QObject {
public:
    DialogDriver()
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogDriver::answer);
        m_poll.start(10);
    }

    QList<std::optional<Credentials>> credentialAnswers;
    std::function<void(ConnectionFailureNotificationDialog&)> onFailureDialog;
    int credentialDialogs = 0;
    int failureDialogs = 0;
    QList<bool> domainShown;
    QStringList proxyLines;

private:
    template <typename Widget>
    static Widget* child(QWidget& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QLatin1StringView(name));
    }

    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_answered)
            return;
        m_answered = modal;
        if (auto* credentials = qobject_cast<ProxyAuthenticationRequestDialog*>(modal)) {
            ++credentialDialogs;
            domainShown.append(child<QWidget>(*credentials, "m_editDomain")->isVisible());
            proxyLines.append(child<QLabel>(*credentials, "m_lblProxyInfo")->text());
            const std::optional<Credentials> given =
                credentialAnswers.isEmpty() ? std::nullopt : credentialAnswers.takeFirst();
            if (!given) {
                // A user who types and then thinks better of it.
                QTest::keyClicks(child<QCustomLineEdit>(*credentials, "m_editProxyUsername"), QStringLiteral("alice"));
                QTest::keyClicks(child<QCustomLineEdit>(*credentials, "m_editProxyPassword"), QStringLiteral("wonder"));
                child<QPushButton>(*credentials, "m_btnCancel")->click();
                return;
            }
            QTest::keyClicks(child<QCustomLineEdit>(*credentials, "m_editProxyUsername"), given->name);
            QTest::keyClicks(child<QCustomLineEdit>(*credentials, "m_editProxyPassword"), given->password);
            if (!given->domain.isEmpty())
                QTest::keyClicks(child<QCustomLineEdit>(*credentials, "m_editDomain"), given->domain);
            child<QPushButton>(*credentials, "m_btnOk")->click();
        } else if (auto* failure = qobject_cast<ConnectionFailureNotificationDialog*>(modal)) {
            ++failureDialogs;
            if (onFailureDialog)
                onFailureDialog(*failure);
            else
                child<QPushButton>(*failure, "m_btnCancel")->click();
        }
    }

    QTimer m_poll;
    QPointer<QWidget> m_answered;
};

class ConnectionDialogsProxyTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
        const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
        QSettings file(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), directory);
        file.setValue(QStringLiteral("AddressOfWebDb2"), directory);
        file.sync();
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        window.resize(320, 200);
        window.show();
        dialogs.emplace(*orv, &window, [this] { ++panelsHidden; });
        orv->webServiceHost().setTodaySessions(&today);
        QObject::connect(&orv->configuration().getProfileStore(), &ProfileStore::profilesRead, orv.get(),
                         [this] { ++profileAnswers; });
    }

    void TearDown() override
    {
        dialogs.reset();
        OrvFixture::TearDown();
    }

    /// The start-up, which loads the profiles and may save the standard one; returns once the worker has answered
    /// a request made after them, so that the test's own requests are the only ones.
    void initialize()
    {
        orv->initialize();
        ASSERT_TRUE(test::waitUntil([&] { return profileAnswers == 1; }))
            << driver.credentialDialogs << " " << driver.failureDialogs << " " << notices.join('|').toStdString();
        requestToday();
        ASSERT_TRUE(waitForAnswers(1));
        today.answers.clear();
    }

    void requestToday() { orv->commThreadController().commThread()->requestSchedulerList(); }
    [[nodiscard]] bool waitForAnswers(qsizetype count)
    {
        return test::waitUntil([&] { return today.answers.size() >= count; });
    }

    void storeManualProxy(ProxyInfo::ProxyType type, quint16 port)
    {
        orv->configuration().setProxyInfo(QSharedPointer<ProxyInfo>::create(
            type, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"), port, QString(), QString(), QString(), QString()));
    }

    servertest::ServerProcess server;
    QWidget window;
    std::optional<controller::ConnectionDialogs> dialogs;
    DialogDriver driver;
    TodayRecorder today;
    int panelsHidden = 0;
    int profileAnswers = 0;
};

const QString kRefused = QStringLiteral("Proxy authentication failed: Username or password is incorrect.");

struct SchemeCase {
    const char* name;
    Scheme scheme;
    bool wrongPasswordFirst;
    bool withDomain;
};

class ProxySchemes : public ConnectionDialogsProxyTest, public testing::WithParamInterface<SchemeCase> {};

TEST_P(ProxySchemes, TheUserIsAskedOnceAndTheCredentialsAreKeptForTheProxyGivenByHand)
{
    const SchemeCase& c = GetParam();
    server.start();
    test::Squid squid(c.scheme, {{QStringLiteral("alice"), QStringLiteral("wonder")}});
    storeManualProxy(ProxyInfo::PT_HTTPS, squid.port());
    const Credentials right{QStringLiteral("alice"), QStringLiteral("wonder"),
                            c.withDomain ? QStringLiteral("CORP") : QString()};
    if (c.wrongPasswordFirst)
        driver.credentialAnswers.append(Credentials{QStringLiteral("alice"), QStringLiteral("wrong"), {}});
    driver.credentialAnswers.append(right);

    initialize();
    requestToday();
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(today.answers, QStringList{QStringLiteral("0:0")});

    // A refused password is reported before the second question; a right one is asked for once.
    const int expectedDialogs = c.wrongPasswordFirst ? 2 : 1;
    EXPECT_EQ(driver.credentialDialogs, expectedDialogs);
    EXPECT_EQ(notices.count(kRefused), c.wrongPasswordFirst ? 1 : 0) << notices.join('|').toStdString();
    EXPECT_EQ(driver.domainShown, QList<bool>(expectedDialogs, c.withDomain));
    EXPECT_EQ(driver.proxyLines.value(0), QStringLiteral("127.0.0.1 : %1").arg(squid.port()));
    EXPECT_EQ(driver.failureDialogs, 0);
    EXPECT_EQ(panelsHidden, 0);

    // The proxy given by hand now carries the credentials in config.ini, enciphered, and nobody is asked again.
    const QSharedPointer<ProxyInfo> stored = orv->configuration().getProxyInfo();
    EXPECT_EQ(stored->source(), ProxyInfo::PS_MANUAL);
    EXPECT_EQ(stored->type(), ProxyInfo::PT_HTTPS);
    EXPECT_EQ(stored->port(), squid.port());
    EXPECT_EQ(stored->name(), QStringLiteral("alice"));
    EXPECT_EQ(stored->password(), QStringLiteral("wonder"));
    EXPECT_EQ(stored->domain(), right.domain);
    QSettings file(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
    EXPECT_FALSE(file.value(QStringLiteral("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_PASSWORD"))
                     .toString()
                     .contains(QStringLiteral("wonder")));

    requestToday();
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(today.answers.last(), QStringLiteral("0:0"));
    EXPECT_EQ(driver.credentialDialogs, expectedDialogs);
    // The proxy was asked (a tunnel is logged only once it closes, a refusal at once).
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog(QStringLiteral("TCP_DENIED/407")) > 0; }));
}

INSTANTIATE_TEST_SUITE_P(Squid, ProxySchemes,
                         testing::Values(SchemeCase{"Basic", Scheme::Basic, true, false},
                                         SchemeCase{"Digest", Scheme::Digest, true, false},
                                         SchemeCase{"NTLM", Scheme::NTLM, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionDialogsProxyTest, CancellingTheCredentialsSendsNothingAndHidesThePanels)
{
    server.start();
    test::Squid squid(Scheme::Basic, {{QStringLiteral("alice"), QStringLiteral("wonder")}});
    storeManualProxy(ProxyInfo::PT_HTTPS, squid.port());
    // Typed, then cancelled: the proxy must never see it.
    driver.credentialAnswers.append(std::nullopt);
    orv->initialize();
    // Nothing else reaches the server, so the user may change the settings in the failure dialog; declined too.
    ASSERT_TRUE(test::waitUntil([&] { return driver.failureDialogs == 1; }));
    EXPECT_EQ(driver.credentialDialogs, 1);
    EXPECT_GE(panelsHidden, 1);
    EXPECT_EQ(orv->configuration().getProxyInfo()->name(), QString()) << "nothing typed is kept";
    EXPECT_EQ(squid.countInAccessLog(QStringLiteral(" alice ")), 0);
    EXPECT_EQ(orv->commThreadController().commThread()->pendingRequestCount(), 0);
}

TEST_F(ConnectionDialogsProxyTest, WithTheServerDownOkRunsTheRequestOnceMoreThroughTheProxyTypedInTheDialog)
{
    server.start();
    initialize();
    ASSERT_TRUE(server.stop());

    test::Squid squid;
    driver.onFailureDialog = [&](ConnectionFailureNotificationDialog& dialog) {
        server.start();
        dialog.findChild<QRadioButton*>(QStringLiteral("m_radioButtonUseManualProxy"))->click();
        QTest::keyClicks(dialog.findChild<QCustomLineEdit*>(QStringLiteral("m_editProxyAddress")),
                         QStringLiteral("127.0.0.1"));
        QTest::keyClicks(dialog.findChild<QCustomLineEdit*>(QStringLiteral("m_editProxyPort")),
                         QString::number(squid.port()));
        dialog.findChild<QComboBox*>(QStringLiteral("m_comboProxyType"))->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    };
    requestToday();
    ASSERT_TRUE(waitForAnswers(2));
    // A request that followed at once would be answered after a second run of the first.
    requestToday();
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(today.answers, (QStringList{QStringLiteral("0:1"), QStringLiteral("0:0"), QStringLiteral("0:0")}));
    EXPECT_EQ(driver.failureDialogs, 1);

    // No restart: the requests went through the proxy typed in the dialog.
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog(QStringLiteral("POST http://127.0.0.1")) >= 2; }));
    const QSharedPointer<ProxyInfo> stored = orv->configuration().getProxyInfo();
    EXPECT_EQ(stored->source(), ProxyInfo::PS_MANUAL);
    EXPECT_EQ(stored->type(), ProxyInfo::PT_HTTP_WEB);
    EXPECT_EQ(stored->port(), squid.port());
}

TEST_F(ConnectionDialogsProxyTest, AProxyEnteredInThePreferencesCarriesTheNextRequestWithoutARestart)
{
    server.start();
    initialize();
    test::Squid squid;

    test::PanelStackWindow preferences;
    const auto panel = QSharedPointer<SettingsPanel>::create(preferences, *orv);
    preferences.addPanel(panel);
    preferences.show();
    preferences.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preferences));
    preferences.onPanelAction(session::view::panel::IPanel::PANEL_SETTINGS);
    SettingsWidget* page = panel->settingsWidget();
    ASSERT_NE(page, nullptr);
    const auto enter = [&](const char* name, const QString& text) {
        auto* field = page->findChild<QCustomLineEdit*>(QLatin1StringView(name));
        field->setFocus();
        QTest::keyClicks(field, text);
        // Stored as the field loses the focus.
        page->findChild<QCustomComboBox*>(QStringLiteral("m_comboProxyType"))->setFocus();
    };
    test::pickRow(*page->findChild<QCustomComboBox*>(QStringLiteral("m_comboProxySource")), 1);
    enter("m_editProxyAddr", QStringLiteral("127.0.0.1"));
    enter("m_editProxyPort", QString::number(squid.port()));
    test::pickRow(*page->findChild<QCustomComboBox*>(QStringLiteral("m_comboProxyType")), 1);

    requestToday();
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(today.answers, QStringList{QStringLiteral("0:0")});
    EXPECT_EQ(driver.failureDialogs, 0);
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog(QStringLiteral("POST http://127.0.0.1")) >= 1; }));

    // And back to a direct connection, again without a restart.
    const int throughProxy = squid.countInAccessLog(QStringLiteral("POST http://127.0.0.1"));
    test::pickRow(*page->findChild<QCustomComboBox*>(QStringLiteral("m_comboProxySource")), 0);
    requestToday();
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(today.answers.last(), QStringLiteral("0:0"));
    EXPECT_EQ(squid.countInAccessLog(QStringLiteral("POST http://127.0.0.1")), throughProxy);
}

TEST_F(ConnectionDialogsProxyTest, WithTheServerDownCancelDropsTheWaitingRequests)
{
    server.start();
    initialize();
    ASSERT_TRUE(server.stop());

    requestToday();
    requestToday();
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(today.answers, (QStringList{QStringLiteral("0:1"), QStringLiteral("0:5")}));
    EXPECT_EQ(driver.failureDialogs, 1);
    EXPECT_EQ(orv->commThreadController().commThread()->pendingRequestCount(), 0);

    // The worker goes on: once the server is back, the next request is answered without a dialog.
    server.start();
    requestToday();
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(today.answers.last(), QStringLiteral("0:0"));
    EXPECT_EQ(driver.failureDialogs, 1);
}

TEST_F(ConnectionDialogsProxyTest, AJoinTheSessionEndedOffersOneDialogAtATime)
{
    int shownWhileOpen = 0;
    driver.onFailureDialog = [&](ConnectionFailureNotificationDialog& dialog) {
        // A second offer while this one is open returns at once.
        emit orv->connectionFailureDialog();
        QCoreApplication::sendPostedEvents();
        shownWhileOpen = driver.failureDialogs;
        EXPECT_TRUE(dialogs->isConnectionFailureDialogOpen());
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click();
    };
    emit orv->connectionFailureDialog();
    ASSERT_TRUE(
        test::waitUntil([&] { return driver.failureDialogs == 1 && !dialogs->isConnectionFailureDialogOpen(); }));
    EXPECT_EQ(shownWhileOpen, 1);
    drainEvents();
    EXPECT_EQ(driver.failureDialogs, 1);
}

// A worker waits for the user's own answer to its dialog; a request made while that dialog is open gets the answer
// of the dialog before it at once (none before: declined), and does not change the answer the worker gets.
TEST_F(ConnectionDialogsProxyTest, ARequestWhileTheDialogIsOpenGetsThePreviousAnswer)
{
    struct Round {
        const char* button;
        int answerWhileOpen;
        int workerAnswer;
    };
    const Round rounds[] = {{"m_btnOk", 0, 1}, {"m_btnCancel", 1, 0}, {"m_btnOk", 0, 1}};
    int shown = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.button);
        int answerWhileOpen = -1;
        driver.onFailureDialog = [&](ConnectionFailureNotificationDialog& dialog) {
            answerWhileOpen = dialogs->showConnectionFailureDialog();
            dialog.findChild<QPushButton*>(QString::fromLatin1(round.button))->click();
        };
        std::atomic<int> workerAnswer = -1;
        std::unique_ptr<QThread> worker(
            QThread::create([&] { workerAnswer = dialogs->showConnectionFailureDialog(); }));
        worker->start();
        ASSERT_TRUE(test::waitUntil([&] { return workerAnswer.load() != -1; }));
        worker->wait();
        EXPECT_EQ(answerWhileOpen, round.answerWhileOpen);
        EXPECT_EQ(workerAnswer.load(), round.workerAnswer);
        EXPECT_EQ(driver.failureDialogs, ++shown);
    }
}

// While the program quits, the join that the quit ends offers no dialog, and a worker that meets a proxy asking for
// credentials gets none: either would hold the quit up until somebody answered.
TEST_F(ConnectionDialogsProxyTest, NoDialogHoldsUpAQuit)
{
    orv->webServiceHost().setExiting(true);
    emit orv->connectionFailureDialog();
    drainEvents();
    EXPECT_EQ(driver.failureDialogs, 0);
    EXPECT_FALSE(dialogs->isConnectionFailureDialogOpen());
    EXPECT_EQ(dialogs->showConnectionFailureDialog(), 0);

    const auto ask = [this] {
        return orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("127.0.0.1"), 3128,
                                                                  ProxyInfo::PT_HTTPS, true);
    };
    Credentials fromWorker{QStringLiteral("unanswered"), {}, {}};
    std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = ask(); }));
    worker->start();
    ASSERT_TRUE(test::waitUntil([&] { return worker->isFinished(); }));
    EXPECT_TRUE(fromWorker.name.isEmpty());
    EXPECT_TRUE(ask().name.isEmpty()) << "on the GUI thread";
    EXPECT_EQ(driver.credentialDialogs, 0);
    orv->webServiceHost().setExiting(false);
}

} // namespace
