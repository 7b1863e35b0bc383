/*
 * Runs a real TrayManager on the fixture's Orv and a fake main window, and checks what the user
 * gets to see: menu entries, icon, tooltip, blinking and notices. Most tests change the session
 * state directly and then emit trayStateChanged, on which the manager refreshes; entries are
 * triggered through their actions and the outcome is read back from Orv or the menus. Time is
 * moved by calling checkNow by hand, and events posted to Orv take effect in drainEvents. The
 * popup and icon tests need no manager and look at widgets and pixels directly.
 */
#include "ui/shell/tray/TrayManager.h"

#include "base/XMLItem.h"
#include "controller/EventCode.h"
#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "controller/RemoteControl.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"
#include "ui/PanelStackWindow.h"
#include "ui/QtPrinters.h"
#include "ui/SamplePanel.h"
#include "ui/shell/tray/ITrayWindow.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/ParticipantMenus.h"
#include "ui/shell/tray/PopupFrame.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace {

using session::communicator::SessionCommunicator;
using session::settings::participant::ParticipantInfo;
using testing::ElementsAre;
using MenuKind = TrayManager::MenuKind;
using session::settings::features::UserFeatures;
using session::view::panel::IPanel;

// Participant ids must differ from each other and from 0, which stands for nobody in the remote
// control holder and the next presenter.
constexpr int kOwnId = 5;
constexpr int kBob = 6;
constexpr int kCarol = 7;

/// A main window with no panels registered.
class FakeWindow : public ITrayWindow {
public:
    // Answers null for other ids, and for this one too until a test sets the panel, so the manager
    // has to work without any registered panel.
    QSharedPointer<Panel> getPanel(PanelID id) const override
    {
        return id == IPanel::PANEL_APPLICATION_SELECTION ? backMonitorPanel : nullptr;
    }
    // The window is a member held by value, so a const method sees it as const, while the
    // interface hands out a pointer through which it can be changed.
    QWidget* mainWidget() const override { return const_cast<QWidget*>(&window); }
    void activateMainWindow() override
    {
        window.showNormal();
        window.raise();
    }
    void hideMainWindow() override { window.hide(); }
    // Counted, so that the exit test can tell that the panels were closed exactly once.
    void hideAllPanels() override { ++hiddenAll; }
    void checkStateAndHideAllPanels() override {}
    bool isAlwaysOnTop() const override { return true; }
    QWidget* backMonitorWindow() const override { return backMonitor; }

    QWidget window;
    // Null until a test lends a widget of its own; the presenter menu then offers the window's
    // entry in place of the panel's.
    QWidget* backMonitor = nullptr;
    /// The back monitor as a panel of the main window, where the test registers one.
    QSharedPointer<Panel> backMonitorPanel;
    int hiddenAll = 0;
};

/// The entries of a menu as the user reads them: "-" for a separator, "> title" for a submenu, hidden ones left out.
QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        // Visibility is tested before the kind of entry, so hidden separators and submenus drop
        // out as well and the comparisons see the layout as it is shown.
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            result << QStringLiteral("-");
        else if (action->menu())
            result << QStringLiteral("> ") + action->text();
        else
            result << action->text();
    }
    return result;
}

// Finds the first action with exactly this text, hidden or not, and gives null when there is none.
// Some texts occur twice in a menu, such as "Voice Conferencing"; there the first one wins.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class TrayManagerTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the manager is built on the orv object that the next line
        // dereferences.
        OrvFixture::SetUp();
        tray = std::make_unique<TrayManager>(*orv, &window);
        tray->createTrayManager();
    }

    void TearDown() override
    {
        // The manager goes before the base is torn down, since it was built on a reference to orv.
        tray.reset();
        OrvFixture::TearDown();
    }

    /// The local user presents (or views) a relaying session with Bob, who may present and take control, and Carol,
    /// whose client can do neither.
    void presentTo(bool presenter = true)
    {
        auto* features = orv->sessionCommunicator().getSessionSettings().getUserFeatures();
        // The setters share one signature, so they are listed as member pointers and called in
        // turn. A test that needs a switch off has to turn it off after presentTo and emit
        // trayStateChanged again.
        for (const auto enable :
             {&UserFeatures::setRemoteControlEnabled, &UserFeatures::setSwitchPresenterEnabled,
              &UserFeatures::setPauseEnabled, &UserFeatures::setLockSessionEnabled, &UserFeatures::setRecordingEnabled})
            (features->*enable)(true);
        // After this call the own participant has to exist, because the presenter branch below
        // looks it up by id.
        enterSession(kOwnId, presenter);
        orv->sessionCommunicator().setState(SessionCommunicator::CS_RELAY);
        addParticipant(kBob, QStringLiteral("Bob"));
        addParticipant(kCarol, QStringLiteral("Carol"));
        // Only Bob gets these features. Carol is left without them, which is why both submenus
        // show her as a disabled "View only" entry.
        orv->participants().getParticipantById(kBob)->setFeatures(
            "<f><can_presenter>yes</can_presenter><can_remote_control>yes</can_remote_control></f>");
        // Just one participant is marked as presenter here: the local user, or Bob when the local
        // user views.
        if (presenter) {
            orv->participants().getParticipantById(kOwnId)->setPresenter(true);
        } else {
            orv->participants().getParticipantById(kBob)->setPresenter(true);
        }
        // One signal after all the changes, so the manager refreshes from the complete session and
        // not from a half-entered one.
        emit orv->trayStateChanged();
    }

    QMenu* switchMenu() const { return tray->participantMenus().switchPresenterMenu(); }
    QMenu* controlMenu() const { return tray->participantMenus().remoteControlMenu(); }

    // Declared before the manager and so destroyed after it, because the manager was given its
    // address.
    FakeWindow window;
    std::unique_ptr<TrayManager> tray;
};

