// The session tool bar and the session dialogs, driven through the controller against the real local server.

#include "../../controller/LocalServerSignIn.h"
#include "controller/EventCode.h"
#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "controller/WhiteboardService.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "support/Wait.h"
#include "ui/session/BecomePresenterRequestDialog.h"
#include "ui/session/OrganizerSwitchRequestDialog.h"
#include "ui/session/SessionDialogs.h"
#include "ui/session/SessionToolbarPanel.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>

#include <atomic>

namespace {

using Button = SessionToolbarPanel::ButtonId;

/// A participant without a controller: a session communicator of its own that joins, listens and leaves.
class Guest : public session::communicator::NullSessionEventListener {
public:
    Guest(const QString& key, const QString& name)
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(this);
        for (const QString& url : Orv::Instance()->sessionCommunicator().getServerUrls())
            communicator.addServerUrl(url);
        m_controller.start();
        const auto account = Orv::Instance()->configuration().getAccountAuthInfo();
        communicator.joinSession(account.login(), account.password(), key, {}, name, false);
    }
    ~Guest() override { m_controller.stop(true); }

    bool relaying() const
    {
        return m_controller.getSessionCommunicator()->getState() ==
               session::communicator::SessionCommunicator::CS_RELAY;
    }
    int id() const { return m_controller.getSessionCommunicator()->getPartyId(); }

    void onJoinFailed(int, const QString&) override { joinFailed = true; }
    void onSessionEnded() override { ended = true; }
    void onBecomeOrganizer() override { becameOrganizer = true; }
    void onPartyLeft(const QString&, int id, bool) override { leftId = id; }
    void onOrganizerInfo(int id, bool flag) override
    {
        if (flag)
            organizerId = id;
    }

    std::atomic<bool> joinFailed = false;
    std::atomic<bool> ended = false;
    std::atomic<bool> becameOrganizer = false;
    std::atomic<int> leftId = 0;
    std::atomic<int> organizerId = 0;

private:
    session::communicator::SessionCommunicatorController m_controller;
};

class SessionBar : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        test::signInAtLocalServer(*orv, server);
        window = QSharedPointer<MainWindow>::create(*orv);
        window->setPanelFactory(IPanelHost::PanelID::PANEL_SESSION_TOOLBAR,
                                [this](IPanelHost&, Orv& controller) -> QSharedPointer<Panel> {
                                    return QSharedPointer<SessionToolbarPanel>::create(*window, controller);
                                });
        window->initMainWindow();
        dialogs = std::make_unique<SessionDialogs>(*orv, window->centralWidget());
        orv->initialize();
        window->show();
    }

    void TearDown() override
    {
        dialogs.reset();
        window.reset();
        OrvFixture::TearDown();
    }

    SessionToolbarPanel& bar()
    {
        return *window->getPanel(IPanelHost::PanelID::PANEL_SESSION_TOOLBAR).objectCast<SessionToolbarPanel>();
    }
    SessionToolbarWidget* strip() { return bar().toolbarWidget(); }
    bool stripShown() { return strip() && window->indexOf(strip()) >= 0; }
    QString tooltip(int id)
    {
        QAction* action = strip() ? strip()->getActionByIndex(id) : nullptr;
        return action ? action->toolTip() : QString();
    }
    void click(int id)
    {
        QAction* action = strip()->getActionByIndex(id);
        ASSERT_TRUE(action) << id;
        action->trigger();
    }
    void screenshot(QWidget& widget, const QString& name)
    {
        drainEvents();
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    void startSession()
    {
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running && stripShown(); }))
            << notices.join('|').toStdString();
    }
    int guestIdIn(const Guest& guest)
    {
        int id = 0;
        const bool arrived =
            test::waitUntil([&] { return (id = guest.id()) != 0 && orv->participants().hasParticipantById(id); });
        return arrived ? id : 0;
    }
    session::settings::SessionSettings& settings() { return orv->sessionCommunicator().getSessionSettings(); }

    servertest::ServerProcess server;
    QSharedPointer<MainWindow> window;
    std::unique_ptr<SessionDialogs> dialogs;
};

