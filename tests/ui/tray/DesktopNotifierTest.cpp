#include "ui/shell/tray/DesktopNotifier.h"

#include "controller/OrvFixture.h"
#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"
#include "support/Wait.h"
#include "ui/shell/tray/ITrayWindow.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/PopupFrame.h"
#include "ui/shell/tray/TrayManager.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

namespace {

using ui::tray::DesktopNotifier;

const QString kService = QString::fromLatin1(DesktopNotifier::kService);
const QString kPath = QString::fromLatin1(DesktopNotifier::kPath);

/// A session bus of the test's own: a bus daemon with a configuration that starts no services by itself.
class PrivateBus {
public:
    PrivateBus()
    {
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the bus configuration");
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                         .arg(m_folder.path())
                         .toUtf8());
        config.close();
        m_daemon.emplace(QStringLiteral("dbus-daemon"),
                         QStringList{QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                     QStringLiteral("--print-address=1")});
        const QRegularExpression addressLine(QStringLiteral("^(unix:\\S+)\\n"), QRegularExpression::MultilineOption);
        QRegularExpressionMatch match;
        if (!test::waitUntil(
                [&] { return (match = addressLine.match(QString::fromUtf8(m_daemon->output()))).hasMatch(); }))
            throw std::runtime_error("the bus did not start: " + m_daemon->output().toStdString());
        m_address = match.captured(1);
        m_connection.emplace(QDBusConnection::connectToBus(m_address, m_folder.path()));
        if (!m_connection->isConnected())
            throw std::runtime_error("cannot connect to the bus at " + m_address.toStdString());
    }

    ~PrivateBus()
    {
        m_connection.reset();
        QDBusConnection::disconnectFromBus(m_folder.path());
    }

    const QString& address() const { return m_address; }
    QDBusConnection& connection() { return *m_connection; }

    /// A second client of the bus, for a stand-in service.
    QDBusConnection connectAgain(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }

private:
    QTemporaryDir m_folder;
    std::optional<test::ChildProcess> m_daemon;
    QString m_address;
    std::optional<QDBusConnection> m_connection;
};

/// A main window with no panels.
class NoWindow : public ITrayWindow {
public:
    QSharedPointer<Panel> getPanel(PanelID) const override { return nullptr; }
    QWidget* mainWidget() const override { return const_cast<QWidget*>(&window); }
    void activateMainWindow() override {}
    void hideMainWindow() override {}
    void hideAllPanels() override {}
    void checkStateAndHideAllPanels() override {}
    bool isAlwaysOnTop() const override { return true; }
    QWidget* backMonitorWindow() const override { return nullptr; }

    QWidget window;
};

/// What the desktop's service keeps of one notice.
struct Kept {
    QString appName;
    QString summary;
    QString body;
};

class DesktopNotifierTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        tray = std::make_unique<TrayManager>(*orv, &window);
        tray->createTrayManager();
        tray->setDesktopNotifier(std::make_unique<DesktopNotifier>(bus.connection()));
    }

    void TearDown() override
    {
        tray.reset();
        OrvFixture::TearDown();
    }

    /// A real notification service on the bus, on a display of its own.
    void startService()
    {
        QMap<QString, QString> environment = display.environment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        service.emplace(QStringLiteral("dunst"), QStringList{}, environment);
        ASSERT_TRUE(test::waitUntil([&] {
            return bus.connection().interface()->isServiceRegistered(kService).value();
        })) << service->output().toStdString();
    }

    /// Every notice that the service shows or showed, oldest first: all are closed first, which moves them into
    /// its history, as the user's dismissing them would.
    QList<Kept> history()
    {
        const auto command = [&](const QString& method) {
            return bus.connection().call(
                QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.dunstproject.cmd0"), method));
        };
        command(QStringLiteral("NotificationCloseAll"));
        const QDBusMessage answer = command(QStringLiteral("NotificationListHistory"));
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        QList<Kept> kept;
        if (answer.arguments().isEmpty())
            return kept;
        QList<QVariantMap> entries;
        answer.arguments().first().value<QDBusArgument>() >> entries;
        for (const auto& entry : entries)
            kept.prepend({entry.value(QStringLiteral("appname")).toString(),
                          entry.value(QStringLiteral("summary")).toString(),
                          entry.value(QStringLiteral("body")).toString()});
        return kept;
    }

    /// Shows `text` and waits until it is on screen, either way.
    void notice(const QString& text)
    {
        QSignalSpy delivered(tray->desktopNotifier(), &DesktopNotifier::delivered);
        tray->popup()->hide();
        tray->showNotificator(text);
        ASSERT_TRUE(test::waitUntil([&] { return delivered.count() > 0 || tray->popup()->isVisible(); }));
    }

    test::VirtualDisplay display;
    PrivateBus bus;
    std::optional<test::ChildProcess> service;
    NoWindow window;
    std::unique_ptr<TrayManager> tray;
};

