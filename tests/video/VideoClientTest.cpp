// The client of the video application, with the controller, the main window's service buttons and the stand-in
// program in the place of the video application.

#include "../controller/OrvFixture.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "controller/ParticipantService.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/WaitingDialog.h"
#include "video/ApplicationVideo.h"
#include "video/ServiceAudioPanel.h"
#include "video/ServiceVideoPanel.h"
#include "video/bridge/BridgeCommandId.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTranslator>

#include <gmock/gmock.h>

#include <optional>

#include <signal.h>

namespace {

using namespace video::bridge::command;
using session::view::panel::IPanel;
using video::ApplicationVideo;

/// The test's end of the stand-in's report line: every line it sent, and a way to make it send frames.
class StandInControl : public QObject {
public:
    StandInControl()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* connection = m_server.nextPendingConnection();
            m_current = connection;
            connect(connection, &QTcpSocket::readyRead, this, [this, connection] {
                while (connection->canReadLine())
                    m_lines.append(QString::fromUtf8(connection->readLine()).chopped(1).split(u'\t'));
            });
            // The stand-in quits when it loses its link, and its report line closes with it.
            connect(connection, &QTcpSocket::disconnected, this, [this] { m_lines.append({QStringLiteral("gone")}); });
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    const QList<QStringList>& lines() const { return m_lines; }

    /// The index of the first line from `from` on whose first fields are `fields`; -1 when none came in time.
    qsizetype waitFor(const QStringList& fields, qsizetype from = 0)
    {
        qsizetype found = -1;
        const bool came = test::waitUntil([&] {
            for (qsizetype at = from; at < m_lines.size(); ++at) {
                if (m_lines[at].mid(0, fields.size()) == fields) {
                    found = at;
                    return true;
                }
            }
            return false;
        });
        return came ? found : -1;
    }

    /// The payload of the first frame with `id` from line `from` on, as JSON.
    QJsonObject waitForFrame(int id, qsizetype from = 0, qsizetype* at = nullptr)
    {
        const QString idText = QString::number(id);
        qsizetype found = -1;
        EXPECT_TRUE(test::waitUntil([&] {
            for (qsizetype line = from; line < m_lines.size(); ++line)
                if (m_lines[line].size() == 4 && m_lines[line][0] == u"frame" && m_lines[line][2] == idText) {
                    found = line;
                    return true;
                }
            return false;
        })) << "no frame "
            << id;
        if (at != nullptr)
            *at = found;
        return found < 0 ? QJsonObject() : QJsonDocument::fromJson(m_lines[found][3].toUtf8()).object();
    }

    void send(int id, const QString& payload)
    {
        ASSERT_TRUE(m_current);
        m_current->write(QStringLiteral("send\t%1\t%2\n").arg(id).arg(payload).toUtf8());
        m_current->flush();
    }