/// Answers the organizer's dialog once it is open.
void whenOrganizerDialogOpens(std::function<void(OrganizerSwitchRequestDialog&)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* dialog = qobject_cast<OrganizerSwitchRequestDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// The presenter's strip: its buttons, each of which really acts on the session, and its icons that follow the state.
TEST_F(SessionBar, PresenterPausesLocksOutANewcomerAndRecordsAFile)
{
    const QTemporaryDir recordings;
    orv->configuration().setAppSetting(QStringLiteral("SAVED_REC_LOCATION"), recordings.path());
    settings().getUserFeatures()->setPauseEnabled(true);
    settings().getUserFeatures()->setLockSessionEnabled(true);
    settings().getUserFeatures()->setRecordingEnabled(true);
    settings().getPresenterFeatures()->setRecordingIsAllowed(true);
    startSession();
    EXPECT_EQ(bar().state(), SessionToolbarPanel::TOOLBAR_PRESENTER);
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::PAUSE, Button::RECORDING, Button::LOCK, Button::ANNOTATION}));
    ASSERT_TRUE(strip()->settingsAction());
    EXPECT_EQ(window->indexOf(strip()), 1) << "below the control bar";
    screenshot(*window, QStringLiteral("session_toolbar_presenter"));

    Guest bob(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));

    click(Button::PAUSE);
    EXPECT_TRUE(orv->presenterSwitch().state().paused);
    EXPECT_TRUE(orv->roles().presenter().isPaused()) << "the stream to the viewers stands still";
    EXPECT_EQ(tooltip(Button::PAUSE), QStringLiteral("Resume Screen Sharing"));
    click(Button::PAUSE);
    EXPECT_FALSE(orv->presenterSwitch().state().paused);
    EXPECT_FALSE(orv->roles().presenter().isPaused());
    EXPECT_EQ(tooltip(Button::PAUSE), QStringLiteral("Pause Screen Sharing"));

    click(Button::LOCK);
    ASSERT_TRUE(test::waitUntil([&] { return orv->sessionCommunicator().isLocked(); }));
    EXPECT_TRUE(test::waitUntil([&] { return tooltip(Button::LOCK) == QStringLiteral("Unlock Session"); }));
    Guest carol(orv->lifecycle().state().sessionKey, QStringLiteral("Carol"));
    ASSERT_TRUE(test::waitUntil([&] { return carol.joinFailed.load(); })) << "a locked session refuses a newcomer";
    EXPECT_EQ(orv->participants().getParticipantsCount(), 2);
    click(Button::LOCK);
    ASSERT_TRUE(test::waitUntil([&] { return !orv->sessionCommunicator().isLocked(); }));

    click(Button::RECORDING);
    ASSERT_TRUE(orv->recording().isRecording()) << notices.join('|').toStdString();
    EXPECT_EQ(tooltip(Button::RECORDING), QStringLiteral("Stop Recording"));
    screenshot(*strip(), QStringLiteral("session_toolbar_presenter_recording"));
    click(Button::RECORDING);
    EXPECT_FALSE(orv->recording().isRecording());
    EXPECT_EQ(tooltip(Button::RECORDING), QStringLiteral("Start Recording"));
    const auto files = QDir(recordings.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    ASSERT_FALSE(files.isEmpty()) << "the recording is a file";
    EXPECT_GT(files.first().size(), 0);
}

