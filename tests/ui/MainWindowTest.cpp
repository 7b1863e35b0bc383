/*
 * Runs the main window on a real X display and checks its tool bar, panel stack, height, blinking
 * buttons, help balloons and the ways it closes, hides and minimises. The fixture makes a new
 * controller and window for a test; offer() registers factories whose sample panels land in a map
 * once the window runs them, so a test offers first, starts the window next and reaches for panels
 * last. Application state, controller instance and style sheet belong to the whole process and are
 * reset after a test. What the X server or window manager decides arrives later, so such results
 * are polled while events are processed. Further tests use the program's real panels, or check
 * logo scaling, presentation detection and dialog frames without the fixture.
 */
#include "ui/shell/MainWindow.h"

#include "base/XMLItem.h"
#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "scheduler/SchedulerPanel.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/Profile.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "support/Wait.h"
#include "ui/SamplePanel.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/CompanyLogoPanel.h"
#include "ui/shell/ControlbarPanel.h"
#include "ui/shell/DPI.h"
#include "ui/shell/DialogDecorations.h"
#include "ui/shell/FullScreenPresentation.h"
#include "ui/shell/MainWindowPlatform.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"
#include "ui/start/AccountInformationPanel.h"
#include "ui/start/AccountInformationWidget.h"
#include "ui/start/JoinConnectingWidget.h"
#include "ui/start/JoinSessionPanel.h"
#include "ui/start/JoinSessionWidget.h"
#include "ui/start/ProfileManagerPanel.h"
#include "ui/start/ProfileManagerWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionLoadingWidget.h"
#include "ui/start/StartSessionPanel.h"
#include "ui/start/StartSessionSetPasswordWidget.h"
#include "ui/start/StartSessionStartingWidget.h"
#include "ui/start/StartSessionViewingDirectionWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using session::view::panel::IPanel;
using test::SamplePanel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using PanelID = IPanel::PanelID;

// A resource that cannot be opened gives an empty string rather than a failure, so a missing style
// sheet shows only in the checks that depend on its looks.
QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Describes one sample panel. The text pointers are copied as they are and used later, when the
// factory runs, so they have to stay valid until then, as string literals do.
struct SampleOffer {
    PanelID id;
    const char* styleName;
    // Serves as tool tip and as form title. The tests find it again in toolbarButtons() and, as an
    // object name, in stack().
    const char* title;
    // The height of the body alone. The panel's title strip comes on top of it and is what remains
    // when the panel is rolled up.
    int bodyHeight;
    /// Whether it may show from the start.
    bool showable = true;
    /// The help balloon's settings key; a panel with one gets a balloon of that text.
    const char* balloonKey = nullptr;
};

/// The main window of the program with sample panels in place of the feature panels, on a 1024 × 600 display.
/// Counts the close events its object receives.
class CloseCounter : public QObject {
public:
    CloseCounter(QObject* parent, int& count)
        : QObject(parent)
        , m_count(count)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++m_count;
        // The event goes on to its receiver, so counting does not keep the watched object from
        // closing.
        return false;
    }

private:
    int& m_count;
};

// Members depend on each other: panels hold on to the window as their host, and the window holds
// on to the controller. SetUp() builds them from the controller up, and TearDown() takes them down
// the other way round.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is made, so that heights and positions are measured on widgets
        // with the program's own looks.
        qApp->setStyleSheet(readResource(QStringLiteral(":/app.qtcss")) +
                            readResource(QStringLiteral(":/panels.qtcss")));
        m_orv = Orv::Instance();
        // A fatal failure here skips the test's body, but TearDown() still runs; it copes with a
        // window that was never made.
        ASSERT_TRUE(m_orv);
        m_window.emplace(*m_orv);
        // Tests start without a status icon, where closing minimises the window instead of hiding
        // it. Those that need an icon switch it on themselves.
        m_window->setTrayAvailable(false);
    }

    void TearDown() override
    {
        // The state belongs to the process, and several tests end while presenting or viewing. The
        // next test expects to start idle.
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        // Dropped before the window goes, since the panels were created with a reference to it as
        // their host.
        m_panels.clear();
        m_window.reset();
        m_orv.reset();
        // Comes after the window and the fixture's own pointer have let go of the instance, so the
        // next Instance() call starts afresh.
        Orv::Delete();
        qApp->setStyleSheet(QString());
    }

    /// Registers factories of sample panels, in the order given, which need not be the tool bar's.
    void offer(std::initializer_list<SampleOffer> offers)
    {
        for (const SampleOffer& offered : offers) {
            // Captures the offer by value: the list passed to offer() is gone after the call,
            // while the window may run the factory later.
            m_window->setPanelFactory(offered.id, [this, offered](IPanelHost& host, Orv&) {
                SamplePanel::Look look;
                look.id = offered.id;
                look.styleName = QString::fromLatin1(offered.styleName);
                look.tooltip = look.form.title = QString::fromLatin1(offered.title);
                look.form.bodyHeight = offered.bodyHeight;
                // A null key turns into a null string here, which leaves the panel without a
                // balloon setting.
                look.form.balloonKey = QString::fromLatin1(offered.balloonKey);
                look.form.fillBody = [this, offered](QWidget& body) {
                    if (offered.balloonKey == nullptr)
                        return;
                    // The cast is unchecked and relies on the body being a direct child of the
                    // panel's widget.
                    auto* widget = static_cast<IPanelWidget*>(body.parentWidget());
                    widget->setBalloon(new BalloonTooltip(QString::fromLatin1(offered.title), widget,
                                                          m_orv->configuration(), nullptr));
                };
                auto panel = QSharedPointer<SamplePanel>::create(host, look);
                // Both flags get the same value, so an offered panel is either wholly showable or
                // not at all.
                panel->setShowable(offered.showable, offered.showable);
                // Keeps the sample within the test's reach. The map is filled when the factory
                // runs, not when the panel is offered.
                m_panels[offered.id] = panel;
                return panel;
            });
        }
    }

    // A stored login decides which panel opens first: the start panel with one, the account panel
    // without.
    void storeLogin()
    {
        m_orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("anna@example.org"), QStringLiteral("secret")));
    }

    /// Starts the window as the program does and waits until it is on the screen.
    void start()
    {
        m_window->initMainWindow();
        m_window->show();
        // Later steps compare frames and positions, which mean little before the window is on the
        // screen. A failure leaves this helper only, and the test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*m_window));
        QApplication::processEvents();
    }

    // Throws if the window has not yet run the factory for this id, so it is for use after the
    // window has been initialised.
    SamplePanel& panel(PanelID id) { return *m_panels.at(id); }

    // Presses the panel's own button as a user would, then processes events so that what the click
    // has posted is done before the test looks.
    void click(PanelID id)
    {
        QPushButton* button = panel(id).getToolbarButton();
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    /// The stack, from the top, by object name.
    QStringList stack() const
    {
        QStringList names;
        QLayout* layout = m_window->centralWidget()->layout();
        // Takes each item for a widget, so a spacer or nested layout in the central layout would
        // break this loop and the one in stackedHeight().
        for (int i = 0; i < layout->count(); ++i)
            names << layout->itemAt(i)->widget()->objectName();
        return names;
    }

    // Adds up the bare widget heights. Comparing the sum with the window's height therefore also
    // proves that the layout adds no margins or spacing of its own.
    int stackedHeight() const
    {
        int sum = 0;
        QLayout* layout = m_window->centralWidget()->layout();
        for (int i = 0; i < layout->count(); ++i)
            sum += layout->itemAt(i)->widget()->height();
        return sum;
    }

    /// The tool bar's buttons, from the left, by tooltip.
    QStringList toolbarButtons()
    {
        QStringList names;
        QToolBar* toolbar = m_window->getToolbar();
        for (QAction* action : toolbar->actions()) {
            // Tool bar entries that are not push buttons are passed over, and so are hidden ones:
            // the button of a panel that may not show remains in the bar as an invisible action.
            if (auto* button = qobject_cast<QPushButton*>(toolbar->widgetForAction(action));
                button && action->isVisible())
                names << button->toolTip();
        }
        return names;
    }

    // Checks the one rule behind the window's size, that it is exactly as high as the widgets
    // stacked in it. The step names the moment in the failure message.
    void expectHeightFollowsContent(const char* step)
    {
        QApplication::processEvents();
        EXPECT_EQ(m_window->width(), int(tools::DPI::getWScaleFactorDPI() * MainWindow::kWidth)) << step;
        // The fixed size is the window's at once; the X server confirms it a little later.
        EXPECT_EQ(m_window->minimumHeight(), stackedHeight()) << step;
        EXPECT_EQ(m_window->maximumHeight(), stackedHeight()) << step;
        // The limits are compared at once, but the real height is polled, because the server has
        // to carry out the resize first.
        EXPECT_TRUE(test::waitUntil([this] {
            QApplication::processEvents();
            return m_window->height() == stackedHeight();
        })) << step
            << ": " << m_window->height() << " for " << stackedHeight();
        // The window keeps its own count of the content height. It has to agree with the real sum,
        // or the next change would start from a wrong value.
        EXPECT_EQ(m_window->contentHeight(), stackedHeight()) << step;
    }

    void screenshot(const QString& name)
    {
        QApplication::processEvents();
        // The picture is taken and checked in each run. It is written to disk only if
        // NEVARO_SCREENSHOTS names a folder.
        const QImage picture = m_window->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    QSharedPointer<Orv> m_orv;
    // Optional, so that it can be made after the controller in SetUp() and destroyed before it in
    // TearDown().
    std::optional<MainWindow> m_window;
    std::map<PanelID, QSharedPointer<SamplePanel>> m_panels;
};

TEST_F(MainWindowTest, PanelsTakeTheirFixedPlaceInTheToolbarWhateverTheOrderTheyComeIn)
{
    // Offered out of order on purpose, with the join panel not showable, so it gets no button at
    // first.
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 80},
           {IPanel::PANEL_ACCOUNT_INFORMATION, "account_information", "Account", 80},
           {IPanel::PANEL_START_SESSION, "start_session", "Start", 80},
           {IPanel::PANEL_JOIN_SESSION, "join_session", "Join", 80, false}});
    start();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Account", "Chat"));

    // A panel offered for the first time finds its place before the later ones, hidden ones included.
    panel(IPanel::PANEL_ACCOUNT_INFORMATION).setShowable(false, false);
    // The changed flags reach the tool bar through this signal, on which the window asks its
    // panels again.
    emit m_orv->updateActionButtons();
    panel(IPanel::PANEL_JOIN_SESSION).setShowable(true, true);
    // Join gets its first button while the account button is hidden. If only visible buttons
    // counted, it would go right before Chat and thus behind the hidden account button, and the
    // order would be wrong once that one returns.
    emit m_orv->updateActionButtons();
    panel(IPanel::PANEL_ACCOUNT_INFORMATION).setShowable(true, true);
    emit m_orv->updateActionButtons();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Join", "Account", "Chat"));

    // A panel that may not show now leaves the tool bar, and comes back at its own place.
    panel(IPanel::PANEL_JOIN_SESSION).setShowable(false, false);
    panel(IPanel::PANEL_ACCOUNT_INFORMATION).setShowable(false, false);
    emit m_orv->updateActionButtons();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Chat"));
    panel(IPanel::PANEL_ACCOUNT_INFORMATION).setShowable(true, true);
    // This signal refreshes the buttons just as updateActionButtons does.
    emit m_orv->updateAllowedPanels();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Account", "Chat"));
    panel(IPanel::PANEL_JOIN_SESSION).setShowable(true, true);
    emit m_orv->updateActionButtons();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Join", "Account", "Chat"));

    // The fixed strips are registered too, but have no button.
    EXPECT_TRUE(m_window->getPanel(IPanel::PANEL_CONTROLBAR));
    EXPECT_TRUE(m_window->getPanel(IPanel::PANEL_COMPANY_LOGO));
    // An id for which no factory was set gives a null pointer.
    EXPECT_FALSE(m_window->getPanel(IPanel::PANEL_VIDEO_SESSION));
    EXPECT_FALSE(m_window->getPanel(IPanel::PANEL_SCHEDULER));
}

