#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "controller/SessionEventPoster.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PanelTitle.h"
#include "whiteboard/FakeWhiteboardHost.h"
#include "whiteboard/GObjectType.h"
#include "whiteboard/HighlightToolbar.h"
#include "whiteboard/LayeredWindow.h"
#include "whiteboard/WhiteboardPanel.h"
#include "whiteboard/WhiteboardWidget.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using namespace session::communicator::channel::modules;
using Message = std::pair<unsigned char, int>;

constexpr int kSelf = 5;
constexpr int kBob = 6;
constexpr int kCid = 7;
constexpr int kDan = 8;

/// The presenter's tool bar over a layer, in a session with Bob and Cid; every grant and withdrawal is kept.
class RightsMenu : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        enterSession(kSelf, true);
        addParticipant(kBob, QStringLiteral("Bob"));
        addParticipant(kCid, QStringLiteral("Cid"));
        participant(kBob)->setFeatures(
            "<f><can_presenter>1</can_presenter><can_multi_user_whiteboard>1</can_multi_user_whiteboard></f>");
        participant(kCid)->setFeatures("<f><can_multi_user_whiteboard>1</can_multi_user_whiteboard></f>");
        layer = std::make_unique<LayeredWindow>(true, host, Qt::red);
        toolbar = std::make_unique<HighlightToolbar>(
            *orv, *layer, [this](unsigned char type, int participant) { sent.emplace_back(type, participant); });
    }

    void TearDown() override
    {
        toolbar.reset();
        layer.reset();
        OrvFixture::TearDown();
    }

    QSharedPointer<session::settings::participant::ParticipantInfo> participant(int id)
    {
        return orv->participants().getParticipantById(id);
    }

    QAction* entry(int id) const
    {
        for (QAction* action : toolbar->participantsMenu()->actions())
            if (!action->isSeparator() && action->data().toInt() == id)
                return action;
        return nullptr;
    }

    /// Clicks an entry as the menu does: its check mark flips, then the menu reports it.
    std::vector<Message> click(int id)
    {
        sent.clear();
        entry(id)->trigger();
        return sent;
    }

    test::FakeHost host;
    std::unique_ptr<LayeredWindow> layer;
    std::unique_ptr<HighlightToolbar> toolbar;
    std::vector<Message> sent;
};

const Message grant(int id)
{
    return {MM_WHITEBOARD_VIEWER_ENABLE, id};
}

const Message revoke(int id)
{
    return {MM_WHITEBOARD_VIEWER_DISABLE, id};
}

} // namespace

TEST_F(RightsMenu, GrantsAndWithdrawalsFollowTheCheckMarks)
{
    ASSERT_NE(toolbar->getAllUsersAction(), nullptr);
    EXPECT_EQ(entry(kSelf), nullptr) << "the local participant has no entry";
    EXPECT_EQ(toolbar->participantsMenu()->actions().size(), 4) << "All users, a separator, Bob and Cid";
    EXPECT_EQ(entry(kBob)->text(), QStringLiteral("Bob"));
    EXPECT_EQ(entry(kCid)->text(), QStringLiteral("View only: Cid"));

    EXPECT_THAT(click(kBob), testing::ElementsAre(grant(kBob)));
    EXPECT_TRUE(toolbar->isGranted(kBob));
    EXPECT_FALSE(toolbar->isGranted(kCid));

    // All users grants only those without the right and clears the single check marks.
    EXPECT_THAT(click(0), testing::ElementsAre(grant(kCid)));
    EXPECT_FALSE(entry(kBob)->isChecked());
    EXPECT_TRUE(toolbar->isGranted(kBob) && toolbar->isGranted(kCid));

    // One participant chosen while everyone may draw: the others lose the right, the chosen one keeps it.
    EXPECT_THAT(click(kCid), testing::ElementsAre(revoke(kBob)));
    EXPECT_FALSE(toolbar->getAllUsersAction()->isChecked());
    EXPECT_TRUE(toolbar->isGranted(kCid));
    EXPECT_FALSE(toolbar->isGranted(kBob));
    EXPECT_THAT(click(kCid), testing::ElementsAre(revoke(kCid)));

    // A newcomer while everyone may draw: the others keep their right by their own marks, the newcomer gets none.
    click(0);
    toolbar->addParticipant(participant(kBob));
    addParticipant(kDan, QStringLiteral("Dan"));
    sent.clear();
    toolbar->addParticipant(participant(kDan));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(toolbar->getAllUsersAction()->isChecked());
    EXPECT_TRUE(entry(kBob)->isChecked() && entry(kCid)->isChecked());
    EXPECT_FALSE(toolbar->isGranted(kDan));
    EXPECT_FALSE(entry(kDan)->isEnabled()) << "Dan may not draw on a shared whiteboard";
    EXPECT_EQ(toolbar->participantsMenu()->actions().size(), 5) << "no entry twice";

    // Closing the whiteboard withdraws every right given.
    sent.clear();
    toolbar->revokeAll();
    EXPECT_THAT(sent, testing::UnorderedElementsAre(revoke(kBob), revoke(kCid)));
    EXPECT_FALSE(toolbar->isGranted(kBob) || toolbar->isGranted(kCid));

    toolbar->renameParticipant(kDan, QStringLiteral("Daniel"));
    EXPECT_EQ(entry(kDan)->text(), QStringLiteral("Daniel"));
    toolbar->removeParticipant(participant(kDan));
    EXPECT_EQ(entry(kDan), nullptr);
}