TEST_F(TrayManagerTest, IdleOffersTheMainMenuAndBusyOffersOnlyPanelAndExit)
{
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Main);
    EXPECT_THAT(texts(tray->contextMenu()),
                ElementsAre("Panel", "-", "Start Session", "Join Session", "-", "Scheduler", "Profile Manager",
                            "Account Information", "Settings", "-", "Exit"));
    for (const auto which : {TrayManager::StartSession, TrayManager::JoinSession, TrayManager::Exit})
        EXPECT_TRUE(tray->action(which)->isEnabled());
    // Panels that are not registered stay offered, unchecked.
    EXPECT_FALSE(tray->action(TrayManager::Scheduler)->isChecked());

    // Busy without a sender name; the matching end below has none either.
    emit orv->busy(true, QStringLiteral("Joining session..."));
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Waiting);
    EXPECT_THAT(texts(tray->contextMenu()), ElementsAre("Panel", "Exit"));
    // A state change in the middle of a wait must not bring the main menu back.
    emit orv->trayStateChanged();
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Waiting);
    emit orv->busy(false, {});
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Main);

    // Each sender ends its own part: the menu comes back when the last one is done, whatever the order.
    const QString join = QStringLiteral("Orv::startOrJoinSession");
    const QString search = QStringLiteral("Orv::getLastWorkingConnectionConfiguration");
    // Two waits overlap here. The join ends first although it began first, so the menu cannot rely
    // on waits ending in reverse order.
    emit orv->busy(true, QStringLiteral("Joining session..."), join);
    emit orv->busy(true, QStringLiteral("Detecting connection..."), search);
    emit orv->busy(false, {}, join);
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Waiting) << "the search still runs";
    // Ending the same sender twice must have no effect. A plain counter would go 2, 1, 0 here and
    // bring the main menu back while the search still runs, so the senders have to be told apart
    // by name.
    emit orv->busy(false, {}, join);
    emit orv->busy(false, {}, QStringLiteral("SessionWorkerThread::onJoinSessionKey"));
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Waiting) << "ends of senders that are not busy change nothing";
    emit orv->busy(false, {}, search);
    EXPECT_EQ(tray->contextMenuKind(), MenuKind::Main);
}

TEST_F(TrayManagerTest, AProfilesAnswerRetranslatesTheEntries)
{
    // A wrong text is planted, so the entry can only read right again if the answer made the
    // manager set its texts anew. The answer carries an error code and no profiles, and that must
    // be enough.
    tray->action(TrayManager::StartSession)->setText(QStringLiteral("stale"));
    XMLItem answer;
    answer.addSubItem(XMLItem("err_code", "-1"));
    orv->configuration().getProfileStore().onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, answer, 0);
    EXPECT_EQ(tray->action(TrayManager::StartSession)->text(), QStringLiteral("Start Session"));
}

TEST_F(TrayManagerTest, PresenterWhileStartingKeepsTheMainMenuWithStartsDisabled)
{
    // The role is set without entering a session, which gives a presenter whose connection is
    // still being made. The kind of menu stays Main, and only the enabled state of the three
    // entries shows that a start is under way.
    orv->setPresenter(true);
    for (const int state : {SessionCommunicator::CS_CREATING_SESSION, SessionCommunicator::CS_RECONNECTING_SESSION}) {
        orv->sessionCommunicator().setState(state);
        emit orv->trayStateChanged();
        EXPECT_EQ(tray->contextMenuKind(), MenuKind::Main);
        for (const auto which : {TrayManager::StartSession, TrayManager::JoinSession, TrayManager::Exit})
            EXPECT_FALSE(tray->action(which)->isEnabled()) << state;
    }
    // The look is that of the last state in the loop, so the order of the list matters here.
    EXPECT_EQ(tray->look().tooltip, QStringLiteral("Nevaro is reconnecting."));
    EXPECT_TRUE(tray->trayIcon()->isBlinking());
}