// The scheduler has a button exactly while it may show, that is while no session runs: its button leaves the tool bar
// for the session and comes back at its place.
TEST_F(MainWindowTest, TheSchedulersButtonLeavesTheToolbarDuringASession)
{
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 80}});
    // The real scheduler panel is used here, because its own rule about when it may show is what
    // decides over the button.
    m_window->setPanelFactory(IPanel::PANEL_SCHEDULER, [](IPanelHost& host, Orv& orv) {
        return QSharedPointer<SchedulerPanel>::create(host, orv);
    });
    start();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Scheduler"));
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    // The state is set first, so that the panel already answers for the session when the signal
    // makes the window ask.
    emit m_orv->updateActionButtons();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start"));
    ApplicationState::setState(ApplicationState::STATE_IDLE);
    emit m_orv->updateActionButtons();
    EXPECT_THAT(toolbarButtons(), ElementsAre("Start", "Scheduler"));
}

TEST_F(MainWindowTest, TheButtonShowsRollsUpAndRollsDownAndIsSwallowedWhileProcessing)
{
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 120}});
    start();
    SamplePanel& chat = panel(IPanel::PANEL_CHAT);
    // The widget is made lazily: before the first click there is none, and the height counts as 0.
    const int full = chat.getWidget() ? chat.getWidget()->getOriginalHeight() : 0;
    EXPECT_EQ(full, 0) << "no widget before the first show";

    QSignalSpy menuRefresh(&*m_window, &MainWindow::statusMenuRefreshRequested);
    click(IPanel::PANEL_CHAT);
    ASSERT_TRUE(chat.isPanelVisible());
    EXPECT_TRUE(chat.getButtonState());
    EXPECT_FALSE(chat.isRolledUp());
    // Showing the panel asks for exactly one refresh of the status menu.
    EXPECT_EQ(menuRefresh.count(), 1);
    expectHeightFollowsContent("shown");

    // A panel whose content grows tells the window, which grows with it.
    IPanelWidget* widget = chat.getWidget();
    const int before = widget->height();
    // The order matters: the widget takes its new height and records it as its original one, and
    // only then is the window told the old and the new value.
    widget->setFixedHeight(before + 40);
    widget->setOriginalHeight(before + 40);
    m_window->onPanelHeightChanged(IPanel::PANEL_CHAT, before, before + 40);
    expectHeightFollowsContent("grown");

    click(IPanel::PANEL_CHAT);
    EXPECT_TRUE(chat.isRolledUp());
    EXPECT_FALSE(chat.getButtonState());
    // A rolled up panel keeps its title strip and nothing else.
    EXPECT_EQ(chat.getWidget()->height(), chat.getWidget()->getLabelHeight());
    expectHeightFollowsContent("rolled up");

    // While the panel is processing, the click must change neither the rolled up state nor the
    // button, which would otherwise show a state the panel does not have.
    chat.setProcessing(true);
    click(IPanel::PANEL_CHAT);
    EXPECT_TRUE(chat.isRolledUp()) << "the click on a processing panel's button is swallowed";
    EXPECT_FALSE(chat.getButtonState());
    chat.setProcessing(false);

    click(IPanel::PANEL_CHAT);
    EXPECT_FALSE(chat.isRolledUp());
    EXPECT_TRUE(chat.getButtonState());
    expectHeightFollowsContent("rolled down");

    // Hiding takes the widget out of the stack, unlike rolling up, so just the control bar is
    // left.
    chat.hidePanel();
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass"));
    expectHeightFollowsContent("hidden");
}

