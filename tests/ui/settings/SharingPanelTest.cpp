/*
 * Drives the sharing panel through real X windows on a virtual display and checks what a presenter
 * shares and what the preview shows. A typical test opens some windows, calls present(), picks a
 * row or ticks a box, then compares the sharing selection, the streamer's producer and the
 * preview's pixels. Capture and window listing happen while events are processed, so their results
 * are polled for with waitFor() and not read at once. The display, the capturer singletons and the
 * application state outlive a single test, so TearDown() drops the window and returns the state to
 * idle. The last test needs no session and checks just the arithmetic of the preview's reduction.
 */
#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "controller/SessionRoles.h"
#include "controller/SharingSelection.h"
#include "platform/TestWindow.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/SingleWindowSelector.h"
#include "session/presenter/WindowMonitor.h"
#include "settings/ApplicationFilteringRules.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "support/VirtualDisplay.h"
#include "support/Wait.h"
#include "ui/PanelStackWindow.h"
#include "ui/session/BecomePresenterRequestDialog.h"
#include "ui/session/SessionDialogs.h"
#include "ui/settings/ApplicationSelectionPanel.h"
#include "ui/settings/ApplicationSelectionWidget.h"
#include "ui/settings/ApplicationSelectionWindowWidget.h"
#include "ui/shell/ApplicationSettings.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gmock/gmock.h>

#include <cstring>

namespace {

using session::view::DesktopMonitor;
using session::view::WindowMonitor;
using testing::ElementsAre;

// Gives the whole resource as text, or an empty string when it cannot be opened, so a wrong path
// shows up as unstyled widgets and not as a failed test.
QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A 16 x 16 icon of one colour. A QImage made from a size starts with undefined pixels, so the
// fill is needed; qRgb() colours carry full alpha, which makes the icon opaque in ARGB32.
QImage squareIcon(QRgb colour)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(colour);
    return icon;
}

/// A presenter in a running session on an X display of its own with a window manager, with the program's style,
/// and the panel in a small main window.
class SharingPanelTest : public test::OrvFixture {
protected:
    // The member initialiser starts the server on first use, and DISPLAY is set here in the
    // constructor so that it already names that server when SetUp() runs.
    SharingPanelTest()
        : m_display(display())
    {
        qputenv("DISPLAY", m_display.name().toLatin1());
    }

    /// Made before the capturers, which keep their display connections to the end of the process, so it goes after
    /// them.
    static test::VirtualDisplay& display()
    {
        // Function-local statics are built once, on the first call, so the tests that use this
        // fixture share one 800 x 600 screen. Coordinates and preview sizes in the tests are
        // worked out from that size.
        static test::VirtualDisplay server({800, 600});
        // The comma expression makes the start of the window manager part of a static's
        // initialisation: it runs once, after the server exists, however often display() is
        // called.
        static const bool managed = (server.startWindowManager(), true);
        Q_UNUSED(managed);
        return server;
    }

    void SetUp() override
    {
        OrvFixture::SetUp();
        // setStyleSheet() replaces the sheet set before, so the two resources are joined and set
        // in one call. The expected heights and positions are measured with this style in force.
        qApp->setStyleSheet(readResource(QStringLiteral(":/app.qtcss")) +
                            readResource(QStringLiteral(":/panels.qtcss")));
    }

    void TearDown() override
    {
        // The window goes first, while the base fixture is still set up, because its pages were
        // built on the sharing selection that belongs to orv.
        m_window.reset();
        // The state is set through a static call and is not tied to the fixture, so it is put back
        // to idle for whatever test runs next.
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        OrvFixture::TearDown();
    }

    /// Starts presenting with the session's single-application feature as given, and opens the panel.
    void present(bool singleApplication)
    {
        // Set before the panel is opened, since it decides the page: with true the tests find the
        // SingleApplication state, with false WholeScreen.
        orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setSpecificApplicationSharingEnabled(
            singleApplication);
        // The main window makes its panels at start-up, before any session.
        m_window = std::make_unique<test::PanelStackWindow>();
        // The window must exist before the panel, which takes a reference to it, and the panel is
        // added before the session begins so that it sees the change to presenting as it happens.
        m_panel = QSharedPointer<ApplicationSelectionPanel>::create(*m_window, orv->sharing());
        m_window->addPanel(m_panel);
        enterSession(1, true);
        ApplicationState::setState(ApplicationState::STATE_PRESENTING);
        // Lets queued reactions to the new session and state run before the page is asked for; the
        // second drain does the same for the page's own start.
        drainEvents();
        m_window->show();
        m_window->onPanelAction(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION);
        drainEvents();
    }