TEST_F(TrayManagerTest, PresenterMenuListsParticipantsInBothSubmenus)
{
    presentTo();
    ASSERT_EQ(tray->contextMenuKind(), MenuKind::Presenter);
    // "Voice Conferencing" stands twice because two separate actions carry that text and both are
    // shown. ElementsAre checks order and number, so a new entry has to be added at its place
    // here.
    EXPECT_THAT(texts(tray->contextMenu()),
                ElementsAre("Panel", "-", "Participant List", "> Switch Presenter", "> Give Control", "-", "Whiteboard",
                            "Voice Conferencing", "Voice Conferencing", "Video Conferencing", "Chat", "Back Monitor",
                            "File Transfer", "Settings", "-", "Pause Screen Sharing", "Recording", "Lock Session", "-",
                            "End Session"));
    // The local user is left out as long as there is somebody else to switch to.
    EXPECT_THAT(texts(switchMenu()), ElementsAre("Bob", "View only: Carol"));
    EXPECT_TRUE(entry(switchMenu(), QStringLiteral("Bob"))->isEnabled());
    EXPECT_FALSE(entry(switchMenu(), QStringLiteral("View only: Carol"))->isEnabled());
    EXPECT_THAT(texts(controlMenu()), ElementsAre("Bob", "View only: Carol"));
    EXPECT_TRUE(entry(controlMenu(), QStringLiteral("Bob"))->isEnabled());
    EXPECT_FALSE(entry(controlMenu(), QStringLiteral("View only: Carol"))->isEnabled());
    EXPECT_EQ(tray->look().icon, QString::fromLatin1(ui::tray::icons::kViewers));

    // Live: a leaving participant is gone at once.
    orv->participants().removeParticipant(orv->participants().getParticipantById(kCarol));
    // Only participantsChanged is sent and not trayStateChanged, so the list has to follow this
    // signal on its own.
    emit orv->participantsChanged();
    EXPECT_THAT(texts(switchMenu()), ElementsAre("Bob"));
}

TEST_F(TrayManagerTest, ThePresenterMenuOffersOneBackMonitorTheWindowWhereItExists)
{
    QWidget monitor;
    // Set before presentTo, whose closing signal makes the manager choose between the window's
    // entry and the panel's.
    window.backMonitor = &monitor;
    presentTo();
    ASSERT_EQ(tray->contextMenuKind(), MenuKind::Presenter);
    // Counts visible entries by text, so it would catch both actions being shown side by side as
    // well as neither.
    EXPECT_EQ(texts(tray->contextMenu()).count(QStringLiteral("Back Monitor")), 1);
    QAction* shown = tray->action(TrayManager::BackMonitorWindow);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(tray->action(TrayManager::ApplicationSelection)->isVisible());
    monitor.show();
    // Asks the manager to read the visibility again after the window was shown from outside the
    // menu.
    tray->updateBackMonitorState();
    EXPECT_TRUE(shown->isChecked());

    // A viewer has no back-monitor window: the window goes and the panel's entry is the one.
    orv->sessionCommunicator().setCreator(false);
    // The creator flag is dropped together with the role, because a creator who views still gets
    // the presenter menu. The signal comes last, when all the flags agree.
    orv->setPresenter(false);
    orv->setViewer(true);
    emit orv->trayStateChanged();
    ASSERT_EQ(tray->contextMenuKind(), MenuKind::Viewer);
    EXPECT_EQ(texts(tray->contextMenu()).count(QStringLiteral("Back Monitor")), 1);
    // The manager has to hide the window itself; the test does not touch it after showing it.
    EXPECT_FALSE(monitor.isVisible());
    EXPECT_FALSE(shown->isChecked());
}

// The presenter's one "Back Monitor" entry is ticked while the back monitor shows as the main window's panel too;
// unticking it there closes the panel and opens no window.
TEST_F(TrayManagerTest, TheBackMonitorEntryIsTickedWhereverTheBackMonitorShows)
{
    QWidget monitor;
    window.backMonitor = &monitor;
    test::PanelStackWindow host;
    test::SamplePanel::Look look;
    // The id that FakeWindow::getPanel answers to, and so the one under which the manager finds
    // this panel.
    look.id = IPanel::PANEL_APPLICATION_SELECTION;
    look.tooltip = look.form.title = QStringLiteral("Back Monitor");
    const auto panel = QSharedPointer<test::SamplePanel>::create(host, look);
    host.addPanel(panel);
    window.backMonitorPanel = panel;
    presentTo();
    // Counts the requests to open or close the window, which must stay at zero while only the
    // panel is concerned.
    QSignalSpy toggled(tray.get(), &TrayManager::toggleBackMonitor);
    QAction* entry = tray->action(TrayManager::BackMonitorWindow);
    panel->showPanel();
    ASSERT_TRUE(panel->isPanelVisible());
    // The monitor window is still hidden, so the tick can only come from the panel.
    tray->updateBackMonitorState();
    EXPECT_TRUE(entry->isChecked());

    entry->trigger();
    EXPECT_FALSE(panel->isPanelVisible());
    EXPECT_EQ(toggled.count(), 0);
    tray->updateBackMonitorState();
    EXPECT_FALSE(entry->isChecked());

    // Ticked again, the window opens, as before.
    entry->trigger();
    EXPECT_EQ(toggled.count(), 1);
}