// The controller draws attention to panels: a feature switched on makes its button blink, a click or the switch
// going off stops it, and news for a panel in a window out of sight makes its button blink too.
TEST_F(MainWindowTest, AFeatureSwitchedOnOrNewsOutOfSightMakeThePanelsButtonBlink)
{
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 80},
           {IPanel::PANEL_FILE_TRANSFER, "file_transfer", "File Transfer", 80},
           {IPanel::PANEL_SESSION_INFORMATION, "session_information", "Participants", 80}});
    start();
    // Gives the controller the window whose buttons it is to make blink. The fixture does not do
    // this by itself.
    m_orv->setMainWindow(&*m_window);
    BlinkingManager& blinking = m_window->blinkingManager();
    const auto blinks = [&](PanelID id) { return blinking.isBlinking(panel(id).getToolbarButton()); };
    auto& settings = m_orv->sessionCommunicator().getSessionSettings();

    // Presenter and viewer features have signals of their own; both ways have to end at the same
    // buttons.
    emit settings.getPresenterFeatures()->chatPanelBtnBlink(true);
    emit settings.getViewerFeatures()->fileTransferPanelBtnBlink(true);
    emit settings.getViewerFeatures()->sessionInformationPanelBtnBlink(true);
    QApplication::processEvents();
    EXPECT_TRUE(blinks(IPanel::PANEL_CHAT));
    EXPECT_TRUE(blinks(IPanel::PANEL_FILE_TRANSFER));
    EXPECT_TRUE(blinks(IPanel::PANEL_SESSION_INFORMATION));

    click(IPanel::PANEL_CHAT);
    EXPECT_FALSE(blinks(IPanel::PANEL_CHAT)) << "the user has seen it";
    // Switching the feature off stops its button without a click, while the participants' button,
    // which nobody touched, goes on.
    emit settings.getViewerFeatures()->fileTransferPanelBtnBlink(false);
    QApplication::processEvents();
    EXPECT_FALSE(blinks(IPanel::PANEL_FILE_TRANSFER));
    EXPECT_TRUE(blinks(IPanel::PANEL_SESSION_INFORMATION));

    m_window->hide();
    // News for a panel makes its button blink here because the window is hidden and the user
    // cannot see the panel itself.
    m_orv->signalPanelChange(IPanel::PANEL_FILE_TRANSFER);
    EXPECT_TRUE(blinks(IPanel::PANEL_FILE_TRANSFER));
    // Panels that are not registered are left alone.
    m_orv->signalPanelChange(IPanel::PANEL_WHITEBOARD);
    // The whiteboard was not offered in this test, so there is neither a panel nor a button for
    // the controller to find.
    m_orv->startPanelBtnBlink(IPanel::PANEL_WHITEBOARD);
    // The controller outlives the window in TearDown(), so the pointer has to be taken back before
    // the window is destroyed.
    m_orv->setMainWindow(nullptr);
}

TEST_F(MainWindowTest, TheToolbarWaitsWithTheUserForAPresenter)
{
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 80}, {IPanel::PANEL_SCHEDULER, "scheduler", "Scheduler", 80}});
    start();
    // Counts enabled actions, whether they are buttons or not, so the waiting state has to cover
    // the whole tool bar.
    const auto enabled = [this] {
        int count = 0;
        for (QAction* action : m_window->getToolbar()->actions())
            count += action->isEnabled() ? 1 : 0;
        return count;
    };
    const int before = enabled();
    // With nothing enabled beforehand, the later check for 0 would prove nothing.
    ASSERT_GT(before, 0);
    m_orv->lifecycle().startWaitingPresenter();
    EXPECT_EQ(enabled(), 0);
    // A busy overlay that comes and goes in the lounge gives the tool bar no buttons back.
    emit m_orv->busy(true, QStringLiteral("Joining session..."));
    // The end of a busy phase normally enables the buttons again, but the wait for a presenter
    // still holds them.
    emit m_orv->busy(false, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(enabled(), 0);
    m_orv->lifecycle().stopWaitingPresenter();
    // The number before the wait has to come back in full, so the overlay in between has not upset
    // what was remembered.
    EXPECT_EQ(enabled(), before);
}

TEST_F(MainWindowTest, WhileIdleOnlyOnePanelIsOpenAndDuringASessionTheyStackUnderTheTopStrips)
{
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 90},
           {IPanel::PANEL_JOIN_SESSION, "join_session", "Join", 70},
           {IPanel::PANEL_CHAT, "chat", "Chat", 60},
           {IPanel::PANEL_FILE_TRANSFER, "file_transfer", "Files", 50}});
    start();

    click(IPanel::PANEL_START_SESSION);
    // Opening the second panel while idle hides the first and releases its button, so only Join is
    // left under the control bar.
    click(IPanel::PANEL_JOIN_SESSION);
    EXPECT_FALSE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());
    EXPECT_FALSE(panel(IPanel::PANEL_START_SESSION).getButtonState());
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Join"));
    expectHeightFollowsContent("idle");

    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    // Hidden by hand, so that the session part starts with nothing but the strip at the top.
    panel(IPanel::PANEL_JOIN_SESSION).hidePanel();
    auto* sessionBar = new QWidget;
    sessionBar->setObjectName(QStringLiteral("sessionToolbar"));
    sessionBar->setFixedSize(250, 30);
    // The second argument puts the widget among the strips at the top instead of among the panels.
    m_window->showWidget(sessionBar, true);
    click(IPanel::PANEL_FILE_TRANSFER);
    click(IPanel::PANEL_CHAT);
    // A second top strip goes below the first; newer panels go above older ones, below the strips.
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "sessionToolbar", "Chat", "Files"));
    EXPECT_TRUE(panel(IPanel::PANEL_FILE_TRANSFER).isPanelVisible());
    expectHeightFollowsContent("session");

    // The window has to let go of the strip before it is deleted, as its height is still part of
    // the content height.
    m_window->hideWidget(sessionBar, true);
    delete sessionBar;
    expectHeightFollowsContent("strip removed");
    // Does nothing here because a session is running; hideAllPanels() below hides them whatever
    // the state.
    m_window->checkStateAndHideAllPanels();
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Chat", "Files")) << "only while idle";
    m_window->hideAllPanels();
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass"));
    expectHeightFollowsContent("all hidden");
}

TEST_F(MainWindowTest, APanelShownInTheWindowPointsItsBalloonAtItsTitleUntilItGoes)
{
    // Two panels get a balloon through their settings key. Chat has none, to show that a panel
    // without help still closes the others' balloons.
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 90, true, "SHOW_START_SESSION"},
           {IPanel::PANEL_JOIN_SESSION, "join_session", "Join", 70, true, "SHOW_JOIN_SESSION"},
           {IPanel::PANEL_CHAT, "chat", "Chat", 60}});
    ConfigurationManager& settings = m_orv->configuration();
    // This setting governs help balloons as a whole. It is switched on before the start, so the
    // first panel shown already follows it.
    settings.setAppSetting(QString(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP), true);
    start();
    const auto balloonOf = [this](PanelID id) { return panel(id).getWidget()->getBalloon(); };

    click(IPanel::PANEL_START_SESSION);
    IBalloonTooltip* start = balloonOf(IPanel::PANEL_START_SESSION);
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible()) << "a panel entering the window explains itself";
    IPanelWidget* startWidget = panel(IPanel::PANEL_START_SESSION).getWidget();
    // The point on the left edge of the panel, halfway down its title strip, that the balloon's
    // arrow is aimed at.
    const QPoint anchor = startWidget->mapToGlobal(QPoint(0, startWidget->getLabelHeight() / 2));
    // right() is the last column the balloon covers. With the anchor at 400 it ends at 398, which
    // leaves column 399 free between the tip and the title.
    EXPECT_EQ(start->geometry().right(), anchor.x() - 2) << "the arrow's tip sits just left of the title strip";

    // A new panel closes the others' balloons and shows its own; one without help shows none.
    click(IPanel::PANEL_JOIN_SESSION);
    EXPECT_FALSE(start->isVisible());
    EXPECT_TRUE(balloonOf(IPanel::PANEL_JOIN_SESSION)->isVisible());
    click(IPanel::PANEL_CHAT);
    EXPECT_FALSE(balloonOf(IPanel::PANEL_JOIN_SESSION)->isVisible());

    // Rolling up hides it; showing the panel again brings it back.
    click(IPanel::PANEL_JOIN_SESSION);
    IBalloonTooltip* join = balloonOf(IPanel::PANEL_JOIN_SESSION);
    ASSERT_TRUE(join->isVisible());
    panel(IPanel::PANEL_JOIN_SESSION).rollUpPanel();
    EXPECT_FALSE(join->isVisible());
    panel(IPanel::PANEL_JOIN_SESSION).rollDownPanel();
    // Rolling down is followed by hiding and showing, because the balloon belongs to a panel being
    // shown.
    panel(IPanel::PANEL_JOIN_SESSION).hidePanel();
    panel(IPanel::PANEL_JOIN_SESSION).showPanel();
    EXPECT_TRUE(join->isVisible());

    // A hidden window takes its balloons along.
    m_window->hideMainWindow();
    // The balloon is a window of its own and would stay on the screen alone if the main window did
    // not hide it.
    EXPECT_FALSE(join->isVisible());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*m_window));

    // With help balloons switched off none shows.
    panel(IPanel::PANEL_JOIN_SESSION).hidePanel();
    // Switched off while no balloon shows. The panel opened next must look at the setting again
    // instead of relying on what held at its last show.
    settings.setAppSetting(QString(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP), false);
    panel(IPanel::PANEL_START_SESSION).hidePanel();
    click(IPanel::PANEL_START_SESSION);
    EXPECT_TRUE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());
    EXPECT_FALSE(start->isVisible());
}

