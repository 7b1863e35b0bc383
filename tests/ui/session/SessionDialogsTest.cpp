// The session's questions and notices as the controller opens them, and the answers they hand back.

#include "ui/session/SessionDialogs.h"

#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ParticipantsManager.h"
#include "ui/session/BecomePresenterRequestDialog.h"
#include "ui/session/OrganizerSwitchRequestDialog.h"
#include "ui/session/PresenterSwitchProgressDialog.h"
#include "ui/session/PushUrlDialog.h"
#include "ui/session/RemoteControlRequestDialog.h"
#include "ui/session/SessionEndNotificationDialog.h"
#include "ui/session/SessionPasswordRequestDialog.h"
#include "ui/session/UrlPushOpenDialog.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace {

class SessionDialogsTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        dialogs = std::make_unique<SessionDialogs>(*orv, nullptr);
    }
    void TearDown() override
    {
        dialogs.reset();
        OrvFixture::TearDown();
    }

    template <typename Dialog>
    Dialog* openDialog()
    {
        return qobject_cast<Dialog*>(QApplication::activeModalWidget());
    }
    static void screenshot(QWidget& widget, const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    /// The organizer (id 5) asks the local viewer (id 7) to present.
    void askToPresent(bool remoteControl)
    {
        auto event = std::make_unique<controller::ControllerEvent>(controller::EVENT_BECOME_PRESENTER_REQUESTED, 0,
                                                                   remoteControl ? 1 : 0);
        event->setSender(5);
        event->setText(QStringLiteral("Ann"));
        orv->postEvent(std::move(event));
        drainEvents();
    }
    void enterAsViewer()
    {
        enterSession(7, false);
        addParticipant(5, QStringLiteral("Ann"));
        orv->sessionCommunicator().setOrganizerId(5);
    }

    std::unique_ptr<SessionDialogs> dialogs;
};

// Every dialog of a running session is a shade from opaque and has no context-help button.
TEST_F(SessionDialogsTest, EverySessionDialogSharesOneLook)
{
    std::vector<std::unique_ptr<QDialog>> all;
    all.push_back(std::make_unique<BecomePresenterRequestDialog>(true, false));
    all.push_back(std::make_unique<OrganizerSwitchRequestDialog>(*orv));
    all.push_back(std::make_unique<PresenterSwitchProgressDialog>());
    all.push_back(std::make_unique<PushUrlDialog>(*orv));
    all.push_back(std::make_unique<RemoteControlRequestDialog>(QStringLiteral("Zo\u00eb")));
    all.push_back(std::make_unique<SessionEndNotificationDialog>());
    all.push_back(std::make_unique<SessionPasswordRequestDialog>(QStringLiteral("123456789")));
    all.push_back(std::make_unique<UrlPushOpenDialog>());
    for (const auto& dialog : all) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        EXPECT_NEAR(dialog->windowOpacity(), 0.99, 0.005);
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        dialog->hide();
    }
}

TEST_F(SessionDialogsTest, AWithdrawnPresenterRequestClosesItsDialog)
{
    enterAsViewer();
    askToPresent(true);
    QPointer<BecomePresenterRequestDialog> dialog = dialogs->becomePresenterDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->question(),
              QStringLiteral("You have been asked to become the presenter \nand allow remote control. Do you accept?"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("m_btnYes"))->isDefault());
    screenshot(*dialog, QStringLiteral("become_presenter_request"));

    auto cancel = std::make_unique<controller::ControllerEvent>(controller::EVENT_BECOME_PRESENTER_CANCELLED);
    cancel->setSender(5);
    orv->postEvent(std::move(cancel));
    drainEvents();
    EXPECT_FALSE(dialogs->becomePresenterDialog());
    EXPECT_TRUE(!dialog || !dialog->isVisible()) << "the withdrawn question closes";
    EXPECT_FALSE(dialogs->progressDialog());

    // A new request, answered Yes: the switch's progress shows until the controller is done.
    askToPresent(false);
    dialog = dialogs->becomePresenterDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->question(), QStringLiteral("You have been asked to become the presenter.\nDo you accept?"));
    dialog->findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click();
    EXPECT_EQ(orv->presenterSwitch().state().askingParticipantId, 0) << "answered";
    ASSERT_TRUE(dialogs->progressDialog());
    EXPECT_TRUE(dialogs->progressDialog()->isVisible());
    screenshot(*dialogs->progressDialog(), QStringLiteral("presenter_switch_progress"));
    // Another request that ends is not the switch's end.
    emit orv->busy(false, {}, QStringLiteral("Orv::getLastWorkingConnectionConfiguration"));
    EXPECT_TRUE(dialogs->progressDialog());
    emit orv->busy(false, {}, controller::PresenterSwitch::kBusySender);
    EXPECT_FALSE(dialogs->progressDialog());
}