    // Looks the box up by object name on each call, so it follows a change of page. It
    // dereferences m_window, so it can be used only after the test has made one, and gives null
    // while no such box exists.
    QCustomComboBox* combo() const { return m_window->findChild<QCustomComboBox*>("m_comboSwitchApplication"); }
    // Both pages name their picture label m_grPreview, so the search goes through the page's own
    // object name first. A search from the window could return the other page's label. Null if the
    // page or its label is not there.
    QLabel* preview(const char* page) const
    {
        auto* widget = m_window->findChild<QWidget*>(page);
        return widget == nullptr ? nullptr : widget->findChild<QLabel*>("m_grPreview");
    }
    // The texts from top to bottom: the two fixed rows at 0 and 1, then the windows from row 2.
    // The box must exist.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < combo()->count(); ++row)
            texts.append(combo()->item(row)->text());
        return texts;
    }
    // Polls the condition and runs the event loop before each check. Without that the timers and
    // queued signals that bring new rows and pictures would not be delivered, and the wait would
    // just run out.
    bool waitFor(const std::function<bool()>& condition)
    {
        return test::waitUntil([&] {
            QApplication::processEvents();
            return condition();
        });
    }
    /// Chooses a row as the user does: opens the list and clicks the entry.
    void choose(const QString& text)
    {
        // The list is opened first so that it is laid out and the entry has a rectangle to click.
        combo()->showPopup();
        QListWidget* list = combo()->popupList();
        const auto found = list->findItems(text, Qt::MatchExactly);
        // The text must match one row exactly, so test windows need distinct titles. An ASSERT in
        // a helper leaves the helper and not the test: the failure is recorded, and the caller
        // goes on to its next check.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect place = list->visualItemRect(found.front());
        // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and
        // not to the list widget, whose frame would shift the point.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        drainEvents();
    }
    // What the presenter's streamer takes its frames from: the WindowMonitor instance for one
    // window, the DesktopMonitor instance for the screen, null when nothing is shared.
    std::shared_ptr<session::view::FrameProducer> shared() { return orv->roles().presenter().streamer().producer(); }
    // Writes a picture only when NEVARO_SCREENSHOTS names a folder. The result of save() is not
    // checked, so a folder that cannot be written to does not fail the test.
    void screenshot(const QString& name)
    {
        QApplication::processEvents();
        const QImage picture = m_window->grab().toImage();
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    // A reference to the shared server, so what a test changes on it is changed for the process
    // and not just for that test.
    test::VirtualDisplay& m_display;
    // Null until present() or the test itself creates it; combo(), preview() and screenshot() all
    // dereference it.
    std::unique_ptr<test::PanelStackWindow> m_window;
    QSharedPointer<ApplicationSelectionPanel> m_panel;
};

TEST_F(SharingPanelTest, APresenterStartsOnStopSharingWithTheRealWindowsListedNewestFirst)
{
    // The order of creation matters: this window is made first and so has to end up in the last
    // row, below the one made after it.
    test::TestWindow older({.geometry = {20, 20, 200, 150},
                            .colour = 0x2060C0,
                            .title = QStringLiteral("Quarterly report"),
                            .icons = {squareIcon(qRgb(200, 40, 40))}});
    test::TestWindow newer({.geometry = {300, 60, 240, 160},
                            .colour = 0x30A050,
                            .title = QStringLiteral("Slides"),
                            .icons = {squareIcon(qRgb(40, 160, 60))}});
    present(true);

    ASSERT_EQ(m_panel->widgetState(), ApplicationSelectionPanel::SingleApplication);
    ASSERT_NE(combo(), nullptr);
    // Two fixed rows and two windows make four. The list fills while events run, so the count is
    // waited for, and the rows are printed if it never gets there.
    ASSERT_TRUE(waitFor([&] { return combo()->count() == 4; })) << rows().join(", ").toStdString();
    EXPECT_THAT(rows(), ElementsAre("Stop Sharing", "Share My Screen", "Slides", "Quarterly report"));
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_EQ(combo()->shownText(), "Stop Sharing");
    for (int row = 0; row < combo()->count(); ++row)
        EXPECT_FALSE(combo()->item(row)->icon().isNull()) << row;
    // A window's row keeps its X window id in Qt::UserRole, which ties the row to the window
    // independently of its title.
    EXPECT_EQ(combo()->item(2)->data(Qt::UserRole).toUInt(), static_cast<quint32>(newer.id()));
    // The state is already presenting here, yet there is no producer and the shared id is
    // kNothing: starting to present sends no picture until a row is chosen.
    EXPECT_EQ(shared(), nullptr);
    EXPECT_EQ(orv->sharing().sharedId(), WindowMonitor::kNothing);
    screenshot(QStringLiteral("sharing-stop-sharing"));
    combo()->showPopup();
    QApplication::processEvents();
    // The open list is grabbed by itself, as a picture apart from the one of the main window.
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        combo()->popupList()->grab().save(QDir(folder).filePath(QStringLiteral("sharing-list.png")));
    combo()->hidePopup();

    // A window that opens while the page shows comes in above the older ones.
    test::TestWindow latest({.geometry = {100, 300, 200, 120}, .title = QStringLiteral("Budget"), .bitmapIcon = true});
    // The new window takes index 2, directly under the fixed rows, and moves "Slides" and
    // "Quarterly report" to 3 and 4, which makes five rows.
    ASSERT_TRUE(waitFor([&] { return combo()->count() == 5; }));
    EXPECT_EQ(combo()->item(2)->text(), "Budget");
    // Its picture is one that the list cannot show: it gets the plain window's.
    EXPECT_FALSE(combo()->item(2)->icon().pixmap(16).isNull());
}

