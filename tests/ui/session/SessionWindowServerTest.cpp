#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "support/Wait.h"
#include "ui/session/SessionInformationPanel.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

using session::view::panel::IPanel;

QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// A second participant of its own, without a window, that joins the session by key and password.
class Guest {
public:
    Guest(const QString& key, const QString& password)
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(&m_listener);
        for (const QString& url : Orv::Instance()->sessionCommunicator().getServerUrls())
            communicator.addServerUrl(url);
        m_controller.start();
        const auto account = Orv::Instance()->configuration().getAccountAuthInfo();
        communicator.joinSession(account.login(), account.password(), key, password, QStringLiteral("Bob"), false);
    }
    ~Guest() { m_controller.stop(true); }

private:
    session::communicator::NullSessionEventListener m_listener;
    session::communicator::SessionCommunicatorController m_controller;
};

/// The program's main window, on an X server of its own, with the participant-list panel registered as the
/// program registers it, and a session on the real local server.
class SessionWindowWithServer : public testing::Test {
protected:
    void SetUp() override
    {
        qApp->setStyleSheet(readResource(QStringLiteral(":/app.qtcss")) +
                            readResource(QStringLiteral(":/panels.qtcss")));
        server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
        server.start();
        orv = Orv::Instance();
        ASSERT_TRUE(orv);
        const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
        QSettings settings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AddressOfWebDb"), directory);
        settings.setValue(QStringLiteral("AddressOfWebDb2"), directory);
        settings.sync();
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        window.emplace(*orv);
        window->setTrayAvailable(false);
        window->setPanelFactory(IPanel::PANEL_SESSION_INFORMATION, [](IPanelHost& host, Orv& controller) {
            return QSharedPointer<SessionInformationPanel>::create(host, controller);
        });
        window->initMainWindow();
        orv->initialize();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    }

    void TearDown() override
    {
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        window.reset();
        orv.reset();
        Orv::Delete();
        qApp->setStyleSheet(QString());
    }

    SessionInformationPanel& panel()
    {
        return *window->getPanel(IPanel::PANEL_SESSION_INFORMATION).objectCast<SessionInformationPanel>();
    }

    void screenshot(const QString& name)
    {
        QApplication::processEvents();
        const QImage picture = window->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        const QString folder = QStringLiteral(NEVARO_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    servertest::ServerProcess server;
    QSharedPointer<Orv> orv;
    std::optional<MainWindow> window;
};

// The panel opens in the program's window when the session is made, lists the guest who joins with the password
// and keeps the window exactly as high as what it stacks.
TEST_F(SessionWindowWithServer, ThePanelShowsTheSessionInTheMainWindow)
{
    const QString password = QStringLiteral("tea4two");
    orv->createSessionViewingDirection({}, password, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running && panel().isPanelVisible(); }));
    const Guest guest(orv->lifecycle().state().sessionKey, password);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    SessionInformationWidget* widget = panel().sessionWidget();
    ASSERT_TRUE(widget);
    auto* list = widget->findChild<QTreeWidget*>(QStringLiteral("lstParticipants"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(test::waitUntil([&] { return list->topLevelItemCount() == 2; }));
    QApplication::processEvents();
    EXPECT_GE(window->indexOf(widget), 0);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->height(), widget->getOriginalHeight());
    const auto* key = widget->findChild<QLabel*>(QStringLiteral("m_lblSessionID"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->text().remove(QLatin1Char('-')), orv->lifecycle().state().sessionKey);
    screenshot(QStringLiteral("main-window-presenter"));

    // The look of a viewer who may see the list, on the same window.
    orv->setPresenter(false);
    orv->setViewer(true);
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    panel().updateGUI();
    EXPECT_FALSE(widget->findChild<QLabel*>(QStringLiteral("m_lblLogin"))->isVisible());
    screenshot(QStringLiteral("main-window-viewer"));
}

} // namespace