/// Answers the next modal file dialog once it is open.
void whenFileDialogOpens(std::function<void(QFileDialog&)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// Without a folder for recordings the button asks for one: a cancelled choice records nothing, a chosen folder gets
// the recording and is kept for the next one.
TEST_F(SessionBar, RecordingWithoutAFolderAsksForOneAndKeepsIt)
{
    const QTemporaryDir recordings;
    settings().getUserFeatures()->setRecordingEnabled(true);
    settings().getPresenterFeatures()->setRecordingIsAllowed(true);
    startSession();
    ASSERT_TRUE(orv->configuration().getAppSettingString(QStringLiteral("SAVED_REC_LOCATION"), {}).isEmpty());

    QString title;
    whenFileDialogOpens([&title](QFileDialog& dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    click(Button::RECORDING);
    EXPECT_EQ(title, QStringLiteral("Browse for folder"));
    EXPECT_FALSE(orv->recording().isRecording());
    EXPECT_EQ(tooltip(Button::RECORDING), QStringLiteral("Start Recording"));

    whenFileDialogOpens([&recordings](QFileDialog& dialog) {
        // Typed, as the directory's listing comes late.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(recordings.path());
        static_cast<QDialog&>(dialog).accept();
    });
    click(Button::RECORDING);
    ASSERT_TRUE(orv->recording().isRecording());
    EXPECT_EQ(tooltip(Button::RECORDING), QStringLiteral("Stop Recording"));
    click(Button::RECORDING);
    EXPECT_EQ(QDir(recordings.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(orv->configuration().getAppSettingString(QStringLiteral("SAVED_REC_LOCATION"), {})).canonicalPath(),
              QDir(recordings.path()).canonicalPath());

    // The next recording goes there without asking.
    click(Button::RECORDING);
    ASSERT_TRUE(orv->recording().isRecording());
    click(Button::RECORDING);
    EXPECT_EQ(QDir(recordings.path()).entryList(QDir::Files).size(), 2);
}

// The highlighter's button starts it, and pressed again while it draws, ends it.
TEST_F(SessionBar, TheAnnotationButtonStartsAndEndsTheHighlighter)
{
    startSession();
    controller::WhiteboardService& whiteboard = orv->whiteboard();
    QSignalSpy starts(&whiteboard, &controller::WhiteboardService::annotationRequested);
    QSignalSpy ends(&whiteboard, &controller::WhiteboardService::annotationEndRequested);
    click(Button::ANNOTATION);
    EXPECT_EQ(starts.count(), 1);
    emit whiteboard.annotationStateChanged(true);
    EXPECT_EQ(tooltip(Button::ANNOTATION), QStringLiteral("Annotation Tool"));
    click(Button::ANNOTATION);
    EXPECT_EQ(ends.count(), 1) << "pressed while drawing, the button ends the highlighter";
    EXPECT_EQ(starts.count(), 1);
    emit whiteboard.annotationStateChanged(false);
    click(Button::ANNOTATION);
    EXPECT_EQ(starts.count(), 2);
}

// Switches that change during the session take buttons out and put them back in their place, with the real state.
TEST_F(SessionBar, ButtonsFollowLiveFeatureSwitches)
{
    auto* features = settings().getUserFeatures();
    features->setPauseEnabled(true);
    features->setLockSessionEnabled(true);
    features->setRecordingEnabled(true);
    settings().getPresenterFeatures()->setRecordingIsAllowed(true);
    startSession();
    ASSERT_EQ(strip()->actionIds(), (QList<int>{Button::PAUSE, Button::RECORDING, Button::LOCK, Button::ANNOTATION}));

    click(Button::PAUSE);
    features->setRecordingEnabled(false);
    features->setPauseEnabled(false);
    emit orv->updateActionButtons();
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::LOCK, Button::ANNOTATION}));
    features->setPauseEnabled(true);
    emit orv->updateActionButtons();
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::PAUSE, Button::LOCK, Button::ANNOTATION}))
        << "pause goes first";
    EXPECT_EQ(tooltip(Button::PAUSE), QStringLiteral("Resume Screen Sharing")) << "the icon tells the real state";
    features->setRecordingEnabled(true);
    emit orv->updateActionButtons();
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::PAUSE, Button::RECORDING, Button::LOCK, Button::ANNOTATION}));
    EXPECT_EQ(tooltip(Button::RECORDING), QStringLiteral("Start Recording")) << "not recording";
    settings().getPresenterFeatures()->setAnnotationToolAllowed(false);
    emit orv->updateActionButtons();
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::PAUSE, Button::RECORDING, Button::LOCK}));

    whenOrganizerDialogOpens([](OrganizerSwitchRequestDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("m_radioButton2"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    orv->leaveSession();
    ASSERT_TRUE(test::waitUntil([&] { return ApplicationState::isIdle(); }));
    EXPECT_FALSE(stripShown());
    EXPECT_EQ(bar().state(), SessionToolbarPanel::TOOLBAR_NONE);
}

// A viewer zooms the viewer window; an organizer who views also locks.
TEST_F(SessionBar, AViewerZoomsTheViewerWindow)
{
    settings().getUserFeatures()->setLockSessionEnabled(true);
    enterSession(7, false);
    // The first picture brings the viewer window, which the strip's zoom then drives.
    orv->postEvent(controller::EVENT_FIRST_SCREEN_RECEIVED);
    drainEvents();
    ASSERT_TRUE(orv->viewerWindow());
    auto& viewer = *orv->viewerWindow();
    ASSERT_TRUE(test::waitUntil([&] { return stripShown(); }));
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::ZOOM})) << "recording waits for the organizer's settings";
    screenshot(*window, QStringLiteral("session_toolbar_viewer"));

    click(Button::ZOOM);
    EXPECT_FALSE(viewer.isFitToWindow());
    EXPECT_EQ(tooltip(Button::ZOOM), QStringLiteral("Zoom Off"));
    click(Button::ZOOM);
    EXPECT_TRUE(viewer.isFitToWindow());
    EXPECT_EQ(tooltip(Button::ZOOM), QStringLiteral("Zoom On"));
    viewer.setFitToWindow(false);
    emit viewer.zoomChanged(false);
    EXPECT_EQ(tooltip(Button::ZOOM), QStringLiteral("Zoom Off")) << "the window's own zoom shows too";

    orv->sessionCommunicator().setCreator(true);
    emit orv->updateActionButtons();
    EXPECT_EQ(strip()->actionIds(), (QList<int>{Button::ZOOM, Button::LOCK}));
    screenshot(*strip(), QStringLiteral("session_toolbar_organizer_viewer"));
}