TEST_F(MainWindowTest, AProfileRequestThatFailsInTheWebServiceWorkerHidesThePanels)
{
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 90}});
    start();
    click(IPanel::PANEL_START_SESSION);
    ASSERT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Start"));
    // Hands the store a failed save directly, the way its worker reports one, so the test needs no
    // web service. The panels are expected to be gone by the time the call returns.
    m_orv->configuration().getProfileStore().onCommThreadError(ProfileStore::RC_SAVE_PROFILE, XMLItem(), 1);
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass"));
    EXPECT_FALSE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());
}

TEST_F(MainWindowTest, TheToolbarIsDisabledWhileTheBusyOverlayIsRequested)
{
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60}, {IPanel::PANEL_CHAT, "chat", "Chat", 60}});
    start();
    QToolBar* toolbar = m_window->getToolbar();
    // Counts buttons that are both enabled and visible, so a hidden action cannot falsify the
    // number.
    const auto enabledButtons = [toolbar] {
        int enabled = 0;
        for (QAction* action : toolbar->actions())
            enabled += action->isEnabled() && action->isVisible() ? 1 : 0;
        return enabled;
    };
    // Fixes the starting point: both offered panels have a working button before the overlay is
    // requested.
    ASSERT_EQ(enabledButtons(), 2);
    emit m_orv->busy(true, QStringLiteral("Detecting connection..."));
    // Polled, since the request may take effect only once events have run.
    EXPECT_TRUE(test::waitUntil([&] {
        QApplication::processEvents();
        return enabledButtons() == 0;
    }));
    // The end of the request must bring back both buttons, not just some of them.
    emit m_orv->busy(false, {});
    EXPECT_TRUE(test::waitUntil([&] {
        QApplication::processEvents();
        return enabledButtons() == 2;
    }));
}

TEST_F(MainWindowTest, OnAShortScreenTheWindowMovesUpThenRollsUpTheLowestPanels)
{
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 150},
           {IPanel::PANEL_FILE_TRANSFER, "file_transfer", "Files", 150},
           {IPanel::PANEL_WHITEBOARD, "whiteboard", "Whiteboard", 150},
           {IPanel::PANEL_SETTINGS, "settings", "Settings", 150}});
    start();
    // In a session panels stay open side by side; while idle each new one would close the last and
    // the screen would never fill.
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Uses the frame, not the client area, so the title bar has to be on the screen too.
    const auto fits = [&] {
        const QRect frame = m_window->frameGeometry();
        return frame.top() >= area.top() && frame.bottom() <= area.bottom();
    };
    // Placed before the window manager framed it: the frame or the client area starts at a tenth of the height.
    const int startTop = m_window->frameGeometry().top();
    // Depending on when the frame was added, either top may match. For an area of 600 starting at
    // 0, the window is placed at 60.
    EXPECT_THAT(area.top() + area.height() / 10, testing::AnyOf(startTop, m_window->geometry().top()));

    click(IPanel::PANEL_CHAT);
    click(IPanel::PANEL_FILE_TRANSFER);
    click(IPanel::PANEL_WHITEBOARD);
    // Three panels fit once the window has moved up, so none of them may be rolled up for it.
    ASSERT_TRUE(test::waitUntil([&] {
        QApplication::processEvents();
        return fits();
    })) << "moved up";
    // Proves that the window really moved, rather than having fitted from the start.
    EXPECT_LT(m_window->frameGeometry().top(), startTop);
    for (PanelID id : {IPanel::PANEL_CHAT, IPanel::PANEL_FILE_TRANSFER, IPanel::PANEL_WHITEBOARD})
        EXPECT_FALSE(panel(id).isRolledUp());

    // Four panels of 176 and the control bar do not fit into 600: the lowest, the first shown, rolls up.
    click(IPanel::PANEL_SETTINGS);
    ASSERT_TRUE(test::waitUntil([&] {
        QApplication::processEvents();
        return fits();
    })) << "rolled up";
    // New panels are stacked above older ones, so Chat, the first one shown, is the lowest and the
    // first to give way.
    EXPECT_TRUE(panel(IPanel::PANEL_CHAT).isRolledUp());
    EXPECT_FALSE(panel(IPanel::PANEL_CHAT).getButtonState());
    EXPECT_FALSE(panel(IPanel::PANEL_SETTINGS).isRolledUp());
    EXPECT_FALSE(panel(IPanel::PANEL_WHITEBOARD).isRolledUp());
    // The rolled up panel counts with its title strip only, and the window has to shrink by the
    // difference.
    expectHeightFollowsContent("rolled up to fit");
}

// What a page reports of its height keeps the window exactly as high as its stack and on the screen: a change told
// before the page's widget entered the stack is counted once, as the widget enters; a page that grows moves the
// window up as a page that is shown does. The room a page may take is the screen's, less the frame and the strips.
TEST_F(MainWindowTest, APagesHeightChangesKeepTheWindowAsHighAsItsStackAndOnTheScreen)
{
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 150}, {IPanel::PANEL_SETTINGS, "settings", "Settings", 150}});
    start();
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto fits = [&] {
        QApplication::processEvents();
        const QRect frame = m_window->frameGeometry();
        return frame.top() >= area.top() && frame.bottom() <= area.bottom();
    };
    // What the window manager adds in height: the title bar and the borders.
    const int frameExtra = m_window->frameGeometry().height() - m_window->geometry().height();
    // With an area of 600, 30 for the frame and 50 for the strips, for instance, a page could take
    // 520.
    EXPECT_EQ(m_window->panelHeightLimit(), area.height() - frameExtra - stackedHeight()) << "only strips stacked";

    // A panel about to show whose page shrinks while it is made: the window counts the page once, as it enters.
    SamplePanel& settings = panel(IPanel::PANEL_SETTINGS);
    IPanelWidget* page = settings.createWidget(m_window->panelParent());
    ASSERT_TRUE(page);
    // Marks the panel as visible although its widget is not in the stack yet, which is the state
    // in between that this step is about.
    settings.setPanelVisible(true);
    const int made = page->getOriginalHeight();
    page->setFixedHeight(made - 40);
    page->setOriginalHeight(made - 40);
    // Reports 40 less for a page that is not stacked. Taking that off the window's height now
    // would count the change twice, once here and once when the page enters.
    m_window->onPanelHeightChanged(IPanel::PANEL_SETTINGS, made, made - 40);
    expectHeightFollowsContent("told before it was stacked");
    // Takes the mark back, since the panel was never really shown and the following steps start
    // without it.
    settings.setPanelVisible(false);

    click(IPanel::PANEL_CHAT);
    ASSERT_TRUE(test::waitUntil(fits));
    expectHeightFollowsContent("chat shown");
    const int startTop = m_window->frameGeometry().top();

    // The chat grows to nearly all the room there is: the window moves up and stays whole on the screen.
    IPanelWidget* chat = panel(IPanel::PANEL_CHAT).getWidget();
    const int before = chat->height();
    // Ten below the limit: high enough to push the window up from its starting place, low enough
    // that no panel has to be rolled up.
    const int grown = m_window->panelHeightLimit() - 10;
    chat->setFixedHeight(grown);
    chat->setOriginalHeight(grown);
    // The window learns of the growth only through this call, made after the page has taken its
    // new height.
    m_window->onPanelHeightChanged(IPanel::PANEL_CHAT, before, grown);
    ASSERT_TRUE(test::waitUntil(fits)) << m_window->frameGeometry().top() << "+" << m_window->frameGeometry().height();
    EXPECT_LT(m_window->frameGeometry().top(), startTop);
    EXPECT_FALSE(panel(IPanel::PANEL_CHAT).isRolledUp()) << "moving up was enough";
    expectHeightFollowsContent("grown");
}

