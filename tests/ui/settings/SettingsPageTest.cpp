// The Preferences page on a controller of its own, in the tests' small main window: what it shows for a stored
// configuration, what each control writes to config.ini, and the proxy group's rows and reachability check.

#include "ComboPick.h"
#include "base/LogGroup.h"
#include "controller/LanguageService.h"
#include "controller/OrvFixture.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProxyInfo.h"
#include "support/Wait.h"
#include "ui/PanelStackWindow.h"
#include "ui/settings/PortValidator.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/SettingsWidget.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;
using Balloons = ConfigurationManager::BalloonTooltips;
using session::view::panel::IPanel;

// Nothing is opened in advance. A test first stores the configuration it needs through settings()
// and then calls open(), so that the page loads exactly those values.
class SettingsPageTest : public test::OrvFixture {
protected:
    void TearDown() override
    {
        // The window is destroyed while the controller its panel was built on still exists. The
        // static application state is then reset, since some tests leave it changed.
        m_window.reset();
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        OrvFixture::TearDown();
    }

    ConfigurationManager& settings() { return orv->configuration(); }

    /// The page as the user opens it: the panel's tool-bar button in an active window, which has `room` for the page
    /// (0: all it needs).
    void open(int room = 0)
    {
        // The height limit is set before the panel is added and shown, so the page is laid out for
        // that room from the start. The window must also become active, because keyboard focus,
        // which typeAndLeave() depends on, is given only in an active window.
        m_window = std::make_unique<test::PanelStackWindow>();
        m_window->setPanelHeightLimit(room);
        m_panel = QSharedPointer<SettingsPanel>::create(*m_window, *orv);
        m_window->addPanel(m_panel);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_window->onPanelAction(IPanel::PANEL_SETTINGS);
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(page()->isVisible());
    }