namespace {

/// A viewer's main window with the whiteboard panel, in a session whose presenter is Bob.
// After the save dialog the layer shows again and takes the mouse as before: strokes do not go to the desktop.
TEST_F(RightsMenu, AfterSavingTheLayerTakesTheMouseAgain)
{
    layer->showLayeredWindow();
    layer->setUsedTool(static_cast<int>(GObjectType::FreeHand));
    ASSERT_TRUE(layer->isCatchingInput());
    bool dialogSeen = false;
    // The dialog runs its own loop; it is answered with Cancel once it shows.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            EXPECT_FALSE(layer->isVisible()) << "the layer stays out of the picture and the dialog's way";
            dialog->reject();
        }
    });
    answer.start();
    toolbar->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
    answer.stop();
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isCatchingInput());
    EXPECT_EQ(layer->usedToolId(), static_cast<int>(GObjectType::FreeHand));
}

// The buttons that open a menu carry its marker; the colour button shows the colour in a small square, the eraser's
// colour hatched.
TEST_F(RightsMenu, ButtonPicturesShowTheMenuMarkerAndTheColourSquare)
{
    const auto pictureOf = [&](const char* button) {
        auto* found = toolbar->findChild<QPushButton*>(QLatin1StringView(button));
        EXPECT_NE(found, nullptr) << button;
        return found ? found->icon().pixmap(found->iconSize()).toImage() : QImage();
    };
    const QRgb marker = qRgb(0x50, 0x69, 0x8a);
    for (const char* button : {"m_btnTools", "m_btnStrength", "m_btnEraser", "m_btnParticipants"}) {
        const QImage picture = pictureOf(button);
        ASSERT_EQ(picture.size(), QSize(30, 30)) << button;
        EXPECT_EQ(picture.pixel(25, 26) & 0xFFFFFF, marker & 0xFFFFFF) << button;
    }
    for (const char* button : {"m_btnText", "m_btnSave", "m_btnColor"})
        EXPECT_NE(pictureOf(button).pixel(25, 26) & 0xFFFFFF, marker & 0xFFFFFF) << button;

    toolbar->newChosenColor(Qt::red);
    QImage colour = pictureOf("m_btnColor");
    EXPECT_EQ(colour.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(colour.pixel(2, 2), qRgb(255, 120, 120)) << "the outline in the contrast colour";
    EXPECT_NE(colour.pixel(9, 9), qRgb(255, 0, 0)) << "the square ends at (7, 7)";
    toolbar->newChosenColor(Qt::transparent);
    colour = pictureOf("m_btnColor");
    EXPECT_EQ(colour.pixel(3, 3), QColor(Qt::gray).rgb());
    EXPECT_EQ(colour.pixel(4, 3), qRgb(255, 255, 255));
    EXPECT_EQ(colour.pixel(3, 6), qRgb(255, 255, 255));
}

TEST_F(RightsMenu, TheToolMenuStaysOnTheScreenUnderALowToolBar)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    toolbar->move(area.left() + 20, area.bottom() - 80);
    toolbar->show();
    auto* tools = toolbar->findChild<QPushButton*>(QStringLiteral("m_btnTools"));
    ASSERT_NE(tools, nullptr);
    tools->click();
    QWidget* menu = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1StringView("WhiteboardTools"))
            menu = widget;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(area.contains(menu->frameGeometry())) << menu->y() << " + " << menu->height();
    EXPECT_GT(menu->height(), 300) << "eleven tools";
}