TEST_F(MainWindowTest, ShowsTheCompanyLogoBelowThePanelsWhileThereIsAPicture)
{
    const QString file = QDir::home().filePath(QStringLiteral("logo.png"));
    // Twice the width of the logo strip, so that it has to be scaled down.
    QImage logo(500, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x6e, 0x8f, 0xae));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(10, 10, 480, 80), 40, 40);
    // Finishes painting before the picture is saved, while the painter still refers to it.
    painter.end();
    ASSERT_TRUE(logo.save(file));
    // The path is stored before the start, so the strip finds its picture when the window is set
    // up.
    m_orv->configuration().setAppSetting(ConfigurationManager::ApplicationSettings::PFN_COMPANY_LOGO, file);
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 60}});
    start();
    click(IPanel::PANEL_CHAT);
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Chat", "CompanyLogoWidget"));
    expectHeightFollowsContent("with logo");

    auto& logoPanel = *m_window->getPanel(IPanel::PANEL_COMPANY_LOGO).objectCast<CompanyLogoPanel>();
    CompanyLogoWidget* widget = logoPanel.logoWidget();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->logoArea(), QSize(250, 56));
    // A width of 500 has to go into 250, so both sides are halved to 250 by 50, which is within
    // the height of 56.
    EXPECT_EQ(widget->shownLogo().size(), QSize(250, 50));
    screenshot(QStringLiteral("main-window-logo"));

    // The organizer's logo replaces it for the session; afterwards the own logo is back, or the strip goes.
    widget->setOrganizerLogo(QPixmap(QSize(100, 20)));
    // A picture smaller than the area keeps its size and is not enlarged.
    EXPECT_EQ(widget->shownLogo().size(), QSize(100, 20));
    widget->restoreOriginalLogo();
    EXPECT_EQ(widget->shownLogo().size(), QSize(250, 50));
    ASSERT_TRUE(QFile::remove(file));
    widget->setOrganizerLogo(QPixmap(QSize(100, 20)));
    // The widget is told to look at its own logo again while the organizer's fills the strip. The
    // file is gone by now, so restoring below finds no picture and the strip leaves the stack.
    widget->onCompanyLogoReady();
    widget->restoreOriginalLogo();
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Chat"));
    expectHeightFollowsContent("logo gone");
}

TEST_F(MainWindowTest, TheOrganizersLogoFillsTheStripForTheSessionAndGoesWithIt)
{
    offer({{IPanel::PANEL_CHAT, "chat", "Chat", 60}});
    start();
    click(IPanel::PANEL_CHAT);
    // Without a logo of its own the window has no strip yet, so what appears next is the
    // organizer's doing.
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Chat"));

    QImage organizers(500, 100, QImage::Format_RGB32);
    organizers.fill(Qt::darkBlue);
    // Announces the organizer's picture. The strip has to enter the stack below the panels at
    // once, as the next line does not wait.
    emit m_orv->companyLogoChanged(organizers);
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Chat", "CompanyLogoWidget"));
    const auto logoPanel = m_window->getPanel(IPanel::PANEL_COMPANY_LOGO).objectCast<CompanyLogoPanel>();
    ASSERT_TRUE(logoPanel && logoPanel->logoWidget());
    EXPECT_EQ(logoPanel->logoWidget()->shownLogo().size(), QSize(250, 50));
    expectHeightFollowsContent("organizer's logo");

    // Without a logo of its own the strip leaves with the session.
    emit m_orv->companyLogoChanged(QImage());
    EXPECT_THAT(stack(), ElementsAre("ControlbarWidgetClass", "Chat"));
    expectHeightFollowsContent("organizer's logo gone");
}

TEST(CompanyLogoFit, ScalesDownToTheLogoAreaAndNeverUp)
{
    const QSize area(250, 56);
    // The larger of the ratios to the area decides. For 100 by 112 these are 0.4 in width and 2 in
    // height, so both sides are divided by 2, giving 50 by 56. A larger ratio of 1 or less leaves
    // the picture as it is.
    const std::pair<QSize, QSize> cases[] = {
        {{100, 20}, {100, 20}},  // smaller both ways: kept
        {{500, 100}, {250, 50}}, // too wide
        {{100, 112}, {50, 56}},  // too high
        {{500, 112}, {250, 56}}, // the area's own proportions
        {{250, 20}, {250, 20}},  // exactly as wide: w / lw = 1, h / lh < 1
    };
    for (const auto& [picture, shown] : cases)
        EXPECT_EQ(CompanyLogoWidget::bestFitSize(picture, area), shown) << picture.width() << "x" << picture.height();
}

TEST_F(MainWindowTest, TheCloseButtonHidesOrMinimisesAndNeverEndsTheProgram)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60}});
    start();
    // Records what the window reports about being shown, which others can follow, such as the
    // status menu's entry.
    QSignalSpy shown(&*m_window, &MainWindow::panelShownChanged);

    // Without a status icon nothing could bring a hidden window back: it minimises.
    EXPECT_FALSE(m_window->close());
    // Minimising is up to the window manager, so the new state is waited for.
    ASSERT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return m_window->isMinimized();
    }));
    // Qt still counts a minimised window as visible, which is how this case differs from a hidden
    // one.
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_THAT(shown.takeLast(), ElementsAre(false));

    m_window->activateMainWindow();
    ASSERT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return !m_window->isMinimized();
    }));
    m_window->setTrayAvailable(true);
    // The close is refused here as well, but now the window disappears, since the icon can bring
    // it back.
    EXPECT_FALSE(m_window->close());
    EXPECT_FALSE(m_window->isVisible());

    // With a status icon, minimising takes the window off the task bar too; during a session it stays minimised.
    m_window->activateMainWindow();
    ASSERT_TRUE(m_window->isVisible());
    m_window->showMinimized();
    // The window hides itself in answer to the change of state, which comes from the window
    // manager after the call.
    EXPECT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return !m_window->isVisible();
    }));
}

// The lounge a viewer waits in closes with the main window's close button, which leaves the join.
TEST_F(MainWindowTest, TheCloseButtonClosesTheWaitingLoungeFirst)
{
    storeLogin();
    start();
    QDialog lounge;
    int closes = 0;
    // The counter is a child of the lounge and goes with it.
    lounge.installEventFilter(new CloseCounter(&lounge, closes));
    m_window->setWaitingLounge(&lounge);
    EXPECT_FALSE(m_window->close());
    EXPECT_EQ(closes, 0) << "a lounge out of sight is left alone";
    // The close above has minimised the window, so it is brought back before the lounge is shown.
    m_window->activateMainWindow();
    lounge.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lounge));
    EXPECT_FALSE(m_window->close());
    // Exactly one close event, so the lounge is closed properly and can react to it, instead of
    // just being hidden.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(lounge.isVisible());
}

TEST_F(MainWindowTest, DuringASessionHidingTheWindowMinimisesIt)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60}});
    start();
    m_window->setTrayAvailable(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*m_window));
    // From here on hideMainWindow() has to minimise, although the status icon would allow hiding.
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    // Shows that the icon is still in use, so it is the session and not a missing icon that keeps
    // the window in the task bar.
    EXPECT_TRUE(m_window->isShowInSystemTrayEnabled());
    m_window->hideMainWindow();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return m_window->isMinimized();
    }));
    EXPECT_EQ(m_window->windowOpacity(), 1.0) << "minimised during a session, the window is drawn whole";
}

TEST_F(MainWindowTest, TheCloseButtonDuringASessionAsksFirstAndNoKeepsTheSession)
{
    storeLogin();
    start();
    // The question depends on the role: a presenter ends the session for others, a viewer only
    // leaves it.
    const std::pair<ApplicationState::State, const char*> cases[] = {
        {ApplicationState::STATE_PRESENTING, "Are you sure you want to end the session?"},
        {ApplicationState::STATE_VIEWING, "Are you sure you want to quit the session?"},
    };
    for (const auto& [state, question] : cases) {
        ApplicationState::setState(state);
        // The controller keeps the role apart from the application state, so both are set to
        // match.
        m_orv->setViewer(state == ApplicationState::STATE_VIEWING);
        QString asked;
        // Set up before close(), which does not return until the question is answered. The timer
        // fires in the question's own event loop and answers it from there.
        QTimer::singleShot(0, [&asked] {
            // The timer may fire before the box is up, so it waits for a modal widget first.
            ASSERT_TRUE(test::waitUntil([] {
                QApplication::processEvents();
                return QApplication::activeModalWidget() != nullptr;
            }));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            asked = box->text();
            QPushButton* no = nullptr;
            // Looks for the button by its text, as a user would, so the test also fails if the
            // answer is labelled differently.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("No"))
                    no = qobject_cast<QPushButton*>(button);
            }
            ASSERT_TRUE(no);
            // Ends the box's event loop, after which close() returns to the test.
            no->click();
        });
        EXPECT_FALSE(m_window->close());
        EXPECT_EQ(asked, QString::fromLatin1(question));
        // Answering No has to leave everything as it was: the session state, and a window neither
        // hidden nor minimised.
        EXPECT_EQ(ApplicationState::state(), state);
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_FALSE(m_window->isMinimized());
    }
    // Gives the controller back the role it has outside a viewer's session.
    m_orv->setViewer(false);
}

