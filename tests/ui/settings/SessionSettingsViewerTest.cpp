// The viewer's in-session settings page, in the tests' own stacking window.

#include "controller/OrvFixture.h"
#include "controller/SessionSettingsService.h"
#include "settings/ConfigurationManager.h"
#include "ui/PanelStackWindow.h"
#include "ui/settings/ORVInfoDialog.h"
#include "ui/settings/SessionSettingsViewerWidget.h"
#include "ui/settings/SettingsPanelViewer.h"
#include "ui/shell/ApplicationState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

using session::view::panel::IPanel;

// Decodes the whole file as UTF-8. A file that cannot be opened gives a null string, so a missing
// style sheet adds nothing to the concatenation in SetUp() and raises no error there.
QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each test starts as a viewer in a session, with the panel added to a shown window but its page
// not yet requested. Settings that the page should find at load therefore have to be stored before
// open().
class ViewerSettingsPage : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        // The order of the two sheets matters: where two rules are equally specific, Qt style
        // sheets let the later one win, so the panels' rules override the application's.
        qApp->setStyleSheet(readResource(QStringLiteral(":/app.qtcss")) +
                            readResource(QStringLiteral(":/panels.qtcss")));
        window = std::make_unique<test::PanelStackWindow>();
        panel = QSharedPointer<SettingsPanelViewer>::create(*window, *orv);
        window->addPanel(panel);
        enterSession(2, false);
        ApplicationState::setState(ApplicationState::STATE_VIEWING);
        window->show();
    }

    void TearDown() override
    {
        // The window goes before the base class tears down, because its panel was built on *orv.
        // The application state is static and outlives the fixture, so it is put back to idle for
        // the next test.
        window.reset();
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        OrvFixture::TearDown();
    }

    // A key that was never written comes back as an invalid QVariant. The tests rely on this to
    // tell "not stored" from "stored as false", which toBool() alone would not separate.
    QVariant stored(const QString& key) const
    {
        return QSettings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat).value(key);
    }
    // Returns void because the ASSERT macros need that. A failed assertion leaves only this
    // function, and the calling test continues with its next line.
    void open()
    {
        window->onPanelAction(IPanel::PANEL_SETTINGS_VIEWER);
        drainEvents();
        ASSERT_TRUE(panel->settingsWidget() && panel->settingsWidget()->isVisible());
    }
    // Looks the widget up by object name and gives nullptr if the name or the type does not match.
    // Call it after open(), which asserts that the page exists.
    template <typename Child>
    Child* child(const char* name) const
    {
        return panel->settingsWidget()->findChild<Child*>(QLatin1StringView(name));
    }

    std::unique_ptr<test::PanelStackWindow> window;
    QSharedPointer<SettingsPanelViewer> panel;
};