MATCHER_P3(IsKept, appName, summary, body, "")
{
    return arg.appName == appName && arg.summary == summary && arg.body == body;
}

// The service reads markup in a notice's body, so a participant's name that looks like markup is escaped, and
// shows as typed; the notice stays in the desktop's history once it is closed.
TEST_F(DesktopNotifierTest, NoticesGoToTheDesktopsServiceWhichKeepsThem)
{
    startService();
    ASSERT_TRUE(test::waitUntil([&] { return tray->desktopNotifier()->isAvailable(); }));
    notice(QStringLiteral("<b>Bob</b>\nhas joined the session."));
    notice(QStringLiteral("Session has been locked."));
    EXPECT_FALSE(tray->popup()->isVisible());
    EXPECT_THAT(history(),
                testing::ElementsAre(IsKept(QStringLiteral("Nevaro"), QStringLiteral("Nevaro"),
                                            QStringLiteral("&lt;b&gt;Bob&lt;/b&gt;\nhas joined the session.")),
                                     IsKept(QStringLiteral("Nevaro"), QStringLiteral("Nevaro"),
                                            QStringLiteral("Session has been locked."))));
}

// Without the service the popup shows the notice; once a service comes onto the bus it takes the next one, and when
// it goes away the popup is back.
TEST_F(DesktopNotifierTest, ThePopupShowsWhileNoServiceIsThere)
{
    const auto shownIn = [&](const QString& text) {
        notice(text);
        return tray->popup()->isVisible() && tray->popup()->text() == text ? "popup" : "service";
    };
    EXPECT_FALSE(tray->desktopNotifier()->isAvailable());
    EXPECT_STREQ(shownIn(QStringLiteral("Session has been locked.")), "popup");

    startService();
    ASSERT_TRUE(test::waitUntil([&] { return tray->desktopNotifier()->isAvailable(); }));
    EXPECT_STREQ(shownIn(QStringLiteral("Session reconnect failed. The session has ended.")), "service");

    service->stop();
    ASSERT_TRUE(test::waitUntil([&] { return !tray->desktopNotifier()->isAvailable(); }));
    EXPECT_STREQ(shownIn(QStringLiteral("Connection with the server has been lost. Trying to restore it.")), "popup");
}

// A program that holds the service's name but serves no notices: the popup shows the notice all the same, and the
// service counts as gone until the name has a new owner.
TEST_F(DesktopNotifierTest, ANoticeThatTheServiceDoesNotTakeShowsInThePopup)
{
    QDBusConnection impostor = bus.connectAgain(QStringLiteral("impostor"));
    ASSERT_TRUE(impostor.registerService(kService));
    ASSERT_TRUE(test::waitUntil([&] { return tray->desktopNotifier()->isAvailable(); }));
    notice(QStringLiteral("Session has been locked."));
    EXPECT_TRUE(tray->popup()->isVisible());
    EXPECT_EQ(tray->popup()->text(), QStringLiteral("Session has been locked."));
    EXPECT_FALSE(tray->desktopNotifier()->isAvailable());

    // Once a real service has the name, notices go there again.
    impostor.unregisterService(kService);
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
    startService();
    ASSERT_TRUE(test::waitUntil([&] { return tray->desktopNotifier()->isAvailable(); }));
    notice(QStringLiteral("Session has been unlocked."));
    EXPECT_FALSE(tray->popup()->isVisible());
    EXPECT_EQ(history().size(), 1);
}

} // namespace