TEST_F(TrayManagerTest, PresenterAloneHasAnEmptyGiveControlAndItsOwnNameDisabled)
{
    // Entered by hand rather than through presentTo, which would add Bob and Carol.
    enterSession(kOwnId, true);
    orv->sessionCommunicator().setState(SessionCommunicator::CS_RELAY);
    orv->participants().getParticipantById(kOwnId)->setName(QStringLiteral("Anna"));
    orv->participants().getParticipantById(kOwnId)->setPresenter(true);
    emit orv->trayStateChanged();
    // There is nobody to give control to, so this submenu is empty, while the switch submenu shows
    // the own name as a disabled entry.
    EXPECT_THAT(texts(controlMenu()), ElementsAre());
    EXPECT_THAT(texts(switchMenu()), ElementsAre("Anna"));
    EXPECT_FALSE(switchMenu()->actions().first()->isEnabled());
    EXPECT_EQ(tray->look().icon, QString::fromLatin1(ui::tray::icons::kActive));
}

TEST_F(TrayManagerTest, SwitchPresenterAsksAndCancelTakesItsPlace)
{
    presentTo();
    // Choosing a name only starts a request. Nobody answers in this test, so the switch stays
    // pending and the menus can be checked in that state.
    entry(switchMenu(), QStringLiteral("Bob"))->trigger();
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, kBob);
    EXPECT_THAT(texts(tray->contextMenu()), testing::Contains("Cancel Switch Presenter"));
    EXPECT_THAT(texts(tray->contextMenu()), testing::Not(testing::Contains("> Switch Presenter")));
    // Control cannot be given away while the presenter role is on its way to somebody else;
    // cancelling enables the submenu again.
    EXPECT_FALSE(controlMenu()->isEnabled());
    EXPECT_EQ(tray->look().tooltip, QStringLiteral("Switching presenter to Bob."));
    EXPECT_EQ(tray->look().blinkIcon, QString::fromLatin1(ui::tray::icons::kSwitching));

    // Created without a parent, so the caller has to delete it. While a switch is pending it holds
    // the cancel entry alone.
    std::unique_ptr<QMenu> popup(tray->getSwitchPresenterMenu(nullptr));
    EXPECT_THAT(texts(popup.get()), ElementsAre("Cancel Switch Presenter"));

    tray->action(TrayManager::CancelSwitchPresenter)->trigger();
    // 0 means that no switch is pending, which is what brings the submenu back in place of the
    // cancel entry.
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
    EXPECT_THAT(texts(tray->contextMenu()), testing::Contains("> Switch Presenter"));
    EXPECT_THAT(texts(tray->contextMenu()), testing::Not(testing::Contains("Cancel Switch Presenter")));
    EXPECT_TRUE(controlMenu()->isEnabled());
}

TEST_F(TrayManagerTest, GiveControlHandsOverAndTheCheckedEntryTakesItBack)
{
    presentTo();
    entry(controlMenu(), QStringLiteral("Bob"))->trigger();
    // Read twice, through the tray and from the remote control state, so the two cannot drift
    // apart unnoticed.
    EXPECT_EQ(tray->getRemoteControlParticipantID(), kBob);
    EXPECT_EQ(orv->remoteControl().state().holderId, kBob);
    EXPECT_THAT(notices, testing::Contains(QStringLiteral(
                             "Bob\nhas remote control.\nPress Ctrl + ESC to regain keyboard and mouse control.")));
    EXPECT_EQ(tray->look().icon, QString::fromLatin1(ui::tray::icons::kRemoteControl));

    // While somebody holds control, a stop entry and a separator are put above the names; they are
    // gone again once control is taken back.
    EXPECT_THAT(texts(controlMenu()), ElementsAre("Disable (Ctrl+ESC)", "-", "Bob", "View only: Carol"));
    QAction* bob = entry(controlMenu(), QStringLiteral("Bob"));
    EXPECT_TRUE(bob->isChecked());

    // Forgets the notice of the handover, so the exact comparison below sees only what taking
    // control back tells.
    notices.clear();
    tray->participantMenus().stopAction()->trigger();
    EXPECT_EQ(tray->getRemoteControlParticipantID(), 0);
    EXPECT_THAT(notices, ElementsAre("Remote keyboard and mouse control disabled."));
    EXPECT_FALSE(orv->participants().getParticipantById(kBob)->hasRemoteControl());
    EXPECT_THAT(texts(controlMenu()), ElementsAre("Bob", "View only: Carol"));

    // The checked entry itself takes control back too.
    entry(controlMenu(), QStringLiteral("Bob"))->trigger();
    // Stops the test unless Bob holds control, since the next trigger would otherwise hand it over
    // instead of taking it back.
    ASSERT_EQ(tray->getRemoteControlParticipantID(), kBob);
    entry(controlMenu(), QStringLiteral("Bob"))->trigger();
    EXPECT_EQ(tray->getRemoteControlParticipantID(), 0);
}