    QStringList faults() const
    {
        QStringList found;
        for (const QStringList& line : m_lines)
            if (line.value(0) == u"fault")
                found.append(line.value(1));
        return found;
    }

private:
    // Before the server, whose connections write to it while they close with it.
    QList<QStringList> m_lines;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_current;
};

class VideoClientTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        qputenv("NEVARO_STANDIN_CONTROL", QByteArray::number(m_control.port()));
        m_window.emplace(*orv);
        m_window->setTrayAvailable(false);
        m_window->setPanelFactory(IPanel::PANEL_SERVICE_AUDIO, [](IPanelHost& host, Orv& orv) {
            return QSharedPointer<Panel>(QSharedPointer<ServiceAudioPanel>::create(host, orv));
        });
        m_window->setPanelFactory(IPanel::PANEL_SERVICE_VIDEO, [](IPanelHost& host, Orv& orv) {
            return QSharedPointer<Panel>(QSharedPointer<ServiceVideoPanel>::create(host, orv));
        });
        m_window->initMainWindow();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*m_window));
        ApplicationVideo::Instance()->setMainWindow(&*m_window);
        ApplicationVideo::Instance()->setWaitingDialog(m_window->waitingDialog());
        LogGroup::Instance()->add(m_log);
    }

    void TearDown() override
    {
        LogGroup::Instance()->remove(m_log);
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        ApplicationVideo::Delete();
        m_window.reset();
        OrvFixture::TearDown();
    }

    static void installStandIn()
    {
        const QString path = ApplicationVideo::programPath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QFile::link(test::builtProgram(QStringLiteral("nevaro-video-standin")), path));
    }

    /// Starts the stand-in through the controller and waits for its link; the index of its "args" line.
    qsizetype startLinked(qsizetype from = 0)
    {
        EXPECT_TRUE(orv->initializeVideoClientLib());
        const qsizetype args = m_control.waitFor({QStringLiteral("args")}, from);
        EXPECT_GE(m_control.waitFor({QStringLiteral("linked")}, from), 0);
        EXPECT_TRUE(test::waitUntil([] { return ApplicationVideo::Instance()->isBridgeConnected(); }));
        return args;
    }

    /// What the organizer's settings offer; the tool bar follows.
    static void offerServices(bool audio, bool video)
    {
        auto* features = Orv::Instance()->sessionCommunicator().getSessionSettings().getUserFeatures();
        features->setAudioServiceEnabled(audio);
        features->setVideoServiceEnabled(video);
        features->setAudioServiceData(QStringLiteral("audio-data"));
        features->setVideoServiceData(QStringLiteral("video-data"));
        features->setVideoKey(QStringLiteral("secret-key"));
        emit Orv::Instance()->updateActionButtons();
    }

    QSharedPointer<Panel> panel(IPanel::PanelID id) { return m_window->getPanel(id); }
    bool onToolbar(IPanel::PanelID id)
    {
        QApplication::processEvents();
        return panel(id) && panel(id)->getToolbarAction() != nullptr && panel(id)->getToolbarButton()->isVisible();
    }

    bool overlayWanted() const { return m_window->waitingDialog()->isWanted(); }

    StandInControl m_control;
    std::optional<MainWindow> m_window;
    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
};