// The organizer asks the local presenter for the role: no request to present opens, but the question whether to hand
// the role over. No keeps it; Yes hands it over as to anyone, asking the organizer; a withdrawn question closes.
TEST_F(SessionDialogsTest, APresenterAskedByTheOrganizerDecidesWhetherToHandTheRoleOver)
{
    enterSession(7, true);
    addParticipant(5, QStringLiteral("Ann"));
    auto& communicator = orv->sessionCommunicator();
    communicator.setCreator(false);
    communicator.setOrganizerId(5);
    const auto question = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1StringView("presenterRoleRequestBox") && window->isVisible())
                return qobject_cast<QMessageBox*>(window);
        return static_cast<QMessageBox*>(nullptr);
    };
    const auto answer = [&](const char* button) {
        QMessageBox* box = question();
        ASSERT_TRUE(box);
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == QLatin1StringView(button))
                candidate->click();
        drainEvents();
    };

    askToPresent(false);
    EXPECT_FALSE(dialogs->becomePresenterDialog());
    QMessageBox* box = question();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Ann asks to present. Do you want to hand the presenter role over?"));
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("No")) << "a stray Enter keeps the role";
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((box->geometry().center() - area.center()).manhattanLength(), 10) << "in the middle of the screen";
    screenshot(*box, QStringLiteral("presenter_role_request"));
    answer("No");
    EXPECT_EQ(orv->presenterSwitch().state().askingParticipantId, 0);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
    EXPECT_TRUE(Orv::isPresenter());

    askToPresent(false);
    answer("Yes");
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 5);
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 5) << "the hand-over asks the organizer";
    orv->presenterSwitch().forgetSwitchTarget();
    orv->presenterSwitch().cancelSwitchPresenter();

    askToPresent(false);
    ASSERT_TRUE(question());
    auto cancel = std::make_unique<controller::ControllerEvent>(controller::EVENT_BECOME_PRESENTER_CANCELLED);
    cancel->setSender(5);
    orv->postEvent(std::move(cancel));
    drainEvents();
    EXPECT_FALSE(question()) << "the withdrawn question closes";
    EXPECT_EQ(orv->presenterSwitch().state().askingParticipantId, 0);
}

TEST_F(SessionDialogsTest, TheSessionsQuestionsOpenInTheMiddleOfTheScreenAboveOtherWindows)
{
    // The main window stands at the screen's right edge, where a question centred over it would be half hidden.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget mainWindow;
    mainWindow.setGeometry(area.right() - 250, area.top() + 40, 250, 400);
    mainWindow.show();
    dialogs = std::make_unique<SessionDialogs>(*orv, &mainWindow);
    enterAsViewer();
    const auto expectCentred = [&area](QWidget* dialog, const char* which) {
        ASSERT_TRUE(dialog) << which;
        ASSERT_TRUE(dialog->isVisible()) << which;
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << which;
        // Up to a window frame's few pixels.
        const QPoint offset = dialog->geometry().center() - area.center();
        EXPECT_LE(offset.manhattanLength(), 10)
            << which << ": centre " << dialog->geometry().center().x() << "," << dialog->geometry().center().y();
    };

    askToPresent(false);
    QPointer<BecomePresenterRequestDialog> question = dialogs->becomePresenterDialog();
    expectCentred(question, "become presenter");
    question->findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click();
    expectCentred(dialogs->progressDialog(), "switch progress");
    emit orv->busy(false, {}, controller::PresenterSwitch::kBusySender);

    addParticipant(9, QStringLiteral("Zo\u00eb"));
    emit orv->remoteControlRequested(9, QStringLiteral("Zo\u00eb"));
    auto* remote = openDialog<RemoteControlRequestDialog>();
    expectCentred(remote, "remote control");
    remote->reject();
    drainEvents();

    emit orv->sessionPasswordRequested(QStringLiteral("123456789"));
    auto* password = openDialog<SessionPasswordRequestDialog>();
    expectCentred(password, "session password");
    password->reject();
    drainEvents();

    emit orv->sessionEndNotice();
    auto* notice = openDialog<SessionEndNotificationDialog>();
    expectCentred(notice, "session ended");
    notice->accept();
    drainEvents();
    dialogs.reset();
}