TEST_F(SharingPanelTest, ChoosingARowChangesWhatThePresenterSharesAndThePreviewShowsIt)
{
    test::TestWindow window({.geometry = {40, 40, 300, 200}, .colour = 0xC03020, .title = QStringLiteral("Slides")});
    present(true);
    ASSERT_TRUE(waitFor([&] { return combo()->count() == 3; }));
    // Created after the list has settled, so the spy counts the changes made by the choices below
    // and not those of the start.
    QSignalSpy changes(&orv->sharing(), &controller::SharingSelection::sharedItemChanged);

    choose(QStringLiteral("Slides"));
    EXPECT_EQ(orv->sharing().sharedId(), static_cast<long>(window.id()));
    // The producer has to be the very monitor object that also holds the chosen id; comparing the
    // shared pointers checks identity, not just that something is shared.
    EXPECT_EQ(shared(), WindowMonitor::Instance(false));
    EXPECT_EQ(WindowMonitor::Instance(false)->selectedWId(), static_cast<long>(window.id()));
    EXPECT_EQ(combo()->shownText(), "Slides");
    auto* preferences = application::settings::ApplicationSettings::Instance()->getApplicationSelectionPreferences();
    EXPECT_FALSE(preferences->isDesktopVisible());
    // The preview shows the window: red in the middle, 300 x 200 fitted into the area.
    QLabel* label = preview("ApplicationSelectionWindowWndClass");
    ASSERT_TRUE(waitFor([&] {
        // The area is 230 x 170. For 300 x 200 the width is the tighter limit, 230 / 300 = 0.767,
        // and 200 x 0.767 = 153.3 gives a height of 153. Pixel (115, 76) is the middle. The
        // window's 0xC03020 has red 192 and green 48, well clear of the limits 150 and 100.
        const QImage shown = label->pixmap().toImage();
        return shown.width() == 230 && shown.height() == 153 && qRed(shown.pixel(115, 76)) > 150 &&
               qGreen(shown.pixel(115, 76)) < 100;
    }));
    screenshot(QStringLiteral("sharing-one-window"));

    choose(QStringLiteral("Share My Screen"));
    EXPECT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop);
    EXPECT_EQ(shared(), DesktopMonitor::Instance(false));
    EXPECT_TRUE(preferences->isDesktopVisible());
    EXPECT_TRUE(preferences->showNewApps());

    // Being made presenter again while presenting keeps the choice.
    orv->setPresenter(true);
    // Drained first, so that a reset of the choice queued by setPresenter() would have happened
    // before the check.
    drainEvents();
    EXPECT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop);

    choose(QStringLiteral("Stop Sharing"));
    EXPECT_EQ(shared(), nullptr);
    // One signal for each of the three choices: the window, the screen, nothing. Being made
    // presenter again in between must not add a fourth.
    EXPECT_EQ(changes.count(), 3);

    // Hiding and showing the page again replays the choice but changes nothing shared.
    m_window->onPanelAction(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION);
    m_panel->hidePanel();
    m_window->onPanelAction(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION);
    drainEvents();
    EXPECT_EQ(combo()->shownText(), "Stop Sharing");
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(SharingPanelTest, ASharedWindowThatClosesFallsBackToStopSharing)
{
    // Held by pointer so that the window can be destroyed in the middle of the test while the
    // session goes on.
    auto window = std::make_unique<test::TestWindow>(
        test::TestWindow::Options{.geometry = {40, 40, 300, 200}, .title = QStringLiteral("Slides")});
    present(true);
    ASSERT_TRUE(waitFor([&] { return combo()->count() == 3; }));
    // Chosen with the keyboard this time: Return in the open list shares the row as a click does.
    combo()->showPopup();
    // Row 2 is the first after the fixed rows and here the only window. The key goes to the list
    // itself, which has the rows while the popup is open.
    combo()->popupList()->setCurrentRow(2);
    QTest::keyClick(combo()->popupList(), Qt::Key_Return);
    drainEvents();
    ASSERT_EQ(orv->sharing().sharedId(), static_cast<long>(window->id()));
    ASSERT_NE(shared(), nullptr);

    window.reset();
    // The loss of the window is noticed while events run, not in reset(), so the fallback is
    // waited for. The checks after it need no wait of their own: producer, rows and shown text
    // must have changed together with the shared id.
    ASSERT_TRUE(waitFor([&] { return orv->sharing().sharedId() == WindowMonitor::kNothing; }));
    EXPECT_EQ(shared(), nullptr);
    EXPECT_THAT(rows(), ElementsAre("Stop Sharing", "Share My Screen"));
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_EQ(combo()->shownText(), "Stop Sharing");
    // The selector remembers the clicked row apart from the box's current index. It has to go back
    // to 0 too, or a later replay of the choice would point at a row that is gone.
    EXPECT_EQ(orv->sharing().singleSelector().clickedRow(), 0);

    // The preview says that nothing is shared, whatever pictures still come: the viewers' empty one among them.
    QLabel* label = preview("ApplicationSelectionWindowWndClass");
    // The notice is kept as an image and compared whole afterwards, so a picture painted over any
    // part of it would be found.
    const QImage notice = label->pixmap().toImage();
    VideoFrame red;
    red.setSize(300, 200);
    red.clear(0xC03020);
    // Hands a red frame straight to the page, as if a late picture had arrived. The frame lives on
    // the test's stack, and the events are drained while it still exists.
    m_window->findChild<ApplicationSelectionWindowWidget*>()->onPreviewUpdated(&red);
    drainEvents();
    EXPECT_EQ(label->pixmap().toImage(), notice);
}

