#include "SessionInformationFixture.h"
#include "controller/EventCode.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/session/ParticipantListWidget.h"
#include "ui/session/ParticipantRowMenu.h"
#include "ui/session/PushUrlDialog.h"
#include "ui/shell/ApplicationState.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <functional>

namespace {

using test::SessionInformationFixture;

class SessionInformation : public SessionInformationFixture {
protected:
    /// A session created by the local user, who presents; the panel opens on its own.
    void present(const QString& password = {})
    {
        enterSession(1, true);
        ASSERT_TRUE(panel->isPanelVisible());
        widget().setSessionPassword(password);
    }

    /// A session joined by the local user, who sees the first picture; viewers may see the list.
    void view()
    {
        enterSession(7, false);
        orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setParticipantListIsAllowed(true);
        orv->postEvent(controller::EVENT_FIRST_SCREEN_RECEIVED);
        drainEvents();
        ASSERT_TRUE(panel->isPanelVisible());
    }
};

TEST_F(SessionInformation, IsOfferedOnlyDuringASessionAndStoresItsStateOnly)
{
    EXPECT_FALSE(panel->canShow());
    panel->setWidgetState(SessionInformationPanel::VIEWER_VIEW, true);
    EXPECT_FALSE(panel->isPanelVisible()) << "idle";
    present();
    panel->setWidgetState(SessionInformationPanel::VIEWER_VIEW, false);
    EXPECT_EQ(panel->widgetState(), SessionInformationPanel::VIEWER_VIEW);
    EXPECT_TRUE(shows("m_lblLogin")) << "the look follows the role, not the stored state";
}

// A viewer who is neither presenter nor organizer sees the panel only while the session allows the list.
TEST_F(SessionInformation, AViewerSeesItOnlyWhileTheSessionAllowsTheList)
{
    view();
    auto* features = orv->sessionCommunicator().getSessionSettings().getViewerFeatures();
    EXPECT_TRUE(panel->canShow());
    features->setParticipantListIsAllowed(false);
    EXPECT_FALSE(panel->canShow());
    orv->sessionCommunicator().setCreator(true);
    EXPECT_TRUE(panel->canShow()) << "the organizer always may";
}

TEST_F(SessionInformation, TheKeyShowsInThreeGroupsWhateverItsForm)
{
    present();
    EXPECT_EQ(control("m_lblSessionID").text(), QStringLiteral("123-456-789")) << "from the controller";
    for (const char* key : {"123456789", "123-456-789", "12-3456-789"}) {
        widget().setSessionID(QString::fromLatin1(key));
        EXPECT_EQ(control("m_lblSessionID").text(), QStringLiteral("123-456-789")) << key;
    }
    EXPECT_TRUE(control("m_lblSessionID").font().bold());
    widget().retranslate();
    EXPECT_EQ(control("m_lblSessionID").text(), QStringLiteral("123-456-789")) << "kept over a language change";
}

// A guest asked to present before anyone shared a screen has seen no picture, and so no session details, yet.
// The panel opens by itself only for the organizer; a guest finds the details when opening it.
TEST_F(SessionInformation, AGuestWhoPresentsBeforeSeeingAnyPictureIsShownTheKey)
{
    // The key the guest joined with, as a link hands it over.
    orv->lifecycle().setPendingAutoJoin(QStringLiteral("987654321"), {}, {});
    enterSession(7, false);
    addParticipant(1, QStringLiteral("Ann"));
    orv->postEvent(controller::EVENT_START_PRESENTER_REQUESTED);
    drainEvents();
    ASSERT_TRUE(Orv::isPresenter());
    EXPECT_FALSE(panel->isPanelVisible()) << "not the organizer";
    panel->showPanel();
    EXPECT_EQ(control("m_lblSessionID").text(), QStringLiteral("987-654-321"));
    EXPECT_TRUE(shows("m_lblSessionID"));
}

// The detail rows shown, and where the participant area starts, for each role, password and kind of start.
TEST_F(SessionInformation, TheRowsFollowRolePasswordAndAutomaticStart)
{
    present();
    struct Case {
        bool viewer;
        bool automatic;
        const char* password;
        bool session, passwordRow, login;
        int loginRow, areaTop;
    };
    const Case cases[] = {
        {false, false, "pw", true, true, true, 50, 102}, {false, false, "", true, false, true, 30, 84},
        {false, true, "pw", false, true, true, 10, 64},  {false, true, "", false, false, true, 10, 64},
        {true, false, "pw", true, false, false, 0, 64},  {true, false, "", true, false, false, 0, 64},
        {true, true, "pw", false, false, false, 0, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "viewer " << c.viewer << " automatic " << c.automatic << " password '"
                                        << c.password << "'");
        widget().updateGUI();
        // Role and kind of start change after the last look was set; a new password or a list change arranges
        // rows and their visibility together.
        orv->setViewer(c.viewer);
        orv->setPresenter(!c.viewer);
        ApplicationState::setStartedAsAutoCreatedSession(c.automatic);
        widget().setSessionPassword(QString::fromLatin1(c.password));
        widget().updateParticipantList();
        EXPECT_EQ(shows("m_lblSessionID"), c.session);
        EXPECT_EQ(shows("m_lblPassword"), c.passwordRow);
        EXPECT_EQ(shows("m_lblPasswordTxt"), c.passwordRow);
        EXPECT_EQ(shows("m_lblLogin"), c.login);
        if (c.login) {
            EXPECT_EQ(control("m_lblLoginTxt").y(), c.loginRow);
        }
        EXPECT_EQ(participantAreaTop(), c.areaTop);
        const auto& invite = control<QFrame>("m_frameInvite");
        EXPECT_EQ(invite.y(), c.areaTop + control<QFrame>("m_frameParticipantList").height()) << "right below";
        EXPECT_EQ(widget().getOriginalHeight(), invite.geometry().bottom() + 1 - (c.viewer ? 20 : 0))
            << "a viewer's empty strip is cut";
    }
}

TEST_F(SessionInformation, TheCountdownShowsThePresenterTheLastFiveMinutes)
{
    present();
    const std::pair<qint64, const char*> ticks[] = {{301, nullptr},  {300, "00:05:00"}, {59, "00:00:59"},
                                                    {1, "00:00:01"}, {0, nullptr},      {-5, nullptr}};
    for (const auto& [seconds, shown] : ticks) {
        SCOPED_TRACE(seconds);
        panel->onCheckExpiredTime(seconds);
        EXPECT_EQ(shows("m_lblTimeLeft"), shown != nullptr);
        if (shown) {
            EXPECT_EQ(control("m_lblTimeLeft").text(), QString::fromLatin1(shown));
        }
    }
    panel->onCheckExpiredTime(120);
    orv->setPresenter(false);
    panel->onCheckExpiredTime(100);
    EXPECT_FALSE(shows("m_lblTimeLeft")) << "no longer presenting";
}

TEST_F(SessionInformation, TheViewerSeesTheKeyAndTheParticipants)
{
    view();
    addParticipant(1, QStringLiteral("Ann"));
    addParticipant(8, QStringLiteral("Bob"));
    widget().setSessionID(QStringLiteral("987654321"));
    drainEvents();
    EXPECT_EQ(control("m_lblSessionID").text(), QStringLiteral("987-654-321"));
    EXPECT_EQ(panel->widgetState(), SessionInformationPanel::VIEWER_VIEW);
    EXPECT_TRUE(shows("m_lblSessionID"));
    EXPECT_FALSE(shows("m_lblLogin"));
    EXPECT_FALSE(shows("m_btnInvitation"));
    EXPECT_EQ(participantAreaTop(), 64);
    EXPECT_EQ(widget().getBalloon(), nullptr) << "only the presenter is offered the balloon";
    auto& list = control<QTreeWidget>("lstParticipants");
    ASSERT_EQ(list.topLevelItemCount(), orv->participants().getParticipantsCount());
    EXPECT_GT(list.mapTo(&widget(), QPoint(0, 0)).y(), participantAreaTop()) << "inside the area";
    EXPECT_EQ(window->height(), window->contentHeight());
    screenshot(QStringLiteral("session-information-viewer"));
}

// "URL Push" on a viewer's row opens the link dialog addressed to that viewer.
TEST_F(SessionInformation, TheRowMenuPushesALinkToItsRow)
{
    present();
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setURLPushEnabled(true);
    addParticipant(2, QStringLiteral("Bob"));
    orv->participants().getParticipantById(2)->setFeatures("<features><can_url_push>1</can_url_push></features>");
    drainEvents();
    ParticipantListWidget& list = *widget().participantList();
    list.openRowMenu(list.itemToRenameFound(2), QPoint(5, 5));
    QString addressed;
    bool opened = false;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<PushUrlDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(0, answer);
            return;
        }
        opened = true;
        if (auto* recipients = dialog->findChild<QComboBox*>(QStringLiteral("m_cmbParticipants")))
            addressed = recipients->currentText();
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            dialog->grab().save(QDir(folder).filePath(QStringLiteral("push-url-from-row-menu.png")));
        dialog->reject();
    };
    QAction* push = list.rowMenu()->action(ParticipantRowMenu::Entry::UrlPush);
    ASSERT_TRUE(push->isEnabled() && push->isVisible());
    QTimer::singleShot(0, answer);
    push->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(addressed, QStringLiteral("Bob"));
}