TEST_F(MainWindowTest, WithoutAStatusIconTheWindowOffersTheStatusMenu)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Exit"));
    // The window asks for the menu through this function, so the menu itself stays with the test.
    m_window->setStatusMenuProvider([&menu] { return &menu; });
    start();
    auto* button = m_window->findChild<QToolButton*>(QStringLiteral("statusMenuButton"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    // The menu opens as a popup while events are processed, so its appearance is polled.
    EXPECT_TRUE(test::waitUntil([&menu] {
        QApplication::processEvents();
        return menu.isVisible();
    }));
    menu.hide();
    m_window->setTrayAvailable(true);
    // Asks the window to look at its buttons again. With an icon to carry the menu, the window's
    // own button has to go.
    m_window->updateActionButtons();
    EXPECT_TRUE(test::waitUntil([button] {
        QApplication::processEvents();
        return !button->isVisible();
    }));
}

TEST_F(MainWindowTest, WithoutAStatusAreaTheWindowOffersTheIconsMenuAndItsPanelEntryFollowsTheWindow)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60}});
    // A real tray manager takes the place of the bare menu provider, so that its entries can be
    // seen following the window.
    TrayManager tray(*m_orv, nullptr);
    tray.createTrayManager();
    m_window->setTrayManager(tray);
    start();
    // The rest depends on this: with a status area, closing would hide the window and the menu
    // would belong to the icon.
    ASSERT_FALSE(TrayManager::hasSystemTray()) << "the test display has no status area";
    QAction* panelEntry = tray.action(TrayManager::PanelAction);
    ASSERT_TRUE(panelEntry);
    // The entry is checked while the window is on the screen.
    EXPECT_TRUE(panelEntry->isChecked());

    auto* button = m_window->findChild<QToolButton*>(QStringLiteral("statusMenuButton"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&tray] {
        QApplication::processEvents();
        return tray.windowMenu()->isVisible();
    }));
    // An open popup would keep the mouse and keyboard to itself during the next steps.
    tray.windowMenu()->hide();

    EXPECT_FALSE(m_window->close());
    ASSERT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return m_window->isMinimized();
    }));
    // A minimised window counts as not shown for the entry, although Qt calls it visible.
    EXPECT_FALSE(panelEntry->isChecked());
}

TEST_F(MainWindowTest, TheFirstPanelIsTheAccountPanelWithoutLoginAndTheStartPanelWithOne)
{
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60},
           {IPanel::PANEL_ACCOUNT_INFORMATION, "account_information", "Account", 60}});
    start();
    // The choice is made by this call and not by the start itself, so a test can prepare the login
    // first.
    m_window->onShowAPanelAtInitialization();
    EXPECT_TRUE(panel(IPanel::PANEL_ACCOUNT_INFORMATION).isPanelVisible());
    EXPECT_FALSE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());

    // Clears the first choice, so that the second call has to open a panel of its own.
    m_window->hideAllPanels();
    storeLogin();
    m_window->onShowAPanelAtInitialization();
    EXPECT_TRUE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());
}

TEST_F(MainWindowTest, AWindowStartedHiddenStaysHiddenAndChoosesItsFirstPanelWhenItShows)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60}});
    m_window->setTrayAvailable(true);
    m_window->initMainWindow();
    // With true the window starts out of sight, which is possible here because the status icon is
    // available.
    m_window->startShowing(true);
    // The choice is put off while the window is hidden. Neither the window nor the panel may
    // appear because of it.
    m_window->onShowAPanelAtInitialization();
    QApplication::processEvents();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_FALSE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());

    m_window->activateMainWindow();
    // Showing the window makes up for the postponed choice, some events later.
    EXPECT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return panel(IPanel::PANEL_START_SESSION).isPanelVisible();
    }));
}

// Without a status icon nothing could bring a hidden window back: it starts minimised, in the task bar.
TEST_F(MainWindowTest, WithoutAStatusIconAWindowStartedHiddenIsMinimised)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60}});
    m_window->initMainWindow();
    // The same request to start hidden as with an icon, but with the tray left switched off by the
    // fixture.
    m_window->startShowing(true);
    EXPECT_TRUE(test::waitUntil([this] {
        QApplication::processEvents();
        return m_window->isVisible() && m_window->isMinimized();
    }));
}

TEST_F(MainWindowTest, ASlowProfileAnswerOpensTheAccountPanelWithoutTheLoginError)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start", 60},
           {IPanel::PANEL_ACCOUNT_INFORMATION, "account_information", "Account", 60}});
    start();
    QSignalSpy withError(&*m_orv, &Orv::showAccountInformationPanelOnlyWithError);
    // Runs one time more than the limit. If that were 3, calls one to four would open nothing, and
    // the fifth, below, would give up waiting and open the account panel.
    for (int retry = 0; retry <= MainWindow::kFirstPanelRetries; ++retry)
        m_window->retryShowAPanelAtInitialization();
    EXPECT_FALSE(panel(IPanel::PANEL_ACCOUNT_INFORMATION).isPanelVisible());
    m_window->retryShowAPanelAtInitialization();
    EXPECT_TRUE(panel(IPanel::PANEL_ACCOUNT_INFORMATION).isPanelVisible());
    // A late answer says nothing about the login, so the signal that opens the panel with an error
    // must not be sent.
    EXPECT_EQ(withError.count(), 0);
    // The stored login has to survive as well, as nobody has rejected it.
    EXPECT_TRUE(m_orv->configuration().getAccountAuthInfo().isValid());
}