TEST_F(VideoClientTest, KeepsTheVideoApplicationInformedOfThePresentersSession)
{
    installStandIn();
    const qsizetype args = startLinked();
    ASSERT_GE(args, 0);
    const QStringList& started = m_control.lines()[args];
    ASSERT_EQ(started.size(), 4) << started.join(u'|').toStdString();
    EXPECT_EQ(started[2], QStringLiteral("1")) << "exactly one argument";
    EXPECT_EQ(started[3], QStringLiteral("--port,%1 --lang,%2")
                              .arg(ApplicationVideo::Instance()->port())
                              .arg(orv->getCurrentShortLanguage()));
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_VIDEO)) << "no button outside a session";

    enterSession(7, true);
    offerServices(false, true);
    addParticipant(8, QStringLiteral("Bo \"the\" \\Builder"));
    // Half a second after the start: features, presenter, every name, and the own name again.
    qsizetype presenterAt = -1;
    EXPECT_EQ(m_control.waitForFrame(IPC_SEND_PRESENTER_ROLE_INFO, 0, &presenterAt), QJsonObject({{"id", "7"}}));
    ASSERT_GT(presenterAt, 0);
    ASSERT_TRUE(test::waitUntil([&] { return m_control.lines().size() > presenterAt + 3; }));
    const auto idAt = [&](qsizetype line) { return m_control.lines()[line].value(2).toInt(); };
    EXPECT_EQ(idAt(presenterAt - 1), IPC_SEND_SESSION_FEATURES);
    EXPECT_EQ(QJsonDocument::fromJson(m_control.lines()[presenterAt - 1][3].toUtf8()).object(),
              QJsonObject({{"session", "123456789"}, {"video", "video-data"}, {"videokey", "secret-key"}}));
    QStringList names;
    for (qsizetype line = presenterAt + 1; line <= presenterAt + 3; ++line) {
        EXPECT_EQ(idAt(line), IPC_SEND_PART_NAME);
        const QJsonObject name = QJsonDocument::fromJson(m_control.lines()[line][3].toUtf8()).object();
        names.append(QStringLiteral("%1:%2").arg(name["id"].toInt()).arg(name["name"].toString()));
    }
    EXPECT_TRUE(names.contains(QStringLiteral("8:Bo \"the\" \\Builder"))) << names.join(u'|').toStdString();
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^7:"))).size(), 2) << names.join(u'|').toStdString();
    EXPECT_TRUE(names.last().startsWith(QStringLiteral("7:"))) << "the own name last";

    // Later colours, renames and language changes.
    const qsizetype later = m_control.lines().size();
    orv->participantService().updateParticipantColor(QColor(QStringLiteral("#12ab34")), 8);
    EXPECT_EQ(m_control.waitForFrame(IPC_SEND_PART_COLOUR, later), QJsonObject({{"id", 8}, {"color", "#12ab34"}}));
    orv->participants().getParticipantById(8)->setName(QStringLiteral("Al, {\"x\":1}"));
    emit orv->participantRenamed(8, QStringLiteral("Al, {\"x\":1}"));
    EXPECT_EQ(m_control.waitForFrame(IPC_SEND_PART_NAME, later), QJsonObject({{"id", 8}, {"name", "Al, {\"x\":1}"}}));
    emit orv->languageChanged(QStringLiteral("de"));
    EXPECT_TRUE(m_control.waitForFrame(IPC_SEND_LANGUAGE, later).contains(QStringLiteral("lang")));

    // The presenter sees the video button, as the session offers only video; a press joins video alone.
    ASSERT_TRUE(test::waitUntil([&] { return onToolbar(IPanel::PANEL_SERVICE_VIDEO); }));
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_AUDIO));
    const qsizetype pressed = m_control.lines().size();
    QTest::mouseClick(panel(IPanel::PANEL_SERVICE_VIDEO)->getToolbarButton(), Qt::LeftButton);
    EXPECT_EQ(m_control.waitForFrame(IPC_REQUEST_JOIN_AUDIO_VIDEO, pressed),
              QJsonObject({{"id", 7},
                           {"session", "123456789"},
                           {"ispresenter", true},
                           {"audio", false},
                           {"video", true},
                           {"name", orv->lifecycle().screenName()}}));
    EXPECT_TRUE(panel(IPanel::PANEL_SERVICE_VIDEO)->getButtonState());
    // A press never leaves: pressed again, the button stays checked and asks to join again.
    const qsizetype again = m_control.lines().size();
    QTest::mouseClick(panel(IPanel::PANEL_SERVICE_VIDEO)->getToolbarButton(), Qt::LeftButton);
    EXPECT_EQ(m_control.waitForFrame(IPC_REQUEST_JOIN_AUDIO_VIDEO, again)["video"], true);
    EXPECT_TRUE(panel(IPanel::PANEL_SERVICE_VIDEO)->getButtonState());

    // The application's leave report sets both buttons.
    m_control.send(IPC_REQUEST_LEAVE_AUDIO_VIDEO, QStringLiteral("{\"audio\":true,\"video\":false}"));
    ASSERT_TRUE(test::waitUntil([&] { return !panel(IPanel::PANEL_SERVICE_VIDEO)->getButtonState(); }));
    EXPECT_TRUE(panel(IPanel::PANEL_SERVICE_AUDIO)->getButtonState());

    // Asked for the windows, the client answers with their real geometry, then acknowledges.
    const qsizetype asked = m_control.lines().size();
    m_control.send(IPC_REQUEST_VIDEO_WINDOW_POSITION, {});
    qsizetype answerAt = -1;
    const QJsonObject windows = m_control.waitForFrame(IPC_SEND_CLIENT_WINDOW_POSITION, asked, &answerAt);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(windows["desktop"].toObject(),
              QJsonObject(
                  {{"x", desktop.x()}, {"y", desktop.y()}, {"width", desktop.width()}, {"height", desktop.height()}}));
    EXPECT_EQ(windows["main window"].toObject(), QJsonObject({{"x", m_window->x()},
                                                              {"y", m_window->y()},
                                                              {"width", m_window->width()},
                                                              {"height", m_window->height()}}));
    EXPECT_EQ(windows["viewing window"].toObject(), QJsonObject({{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}}));
    qsizetype acknowledgedAt = -1;
    m_control.waitForFrame(IPC_ACKNOWLEDGEMENT, answerAt, &acknowledgedAt);
    EXPECT_GT(acknowledgedAt, answerAt);

    // Leaving asks the application to leave and covers the main window; the acknowledgement ends the wait.
    const qsizetype leaving = m_control.lines().size();
    QSignalSpy covered(m_window->waitingDialog(), &WaitingDialog::waitingStarted);
    QSignalSpy uncovered(m_window->waitingDialog(), &WaitingDialog::waitingFinished);
    orv->leaveSession();
    EXPECT_EQ(m_control.waitForFrame(IPC_REQUEST_LEAVE_AUDIO_VIDEO, leaving),
              QJsonObject({{"audio", false}, {"video", false}}));
    EXPECT_TRUE(test::waitUntil([] { return !ApplicationVideo::Instance()->isLeavePending(); }));
    EXPECT_TRUE(test::waitUntil([&] { return !uncovered.isEmpty(); }));
    EXPECT_FALSE(covered.isEmpty());
    EXPECT_FALSE(overlayWanted());
    EXPECT_THAT(m_log->lines().filter(QStringLiteral("Timeout occured")), testing::IsEmpty());
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_VIDEO));
    EXPECT_THAT(m_control.faults(), testing::IsEmpty());
}