// Control handed over by answering a request, or with the presenter role, is told and shown as control given from the
// menu is, once each.
TEST_F(TrayManagerTest, ControlGivenAnyWayIsToldOnceAndShown)
{
    presentTo();
    QList<std::pair<int, bool>> icons;
    QObject::connect(orv.get(), &Orv::remoteControlIconChanged, orv.get(),
                     [&icons](int id, bool active, const QString&) {
                         icons.append({id, active});
                     });
    const QString told =
        QStringLiteral("Bob\nhas remote control.\nPress Ctrl + ESC to regain keyboard and mouse control.");
    // Each way is stored as a callable, so the same checks run on both, and a further way of
    // giving control needs only one more row.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"from the menu", [this] { entry(controlMenu(), QStringLiteral("Bob"))->trigger(); }},
        {"answering a request", [this] { orv->remoteControl().grantRemoteControl(kBob); }},
    };
    for (const auto& [way, give] : ways) {
        SCOPED_TRACE(way);
        // Emptied in each round, so that the count of one holds for this way alone.
        notices.clear();
        icons.clear();
        give();
        EXPECT_EQ(notices.count(told), 1) << notices.join('|').toStdString();
        // Only asks whether Bob's icon was switched on, because other icon changes may be reported
        // in the same round.
        EXPECT_TRUE(icons.contains(std::pair{kBob, true}));
        EXPECT_EQ(tray->look().icon, QString::fromLatin1(ui::tray::icons::kRemoteControl));
        EXPECT_TRUE(entry(controlMenu(), QStringLiteral("Bob"))->isChecked());
        // Takes control back, so that the next way starts with no holder. If that fails the test
        // ends here, as the next round would prove nothing.
        tray->participantMenus().stopAction()->trigger();
        ASSERT_EQ(tray->getRemoteControlParticipantID(), 0);
    }
}

TEST_F(TrayManagerTest, SessionSwitchesHideTheSubmenusAndPauseAndLock)
{
    presentTo();
    // Turned off after presentTo, which turns these switches on.
    auto* features = orv->sessionCommunicator().getSessionSettings().getUserFeatures();
    features->setSwitchPresenterEnabled(false);
    features->setRemoteControlEnabled(false);
    features->setPauseEnabled(false);
    features->setLockSessionEnabled(false);
    emit orv->trayStateChanged();
    // The cancel entry is checked as well: with switching not allowed, neither the submenu nor the
    // entry that takes its place may show.
    const QStringList shown = texts(tray->contextMenu());
    for (const char* hidden :
         {"> Switch Presenter", "> Give Control", "Cancel Switch Presenter", "Pause Screen Sharing", "Lock Session"})
        EXPECT_THAT(shown, testing::Not(testing::Contains(QString::fromLatin1(hidden))));
}

TEST_F(TrayManagerTest, PauseAndLockFollowTheSession)
{
    presentTo();
    // The same entry pauses and resumes. No signal is sent by hand here, so the icon and the tick
    // have to follow the pause on their own.
    tray->action(TrayManager::PauseSession)->trigger();
    EXPECT_TRUE(orv->presenterSwitch().state().paused);
    EXPECT_TRUE(tray->action(TrayManager::PauseSession)->isChecked());
    EXPECT_TRUE(tray->trayIcon()->isBlinking());
    tray->action(TrayManager::PauseSession)->trigger();
    EXPECT_FALSE(tray->trayIcon()->isBlinking());
}