/// Knows the whole-screen page's monitor boxes only.
class FormTranslator : public QTranslator {
public:
    // A QTranslator that has loaded no file counts as empty, and Qt then sends no LanguageChange
    // event when it is installed, so open forms would keep their old texts.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string means "not known here": Qt goes on to the next translator and at last to
        // the source text, so the rest of the program stays in English.
        if (QLatin1StringView(context) != QLatin1StringView("ApplicationSelectionWndClass"))
            return {};
        const QString text = QString::fromLatin1(source);
        // Keeps what follows the prefix: "Monitor 2" loses its first 8 characters and becomes
        // "Bildschirm 2". Other texts of the form give a null string and stay as they are.
        return text.startsWith(QLatin1StringView("Monitor "))
                   ? QStringLiteral("Bildschirm ") + text.sliced(qsizetype(std::strlen("Monitor ")))
                   : QString();
    }
};

/// Knows the single-application selector's fixed rows only.
class RowTranslator : public QTranslator {
public:
    // Not empty for the same reason as in FormTranslator: otherwise installing it would go
    // unannounced.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // The context is the selector's full class name with its namespaces. It must match to the
        // letter, or the rows stay in English.
        if (QLatin1StringView(context) != QLatin1StringView("session::view::selector::SingleWindowSelector"))
            return {};
        const QLatin1StringView text(source);
        if (text == QLatin1StringView("Stop Sharing"))
            return QStringLiteral("Freigabe beenden");
        if (text == QLatin1StringView("Share My Screen"))
            return QStringLiteral("Meinen Bildschirm freigeben");
        return {};
    }
};

TEST_F(SharingPanelTest, ALanguageSwitchRenamesTheFixedRowsOfTheOpenPage)
{
    test::TestWindow window({.geometry = {40, 40, 300, 200}, .title = QStringLiteral("Slides")});
    present(true);
    ASSERT_TRUE(waitFor([&] { return combo()->count() == 3; })) << rows().join(", ").toStdString();
    // The desktop row is chosen so that the text shown in the closed box is one that the switch
    // has to rename.
    choose(QStringLiteral("Share My Screen"));
    ASSERT_EQ(combo()->shownText(), QStringLiteral("Share My Screen"));

    RowTranslator german;
    QCoreApplication::installTranslator(&german);
    // The translator is installed before the signal goes out, because the rows are looked up anew
    // in response to it. The window's title is no translatable text and stays "Slides".
    emit orv->languageChanged(QStringLiteral("de"));
    drainEvents();
    EXPECT_THAT(rows(), ElementsAre("Freigabe beenden", "Meinen Bildschirm freigeben", "Slides"));
    EXPECT_EQ(combo()->shownText(), QStringLiteral("Meinen Bildschirm freigeben"));
    EXPECT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop) << "renaming shares nothing else";

    QCoreApplication::removeTranslator(&german);
    emit orv->languageChanged(QStringLiteral("en"));
    drainEvents();
    EXPECT_THAT(rows(), ElementsAre("Stop Sharing", "Share My Screen", "Slides"));
}