TEST_F(SessionDialogsTest, ThePasswordPromptShowsTheKeyAndLeavesWhenClosed)
{
    enterAsViewer();
    QSignalSpy backToJoin(orv.get(), &Orv::setPanelJoinStateJoinSession);
    emit orv->sessionPasswordRequested(QStringLiteral("123456789"));
    auto* prompt = openDialog<SessionPasswordRequestDialog>();
    ASSERT_TRUE(prompt);
    auto* key = prompt->findChild<QCustomLineEdit*>(QStringLiteral("m_txtSessionID"));
    auto* password = prompt->findChild<QCustomLineEdit*>(QStringLiteral("m_txtPassword"));
    EXPECT_EQ(key->text(), QStringLiteral("123-456-789"));
    EXPECT_TRUE(key->isReadOnly());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(prompt->findChild<QPushButton*>(QStringLiteral("m_btnJoinSession"))->isDefault());
    screenshot(*prompt, QStringLiteral("session_password_request"));
    prompt->reject();
    drainEvents();
    EXPECT_EQ(backToJoin.count(), 1) << "closing the prompt leaves the session";
    EXPECT_EQ(orv->role(), Orv::Role::None);
}

TEST_F(SessionDialogsTest, RemoteControlGoesOnlyToAnAskerStillThere)
{
    enterSession(5, true);
    addParticipant(9, QStringLiteral("Zoë"));
    emit orv->remoteControlRequested(9, QStringLiteral("Zoë"));
    auto* question = openDialog<RemoteControlRequestDialog>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->findChild<QLabel*>(QStringLiteral("m_lblParticipant"))->text(), QStringLiteral("Zoë?"));
    screenshot(*question, QStringLiteral("remote_control_request"));
    orv->participants().removeParticipant(orv->participants().getParticipantById(9));
    question->findChild<QPushButton*>(QStringLiteral("m_buttonYes"))->click();
    drainEvents();
    EXPECT_TRUE(notices.contains(QStringLiteral("Remote keyboard and mouse control disabled.")))
        << notices.join('|').toStdString();
}

TEST_F(SessionDialogsTest, EachAskerHasOneRemoteControlQuestionThatNoStrayKeyAnswersYes)
{
    enterSession(5, true);
    addParticipant(9, QStringLiteral("Zoë"));
    addParticipant(11, QStringLiteral("Ivo"));
    addParticipant(13, QStringLiteral("Una"));
    const auto questions = [] {
        std::map<QString, RemoteControlRequestDialog*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* question = qobject_cast<RemoteControlRequestDialog*>(widget); question && question->isVisible())
                open[question->findChild<QLabel*>(QStringLiteral("m_lblParticipant"))->text()] = question;
        return open;
    };
    QSignalSpy granted(orv.get(), &Orv::remoteControlGranted);
    QSignalSpy denied(orv.get(), &Orv::remoteControlDenied);
    // A flood from one asker opens one question; each other asker has one of its own.
    for (int i = 0; i < 200; ++i)
        emit orv->remoteControlRequested(9, QStringLiteral("Zoë"));
    emit orv->remoteControlRequested(11, QStringLiteral("Ivo"));
    emit orv->remoteControlRequested(13, QStringLiteral("Una"));
    drainEvents();
    auto open = questions();
    ASSERT_EQ(open.size(), 3u);

    // Enter and Space, pressed without looking, refuse.
    RemoteControlRequestDialog* zoe = open[QStringLiteral("Zoë?")];
    auto* cancel = zoe->findChild<QPushButton*>(QStringLiteral("m_buttonCancel"));
    auto* yes = zoe->findChild<QPushButton*>(QStringLiteral("m_buttonYes"));
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(yes->isDefault() || yes->autoDefault());
    EXPECT_EQ(zoe->focusWidget(), cancel);
    QTest::keyClick(zoe, Qt::Key_Return);
    RemoteControlRequestDialog* ivo = open[QStringLiteral("Ivo?")];
    QTest::keyClick(ivo->focusWidget(), Qt::Key_Space);
    drainEvents();
    EXPECT_EQ(granted.count(), 0);
    ASSERT_EQ(denied.count(), 2);
    EXPECT_EQ(denied[0][0].toInt(), 9);
    EXPECT_EQ(denied[1][0].toInt(), 11);

    // Una leaves: her question closes unanswered.
    orv->participants().removeParticipant(orv->participants().getParticipantById(13));
    drainEvents();
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(denied.count(), 2);

    // Once answered, an asker may ask again.
    emit orv->remoteControlRequested(9, QStringLiteral("Zoë"));
    open = questions();
    ASSERT_EQ(open.size(), 1u);
    open.begin()->second->findChild<QPushButton*>(QStringLiteral("m_buttonYes"))->click();
    drainEvents();
    ASSERT_EQ(granted.count(), 1);
    EXPECT_EQ(granted[0][1].toInt(), 9);
}

TEST_F(SessionDialogsTest, TheEndNoticeShowsTheSentenceAndOk)
{
    emit orv->sessionEndNotice();
    auto* notice = openDialog<SessionEndNotificationDialog>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("The session has ended."));
    EXPECT_EQ(notice->findChildren<QPushButton*>().size(), 1);
    screenshot(*notice, QStringLiteral("session_end_notice"));
    notice->findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    drainEvents();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

} // namespace