// The topmost window of another program decides: a presentation program's that covers a monitor.
TEST(FullScreenPresentationTest, OnlyAnotherProgramsPresentationOverAWholeMonitorInFrontCounts)
{
    using platform::WindowInfo;
    using platform::WindowType;
    constexpr qint64 kOwn = 100;
    // The second monitor begins where the first ends, at x = 1920, so a window's position decides
    // which one it covers.
    const QList<platform::Monitor> monitors{{QStringLiteral("left"), QRect(0, 0, 1920, 1080), true},
                                            {QStringLiteral("right"), QRect(1920, 0, 1280, 1024), false}};
    // Makes a viewable window of another process unless told otherwise. The default of 200 differs
    // from kOwn on purpose.
    const auto window = [](const char* application, QRect geometry, qint64 process = 200,
                           WindowType type = WindowType::Normal) {
        WindowInfo info;
        info.application = QString::fromLatin1(application);
        info.geometry = geometry;
        info.frameGeometry = geometry;
        info.processId = process;
        info.type = type;
        info.viewable = true;
        return info;
    };
    // Covers the right monitor exactly, which is what makes it count as a presentation over a
    // whole monitor.
    const WindowInfo slides = window("libreoffice-impress", QRect(1920, 0, 1280, 1024));
    const WindowInfo editor = window("XTerm", QRect(10, 10, 600, 400));
    WindowInfo minimised = slides;
    minimised.minimised = true;
    // The windows are listed from the bottom up, so the last one is in front. Windows of our own
    // process and popups above the slides are looked past, whereas a normal window of another
    // program ends the presentation's turn.
    const struct {
        const char* what;
        QList<WindowInfo> windows;
        bool inFront;
    } cases[] = {
        {"slides on the second monitor", {editor, slides}, true},
        {"our own window above them", {editor, slides, window("nevaro", QRect(0, 0, 250, 200), kOwn)}, true},
        {"a notification above them", {slides, window("dunst", QRect(0, 0, 300, 80), 300, WindowType::Popup)}, true},
        {"another program above them", {slides, editor}, false},
        {"slides in a window", {window("libreoffice-impress", QRect(0, 0, 1000, 700))}, false},
        {"a full-screen player", {window("mpv", QRect(0, 0, 1920, 1080))}, false},
        {"the slides minimised", {editor, minimised}, false},
        {"our own presentation program", {window("pdfpc", QRect(0, 0, 1920, 1080), kOwn)}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullScreenPresentation::isInFront(c.windows, monitors, kOwn), c.inFront) << c.what;
    // The program is recognised in capital letters too.
    EXPECT_TRUE(FullScreenPresentation::isPresentationProgram(QStringLiteral("WPP")));
}

TEST(MainWindowPlatformTest, WhilePresentingTheWindowStepsAsideForAFullScreenPresentationAndComesBack)
{
    QWidget window;
    window.show();
    int balloonsHidden = 0;
    bool fullScreen = false;
    // The callback stands in for hiding the balloons, and counting its calls shows how often the
    // window steps aside.
    MainWindowPlatform platform(window, [&] { ++balloonsHidden; });
    // Replaces the look at the real screen, so the test decides when a presentation is running.
    platform.setFullScreenCheck([&] { return fullScreen; });

    fullScreen = true;
    // A presentation is running here, but without a session there is nothing to step aside for.
    platform.updateActivationPolicy(ApplicationState::STATE_IDLE);
    EXPECT_TRUE(window.isVisible()) << "never while idle";
    platform.updateActivationPolicy(ApplicationState::STATE_PRESENTING);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(platform.isHiddenForFullScreen());
    // The window is already out of the way, so a repeated call must not hide the balloons again.
    platform.updateActivationPolicy(ApplicationState::STATE_PRESENTING);
    EXPECT_EQ(balloonsHidden, 1) << "once per presentation";

    fullScreen = false;
    platform.updateActivationPolicy(ApplicationState::STATE_PRESENTING);
    // The window returns because it was hidden for the presentation, which isHiddenForFullScreen()
    // remembers until then.
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(platform.isHiddenForFullScreen());

    fullScreen = true;
    platform.updateActivationPolicy(ApplicationState::STATE_PRESENTING);
    // The presentation still covers the screen here; the change of role alone brings the window
    // back.
    platform.updateActivationPolicy(ApplicationState::STATE_VIEWING);
    EXPECT_TRUE(window.isVisible()) << "a viewer gets the window back";
}

// Walks through an idle window and a session with a full set of panels, checking order and height
// on the way, so it is of use even when no pictures are saved.
TEST_F(MainWindowTest, Screenshots)
{
    storeLogin();
    offer({{IPanel::PANEL_START_SESSION, "start_session", "Start Session", 110},
           {IPanel::PANEL_JOIN_SESSION, "join_session", "Join Session", 110},
           {IPanel::PANEL_SCHEDULER, "scheduler", "Scheduler", 110},
           {IPanel::PANEL_ACCOUNT_INFORMATION, "account_information", "Account Information", 110},
           {IPanel::PANEL_SESSION_INFORMATION, "session_information_panel", "Participant List", 100},
           {IPanel::PANEL_CHAT, "chat", "Chat", 120},
           {IPanel::PANEL_FILE_TRANSFER, "file_transfer", "File Transfer", 60},
           {IPanel::PANEL_SETTINGS, "settings", "Settings", 60}});
    QMenu menu;
    m_window->setStatusMenuProvider([&menu] { return &menu; });
    // What a session offers differs from what is offered while idle.
    const PanelID idleOnly[] = {IPanel::PANEL_START_SESSION, IPanel::PANEL_JOIN_SESSION, IPanel::PANEL_SCHEDULER,
                                IPanel::PANEL_ACCOUNT_INFORMATION};
    const PanelID sessionOnly[] = {IPanel::PANEL_SESSION_INFORMATION, IPanel::PANEL_CHAT, IPanel::PANEL_FILE_TRANSFER};
    // Changes the flags of both groups before the signal goes out once, so the window never sees a
    // mixture. Settings is in neither group and stays on offer throughout.
    const auto offerFor = [&](bool session) {
        for (PanelID id : idleOnly)
            panel(id).setShowable(!session, !session);
        for (PanelID id : sessionOnly)
            panel(id).setShowable(session, session);
        emit m_orv->updateActionButtons();
    };
    start();
    offerFor(false);
    // The stored login makes this the start panel.
    m_window->onShowAPanelAtInitialization();
    EXPECT_TRUE(panel(IPanel::PANEL_START_SESSION).isPanelVisible());
    EXPECT_THAT(toolbarButtons(),
                ElementsAre("Start Session", "Join Session", "Scheduler", "Account Information", "Settings"));
    expectHeightFollowsContent("idle");
    screenshot(QStringLiteral("main-window-idle"));

    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    // Follows the change of state, as it does in the program's own course: the start panel, still
    // open, is hidden because it may no longer show.
    offerFor(true);
    EXPECT_FALSE(panel(IPanel::PANEL_START_SESSION).isPanelVisible()) << "a panel that may no longer show is hidden";
    EXPECT_THAT(toolbarButtons(), ElementsAre("Participant List", "Chat", "File Transfer", "Settings"));
    for (PanelID id : {IPanel::PANEL_FILE_TRANSFER, IPanel::PANEL_CHAT, IPanel::PANEL_SESSION_INFORMATION})
        click(id);
    // The second click rolls the panel up. As it was opened first it is the lowest, so the picture
    // shows open panels above a rolled up one.
    click(IPanel::PANEL_FILE_TRANSFER);
    expectHeightFollowsContent("session");
    screenshot(QStringLiteral("main-window-session"));
}

} // namespace

namespace {

// Makes a factory for one of the program's own panels. The returned function captures nothing, so
// it can be kept for as long as the window likes.
template <typename PanelType>
MainWindow::PanelFactory factoryOf()
{
    return [](IPanelHost& host, Orv& orv) { return QSharedPointer<PanelType>::create(host, orv); };
}

// A profiles answer reaches every panel, not only the one that asked to be shown after it: the open start page lists
// what it brings, and the join form, made while there were none, offers its button.
TEST_F(MainWindowTest, AProfilesAnswerReachesTheStartAndJoinPanels)
{
    storeLogin();
    m_window->setPanelFactory(IPanel::PANEL_START_SESSION, factoryOf<StartSessionPanel>());
    m_window->setPanelFactory(IPanel::PANEL_JOIN_SESSION, factoryOf<JoinSessionPanel>());
    start();
    ProfileStore& profiles = m_orv->configuration().getProfileStore();
    // The point of the test is the change from no profiles to one, so it has to begin without any.
    ASSERT_TRUE(profiles.profiles().isEmpty());
    m_window->updatePanelsDependencyAction(IPanel::PANEL_START_SESSION);
    const auto join = m_window->getPanel(IPanel::PANEL_JOIN_SESSION).objectCast<JoinSessionPanel>();
    ASSERT_TRUE(join);
    // Makes the join form without showing it, so it exists, with its button disabled, before the
    // answer comes.
    join->createWidget(m_window->centralWidget());
    auto* joinButton = join->joinForm()->findChild<QPushButton*>(QStringLiteral("m_btnJoinSession"));
    ASSERT_TRUE(joinButton);
    EXPECT_FALSE(joinButton->isEnabled());

    session::settings::Profile review;
    review.setName(QStringLiteral("Review"));
    // Builds the record from a real profile and then gives it the element name and id it has in an
    // answer's list.
    XMLItem record = review.asXmlItem();
    record.m_name = "profile";
    record.addSubItem(XMLItem("id", "7"));
    XMLItem answer;
    answer.addSubItem(XMLItem("err_code", "-1"));
    // addSubItem() returns the item it added, so the record goes below profiles_list and not
    // beside it.
    answer.addSubItem(XMLItem("profiles_list")).addSubItem(record);
    // Delivers the answer straight to the store, as if its worker had received it, without a web
    // service.
    profiles.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, answer, 0);
    QApplication::processEvents();