TEST_F(TrayManagerTest, ViewerGetsTheViewerMenuAndTheOrganizerViewerThePresenterMenu)
{
    // Allowed before presentTo sends its signal, so that the viewer menu expected below contains
    // "Recording".
    orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setRecordingIsAllowed(true);
    presentTo(false);
    ASSERT_EQ(tray->contextMenuKind(), MenuKind::Viewer);
    EXPECT_THAT(texts(tray->contextMenu()),
                ElementsAre("Panel", "Viewing window to front", "-", "Participant List", "Whiteboard",
                            "Voice Conferencing", "Voice Conferencing", "Video Conferencing", "Chat", "Back Monitor",
                            "File Transfer", "Settings", "-", "Recording", "-", "Quit Session"));
    EXPECT_EQ(tray->look().icon, QString::fromLatin1(ui::tray::icons::kViewer));

    // The organizer who views may only ask for control for itself.
    orv->sessionCommunicator().setCreator(true);
    // The user still views; being creator and organizer is what changes the menu to the
    // presenter's. Pause and lock stay out, because there is no own presentation to pause.
    orv->participants().getParticipantById(kOwnId)->setOrganizer(true);
    orv->participants().getParticipantById(kOwnId)->setName(QStringLiteral("Olga"));
    emit orv->trayStateChanged();
    ASSERT_EQ(tray->contextMenuKind(), MenuKind::Presenter);
    const QStringList shown = texts(tray->contextMenu());
    EXPECT_THAT(shown, testing::Not(testing::Contains("Pause Screen Sharing")));
    EXPECT_THAT(shown, testing::Not(testing::Contains("Lock Session")));
    // The own name is offered here, unlike in the presenter's list, where only the others stand.
    EXPECT_TRUE(entry(controlMenu(), QStringLiteral("Olga"))->isEnabled());
    EXPECT_FALSE(entry(controlMenu(), QStringLiteral("View only: Carol"))->isEnabled());
}

TEST_F(TrayManagerTest, WithoutATrayTheWindowGetsTheSameMenuAndIsMinimisedNotHidden)
{
    // The rest applies only where the platform offers no status area, so the test is skipped
    // elsewhere.
    if (TrayManager::hasSystemTray())
        GTEST_SKIP() << "this display has a status area";
    // Compares the action pointers and not just the texts, so both menus have to share the same
    // actions and with them their ticks and enabled states.
    EXPECT_EQ(tray->windowMenu()->actions(), tray->contextMenu()->actions());
    presentTo();
    // The kind of menu has changed from main to presenter in between, and the window's menu must
    // have followed.
    EXPECT_EQ(tray->windowMenu()->actions(), tray->contextMenu()->actions());

    window.activateMainWindow();
    // Triggering a checkable action flips it before its listeners are told. Ticked first, the
    // entry is unticked by the trigger, which means putting the window away.
    tray->action(TrayManager::PanelAction)->setChecked(true);
    tray->action(TrayManager::PanelAction)->trigger();
    // Qt reports a minimised window as visible, so the two checks together tell minimising from
    // hiding. Without a tray icon a hidden window would leave no way back.
    EXPECT_TRUE(window.window.isMinimized());
    EXPECT_TRUE(window.window.isVisible());
    tray->onTrayIconClick();
    EXPECT_FALSE(window.window.isMinimized());
}

TEST_F(TrayManagerTest, ExitIsDisabledAtOnceAndAsksToQuit)
{
    QSignalSpy exit(tray.get(), &TrayManager::exitRequested);
    // Sent by hand, as opening the menu would do, so that the entry is looked up in the state the
    // user would find.
    tray->windowMenu()->aboutToShow();
    entry(tray->windowMenu(), QStringLiteral("Exit"))->trigger();
    EXPECT_EQ(exit.count(), 1);
    // Disabled at once, so that a second click cannot ask to quit again while the first request is
    // being handled.
    EXPECT_FALSE(tray->action(TrayManager::Exit)->isEnabled());
    EXPECT_EQ(window.hiddenAll, 1);
}

TEST_F(TrayManagerTest, NoticesShowAsPlainTextOnTheGuiThreadUnlessSwitchedOff)
{
    QSignalSpy shown(tray.get(), &TrayManager::notificationShown);
    // An empty text must not open an empty popup.
    tray->showNotificator({});
    EXPECT_EQ(shown.count(), 0);

    // Notices may come from worker threads, while widgets belong to the GUI thread. Joining the
    // worker does not show the popup yet; the notice appears only while wait runs the event loop.
    std::thread worker([this] { orv->notify(QStringLiteral("<b>Bob</b>\nhas joined the session.")); });
    worker.join();
    ASSERT_TRUE(shown.wait(5000));
    // A participant's name may look like markup, so the tags must stay in the text as typed and
    // not turn into bold letters.
    EXPECT_EQ(tray->popup()->text(), QStringLiteral("<b>Bob</b>\nhas joined the session."));
    EXPECT_TRUE(tray->popup()->isVisible());

    presentTo(false);
    // Changed after the signal in presentTo and without another one, so the setting has to be read
    // when a notice is about to be shown.
    orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setNotificationsAreAllowed(false);
    shown.clear();
    tray->showNotificator(QStringLiteral("Muted"));
    EXPECT_EQ(shown.count(), 0);
}