// The organizer's way out: stay, hand over and leave while the session goes on, or end it for all.
TEST_F(SessionBar, TheOrganizerStaysHandsOverOrEndsForAll)
{
    startSession();
    Guest bob(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    const int bobId = guestIdIn(bob);
    ASSERT_NE(bobId, 0);
    orv->participants().getParticipantById(bobId)->setFeatures("<features><can_organizer>1</can_organizer></features>");

    // At first "Return back to the session." is chosen: OK keeps the session.
    whenOrganizerDialogOpens([](OrganizerSwitchRequestDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("m_radioButton1"))->isChecked());
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    orv->leaveSession();
    EXPECT_TRUE(orv->lifecycle().state().running);

    // The list holds Bob, not the organizer; "Switch organizer role to" picks the first entry.
    QString shown;
    whenOrganizerDialogOpens([&](OrganizerSwitchRequestDialog& dialog) {
        auto* list = dialog.participantList();
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), bobId);
        EXPECT_EQ(list->currentItem(), nullptr);
        dialog.grab();
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(QStringLiteral("organizer_quitting.png")));
        dialog.findChild<QRadioButton*>(QStringLiteral("m_radioButton3"))->click();
        EXPECT_EQ(list->currentRow(), 0);
        shown = list->currentItem()->text();
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    orv->leaveSession();
    EXPECT_EQ(shown, QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil([&] { return bob.becameOrganizer.load() || bob.organizerId == bobId; }))
        << "Bob organizes";
    ASSERT_TRUE(test::waitUntil([&] { return ApplicationState::isIdle() && bob.leftId != 0; }));
    EXPECT_TRUE(bob.relaying()) << "the session goes on without its first organizer";
    EXPECT_FALSE(bob.ended);
}

TEST_F(SessionBar, TheOrganizerEndsTheSessionForAll)
{
    startSession();
    Guest bob(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    ASSERT_NE(guestIdIn(bob), 0);
    whenOrganizerDialogOpens([](OrganizerSwitchRequestDialog& dialog) {
        dialog.participantList()->setCurrentRow(-1);
        dialog.findChild<QRadioButton*>(QStringLiteral("m_radioButton2"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    orv->leaveSession();
    ASSERT_TRUE(test::waitUntil([&] { return bob.ended.load(); })) << "everybody's session ends";
    EXPECT_TRUE(test::waitUntil([&] { return ApplicationState::isIdle(); }));
}

} // namespace