    // Null until open() has created the panel. The lookup helpers below dereference the result
    // without a check, so they can be used only after open().
    SettingsWidget* page() const { return m_panel ? m_panel->settingsWidget() : nullptr; }
    template <typename Widget>
    Widget* child(const char* name) const
    {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. A
        // missing widget is recorded by name, and nullptr still goes back to the caller.
        auto* widget = page()->findChild<Widget*>(QLatin1StringView(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCustomComboBox* combo(const char* name) const { return child<QCustomComboBox>(name); }
    QCustomLineEdit* field(const char* name) const { return child<QCustomLineEdit>(name); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }
    QLabel* errorLine() const { return child<QLabel>("m_lblErrManual"); }
    /// The check's socket goes once its first answer is in.
    bool checkUnderWay() const { return page()->findChild<QTcpSocket*>("proxyReachabilityCheck") != nullptr; }

    /// What config.ini holds, read from the file itself.
    QVariant stored(const QString& key)
    {
        QSettings file(settings().getUserConfigPathFName(), QSettings::IniFormat);
        return file.value(key);
    }
    // The proxy items live in a group nested inside the application group, while appKey()
    // addresses the outer group directly. Mixing the two up reads an absent key.
    static QString proxyKey(QLatin1StringView item)
    {
        return QStringLiteral("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/") + item;
    }
    static QString appKey(QLatin1StringView item) { return QStringLiteral("APPLICATION_SETTINGS/") + item; }

    /// Types into a field and leaves it, as a user who goes on to the next control.
    void typeAndLeave(QCustomLineEdit* edit, const QString& text)
    {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        // Focus has to arrive before typing, as there would otherwise be no focus loss at the end,
        // and leaving the field is what the tests expect to store its text.
        edit->setFocus();
        ASSERT_TRUE(test::waitUntil([&] { return edit->hasFocus(); }));
        // The old text is removed first, so the new text replaces it and an empty argument leaves
        // the field empty. The keys are sent one by one, which lets a validator refuse a single
        // character.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Focus moves to a check box by call and not by click, so the balloon switch itself keeps
        // its value.
        box("m_chkShowBalloons")->setFocus();
        ASSERT_FALSE(edit->hasFocus());
    }

    // Must run before open(), as it writes only to the configuration and not to the page's fields.
    // Empty strings are allowed and give the manual arrangement without anything to check.
    void useManualProxy(const QString& address, const QString& port)
    {
        settings().setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_MANUAL),
                                 Keys::GROUP_LAST_CONFIG_SETTINGS);
        settings().setAppSetting(Keys::ITEM_WEB_PROXY_HOST, address, Keys::GROUP_LAST_CONFIG_SETTINGS);
        settings().setAppSetting(Keys::ITEM_WEB_PROXY_PORT, port, Keys::GROUP_LAST_CONFIG_SETTINGS);
    }

    std::unique_ptr<test::PanelStackWindow> m_window;
    QSharedPointer<SettingsPanel> m_panel;
};

TEST_F(SettingsPageTest, WithoutAConfigurationTheDefaultsShowAndOpeningThePageWritesNothing)
{
    settings().setBalloonSetting(Balloons::ITEM_SHOW_SCHEDULER, false);
    // The snapshot is taken after the balloon was dismissed, so that key belongs to the expected
    // set and a later difference can come only from opening the page.
    const QStringList before = QSettings(settings().getUserConfigPathFName(), QSettings::IniFormat).allKeys();
    open();

    EXPECT_EQ(combo("m_comboZoomPercent")->shownText(), "100 %");
    EXPECT_EQ(combo("m_comboZoomPercent")->count(), 10);
    EXPECT_EQ(combo("m_comboLogLevel")->shownText(), "Warning");
    EXPECT_TRUE(box("m_chkPanelAlwaysOnTop")->isChecked());
    EXPECT_TRUE(box("m_chkShowBalloons")->isChecked());
    EXPECT_FALSE(box("m_chkCreateConnLog")->isChecked());
    EXPECT_EQ(field("m_editPauseText")->text(), "SESSION PAUSED");
    // A null QString compares equal to an empty one, so this accepts either.
    EXPECT_EQ(field("m_editRecLocation")->text(), QString());
    EXPECT_EQ(combo("m_comboProxySource")->shownText(), "Automatically detect settings");
    EXPECT_EQ(combo("m_comboProxyType")->shownText(), "No Proxy");
    // With automatic detection the script row keeps its place but cannot be edited, whereas the
    // address field is not shown at all.
    EXPECT_TRUE(field("m_editProxyScript")->isVisible());
    EXPECT_FALSE(field("m_editProxyScript")->isEnabled());
    EXPECT_FALSE(field("m_editProxyAddr")->isVisible());
    EXPECT_FALSE(errorLine()->isVisible());
    // Rows that do not apply on this desktop are not there at all.
    EXPECT_EQ(page()->findChild<QWidget*>("m_chkDisableAero"), nullptr);
    // These lookups go straight to findChild() because child() would record a failure for a widget
    // that is meant to be absent.
    EXPECT_EQ(page()->findChild<QWidget*>("m_chkAutoStart"), nullptr);
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        m_window->grab().save(QDir(folder).filePath(QStringLiteral("settings_page.png")));

    // Loading stores nothing back: the dismissed balloon stays dismissed.
    QApplication::processEvents();
    // Events were processed just before, so a write queued during loading would show up here. The
    // comparison covers only key names; the balloon's value is checked separately, with true as
    // the fallback so that a lost key would fail too.
    EXPECT_EQ(QSettings(settings().getUserConfigPathFName(), QSettings::IniFormat).allKeys(), before);
    EXPECT_FALSE(settings().getBalloonSetting(Balloons::ITEM_SHOW_SCHEDULER, true));
}

// One row of the table: the value stored before the page opens, the text the list must then show,
// and the row to pick with the value that pick must store. The name becomes part of the test's
// name.
struct ListCase {
    const char* name;
    const char* list;
    QLatin1StringView key;
    int storedValue;
    QString shown;
    int pickRow;
    test::PickBy by;
    int pickedValue;
};

// Adds the table's parameter to the page fixture, so each row runs as a test of its own with a
// fresh set-up and tear-down.
class StoredListValues : public SettingsPageTest, public testing::WithParamInterface<ListCase> {};

TEST_P(StoredListValues, AValueOutsideTheListShowsTheDefaultUntouchedAndAPickIsStoredAtOnce)
{
    const ListCase& c = GetParam();
    settings().setAppSetting(c.key, c.storedValue);
    open();
    QCustomComboBox* list = combo(c.list);
    EXPECT_EQ(list->shownText(), c.shown);
    // Showing a default must not repair the file: a stored scale of 55 appears as "100 %" and is
    // still 55 until the user picks something.
    EXPECT_EQ(stored(appKey(c.key)).toInt(), c.storedValue);

    test::pickRow(*list, c.pickRow, c.by);
    // Read directly after the pick, without waiting or leaving the page, so the list has to store
    // its value as part of handling the pick.
    EXPECT_EQ(stored(appKey(c.key)).toInt(), c.pickedValue);
    EXPECT_EQ(list->currentIndex(), c.pickRow);
}

// The scale rows go in steps of ten from 10, so row 4 stores 50 and row 7 stores 80. For the log
// levels picked here the row number is the stored value. Each list has one value it does not offer
// and one that it does. The names must be unique and free of spaces, as GoogleTest builds test
// names from them.
INSTANTIATE_TEST_SUITE_P(Lists, StoredListValues,
                         testing::Values(ListCase{"ScaleNotInTheList", "m_comboZoomPercent", Keys::PRESENTER_SCALE, 55,
                                                  "100 %", 4, test::PickBy::Click, 50},
                                         ListCase{"ScaleByKeyboard", "m_comboZoomPercent", Keys::PRESENTER_SCALE, 30,
                                                  "30 %", 7, test::PickBy::Return, 80},
                                         ListCase{"LevelOutOfRange", "m_comboLogLevel", Keys::LOG_LEVEL, 9, "Warning",
                                                  5, test::PickBy::Click, 5},
                                         ListCase{"LevelDevelop", "m_comboLogLevel", Keys::LOG_LEVEL, 6, "Develop", 1,
                                                  test::PickBy::Return, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level is read from the shared log object and not from the configuration, so this covers the
// running program as well as the list. Row 6 is the most detailed level used here and row 1 a far
// stricter one, so the second pick has to replace the first.
TEST_F(SettingsPageTest, ALoggingLevelPickAppliesToTheLogAtOnce)
{
    open();
    test::pickRow(*combo("m_comboLogLevel"), 6);
    EXPECT_EQ(LogGroup::Instance()->loggingLevel(), Log::Devel);
    test::pickRow(*combo("m_comboLogLevel"), 1, test::PickBy::Return);
    EXPECT_EQ(LogGroup::Instance()->loggingLevel(), Log::Critical);
}

TEST_F(SettingsPageTest, SwitchingTheBalloonsOnBringsBackEveryDismissedOneButTheRemoteKeyboards)
{
    // Every balloon starts out dismissed, including the one that is not in the reset list. In the
    // checks below the fallback passed to getBalloonSetting() is the opposite of the expected
    // value, so an absent key cannot pass for a stored one.
    for (const QLatin1StringView key : Balloons::RESET_BY_HELP_BALLOONS)
        settings().setBalloonSetting(key, false);
    settings().setBalloonSetting(Balloons::ITEM_SHOW_REMOTE_KEYBOARD, false);
    open();

    // Off changes only the switch; the label toggles the box like the box itself.
    QTest::mouseClick(child<QLabel>("m_lblShowBalloons"), Qt::LeftButton);
    EXPECT_FALSE(box("m_chkShowBalloons")->isChecked());
    EXPECT_FALSE(stored(appKey(Keys::ITEM_SHOWBALLOONHELP)).toBool());
    for (const QLatin1StringView key : Balloons::RESET_BY_HELP_BALLOONS)
        EXPECT_FALSE(settings().getBalloonSetting(key, true)) << key.data();

    box("m_chkShowBalloons")->click();
    EXPECT_TRUE(stored(appKey(Keys::ITEM_SHOWBALLOONHELP)).toBool());
    for (const QLatin1StringView key : Balloons::RESET_BY_HELP_BALLOONS)
        EXPECT_TRUE(settings().getBalloonSetting(key, false)) << key.data();
    // The fallback is true, so this passes only if the dismissal is really still stored.
    EXPECT_FALSE(settings().getBalloonSetting(Balloons::ITEM_SHOW_REMOTE_KEYBOARD, true));
}

TEST_F(SettingsPageTest, EveryControlIsInConfigIniAsSoonAsItChangesAndAReopenedPageShowsIt)
{
    open();
    // Both boxes start at their defaults, on for the first and off for the second, so one click
    // each gives a value that differs from the default.
    box("m_chkPanelAlwaysOnTop")->click();
    box("m_chkCreateConnLog")->click();
    typeAndLeave(field("m_editRecLocation"), QStringLiteral("/srv/recordings"));
    typeAndLeave(field("m_editPauseText"), QStringLiteral("Back in five"));
    EXPECT_FALSE(stored(appKey(Keys::ITEM_PANELALWAYSONTOP)).toBool());
    EXPECT_TRUE(stored(appKey(Keys::ITEM_CREATECONNLOG)).toBool());
    EXPECT_EQ(stored(appKey(Keys::ITEM_SAVEDRECLOCATION)).toString(), "/srv/recordings");
    // Checked through the configuration's getter, so the typed text must also have reached the
    // value that the rest of the program reads.
    EXPECT_EQ(settings().getPauseText(), "Back in five");
    // Switched back off, so the reopened page must show the latest value and not the one from the
    // first click.
    box("m_chkCreateConnLog")->click();

    // An emptied pause text is stored too; leaving a field unchanged stores what it shows.
    typeAndLeave(field("m_editPauseText"), QString());
    // toString() gives an empty text for a stored empty value and for an absent key alike.
    EXPECT_EQ(stored(appKey(Keys::PAUSE_TEXT)).toString(), QString());

    // Another part of the program changed a value meanwhile: the next showing reflects the store.
    m_window->hidePanel(IPanel::PANEL_SETTINGS);
    // The value changes while the page is hidden, so "20 %" can appear only if showing the page
    // again reads the configuration anew.
    settings().setAppSetting(Keys::PRESENTER_SCALE, 20);
    m_window->onPanelAction(IPanel::PANEL_SETTINGS);
    EXPECT_EQ(combo("m_comboZoomPercent")->shownText(), "20 %");
    EXPECT_FALSE(box("m_chkPanelAlwaysOnTop")->isChecked());
    EXPECT_FALSE(box("m_chkCreateConnLog")->isChecked());
    EXPECT_EQ(field("m_editRecLocation")->text(), "/srv/recordings");
}

// Loading the page applies a stored "always on top" that the window does not follow, as a click on the box does.
TEST_F(SettingsPageTest, LoadingAppliesTheStoredAlwaysOnTopToTheMainWindow)
{
    // This test needs the real main window, since the always-on-top state is read from it. The
    // factory is registered before initMainWindow(), and the window is released at the end while
    // the controller still exists.
    auto window = QSharedPointer<MainWindow>::create(*orv);
    window->setPanelFactory(IPanel::PANEL_SETTINGS, &SettingsPanel::create);
    window->initMainWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Asks for the panel again on every call and gives false if the panel, its widget or the
    // widget's visibility is missing, so one assertion covers the whole opening.
    const auto showPage = [&] {
        window->updatePanelsDependencyAction(IPanel::PANEL_SETTINGS);
        const auto panel = window->getPanel(IPanel::PANEL_SETTINGS).objectCast<SettingsPanel>();
        return panel && panel->settingsWidget() && panel->settingsWidget()->isVisible();
    };
    // Each pass: the value another part of the program stored, and the window's state before the page opens.
    for (const bool onTop : {false, true, false}) {
        SCOPED_TRACE(onTop);
        settings().setAppSetting(Keys::ITEM_PANELALWAYSONTOP, onTop);
        // The window starts each pass in the opposite state, so loading has to change it. In the
        // first pass false is stored while the window is on top, and opening the page must bring
        // it down. The three passes cover both directions.
        window->setMainWndAlwaysOnTop(!onTop);
        ASSERT_TRUE(showPage());
        EXPECT_EQ(window->isAlwaysOnTop(), onTop);
        EXPECT_EQ(stored(appKey(Keys::ITEM_PANELALWAYSONTOP)).toBool(), onTop);
        // Without hiding, the next pass would find the page already open and could pass without a
        // new load.
        window->hidePanel(IPanel::PANEL_SETTINGS);
    }
    window.reset();
}

TEST_F(SettingsPageTest, ThePageIsOfferedOnlyWhileIdleAndHidesWhenASessionStarts)
{
    open();
    // The state change alone already withdraws the offer from the main window and the tray menu.
    // An open page is expected to be gone only after the participant list update, and preshow()
    // then refuses to bring it back.
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    EXPECT_FALSE(m_panel->canShowInMainWindow());
    EXPECT_FALSE(m_panel->canShowInTrayMenu());
    m_panel->onUpdateParticipantList();
    EXPECT_FALSE(m_panel->isPanelVisible());
    EXPECT_FALSE(m_panel->preshow());

    ApplicationState::setState(ApplicationState::STATE_IDLE);
    EXPECT_TRUE(m_panel->preshow());
}

TEST_F(SettingsPageTest, CheckForUpdatesStaysDisabledUntilTheCheckEnds)
{
    int checks = 0;
    open();
    // The real check is replaced by a counter that never reports an end. The button therefore
    // stays disabled after the first click, the second click has no effect, and the count stays at
    // 1 until enableCheckForUpdates() is called.
    m_panel->setUpdateCheck([&] { ++checks; });
    auto* button = child<QPushButton>("m_btnCheckForUpdates");
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(button->isEnabled());
    m_panel->enableCheckForUpdates();
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(SettingsPageTest, ALanguagePickRetranslatesThePageAndTheDefaultPauseTextFollowsUntilOneIsStored)
{
    // The stored language comes first, then the translation data, and the current index is read
    // only after that, so the test starts in English whatever the system's language is.
    settings().setAppSetting(Keys::ITEM_LANGUAGE, "en");
    orv->languages().initializeTranslationData();
    orv->languages().setLanguage(orv->languages().getCurrentLanguageIndex());
    // The manual source is stored so that the list shows its second entry. The test can then see
    // that both the chosen entry and the unchosen first one are translated.
    settings().setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_MANUAL), Keys::GROUP_LAST_CONFIG_SETTINGS);
    open();
    QCustomComboBox* languages = combo("m_comboLanguage");
    const auto pickLanguage = [&](const char* name) {
        // The row is found by its label, so the test does not depend on the order of the
        // languages. A missing label gives -1, and the assertion then leaves only this lambda.
        const int row = languages->findText(QString::fromUtf8(name));
        ASSERT_GE(row, 0) << name;
        test::pickRow(*languages, row);
    };

    pickLanguage("Deutsch (German)");
    // The title serves as the signal that the new language has reached the page; the checks after
    // it read the widgets without waiting.
    ASSERT_TRUE(test::waitUntil([&] { return page()->getWidgetTitle()->titleLabel()->text() == "Einstellungen"; }));
    EXPECT_EQ(child<QTabWidget>("m_tabWidget")->tabText(0), "Voreinstellungen");
    EXPECT_EQ(combo("m_comboProxySource")->shownText(), "Proxyserver verwenden");
    EXPECT_EQ(combo("m_comboProxySource")->item(0)->text(), "Einstellungen automatisch erkennen");
    EXPECT_EQ(combo("m_comboProxyType")->shownText(), "Kein Proxy");
    // The same build version as the in-session pages show: the release and the day it was built.
    EXPECT_EQ(child<QLabel>("m_lblVersion")->text(), "Nevaro-DE version " + Orv::getBuildVersion());
    EXPECT_EQ(field("m_editPauseText")->text(), "SITZUNG ANGEHALTEN");
    EXPECT_EQ(stored(appKey(Keys::ITEM_LANGUAGE)).toString(), "de");

    // Left without typing, the shown text is stored: from then on it is the user's own.
    typeAndLeave(field("m_editPauseText"), field("m_editPauseText")->text());
    // The German default has just been cleared and typed in again unchanged, which stores it.
    // Without that step the field would follow the switch back to English and show that default.
    pickLanguage("English (English)");
    ASSERT_TRUE(test::waitUntil([&] { return page()->getWidgetTitle()->titleLabel()->text() == "Settings"; }));
    EXPECT_EQ(field("m_editPauseText")->text(), "SITZUNG ANGEHALTEN");
    EXPECT_EQ(combo("m_comboProxySource")->shownText(), "Use a proxy server");
}

// The proxy group.

TEST_F(SettingsPageTest, AnOlderFileWithOnlyAProxyTypeShowsTheProxyByHandAndWritesNothing)
{
    // Only a type is stored and no source. The page must conclude from the type that the proxy was
    // given by hand, and the last check makes sure this conclusion is not written to the file.
    settings().setAppSetting(Keys::ITEM_WEB_PROXY_TYPE, int(ProxyInfo::PT_SOCKS4), Keys::GROUP_LAST_CONFIG_SETTINGS);
    // Stored as a number by another writer: shown as its digits.
    settings().setAppSetting(Keys::ITEM_WEB_PROXY_PORT, 1080, Keys::GROUP_LAST_CONFIG_SETTINGS);
    open();
    EXPECT_EQ(combo("m_comboProxySource")->shownText(), "Use a proxy server");
    EXPECT_EQ(combo("m_comboProxyType")->shownText(), "SOCKS4");
    EXPECT_EQ(field("m_editProxyPort")->text(), "1080");
    EXPECT_FALSE(stored(proxyKey(Keys::ITEM_WEB_PROXY_SOURCE)).isValid());
}

// On a screen too short for the whole page, the page takes the room the window has, and what lies below its title
// scrolls, down to the version line; a proxy given by hand lengthens what scrolls, not the page.
TEST_F(SettingsPageTest, OnAShortScreenThePageKeepsToTheRoomAndItsContentScrolls)
{
    constexpr int kRoom = 400;
    open(kRoom);
    // The current height and the one the page reports as its original must both be the limit, so
    // the window's content adds up to the tool bar plus 400.
    EXPECT_EQ(page()->height(), kRoom);
    EXPECT_EQ(page()->getOriginalHeight(), kRoom);
    EXPECT_EQ(m_window->contentHeight(), test::PanelStackWindow::kToolbarHeight + kRoom);
    auto* scroll = child<QScrollArea>("m_scrollPage");
    ASSERT_NE(scroll, nullptr);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: an area at y = 40 with
    // a height of 360 has its bottom at 399 and ends flush with the page at 400.
    EXPECT_EQ(scroll->geometry().bottom() + 1, kRoom);
    EXPECT_TRUE(child<QWidget>("m_frTitle")->isVisible()) << "the title strip stays";
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Kept as the base value for the last check, where the manual proxy's extra row must lengthen
    // the scroll range by its 46 pixels while page and window stay as they are.
    const int automaticRange = bar->maximum();

    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QLabel* version = child<QLabel>("m_lblVersion");
    // The label's position is mapped to the page after scrolling, so it can be compared with the
    // visible strip between the scroll area's top and the page's last row, 399.
    const QRect shown(version->mapTo(page(), QPoint(0, 0)), version->size());
    EXPECT_GE(shown.top(), scroll->y());
    EXPECT_LE(shown.bottom(), kRoom - 1) << "the version line is reached";

    test::pickRow(*combo("m_comboProxySource"), 1, test::PickBy::Return);
    EXPECT_TRUE(field("m_editProxyPort")->isVisible());
    EXPECT_EQ(page()->height(), kRoom);
    EXPECT_EQ(m_window->contentHeight(), test::PanelStackWindow::kToolbarHeight + kRoom);
    EXPECT_EQ(bar->maximum() - automaticRange, 46);
}

TEST_F(SettingsPageTest, PickingASourceStoresItAndRearrangesTheGroupWithThePage)
{
    settings().setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_SCRIPT), Keys::GROUP_LAST_CONFIG_SETTINGS);
    open();
    EXPECT_EQ(combo("m_comboProxySource")->shownText(), "Automatically detect settings");
    // The script source has no entry of its own and appears as automatic detection, yet the stored
    // value must remain PS_SCRIPT as long as the user picks nothing.
    EXPECT_EQ(stored(proxyKey(Keys::ITEM_WEB_PROXY_SOURCE)).toInt(), int(ProxyInfo::PS_SCRIPT));
    // Both heights are noted in the automatic arrangement, since the checks compare differences.
    // Page and window must grow by the same 46 pixels, or the content would be cut off or leave a
    // gap.
    const int automaticHeight = page()->height();
    const int automaticWindow = m_window->contentHeight();

    test::pickRow(*combo("m_comboProxySource"), 1, test::PickBy::Return);
    EXPECT_EQ(stored(proxyKey(Keys::ITEM_WEB_PROXY_SOURCE)).toInt(), int(ProxyInfo::PS_MANUAL));
    EXPECT_FALSE(field("m_editProxyScript")->isVisible());
    for (const char* name : {"m_editProxyAddr", "m_editProxyPort", "m_comboProxyType"})
        EXPECT_TRUE(child<QWidget>(name)->isVisible()) << name;
    // The address takes the script's row, port and type the row below it; the page grows by the difference.
    EXPECT_EQ(field("m_editProxyAddr")->y(), field("m_editProxyScript")->y());
    EXPECT_EQ(field("m_editProxyPort")->y(), combo("m_comboProxyType")->y());
    EXPECT_EQ(page()->height() - automaticHeight, 46);
    EXPECT_EQ(m_window->contentHeight() - automaticWindow, 46);
    EXPECT_FALSE(errorLine()->isVisible()) << "no check without address and port";
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        m_window->grab().save(QDir(folder).filePath(QStringLiteral("settings_page_manual_proxy.png")));

    // Back and forth again: the arrangements do not add up.
    test::pickRow(*combo("m_comboProxySource"), 0);
    // Returning must give the exact starting height, and a second switch again 46 and not 92. This
    // catches an arrangement that adds to the current height instead of working from a fixed one.
    EXPECT_EQ(page()->height(), automaticHeight);
    test::pickRow(*combo("m_comboProxySource"), 1);
    EXPECT_EQ(page()->height() - automaticHeight, 46);
}

TEST_F(SettingsPageTest, AProxyTypePickStoresThePickedEntryAndStartsNoCheck)
{
    // An address with only three parts makes the error line appear on opening. The test then hides
    // the line by hand, so a check started by a type pick would bring it back and be noticed.
    useManualProxy(QStringLiteral("10.0.0"), QStringLiteral("3128"));
    open();
    ASSERT_TRUE(errorLine()->isVisible());
    errorLine()->hide();
    test::pickRow(*combo("m_comboProxyType"), 2, test::PickBy::Return);
    EXPECT_EQ(stored(proxyKey(Keys::ITEM_WEB_PROXY_TYPE)).toInt(), int(ProxyInfo::PT_HTTPS));
    test::pickRow(*combo("m_comboProxyType"), 1);
    EXPECT_EQ(stored(proxyKey(Keys::ITEM_WEB_PROXY_TYPE)).toInt(), int(ProxyInfo::PT_HTTP_WEB));
    EXPECT_FALSE(errorLine()->isVisible());
}

TEST_F(SettingsPageTest, ThePortFieldTakesOnlyTcpPorts)
{
    // An empty address and port bring up the port field without giving the page anything to check.
    useManualProxy(QString(), QString());
    open();
    QCustomLineEdit* port = field("m_editProxyPort");
    typeAndLeave(port, QStringLiteral("70000"));
    // Each key is validated on its own: 7, 70, 700 and 7000 are within range, but the last zero
    // would make 70000, which is above 65535. That key is refused, and the four digits before it
    // are kept and stored.
    EXPECT_EQ(port->text(), "7000");
    EXPECT_EQ(stored(proxyKey(Keys::ITEM_WEB_PROXY_PORT)).toString(), "7000");

    PortValidator validator;
    // 65536 must be Invalid and not Intermediate, because a line edit still accepts the key for an
    // Intermediate text. The validator is called directly here to cover texts that typing could
    // never produce in the field.
    for (const auto& [text, state] : {std::pair{"65535", QValidator::Acceptable},
                                      {"1", QValidator::Acceptable},
                                      {"65536", QValidator::Invalid},
                                      {"100000", QValidator::Invalid},
                                      {"-1", QValidator::Invalid},
                                      {"x", QValidator::Invalid}}) {
        QString input = QString::fromLatin1(text);
        // validate() takes the text and the cursor position by reference and may change both, so
        // each case gets its own variables.
        int position = int(input.size());
        EXPECT_EQ(validator.validate(input, position), state) << text;
    }
}

/// A local port with nobody listening on it.
quint16 closedPort()
{
    // The system chooses a free port for the listener. The server is destroyed on return, so the
    // caller receives a number that was valid a moment ago and now has no listener.
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return server.serverPort();
}

TEST_F(SettingsPageTest, TheReachabilityCheckShowsTheErrorLineOnlyForAnAddressWithoutAProxy)
{
    // The test plays the proxy itself with a listener on the loopback address, so the result does
    // not depend on the network around the machine.
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    useManualProxy(QStringLiteral("127.0.0.1"), QString::number(proxy.serverPort()));
    open();
    // A listener answers: the line stays hidden, also when the proxy then drops the idle connection.
    ASSERT_TRUE(test::waitUntil([&] { return proxy.hasPendingConnections() && !checkUnderWay(); }));
    // Takes every waiting connection and closes it. The sockets are children of the server and are
    // deleted with it at the latest, so the loop does not free them.
    while (QTcpSocket* accepted = proxy.nextPendingConnection())
        accepted->close();
    // A connection made after the close has been handled by the event loop as well.
    QTcpSocket witness;
    witness.connectToHost(QHostAddress::LocalHost, proxy.serverPort());
    ASSERT_TRUE(test::waitUntil([&] { return proxy.hasPendingConnections(); }));
    EXPECT_FALSE(errorLine()->isVisible());
    // Removes the witness from the queue. If it stayed there, the later wait for a pending
    // connection would succeed before the page had made a new attempt.
    delete proxy.nextPendingConnection();

    // Nobody listening: the line appears once the attempt fails.
    typeAndLeave(field("m_editProxyPort"), QString::number(closedPort()));
    // A refused connection is reported through the event loop, so the error line has to be waited
    // for, unlike the malformed addresses below, which are judged at once.
    EXPECT_TRUE(test::waitUntil([&] { return errorLine()->isVisible(); }));
    EXPECT_EQ(errorLine()->text(), "No proxy server found at this address");

    // Not a dotted address though it starts with a digit: at once, without an attempt.
    typeAndLeave(field("m_editProxyPort"), QString::number(proxy.serverPort()));
    // Going back to the working port starts a new attempt and must remove the old error. The
    // address checks that follow thus begin with a hidden line.
    EXPECT_TRUE(test::waitUntil([&] { return proxy.hasPendingConnections(); }));
    EXPECT_FALSE(errorLine()->isVisible());
    // The first address has three parts instead of four, the second a part above 255. Neither
    // needs a connection, so the line must be visible as soon as the field is left.
    for (const char* address : {"10.0.0", "300.1.1.1"}) {
        typeAndLeave(field("m_editProxyAddr"), QString::fromLatin1(address));
        EXPECT_TRUE(errorLine()->isVisible()) << address;
    }

    // A host name is stored and not looked up here.
    typeAndLeave(field("m_editProxyAddr"), QStringLiteral("proxy.example.invalid"));
    EXPECT_FALSE(errorLine()->isVisible());
    EXPECT_EQ(stored(proxyKey(Keys::ITEM_WEB_PROXY_HOST)).toString(), "proxy.example.invalid");
    EXPECT_FALSE(checkUnderWay());
}

TEST_F(SettingsPageTest, AFailedCheckAnsweringAfterTheSwitchToAutomaticShowsNothing)
{
    useManualProxy(QStringLiteral("127.0.0.1"), QString::number(closedPort()));
    open();
    // The source is switched right after opening, while the attempt may still be running. Waiting
    // until its socket is gone ensures that a late failure has had its chance to show the line
    // before the last check.
    test::pickRow(*combo("m_comboProxySource"), 0);
    ASSERT_TRUE(test::waitUntil([&] { return !checkUnderWay(); }));
    EXPECT_FALSE(errorLine()->isVisible());
}

} // namespace