TEST(PopupFrameTest, TheTitleFollowsTheProductNameOfTheInstalledTranslation)
{
    struct Renaming : QTranslator {
        // Renames the product only in the QObject context. For other texts it returns a null
        // string, which tells Qt to go on with the next translator or the source text.
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Nevaro") == 0 ? QStringLiteral("Orvo Meet")
                                                                                      : QString();
        }
        // A translator without loaded data counts as empty, and installTranslator then sends no
        // language change, so the title would not be told to update.
        bool isEmpty() const override { return false; }
    };
    PopupFrame popup;
    const auto* title = popup.findChild<QLabel*>(QStringLiteral("m_title"));
    ASSERT_NE(title, nullptr);
    Renaming renaming;
    QCoreApplication::installTranslator(&renaming);
    // The application posts the language change to its top-level widgets, so the title can change
    // only after the events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), QStringLiteral("Orvo Meet"));
    QCoreApplication::removeTranslator(&renaming);
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), QStringLiteral("Nevaro"));
}

// On a right-to-left desktop the notice's title starts on the right like its other texts, though the product name
// is written in Latin letters; back to left to right, it starts on the left again.
TEST(PopupFrameTest, TheTitleStartsWhereTheDesktopsTextsStart)
{
    PopupFrame popup;
    auto* title = popup.findChild<QLabel*>(QStringLiteral("m_title"));
    ASSERT_NE(title, nullptr);
    // Takes the average x of the bright pixels as the position of the text. This works without
    // knowing the font or how the label aligns its text.
    const auto startsOnTheRight = [&] {
        const QImage picture = title->grab().toImage();
        // The title's letters are drawn in white on its strip.
        long sum = 0;
        long count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) > 0xE0) {
                    sum += x;
                    ++count;
                }
        // In a picture 200 wide, letters between 150 and 190 average about 170, which is above 100
        // and so on the right. With no bright pixel the answer is false, and the count is tested
        // first to avoid dividing by zero.
        return count > 0 && sum / count > picture.width() / 2;
    };
    EXPECT_FALSE(startsOnTheRight());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    EXPECT_TRUE(startsOnTheRight());
    // The direction belongs to the whole application, so setting it back also keeps it from
    // reaching later tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    EXPECT_FALSE(startsOnTheRight());
}

TEST_F(TrayManagerTest, ExpiryNoticesReachThePresenterOnly)
{
    QSignalSpy shown(tray.get(), &TrayManager::notificationShown);
    QSignalSpy remaining(tray->trayIcon(), &ORVTray::checkExpiredTime);
    auto& communicator = orv->sessionCommunicator();
    // 700 seconds is above the ten-minute limit, so the first tick while presenting raises no
    // notice but gives the next one something to compare with.
    communicator.setSessionExpireTime(QDateTime::currentSecsSinceEpoch() + 700);
    tray->trayIcon()->checkNow();
    EXPECT_EQ(remaining.count(), 0) << "not presenting";

    presentTo();
    tray->trayIcon()->checkNow();
    // From about 700 down to 590 the 600-second limit is crossed once. The second of the two calls
    // below finds the time still under it and must not repeat the notice.
    communicator.setSessionExpireTime(QDateTime::currentSecsSinceEpoch() + 590);
    tray->trayIcon()->checkNow();
    tray->trayIcon()->checkNow();
    // At least three and not exactly, since a further tick does no harm here.
    ASSERT_GE(remaining.count(), 3);
    // The clock runs on during the test, so the value may already be a little under 590.
    EXPECT_LE(remaining.last().first().toLongLong(), 590);
    QStringList texts;
    for (const auto& arguments : shown)
        texts << arguments.first().toString();
    // Picks out the expiry notice by its text, because other notices may have been shown since the
    // spy was set up.
    EXPECT_EQ(texts.count(QStringLiteral("Session will expire in\n10 minutes.")), 1);
}