TEST_F(VideoClientTest, AViewerSeesTheAudioButtonOnlyWhenAllowedAndMakesRoomBelowItsWindow)
{
    installStandIn();
    startLinked();
    enterSession(7, false);
    offerServices(true, true);
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    ASSERT_TRUE(test::waitUntil([&] { return onToolbar(IPanel::PANEL_SERVICE_VIDEO); }));
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_AUDIO));

    m_control.send(IPC_DISPLAY_AUDIO_BUTTON, QStringLiteral("{\"enable\":true,\"toggled\":true}"));
    ASSERT_TRUE(test::waitUntil([&] { return onToolbar(IPanel::PANEL_SERVICE_AUDIO); }));
    EXPECT_TRUE(panel(IPanel::PANEL_SERVICE_AUDIO)->getButtonState());

    // Pressing video while audio shows checked joins both.
    const qsizetype pressed = m_control.lines().size();
    QTest::mouseClick(panel(IPanel::PANEL_SERVICE_VIDEO)->getToolbarButton(), Qt::LeftButton);
    const QJsonObject join = m_control.waitForFrame(IPC_REQUEST_JOIN_AUDIO_VIDEO, pressed);
    EXPECT_EQ(join["audio"], true);
    EXPECT_EQ(join["video"], true);
    EXPECT_EQ(join["ispresenter"], false);

    // The viewer window makes room below itself for the application's window, and its place goes out in 13.
    session::view::ViewerDlg viewer;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    viewer.setGeometry(area.x() + 20, area.y() + 20, 500, area.height() - 60);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    orv->setViewerWindow(&viewer);
    m_control.send(IPC_REQUEST_RESIZE_WINDOW, QStringLiteral("{\"minheight\":300}"));
    ASSERT_TRUE(test::waitUntil([&] { return viewer.height() <= area.height() - 300; })) << viewer.height();
    const qsizetype answered = m_control.lines().size();
    m_control.send(IPC_RECEIVE_JOIN_RESPONSE, QStringLiteral("{\"minheight\":400}"));
    const QJsonObject windows = m_control.waitForFrame(IPC_SEND_CLIENT_WINDOW_POSITION, answered);
    ASSERT_TRUE(test::waitUntil([&] { return viewer.height() <= area.height() - 400; })) << viewer.height();
    EXPECT_EQ(windows["viewing window"].toObject()["width"], 500);
    orv->setViewerWindow(nullptr);

    ApplicationState::setState(ApplicationState::STATE_IDLE);
    EXPECT_FALSE(panel(IPanel::PANEL_SERVICE_AUDIO)->getButtonState());
    EXPECT_FALSE(static_cast<ServiceAudioPanel&>(*panel(IPanel::PANEL_SERVICE_AUDIO)).isAudioButtonEnabled());
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_VIDEO));
    EXPECT_THAT(m_control.faults(), testing::IsEmpty());
}