    const auto startPanel = m_window->getPanel(IPanel::PANEL_START_SESSION).objectCast<StartSessionPanel>();
    ASSERT_TRUE(startPanel && startPanel->isPanelVisible());
    EXPECT_EQ(startPanel->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
    auto* offered = m_window->findChild<QCustomComboBox*>(QStringLiteral("m_comboProfile"));
    ASSERT_TRUE(offered);
    // The answer brings one profile; the other entry is there besides it.
    EXPECT_EQ(offered->count(), 2);
    EXPECT_GE(offered->findText(QStringLiteral("Review")), 0);
    // The join panel was neither shown nor asked for, so its button can have changed only through
    // the answer reaching it as well.
    EXPECT_TRUE(joinButton->isEnabled());
}

TEST_F(MainWindowTest, HostsTheProgramsStartJoinAndAccountPanels)
{
    m_window->setPanelFactory(IPanel::PANEL_START_SESSION, factoryOf<StartSessionPanel>());
    m_window->setPanelFactory(IPanel::PANEL_JOIN_SESSION, factoryOf<JoinSessionPanel>());
    m_window->setPanelFactory(IPanel::PANEL_ACCOUNT_INFORMATION, factoryOf<AccountInformationPanel>());
    start();
    m_window->onShowAPanelAtInitialization();
    const QSharedPointer<Panel> account = m_window->getPanel(IPanel::PANEL_ACCOUNT_INFORMATION);
    ASSERT_TRUE(account);
    EXPECT_TRUE(account->isPanelVisible()) << "no login yet";
    expectHeightFollowsContent("account");
    screenshot(QStringLiteral("main-window-account"));

    const QSharedPointer<Panel> join = m_window->getPanel(IPanel::PANEL_JOIN_SESSION);
    ASSERT_TRUE(join);
    // Asks for the join panel by way of the check of what it depends on, so the steps after it
    // apply only if it has come up.
    m_window->updatePanelsDependencyAction(IPanel::PANEL_JOIN_SESSION);
    if (join->isPanelVisible()) {
        EXPECT_FALSE(account->isPanelVisible()) << "one panel at a time while idle";
        expectHeightFollowsContent("join");
        screenshot(QStringLiteral("main-window-join"));
    }
}

// The real join, profile and account panels explain themselves with their own balloons, made anew in a new language.
TEST_F(MainWindowTest, TheJoinProfileAndAccountPanelsShowTheirOwnBalloonsAndRenewThemOnALanguageChange)
{
    m_window->setPanelFactory(IPanel::PANEL_JOIN_SESSION, factoryOf<JoinSessionPanel>());
    m_window->setPanelFactory(IPanel::PANEL_PROFILE_MANAGER, factoryOf<ProfileManagerPanel>());
    m_window->setPanelFactory(IPanel::PANEL_ACCOUNT_INFORMATION, factoryOf<AccountInformationPanel>());
    ConfigurationManager& settings = m_orv->configuration();
    settings.setAppSetting(QString(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP), true);
    storeLogin();
    start();
    // Joins the texts of the balloon's labels, so a phrase is found whichever label holds it.
    const auto textOf = [](IBalloonTooltip* balloon) {
        QString all;
        for (const QLabel* label : balloon->findChildren<QLabel*>())
            all += label->text();
        return all;
    };
    // A phrase identifies the right balloon, and the key is the setting that the balloon's own box
    // has to switch off.
    const struct {
        PanelID id;
        const char* phrase;
        const char* key;
    } panels[] = {{IPanel::PANEL_JOIN_SESSION, "9-digit session ID", "SHOW_JOIN_SESSION"},
                  {IPanel::PANEL_PROFILE_MANAGER, "The profile manager allows you", "SHOW_PROFILE_MANAGER"},
                  {IPanel::PANEL_ACCOUNT_INFORMATION, "Nevaro account to start sessions", "SHOW_ACCOUNT_INFO"}};
    for (const auto& [id, phrase, key] : panels) {
        SCOPED_TRACE(phrase);
        const QSharedPointer<Panel> panel = m_window->getPanel(id);
        ASSERT_TRUE(panel);
        m_window->updatePanelsDependencyAction(id);
        ASSERT_TRUE(panel->isPanelVisible());
        IBalloonTooltip* balloon = panel->getWidget()->getBalloon();
        ASSERT_TRUE(balloon);
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_THAT(textOf(balloon).toStdString(), testing::HasSubstr(phrase));
        screenshot(QStringLiteral("balloon-%1").arg(int(id)));

        // Turns null when the balloon is deleted. No events are processed before the check below,
        // so the old balloon has to be destroyed during the language change itself.
        QPointer<IBalloonTooltip> old = balloon;
        QEvent change(QEvent::LanguageChange);
        // Sent to this one widget and without a translator, so the new balloon carries the same
        // phrase and can be compared with it.
        QCoreApplication::sendEvent(panel->getWidget(), &change);
        IBalloonTooltip* renewed = panel->getWidget()->getBalloon();
        ASSERT_TRUE(renewed);
        EXPECT_TRUE(old.isNull()) << "the old balloon goes";
        EXPECT_THAT(textOf(renewed).toStdString(), testing::HasSubstr(phrase));
        // Hiding and showing the panel proves that the new balloon has taken over the old one's
        // place with the panel.
        m_window->hidePanel(id);
        m_window->updatePanelsDependencyAction(id);
        EXPECT_TRUE(renewed->isVisible()) << "the new one shows with its panel";

        // Its box switches off the panel's own key.
        auto* box = renewed->findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        // The click below toggles the box, so it switches the help off only if the box is checked
        // now.
        ASSERT_TRUE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(renewed->isVisible());
        // The default passed in is true, so a false result can come only from a stored value.
        EXPECT_FALSE(settings.getBalloonSetting(QString::fromLatin1(key), true));
        // Clears the window for the next panel in the table.
        m_window->hidePanel(id);
    }
}

// The buttons the window manager offers on a window, once it manages it: what its frame shows.
QString allowedActions(const QWidget& window)
{
    QString actions;
    // The window manager sets the property some time after the window is shown, so xprop is run
    // again until the close action appears in it.
    const bool managed = test::waitUntil([&] {
        QApplication::processEvents();
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                              QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        xprop.waitForFinished();
        actions = QString::fromLatin1(xprop.readAllStandardOutput());
        return actions.contains(QLatin1StringView("_NET_WM_ACTION_CLOSE"));
    });
    // An empty string tells that the window was not managed in time, or that xprop gave no answer.
    return managed ? actions : QString();
}

TEST(DialogDecorationsTest, MessageBoxesAndCloseOnlyWindowsOfferNeitherMinimiseNorMaximise)
{
    DialogDecorations decorations;
    // Installed on the application, the filter sees the events of its widgets, so it has to be
    // there before the first window is shown.
    qApp->installEventFilter(&decorations);
    const struct {
        const char* what;
        // A function rather than a finished widget, so that a window is made only when its turn
        // comes, with the filter already at work.
        std::function<std::unique_ptr<QWidget>()> make;
        bool minimises;
    } cases[] = {
        {"a message box",
         [] {
             auto box =
                 std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Nevaro"),
                                               QStringLiteral("End the session?"), QMessageBox::Yes | QMessageBox::No);
             return std::unique_ptr<QWidget>(std::move(box));
         },
         false},
        {"a window asking for title and close",
         [] {
             auto box = std::make_unique<QMessageBox>();
             box->setText(QStringLiteral("Invalid email address."));
             box->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint);
             return std::unique_ptr<QWidget>(std::move(box));
         },
         false},
        {"a dialog that asks to be minimised",
         [] {
             auto dialog = std::make_unique<QDialog>();
             // The control case: this dialog asks for a minimise button, and the filter must leave
             // it that button.
             dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
             dialog->resize(300, 200);
             return std::unique_ptr<QWidget>(std::move(dialog));
         },
         true},
    };
    for (const auto& [what, make, minimises] : cases) {
        SCOPED_TRACE(what);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        const QString actions = allowedActions(*window);
        // Without this check an empty answer would pass for a window that offers neither button.
        ASSERT_THAT(actions.toStdString(), testing::HasSubstr("_NET_WM_ACTION_CLOSE"));
        EXPECT_EQ(actions.contains(QLatin1StringView("_NET_WM_ACTION_MINIMIZE")), minimises) << actions.toStdString();
        // Whether the dialog that minimises may also be maximised is left open here.
        if (!minimises) {
            EXPECT_FALSE(actions.contains(QLatin1StringView("_NET_WM_ACTION_MAXIMIZE"))) << actions.toStdString();
        }
    }
    // The filter is a local object and the application outlives it, so it is taken off before it
    // goes.
    qApp->removeEventFilter(&decorations);
}

} // namespace