TEST_F(SharingPanelTest, TheWholeScreenPageSharesTheDesktopAndSwitchesMonitors)
{
    // The format is pixels/millimetres for width and height, then the offset, then the output. Two
    // logical monitors of 400 x 600 split the 800 x 600 screen at x = 400; "none" gives the right
    // one no output. Both are set before present(), so the page lays out its boxes for two
    // monitors.
    m_display.run("xrandr", {"--setmonitor", "left", "400/100x600/100+0+0", "screen"});
    m_display.run("xrandr", {"--setmonitor", "right", "400/100x600/100+400+0", "none"});
    test::TestWindow window({.geometry = {40, 40, 300, 200}, .colour = 0x2050D0, .title = QStringLiteral("Slides")});
    present(false);

    ASSERT_EQ(m_panel->widgetState(), ApplicationSelectionPanel::WholeScreen);
    EXPECT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop);
    EXPECT_EQ(shared(), DesktopMonitor::Instance(false));
    auto* page = m_window->findChild<ApplicationSelectionWidget*>("ApplicationSelectionWndClass");
    ASSERT_NE(page, nullptr);
    auto* second = page->findChild<QCheckBox*>("m_chkbSecondary");
    // With two monitors the second box is offered and ticked and the third stays hidden, so the
    // whole desktop is shared until a box is cleared.
    ASSERT_TRUE(second->isVisible());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(page->findChild<QCheckBox*>("m_chkbThird")->isVisible());
    EXPECT_EQ(second->text(), QStringLiteral("Monitor 2"));
    {
        // Each box is its own key of the form's context.
        FormTranslator german;
        QCoreApplication::installTranslator(&german);
        // The new text arrives through events that follow the installation, and the same holds for
        // its removal, so both are drained before the text or the page is looked at again.
        drainEvents();
        EXPECT_EQ(second->text(), QStringLiteral("Bildschirm 2"));
        QCoreApplication::removeTranslator(&german);
        drainEvents();
    }
    QLabel* label = preview("ApplicationSelectionWndClass");
    ASSERT_TRUE(waitFor([&] { return !label->pixmap().isNull(); }));
    // The boxes keep their band below the preview, and the window is as high as what it stacks.
    EXPECT_GT(second->mapTo(page, QPoint()).y(), label->geometry().bottom());
    EXPECT_EQ(page->height(), page->getOriginalHeight());
    screenshot(QStringLiteral("sharing-whole-screen"));

    // The whole 800 x 600 desktop is limited by the height: 170 / 600 = 0.283, and 800 x 0.283 =
    // 226.7 gives 227. An earlier picture may have another size, so the width is waited for before
    // the positions are checked.
    ASSERT_TRUE(waitFor([&] { return label->pixmap().width() == 227; }));
    // Two 400 x 600 monitors side by side fill the preview's 170 rows: the boxes stay at 391, the page ends at 417.
    EXPECT_EQ(label->height(), 170);
    EXPECT_EQ(second->y(), 391);
    EXPECT_EQ(page->getOriginalHeight(), 417);
    // Clears the second box. Monitors are counted from 0 in captureStruct(), so "Monitor 2" is
    // index 1, and the captured area shrinks to the left half, 400 x 600 at the origin.
    second->click();
    EXPECT_FALSE(DesktopMonitor::Instance(false)->captureStruct().isEnabled(1));
    EXPECT_TRUE(DesktopMonitor::Instance(false)->captureStruct().isEnabled(0));
    EXPECT_EQ(DesktopMonitor::Instance(false)->area(), QRect(0, 0, 400, 600));
    // The preview follows: one 400 x 600 monitor fits 113 x 170.
    ASSERT_TRUE(waitFor([&] { return label->pixmap().width() == 113; }));

    // The session's features change: the single-application page takes the whole-screen page's place.
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setSpecificApplicationSharingEnabled(true);
    // Setting the feature alone is not relied on to change the page: the signal makes the panel
    // look at the features again.
    emit orv->updateAllowedPanels();
    drainEvents();
    EXPECT_EQ(m_panel->widgetState(), ApplicationSelectionPanel::SingleApplication);
    // The old page is hidden and taken off the window's stack but not destroyed, which is why the
    // pointer can still be used here.
    EXPECT_FALSE(page->isVisible());
    ASSERT_NE(combo(), nullptr);
    EXPECT_TRUE(combo()->isVisible());
    EXPECT_THAT(m_window->stack(), testing::Not(testing::Contains(page)));
}

// Each page keeps the application's selection options as they were when it laid out its controls.
TEST_F(SharingPanelTest, BothPagesRememberTheSelectionOptionsOfTheirLayout)
{
    auto application = application::settings::ApplicationSettings::Instance();
    // Writes the three options straight into the application-wide settings object, the one that
    // the pages read when they are built.
    const auto setOptions = [&application](bool first, bool second, bool third) {
        application->m_selectionOption1 = first;
        application->m_selectionOption2 = second;
        application->m_selectionOption3 = third;
    };
    m_window = std::make_unique<test::PanelStackWindow>();
    constexpr auto id = session::view::panel::IPanel::PANEL_APPLICATION_SELECTION;
    setOptions(true, false, true);
    // Two pages are built under the first setting and one under the second. The options are then
    // all cleared, so a page that read them live would report three times false and not the values
    // of its own construction.
    ApplicationSelectionWidget screen(id, *m_window, orv->sharing(), nullptr);
    ApplicationSelectionWindowWidget single(id, *m_window, orv->sharing(), nullptr);
    setOptions(false, true, false);
    ApplicationSelectionWindowWidget later(id, *m_window, orv->sharing(), nullptr);
    setOptions(false, false, false);

    EXPECT_THAT(screen.rememberedOptions(), ElementsAre(true, false, true));
    EXPECT_THAT(single.rememberedOptions(), ElementsAre(true, false, true));
    EXPECT_THAT(later.rememberedOptions(), ElementsAre(false, true, false));
}