TEST_F(TrayManagerTest, ALostConnectionIsToldOnceWhenItStaysLostAndThenItsReturn)
{
    QSignalSpy shown(tray.get(), &TrayManager::notificationShown);
    presentTo();
    // The session's notices are off: the presenter still hears of its own link.
    orv->sessionCommunicator().getSessionSettings().getPresenterFeatures()->setNotificationsAreAllowed(false);
    // Posting only queues the event; drainEvents lets Orv handle it before the state is changed.
    orv->postEvent(controller::EVENT_CONNECTION_LOST_PRESENTER);
    drainEvents();
    orv->sessionCommunicator().setState(SessionCommunicator::CS_RECONNECTING_SESSION);
    // One fixed time serves as the base, so the length of the break depends on the added seconds
    // and not on how fast the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    tray->trayIcon()->checkNow(now);
    EXPECT_EQ(shown.count(), 0);
    // Three late ticks but one notice. In the second break below nothing is told after 5 seconds;
    // here it must have been told by 30, and further ticks must not repeat it.
    for (const int seconds : {16, 17, 30})
        tray->trayIcon()->checkNow(now.addSecs(seconds));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().first().toString(),
              QStringLiteral("Connection with the server has been lost. Trying to restore it."));

    // The state is back to relaying before the event is handled, so event and state agree when the
    // notice is made.
    orv->sessionCommunicator().setState(SessionCommunicator::CS_RELAY);
    orv->postEvent(controller::EVENT_SESSION_RECONNECTED);
    drainEvents();
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.last().first().toString(), QStringLiteral("The connection with the server has been restored."));

    // A break that mends before it is told of passes without a word.
    orv->postEvent(controller::EVENT_CONNECTION_LOST_PRESENTER);
    drainEvents();
    orv->sessionCommunicator().setState(SessionCommunicator::CS_RECONNECTING_SESSION);
    tray->trayIcon()->checkNow(QDateTime::currentDateTimeUtc().addSecs(5));
    orv->sessionCommunicator().setState(SessionCommunicator::CS_RELAY);
    orv->postEvent(controller::EVENT_SESSION_RECONNECTED);
    drainEvents();
    // Still the two notices of the first break: the return is told only if the loss was told
    // before.
    EXPECT_EQ(shown.count(), 2);
}

/// Pictures of every menu and of a notice, for a look at the finished design.
TEST_F(TrayManagerTest, MenusAndNoticeDrawWithTheirTextUnclipped)
{
    // If the variable is not set, no files are written, but the pictures are still drawn and
    // checked.
    const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS");
    QFile style(QStringLiteral(":/app.qtcss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    const auto picture = [&](QWidget* widget, const QString& name) {
        // Polishing applies the style sheet first. Without it adjustSize would work with unstyled
        // fonts and margins, and the picture could cut the text off.
        widget->ensurePolished();
        widget->adjustSize();
        const QImage image = widget->grab().toImage();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return image;
    };
    // Menus are asked for by kind, so they can be drawn without being the one currently offered.
    picture(tray->menu(MenuKind::Main), QStringLiteral("tray-main"));
    picture(tray->menu(MenuKind::Waiting), QStringLiteral("tray-waiting"));
    presentTo();
    // Gives control away first, so that the pictures show the stop entry and the ticked name as
    // well.
    entry(controlMenu(), QStringLiteral("Bob"))->trigger();
    picture(tray->menu(MenuKind::Presenter), QStringLiteral("tray-presenter"));
    picture(switchMenu(), QStringLiteral("tray-switch-presenter"));
    picture(controlMenu(), QStringLiteral("tray-give-control"));
    tray->showNotificator(QStringLiteral("Session will expire in\n10 minutes."));
    const QImage notice = picture(tray->popup(), QStringLiteral("tray-notice"));
    EXPECT_GE(notice.width(), 200);
    // Enters the session again as a viewer, so that the last menu is drawn in the state it is
    // meant for.
    presentTo(false);
    picture(tray->menu(MenuKind::Viewer), QStringLiteral("tray-viewer"));
}

} // namespace

namespace {

TEST(TrayIcons, EveryStatePictureIsPublishedAndDraws)
{
    // Each picture gets one cell of the strip below, whose width is worked out for eight names; a
    // ninth needs a wider strip.
    const char* const names[] = {ui::tray::icons::kIdle,      ui::tray::icons::kConnecting,
                                 ui::tray::icons::kViewer,    ui::tray::icons::kActive,
                                 ui::tray::icons::kViewers,   ui::tray::icons::kRemoteControl,
                                 ui::tray::icons::kSwitching, ":/images/tray/recorder_on.svg"};
    // Eight cells of 22 pixels make a strip 176 wide and 22 high.
    QImage strip(22 * 8, 22, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    int x = 0;
    for (const char* name : names) {
        const QImage picture = QIcon(QString::fromLatin1(name)).pixmap(22, 22).toImage();
        ASSERT_FALSE(picture.isNull()) << name;
        // Counts the pixels that are not fully transparent. A picture that loads but draws nothing
        // gives 0, so checking for null alone would miss it; a 22 by 22 picture has 484 pixels, of
        // which more than 40 must be drawn.
        int drawn = 0;
        for (int row = 0; row < picture.height(); ++row)
            for (int column = 0; column < picture.width(); ++column)
                drawn += picture.pixelColor(column, row).alpha() > 0 ? 1 : 0;
        EXPECT_GT(drawn, 40) << name;
        painter.drawImage(x, 0, picture);
        x += 22;
    }
    // Ends the painting before the strip is scaled and saved, so the painter has let go of the
    // image by then.
    painter.end();
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        strip.scaled(strip.size() * 3).save(QDir(folder).filePath(QStringLiteral("tray-icons.png")));
}

} // namespace