// A long participants menu opened from a tool bar in the screen's lower right corner stays whole on the screen.
TEST_F(RightsMenu, TheParticipantsMenuStaysOnTheScreenInTheLowerRightCorner)
{
    for (int id = 100; id < 190; ++id) {
        addParticipant(id, QStringLiteral("Participant with a long name %1").arg(id));
        toolbar->addParticipant(participant(id));
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    toolbar->show();
    toolbar->move(area.right() - toolbar->width() + 1, area.bottom() - toolbar->height() - 10);
    auto* button = toolbar->findChild<QPushButton*>(QStringLiteral("m_btnParticipants"));
    ASSERT_NE(button, nullptr);
    button->click();
    QMenu* menu = toolbar->participantsMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_GT(menu->height(), 400) << "ninety-two entries";
    EXPECT_TRUE(area.contains(menu->geometry()))
        << menu->geometry().x() << ", " << menu->geometry().y() << " " << menu->width() << " x " << menu->height();
    menu->hide();
}

class WhiteboardRoles : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        window = std::make_unique<MainWindow>(*orv);
        window->setTrayAvailable(false);
        window->setPanelFactory(session::view::panel::IPanel::PANEL_WHITEBOARD,
                                [](IPanelHost& host, Orv& controller) -> QSharedPointer<Panel> {
                                    return QSharedPointer<WhiteboardPanel>::create(host, controller);
                                });
        window->initMainWindow();
        orv->setMainWindow(window.get());
        enterSession(kSelf, false);
        addParticipant(kBob, QStringLiteral("Bob"));
        orv->sessionCommunicator().setPresenterId(kBob);
        ApplicationState::setState(ApplicationState::STATE_VIEWING);
        panel = window->getPanel(session::view::panel::IPanel::PANEL_WHITEBOARD).dynamicCast<WhiteboardPanel>();
        ASSERT_TRUE(panel);
    }

    void TearDown() override
    {
        panel.reset();
        window.reset();
        OrvFixture::TearDown();
    }

    void receive(int sender, unsigned char id)
    {
        orv->sessionEventPoster().onModuleMessage(sender, id, nullptr, 0);
        drainEvents();
    }

    std::unique_ptr<MainWindow> window;
    QSharedPointer<WhiteboardPanel> panel;
};

} // namespace

TEST_F(WhiteboardRoles, AGrantOpensTheWayAndAPresenterSwitchRebuildsTheLayer)
{
    EXPECT_FALSE(panel->canShowInMainWindow()) << "a viewer without the right";
    receive(kCid, MM_WHITEBOARD_VIEWER_ENABLE);
    EXPECT_FALSE(panel->canShowInMainWindow()) << "only the presenter grants";
    receive(kBob, MM_WHITEBOARD_VIEWER_ENABLE);
    ASSERT_TRUE(panel->canShowInMainWindow());

    panel->createWidget(window.get());
    panel->showPanel();
    ASSERT_NE(panel->whiteboard(), nullptr);
    EXPECT_FALSE(panel->whiteboard()->isPresenter());
    EXPECT_TRUE(panel->whiteboard()->isOpen());
    EXPECT_FALSE(panel->whiteboard()->layer().isPresenterMode());

    // The role moves here: the whiteboard is built anew for the presenter and the viewer's right is gone.
    orv->sessionCommunicator().setPresenterId(kSelf);
    orv->setPresenter(true);
    drainEvents();
    ASSERT_NE(panel->whiteboard(), nullptr);
    EXPECT_TRUE(panel->whiteboard()->isPresenter());
    EXPECT_TRUE(panel->whiteboard()->layer().isPresenterMode());
    EXPECT_FALSE(panel->showFlag());
    EXPECT_NE(panel->annotationTool(), nullptr) << "the presenter has the highlighter";

    // Back to viewing: no right is left, and the highlighter goes.
    orv->sessionCommunicator().setPresenterId(kBob);
    orv->setPresenter(false);
    drainEvents();
    EXPECT_FALSE(panel->whiteboard()->isPresenter());
    EXPECT_FALSE(panel->canShowInMainWindow());
    EXPECT_EQ(panel->annotationTool(), nullptr);
}