// Where the whole screen is shared under a black list, a listed window shows the curtain wherever it goes: moved,
// raised over the others, or opened after sharing began.
TEST_F(SharingPanelTest, UnderABlackListTheWholeScreenCoversListedWindowsWhereverTheyGo)
{
    using Rules = session::settings::preferences::ApplicationFilteringRules;
    // One text rule, "secret", in lower case. It has to match the titles "Secret plan" and "SECRET
    // two" whatever their case, and leave "Desk" alone. It is in place before present() starts
    // sharing.
    orv->sessionCommunicator().getSessionSettings().getApplicationFilteringPreferences()->assign(
        Rules::FB_BLACK_LIST, {QSharedPointer<Rules::FilteringRule>::create(
                                  Rules::FilteringRule{Rules::FilteringRule::RT_TEXT, QStringLiteral("secret")})});
    // Fills the whole screen in green, so each point that no other window covers has a known
    // colour.
    test::TestWindow desk({.geometry = {0, 0, 800, 600}, .colour = 0x20A040, .title = QStringLiteral("Desk")});
    test::TestWindow plan({.geometry = {60, 60, 240, 180}, .colour = 0xD02020, .title = QStringLiteral("Secret plan")});
    present(false);
    ASSERT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop);
    QLabel* label = preview("ApplicationSelectionWndClass");
    ASSERT_NE(label, nullptr);

    const QColor curtain = QColor::fromRgb(session::view::curtain::CurtainManager::kDefaultColour);
    // The colour of the preview at a point of the 800 x 600 screen, which it shows at 227 x 170.
    const auto seenAt = [label](QPoint point) {
        const QImage picture = label->pixmap().toImage();
        // Until a picture of the expected width is there, an invalid colour is returned, since the
        // scaling below holds for 227 x 170 only.
        if (picture.width() != 227)
            return QColor();
        // Multiplied before dividing, to keep the precision: (180, 150) becomes (30600, 25500) and
        // then (51, 43), with Qt rounding 42.5 up.
        return picture.pixelColor(point * 170 / 600);
    };
    const auto near = [](const QColor& a, const QColor& b) {
        // The three channel differences are summed, which leaves room for small errors from
        // scaling and colour conversion: 7 off in each channel gives 21 and passes, 8 gives 24 and
        // does not.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };
    // Waits for the colour, because a moved or raised window reaches the preview only with a later
    // picture. A wrong colour therefore fails after the wait has run out, not at once.
    const auto shows = [&](QPoint point, const QColor& colour) {
        return waitFor([&] { return near(seenAt(point), colour); });
    };
    // (180, 150) is the centre of the listed window at (60, 60) with 240 x 180, while (600, 400)
    // lies outside it on the green one.
    EXPECT_TRUE(shows({180, 150}, curtain)) << "a listed window open before sharing";
    EXPECT_TRUE(shows({600, 400}, QColor(0x20A040))) << "the window beside it";

    // The window now covers x from 450 and y from 300, with its centre at (570, 390). The old
    // place must turn green again, so the curtain follows the window and leaves nothing behind.
    plan.move({450, 300});
    plan.raise();
    EXPECT_TRUE(shows({570, 390}, curtain)) << "moved and raised";
    EXPECT_TRUE(shows({180, 150}, QColor(0x20A040))) << "where it was";

    test::TestWindow late({.geometry = {80, 80, 200, 150}, .colour = 0x2040D0, .title = QStringLiteral("SECRET two")});
    // (180, 155) is the centre of the new window, 80 + 100 and 80 + 75. The same point is used
    // after the green window is raised, where the curtain must give way to what really lies on
    // top.
    EXPECT_TRUE(shows({180, 155}, curtain)) << "opened after sharing began";
    screenshot(QStringLiteral("sharing-whole-screen-black-list"));
    desk.raise();
    EXPECT_TRUE(shows({180, 155}, QColor(0x20A040))) << "an ordinary window raised over it shows";
}

TEST_F(SharingPanelTest, WhilePausedEveryPreviewIsCoveredOnceAndADestroyedPageIsNoLongerCalled)
{
    test::TestWindow window({.geometry = {40, 40, 300, 200}, .colour = 0x20A040, .title = QStringLiteral("Slides")});
    present(true);
    ASSERT_TRUE(waitFor([&] { return combo()->count() == 3; }));
    choose(QStringLiteral("Slides"));
    auto* page = m_window->findChild<ApplicationSelectionWindowWidget*>("ApplicationSelectionWindowWndClass");
    QLabel* label = preview("ApplicationSelectionWindowWndClass");
    // The window's 0x20A040 has green 160, so a value above 120 means that the live picture has
    // arrived; the cover is later recognised by falling below the same limit.
    ASSERT_TRUE(waitFor([&] { return qGreen(label->pixmap().toImage().pixel(115, 76)) > 120; }));
    EXPECT_FALSE(page->isPauseCovered());

    // The paused stream feeds no preview: the controller's word that the viewers know of the pause covers it.
    emit orv->pauseChanged(true);
    EXPECT_TRUE(page->isPauseCovered());
    const QImage covered = label->pixmap().toImage();
    EXPECT_LT(qGreen(covered.pixel(115, 20)), 120);
    // A second word about the pause must leave the picture as it is. Covering an already covered
    // preview again would darken it further and change the comparison.
    page->onPauseResponseSent();
    EXPECT_EQ(label->pixmap().toImage(), covered);
    screenshot(QStringLiteral("sharing-paused"));

    // From here on the session itself is paused, not just the signal sent: a new picture that
    // comes during the pause has to be covered as well.
    orv->presenterSwitch().pauseSession();
    QPixmap next(230, 153);
    next.fill(Qt::white);
    page->updateSelectionPreview(&next);
    EXPECT_TRUE(page->isPauseCovered());
    // The white picture would have red 255 at this point, so a value under 200 shows that the
    // cover was laid over the new picture too.
    EXPECT_LT(qRed(label->pixmap().toImage().pixel(115, 20)), 200);
    // The same call toggles: this second one resumes the session, and the next picture is shown
    // uncovered.
    orv->presenterSwitch().pauseSession();
    // The page gets the pixmap by pointer and not as const, so it is made white again before it is
    // handed over a second time.
    next.fill(Qt::white);
    page->updateSelectionPreview(&next);
    EXPECT_FALSE(page->isPauseCovered());

    // The window and its pages go while shown; the selectors' next round must not reach them.
    m_window.reset();
    // Runs the selectors' timer round by hand, directly after the pages are gone. A page still
    // registered with a selector would be called here after its destruction.
    orv->sharing().singleSelector().onTimer();
    orv->sharing().screenSelector().onTimer();
    drainEvents();
}