// The panel grows with the list up to ten rows, keeps the invitation strip below it, and the window follows.
TEST_F(SessionInformation, TheListAndTheWindowGrowWithTheParticipants)
{
    present();
    auto& list = control<QTreeWidget>("lstParticipants");
    const auto& invite = control<QFrame>("m_frameInvite");
    QList<int> heights;
    for (int id = 2; id <= 13; ++id) {
        addParticipant(id, QStringLiteral("Guest %1").arg(id));
        drainEvents();
        heights.append(widget().getOriginalHeight());
        EXPECT_GE(invite.y(), list.mapTo(&widget(), QPoint(0, list.height())).y()) << id;
        // Up to ten rows the tree is as high as its rows and 3 pixels, 10 pixels in and 230 wide; beyond, it stays
        // ten rows high, 1 pixel in and 248 wide.
        const int rows = list.topLevelItemCount();
        const bool scrolls = rows > 10;
        EXPECT_EQ(list.height(), std::min(rows, 10) * 21 + 3) << id;
        EXPECT_EQ(list.mapTo(&widget(), QPoint(0, 0)).x(), scrolls ? 1 : 10) << id;
        EXPECT_EQ(list.width(), scrolls ? 248 : 230) << id;
        EXPECT_EQ(widget().height(), widget().getOriginalHeight()) << id;
        EXPECT_EQ(window->contentHeight(), test::PanelStackWindow::kToolbarHeight + widget().height()) << id;
    }
    EXPECT_GT(heights[8], heights[0]) << "grows up to ten rows";
    EXPECT_EQ(heights[11], heights[8]) << "then scrolls";
    screenshot(QStringLiteral("session-information-many"));

    // While the panel moves, the widget keeps its size; of a change only a shrinking one reaches the window.
    for (int id = 13; id >= 6; --id)
        orv->participants().removeParticipant(orv->participants().getParticipantById(id));
    emit orv->participantsChanged();
    drainEvents();
    ASSERT_EQ(list.topLevelItemCount(), 5);
    const int settled = window->contentHeight();
    panel->setProcessing(true);
    window->calls().clear();
    orv->participants().removeParticipant(orv->participants().getParticipantById(5));
    emit orv->participantsChanged();
    drainEvents();
    EXPECT_THAT(window->calls(), testing::ElementsAre(QStringLiteral("correctHeight -21")));
    EXPECT_EQ(window->contentHeight(), settled - 21);
    window->calls().clear();
    addParticipant(5, QStringLiteral("Guest 5"));
    drainEvents();
    EXPECT_THAT(window->calls(), testing::IsEmpty()) << "a growing change waits for the move's end";
    panel->setProcessing(false);
}

TEST(SessionInformationAccountHolder, LongNamesAreCutAndBlanksHideTheStrip)
{
    const QString name23 = QStringLiteral("Twentythree Characters!");
    ASSERT_EQ(name23.size(), 23);
    EXPECT_EQ(SessionInformationWidget::shownAccountHolder(name23), name23);
    EXPECT_EQ(SessionInformationWidget::shownAccountHolder(name23 + QLatin1Char('x')),
              name23.left(20) + QStringLiteral("..."));
    EXPECT_EQ(SessionInformationWidget::shownAccountHolder(QStringLiteral("   ")), QString());
    EXPECT_EQ(SessionInformationWidget::shownAccountHolder(QStringLiteral(" Ann ")), QStringLiteral(" Ann "))
        << "shown untrimmed";
}

} // namespace