// Opening the page keeps the user's dismissed balloons; the balloon switch alone reaches config.ini.
TEST_F(ViewerSettingsPage, OnlyTheBalloonSwitchIsStoredAndOpeningWritesNothing)
{
    // Both balloons are dismissed before the page loads. The remote keyboard's one is the control
    // case: it must still read "false" after the switch has been turned off and on again.
    orv->configuration().setBalloonSetting(QStringLiteral("SHOW_WHITEBOARD"), false);
    orv->configuration().setBalloonSetting(QStringLiteral("SHOW_REMOTE_KEYBOARD"), false);
    open();
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(QDir(folder).filePath(QStringLiteral("session_settings_viewer.png")));
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_WHITEBOARD")).toString(), QStringLiteral("false"));
    // The key is absent although the box shows as checked below, so the checked state is a default
    // that loading did not write back.
    EXPECT_FALSE(stored(QStringLiteral("APPLICATION_SETTINGS/SHOW_HELP_BALLOONS")).isValid());
    EXPECT_FALSE(child<QCheckBox>("m_chkPanelAlwaysOnTop")->isVisible());

    auto* balloons = child<QCheckBox>("m_chkShowBalloons");
    ASSERT_TRUE(balloons->isChecked());
    // The first click turns the switch off and must leave the single balloons alone. The second
    // turns it on, which sets every key in RESET_BY_HELP_BALLOONS to true.
    balloons->click();
    EXPECT_EQ(stored(QStringLiteral("APPLICATION_SETTINGS/SHOW_HELP_BALLOONS")).toString(), QStringLiteral("false"));
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_WHITEBOARD")).toString(), QStringLiteral("false"));
    balloons->click();
    for (const auto key : ConfigurationManager::BalloonTooltips::RESET_BY_HELP_BALLOONS)
        EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/") + QString(key)).toString(), QStringLiteral("true"))
            << key.data();
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_REMOTE_KEYBOARD")).toString(), QStringLiteral("false"));

    // Unlike the balloon switch, this box changes the session's own preferences, so the key must
    // stay absent from the configuration file.
    child<QCheckBox>("m_chkCreateConnLog")->click();
    EXPECT_TRUE(orv->sessionSettings().preferences().canCreateConnectionLog());
    EXPECT_FALSE(stored(QStringLiteral("APPLICATION_SETTINGS/CREATE_CONN_LOG")).isValid());

    // A reload keeps what the session's copy says, and writes nothing.
    panel->onUpdateParticipantList();
    EXPECT_TRUE(child<QCheckBox>("m_chkCreateConnLog")->isChecked());
}

// The version line and the about button sit inside the shortened page.
TEST_F(ViewerSettingsPage, TheVersionAndTheAboutButtonAreOnThePage)
{
    open();
    SessionSettingsViewerWidget* page = panel->settingsWidget();
    auto* version = child<QLabel>("m_lblVersion");
    auto* info = child<QPushButton>("m_btnInfo");
    EXPECT_TRUE(version->text().startsWith(QStringLiteral("Nevaro version "))) << version->text().toStdString();
    EXPECT_LE(info->geometry().bottom(), page->height());
    EXPECT_LE(version->geometry().bottom(), page->height());
    EXPECT_EQ(info->y(), version->y());

    // The about box opens left of and above the button, and never beyond the screen's top left.
    ORVInfoDialog& about = page->infoDialog();
    // The first place is meant to leave room for the box beside the button, the second to push it
    // against the screen's corner. Which expectations apply is decided below from measured
    // positions.
    for (const QPoint place : {QPoint(400, 300), QPoint(0, 0)}) {
        window->move(place);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        info->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        const QPoint corner = info->mapToGlobal(QPoint(0, 0));
        const QRect box = about.frameGeometry();
        // Both directions need room for the exact placement to be expected. With a box 300 wide
        // and the button at x = 309, the right edge is expected near 304 and the left near 5; at x
        // = 308 only the lower bounds are checked.
        if (corner.x() > box.width() + 8 && corner.y() > box.height() + 4) {
            // Pop-ups may sit a window frame's width off where they were moved.
            EXPECT_NEAR(box.right(), corner.x() - 5, 2);
            EXPECT_NEAR(box.bottom(), corner.y() - 1, 2);
        } else {
            EXPECT_GE(box.left(), 1);
            EXPECT_GE(box.top(), 1);
        }
        // Hidden again so that the next pass waits for a new showing; a box still open would
        // satisfy the exposure wait with its old position.
        about.hide();
    }
}

// The page is the viewer's: a change of the application state takes it away.
TEST_F(ViewerSettingsPage, APresenterOrAnIdleProgramHasNoViewerPage)
{
    open();
    // Setting the state is not what the test expects to hide the page: the participant list update
    // that follows makes the panel look at the state again.
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    panel->onUpdateParticipantList();
    EXPECT_FALSE(panel->isPanelVisible());
    orv->setPresenter(true);
    orv->setViewer(false);
    EXPECT_FALSE(panel->preshow());
}

} // namespace