TEST_F(SharingPanelTest, TheMainWindowOffersThePanelToThePresenterAndStacksIt)
{
    test::TestWindow window({.geometry = {40, 40, 300, 200}, .colour = 0x3070C0, .title = QStringLiteral("Slides")});
    MainWindow main(*orv);
    main.setTrayAvailable(false);
    // The factory is registered before initMainWindow(), which makes the panels, so that the main
    // window builds this panel itself instead of being given one as in present().
    main.setPanelFactory(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION, &ApplicationSelectionPanel::create);
    main.initMainWindow();
    main.show();
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setSpecificApplicationSharingEnabled(true);
    enterSession(1, true);
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    drainEvents();
    const QSharedPointer<Panel> panel = main.getPanel(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION);
    ASSERT_TRUE(panel);
    // preshow() decides whether the panel may show and must succeed before showPanel() is called.
    ASSERT_TRUE(panel->preshow());
    panel->showPanel();
    drainEvents();
    // Searched from the real main window: m_window is null in this test, so combo(), preview() and
    // choose() cannot be used.
    auto* list = main.findChild<QCustomComboBox*>("m_comboSwitchApplication");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_TRUE(waitFor([&] { return list->count() == 3; }));
    list->showPopup();
    QListWidget* popup = list->popupList();
    // Row 2 is the window, after the two fixed rows.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualItemRect(popup->item(2)).center());
    drainEvents();
    EXPECT_EQ(orv->sharing().sharedId(), static_cast<long>(window.id()));
    auto* label = main.findChild<QWidget*>("ApplicationSelectionWindowWndClass")->findChild<QLabel*>("m_grPreview");
    // The window's 0x3070C0 has blue 192, so a middle pixel above 150 shows that its picture has
    // reached the preview.
    ASSERT_TRUE(waitFor([&] { return qBlue(label->pixmap().toImage().pixel(115, 76)) > 150; }));
    QApplication::processEvents();
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        main.grab().save(QDir(folder).filePath(QStringLiteral("sharing-main-window.png")));
}

TEST_F(SharingPanelTest, OutsideASessionOrForAViewerThePanelCannotShow)
{
    test::TestWindow window({.title = QStringLiteral("Slides")});
    m_window = std::make_unique<test::PanelStackWindow>();
    m_panel = QSharedPointer<ApplicationSelectionPanel>::create(*m_window, orv->sharing());
    m_window->addPanel(m_panel);
    // Being presenter is not enough while the application is idle: the panel refuses, and the
    // refused preshow() leaves it without a widget.
    Orv::Instance()->setPresenter(true);
    EXPECT_FALSE(m_panel->canShowInMainWindow());
    EXPECT_FALSE(m_panel->preshow());
    EXPECT_EQ(m_panel->getWidget(), nullptr);
    // Now there is a session state but no presenter role, and the panel still refuses. With the
    // role added two lines later it agrees, so both conditions are needed together.
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    Orv::Instance()->setPresenter(false);
    EXPECT_FALSE(m_panel->canShowInTrayMenu());
    Orv::Instance()->setPresenter(true);
    EXPECT_TRUE(m_panel->canShowInMainWindow());
}

TEST_F(SharingPanelTest, TheRequestToPresentUnfoldsALivePreviewOfWhatViewersWouldSee)
{
    test::TestWindow window({.geometry = {0, 0, 800, 600}, .colour = 0x20A040, .title = QStringLiteral("Desk")});
    auto* features = orv->sessionCommunicator().getSessionSettings().getUserFeatures();
    // The first feature lets the dialog offer its selection button; the second, turned off, makes
    // the unfolded page the whole-screen one.
    features->setApplicationSelectionEnabled(true);
    features->setSpecificApplicationSharingEnabled(false);
    m_window = std::make_unique<test::PanelStackWindow>();
    m_panel = QSharedPointer<ApplicationSelectionPanel>::create(*m_window, orv->sharing());
    m_window->addPanel(m_panel);
    // Here the user joins as a viewer, unlike in present(), because the request to become
    // presenter is put to somebody who is not presenting.
    enterSession(2, false);
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    SessionDialogs dialogs(*orv, nullptr);
    dialogs.setSharingHost(m_window.get());
    // Remembered and compared at the end, so the test does not depend on what the selector's
    // setting was before the dialog.
    const bool forcedBefore = orv->sharing().screenSelector().isForced();

    emit orv->becomePresenterRequested(1, QStringLiteral("Ann"), false);
    BecomePresenterRequestDialog* dialog = dialogs.becomePresenterDialog();
    ASSERT_NE(dialog, nullptr);
    // Heights and the frame's position mean something only once the window system has shown the
    // dialog.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* button = dialog->findChild<QPushButton*>("m_btnApplicationSelection");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "Back Monitor");
    const int folded = dialog->height();
    // Unfolded close to the bottom of the screen, the dialog moves up to stay on it.
    const QRect usable = dialog->screen()->availableGeometry();
    // Leaves about 20 pixels under the folded dialog, much less than the page needs, so unfolding
    // in place would run off the screen.
    dialog->move(dialog->x(), usable.bottom() - folded - 20);

    button->click();
    EXPECT_LE(dialog->frameGeometry().bottom(), usable.bottom());
    EXPECT_GE(dialog->frameGeometry().top(), usable.top());
    auto* page = qobject_cast<ApplicationSelectionWidget*>(dialog->selectionPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->getWidgetTitle()->isVisible());
    // Nobody is presenting yet, so the selector has to be forced to deliver pictures for the
    // preview.
    EXPECT_TRUE(orv->sharing().screenSelector().isForced());
    const int unfolded = dialog->height();
    EXPECT_GE(unfolded - folded, page->getOriginalHeight() - page->getLabelHeight());
    // The desktop fills 800 x 600: the picture fits 227 x 170, the page keeps its height.
    QLabel* label = page->findChild<QLabel*>("m_grPreview");
    ASSERT_TRUE(waitFor([&] { return !label->pixmap().isNull(); }));
    EXPECT_EQ(label->pixmap().size(), QSize(227, 170));
    EXPECT_EQ(dialog->height(), unfolded);
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        dialog->grab().save(QDir(folder).filePath(QStringLiteral("become-presenter-back-monitor.png")));

    // A flatter picture shrinks the page, and the dialog with it.
    QPixmap flat(230, 129);
    flat.fill(Qt::gray);
    dialog->updateSelectionPreview(&flat);
    // The picture's height drops from 170 to 129, and the dialog gives up exactly those 41 pixels.
    EXPECT_EQ(dialog->height(), unfolded - 41);

    // A QPointer turns null when its object is deleted, so the check after the click shows that
    // folding destroys the page and does not merely hide it.
    const QPointer<SharingPreviewWidget> gone = page;
    button->click();
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(dialog->height(), folded);

    // Answering No must also take back the forcing that unfolding the preview turned on.
    dialog->findChild<QPushButton*>("m_btnNo")->click();
    drainEvents();
    EXPECT_EQ(orv->sharing().screenSelector().isForced(), forcedBefore);
}