// A killed application is started again a second later on the same port; ending the client ends it.
TEST_F(VideoClientTest, RestartsAKilledApplicationAndLeavesNoChildBehind)
{
    installStandIn();
    const qsizetype first = startLinked();
    ASSERT_GE(first, 0);
    enterSession(7, true);
    offerServices(true, false);
    const pid_t killed = m_control.lines()[first][1].toInt();
    const quint16 port = ApplicationVideo::Instance()->port();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(::kill(killed, SIGKILL), 0);
    ASSERT_TRUE(test::waitUntil([] { return !ApplicationVideo::Instance()->isBridgeConnected(); }));
    const qsizetype second = m_control.waitFor({QStringLiteral("args")}, first + 1);
    ASSERT_GT(second, first);
    EXPECT_GE(clock.elapsed(), ApplicationVideo::RestartDelayMs - 50);
    EXPECT_EQ(m_control.lines()[second][3],
              QStringLiteral("--port,%1 --lang,%2").arg(port).arg(orv->getCurrentShortLanguage()));
    ASSERT_TRUE(test::waitUntil([] { return ApplicationVideo::Instance()->isBridgeConnected(); }));
    EXPECT_EQ(m_control.waitForFrame(IPC_SEND_SESSION_FEATURES, second),
              QJsonObject({{"session", "123456789"}, {"audio", "audio-data"}, {"videokey", "secret-key"}}))
        << "a new link during a session learns the session's features";

    const pid_t restarted = m_control.lines()[second][1].toInt();
    ApplicationVideo::Delete();
    EXPECT_NE(::kill(restarted, 0), 0) << "no video application outlives the client";
}

// A second application that links replaces the first: later commands go to the new link only.
TEST_F(VideoClientTest, ANewerLinkReplacesTheOlderOne)
{
    installStandIn();
    startLinked();
    QSignalSpy linked(ApplicationVideo::Instance().get(), &ApplicationVideo::updateActionButtons);
    QTcpSocket newer;
    newer.connectToHost(QHostAddress::LocalHost, ApplicationVideo::Instance()->port());
    ASSERT_TRUE(test::waitUntil([&] { return !linked.isEmpty(); }));

    const qsizetype after = m_control.lines().size();
    emit orv->languageChanged(QStringLiteral("de"));
    ASSERT_TRUE(test::waitUntil([&] { return newer.bytesAvailable() > 0; }));
    const auto olderGotAFrame = [&] {
        for (qsizetype line = after; line < m_control.lines().size(); ++line)
            if (m_control.lines()[line].value(0) == u"frame")
                return true;
        return false;
    };
    EXPECT_FALSE(olderGotAFrame()) << "the older link still gets frames";
    EXPECT_GE(m_control.waitFor({QStringLiteral("gone")}, after), 0) << "the older link was left open";
    EXPECT_FALSE(olderGotAFrame()) << "the older link still gets frames";
    EXPECT_TRUE(ApplicationVideo::Instance()->isBridgeConnected());
    EXPECT_EQ(newer.state(), QAbstractSocket::ConnectedState);
}

// Errors of the link while its box is unanswered keep to one box, which holds the newest error.
TEST_F(VideoClientTest, LinkErrorsShowOneModalBoxThatWaitsForTheUser)
{
    const auto boxes = [] {
        QList<QMessageBox*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                open.append(box);
        return open;
    };
    ApplicationVideo& video = *ApplicationVideo::Instance();
    video.onVideoBridgeDisplayError(QAbstractSocket::RemoteHostClosedError, QStringLiteral("closed"));
    QApplication::processEvents();
    EXPECT_TRUE(boxes().isEmpty()) << "a closed link shows no box";

    video.onVideoBridgeDisplayError(QAbstractSocket::NetworkError, QStringLiteral("first"));
    video.onVideoBridgeDisplayError(QAbstractSocket::SocketTimeoutError, QStringLiteral("second"));
    ASSERT_TRUE(test::waitUntil([&] { return !boxes().isEmpty(); }));
    ASSERT_EQ(boxes().size(), 1);
    QMessageBox* box = boxes().first();
    EXPECT_EQ(box->windowTitle(), u"IPC socket error");
    EXPECT_EQ(box->text(), u"The following error occurred: second.");
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        box->grab().save(QDir(folder).filePath(QStringLiteral("video_link_error.png")));

    // Answered, the next error gets a box of its own.
    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(test::waitUntil([&] { return boxes().isEmpty(); }));
    video.onVideoBridgeDisplayError(QAbstractSocket::HostNotFoundError, QString());
    ASSERT_TRUE(test::waitUntil([&] { return boxes().size() == 1; }));
    EXPECT_EQ(boxes().first()->text(), u"The host was not found. Please check the host name and port settings.");
    boxes().first()->button(QMessageBox::Ok)->click();
}