namespace {

// The grant's blink runs in the main window's one manager, so that opening the whiteboard during it ends it: the
// button stays checked over the open whiteboard.
TEST_F(WhiteboardRoles, OpeningWhileTheGrantBlinksLeavesTheButtonCheckedOverTheOpenWhiteboard)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    receive(kBob, MM_WHITEBOARD_VIEWER_ENABLE);
    QPushButton* button = panel->getToolbarButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(window->blinkingManager().isBlinking(button));

    button->click();
    drainEvents();
    EXPECT_FALSE(window->blinkingManager().isBlinking(button));
    ASSERT_NE(panel->whiteboard(), nullptr);
    EXPECT_TRUE(panel->whiteboard()->isOpen());
    EXPECT_TRUE(button->isChecked());

    button->click();
    drainEvents();
    EXPECT_FALSE(panel->whiteboard()->isOpen());
    EXPECT_FALSE(button->isChecked());
}

// Closing and opening the whiteboard keeps the eraser chosen, rather than the pen it draws with.
TEST_F(WhiteboardRoles, ReopeningAfterTheEraserBringsTheEraserBack)
{
    receive(kBob, MM_WHITEBOARD_VIEWER_ENABLE);
    panel->createWidget(window.get());
    window->updatePanelsDependencyAction(session::view::panel::IPanel::PANEL_WHITEBOARD);
    ASSERT_TRUE(panel->whiteboard()->isOpen());
    LayeredWindow& layer = panel->whiteboard()->layer();
    layer.setUsedTool(static_cast<int>(GObjectType::Eraser));
    ASSERT_EQ(layer.chosenToolId(), static_cast<int>(GObjectType::Eraser));
    window->hidePanel(session::view::panel::IPanel::PANEL_WHITEBOARD);
    ASSERT_FALSE(panel->whiteboard()->isOpen());
    window->updatePanelsDependencyAction(session::view::panel::IPanel::PANEL_WHITEBOARD);
    ASSERT_TRUE(panel->whiteboard()->isOpen());
    EXPECT_EQ(layer.chosenToolId(), static_cast<int>(GObjectType::Eraser));
    layer.setUsedTool(static_cast<int>(GObjectType::Line));
    EXPECT_EQ(layer.chosenToolId(), static_cast<int>(GObjectType::Line));
}

// The title strip's roll button rolls the whiteboard panel up, which closes the whiteboard, and down again.
TEST_F(WhiteboardRoles, TheRollButtonRollsThePanel)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    receive(kBob, MM_WHITEBOARD_VIEWER_ENABLE);
    window->updatePanelsDependencyAction(session::view::panel::IPanel::PANEL_WHITEBOARD);
    ASSERT_TRUE(panel->whiteboard()->isOpen());
    PanelTitle* title = panel->whiteboard()->toolbar()->getWidgetTitle();
    ASSERT_NE(title, nullptr);
    emit title->btnRollPanel();
    drainEvents();
    EXPECT_TRUE(panel->isRolledUp());
    EXPECT_FALSE(panel->whiteboard()->isOpen());
    emit title->btnRollPanel();
    drainEvents();
    EXPECT_FALSE(panel->isRolledUp());
    EXPECT_TRUE(panel->whiteboard()->isOpen());
}

// A viewer who agrees to present gives up the right to draw as a viewer: the whiteboard closes.
TEST_F(WhiteboardRoles, AgreeingToPresentEndsTheViewersRightToDraw)
{
    QSignalSpy refreshes(orv.get(), &Orv::participantsChanged);
    receive(kBob, MM_WHITEBOARD_VIEWER_ENABLE);
    EXPECT_GE(refreshes.count(), 1) << "the panels decide again on the grant";
    panel->createWidget(window.get());
    window->updatePanelsDependencyAction(session::view::panel::IPanel::PANEL_WHITEBOARD);
    ASSERT_TRUE(panel->whiteboard()->isOpen());

    auto asked = std::make_unique<controller::ControllerEvent>(controller::EVENT_BECOME_PRESENTER_REQUESTED, 0, 0);
    asked->setSender(kBob);
    asked->setText(QStringLiteral("Bob"));
    orv->postEvent(std::move(asked));
    drainEvents();
    orv->presenterSwitch().acceptBecomePresenter();
    drainEvents();
    EXPECT_FALSE(panel->showFlag());
    EXPECT_FALSE(panel->whiteboard()->isOpen());
    EXPECT_FALSE(panel->isPanelVisible());
}

} // namespace