TEST_F(SharingPanelTest, AWithdrawnRequestClosesTheUnfoldedDialogAndLetsThePreviewRest)
{
    auto* features = orv->sessionCommunicator().getSessionSettings().getUserFeatures();
    features->setApplicationSelectionEnabled(true);
    features->setSpecificApplicationSharingEnabled(false);
    m_window = std::make_unique<test::PanelStackWindow>();
    m_panel = QSharedPointer<ApplicationSelectionPanel>::create(*m_window, orv->sharing());
    m_window->addPanel(m_panel);
    enterSession(2, false);
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    SessionDialogs dialogs(*orv, nullptr);
    dialogs.setSharingHost(m_window.get());
    const bool forcedBefore = orv->sharing().screenSelector().isForced();

    emit orv->becomePresenterRequested(1, QStringLiteral("Ann"), false);
    // Guarded because closing may delete the dialog. The later check accepts either outcome,
    // deleted or just hidden.
    const QPointer<BecomePresenterRequestDialog> dialog = dialogs.becomePresenterDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>("m_btnApplicationSelection")->click();
    ASSERT_TRUE(orv->sharing().screenSelector().isForced());

    // The request is withdrawn while the preview is still unfolded, so closing has to end the
    // forced capture without the button being clicked again.
    emit orv->becomePresenterCancelled();
    drainEvents();
    EXPECT_EQ(dialogs.becomePresenterDialog(), nullptr);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(orv->sharing().screenSelector().isForced(), forcedBefore);
}

/// The preview's reduction, on frames of known sizes.
TEST(SharingPreview, FramesAreFittedIntoTheAreaKeepingTheirProportions)
{
    struct Case {
        QSize frame;
        QSize fitted;
    };
    // The tighter side sets the scale: 1920 x 1080 gives 230 x 129.4, so 129, while 1024 x 768
    // gives 226.7 x 170, so 227. The half of 1280 x 1024, 212.5, becomes 212. Small frames are
    // enlarged, 200 x 100 to 230 x 115. For 10000 x 1 the height would be 0.02 and is kept at 1,
    // so that no image is empty.
    const Case cases[] = {
        {{1920, 1080}, {230, 129}}, {{1440, 900}, {230, 144}}, {{1024, 768}, {227, 170}}, {{1280, 1024}, {212, 170}},
        {{200, 100}, {230, 115}},   {{460, 340}, {230, 170}},  {{10000, 1}, {230, 1}},    {{1, 10000}, {1, 170}},
    };
    for (const Case& c : cases) {
        const QSize target = SharingPreviewWidget::fitSize({230, 170}, c.frame.width(), c.frame.height());
        EXPECT_EQ(target, c.fitted) << c.frame.width() << "x" << c.frame.height();
        VideoFrame frame;
        frame.setSize(c.frame.width(), c.frame.height());
        frame.clear(0x00FF8000);
        // Scratch space that the caller supplies for the reduction; the result comes back as the
        // returned image.
        VideoFrame working;
        const QImage image = SharingPreviewWidget::reduce(frame, target, working);
        ASSERT_EQ(image.size(), c.fitted);
        // The frame was cleared with a top byte of 0, while qRgb() has full alpha, so the
        // comparison also requires the reduced image to be opaque.
        EXPECT_EQ(image.pixel(0, 0), qRgb(0xFF, 0x80, 0x00));
    }
}

} // namespace