// The box's title and the text for a host that was not found stay in English; the other texts are translated.
TEST_F(VideoClientTest, TheLinkErrorBoxTranslatesAllButItsTitleAndTheHostText)
{
    class Marking : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return qstrcmp(context, "video::ApplicationVideo") == 0 ? QStringLiteral("T:") + QString::fromUtf8(source)
                                                                    : QString();
        }
        bool isEmpty() const override { return false; }
    } marking;
    QCoreApplication::installTranslator(&marking);
    const auto openBox = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        return static_cast<QMessageBox*>(nullptr);
    };
    struct Case {
        QAbstractSocket::SocketError error;
        const char* text;
    };
    const Case cases[] = {
        {QAbstractSocket::HostNotFoundError, "The host was not found. Please check the host name and port settings."},
        {QAbstractSocket::ConnectionRefusedError,
         "T:The connection was refused by the peer. Make sure the fortune server is running, and check that the host "
         "name and port settings are correct."},
        {QAbstractSocket::NetworkError, "T:The following error occurred: down."},
    };
    for (const Case& c : cases) {
        ApplicationVideo::Instance()->onVideoBridgeDisplayError(c.error, QStringLiteral("down"));
        ASSERT_TRUE(test::waitUntil([&] { return openBox() != nullptr; })) << c.text;
        QMessageBox* box = openBox();
        EXPECT_EQ(box->windowTitle(), u"IPC socket error");
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        box->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(test::waitUntil([&] { return openBox() == nullptr; }));
    }
    QCoreApplication::removeTranslator(&marking);
}

// An application that never acknowledges the leave keeps the main window covered for five seconds at most.
TEST_F(VideoClientTest, ALeaveThatIsNeverAcknowledgedUncoversTheWindowAfterFiveSeconds)
{
    EXPECT_FALSE(orv->initializeVideoClientLib()) << "no application installed: the test plays it";
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, ApplicationVideo::Instance()->port());
    ASSERT_TRUE(test::waitUntil([] { return ApplicationVideo::Instance()->isBridgeConnected(); }));
    enterSession(7, true);
    QElapsedTimer clock;
    clock.start();
    orv->leaveSession();
    ASSERT_TRUE(test::waitUntil([&] { return overlayWanted(); }));
    ASSERT_TRUE(test::waitUntil([&] { return silent.bytesAvailable() > 0 && !overlayWanted(); },
                                std::chrono::milliseconds(ApplicationVideo::LeaveTimeoutMs * 3)));
    EXPECT_GE(clock.elapsed(), ApplicationVideo::LeaveTimeoutMs - 50);
    EXPECT_EQ(m_log->lines().filter(QStringLiteral("Timeout occured from ApplicationVideo::sendSessionLeft")).size(),
              1);
}

TEST_F(VideoClientTest, WithoutAVideoApplicationTheClientGoesOnWithoutButtons)
{
    EXPECT_FALSE(orv->initializeVideoClientLib());
    const QSharedPointer<ApplicationVideo> client = ApplicationVideo::Instance();
    EXPECT_TRUE(client->isBridgeInitialized()) << "a late application is still accepted";
    EXPECT_FALSE(client->isBridgeConnected());
    enterSession(7, true);
    offerServices(true, true);
    orv->leaveSession();
    EXPECT_FALSE(client->isLeavePending()) << "nothing waits for an application that is not there";
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_AUDIO));
    EXPECT_FALSE(onToolbar(IPanel::PANEL_SERVICE_VIDEO));
    EXPECT_TRUE(m_control.lines().isEmpty());
}

} // namespace
