// The connection-failure and proxy-credentials dialogs on their own, driven by object name.

#include "controller/OrvFixture.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/settings/ConnectionFailureNotificationDialog.h"
#include "ui/settings/ProxyAuthenticationRequestDialog.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

// Looks a descendant up by object name at any depth. A missing name is reported as a non-fatal
// failure and null is returned, so a caller that goes on to use the pointer needs the name to
// exist.
template <typename Widget>
Widget* child(const QWidget& dialog, const char* name)
{
    // Both the object name and the type must match. Asking for QWidget accepts a control of
    // whatever kind, which the checks on position, visibility and enabled state make use of.
    auto* widget = dialog.findChild<Widget*>(QLatin1StringView(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Writes an image only when NEVARO_SCREENSHOTS names a folder. An unset variable reads as an empty
// string, so an ordinary run leaves no files behind.
void screenshot(QWidget& dialog, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Tests put proxy settings into the controller's configuration with store(), open a dialog on that
// same configuration, work its controls and read the outcome back with stored().
class ConnectionFailureDialogTest : public test::OrvFixture {
protected:
    ConfigurationManager& settings() { return orv->configuration(); }
    const QString group = Keys::GROUP_LAST_CONFIG_SETTINGS;

    // An int goes through the integer overload and everything else is written as text. The port is
    // therefore passed as a string here, while type and source are passed as numbers.
    void store(const QLatin1StringView& key, const QVariant& value)
    {
        if (value.typeId() == QMetaType::Int)
            settings().setAppSetting(key, value.toInt(), group);
        else
            settings().setAppSetting(key, value.toString(), group);
    }
    // The dash stands for a key that is absent, so a comparison with an expected value cannot be
    // met by a missing entry, and an absent key differs from one stored empty.
    QString stored(const QLatin1StringView& key)
    {
        return settings().getAppSettingString(key, QStringLiteral("-"), group);
    }

    void forgetStoredProxy()
    {
        // Opens the user's configuration file a second time. Removing a group name in QSettings
        // removes the keys below it too, and the change is written out at the latest when this
        // object goes out of scope.
        QSettings file(settings().getUserConfigPathFName(), QSettings::IniFormat);
        file.remove(Keys::GROUP_APP_SETTINGS + QLatin1Char('/') + group);
    }

    // The dialog has no parent, so the returned pointer is its only owner. The callback captures
    // the fixture, which means that the dialog must not outlive the test.
    std::unique_ptr<ConnectionFailureNotificationDialog> open()
    {
        return std::make_unique<ConnectionFailureNotificationDialog>(nullptr, settings(), [this] { ++clears; });
    }

    // Runs on over all dialogs of one test, so the expected number grows: two accepted dialogs
    // give 2, and a cancelled one adds nothing.
    int clears = 0;
};

TEST_F(ConnectionFailureDialogTest, TheWayThatFailedIsChosenAndMarked)
{
    // One stored state and what the dialog has to show for it.
    struct Case {
        const char* name;
        // Without a value the key is not written at all, which is a different input from a stored
        // 0 or -1.
        std::optional<int> type;
        std::optional<int> source;
        const char* checked;
        // Only the ending of an object name, from which the names of two labels are put together
        // below; the field above holds a complete name.
        const char* marked;
        const char* typeShown;
    };
    // Where a source is stored it decides the way: 2 gives automatic, 3 manual and 1 the script.
    // Without one the type decides: 4 gives manual, while 5 and 6 give automatic. The type still
    // reaches the drop-down when the way is automatic, as in the row with type 3 and source 2,
    // which shows SOCKS5.
    const Case cases[] = {
        {"nothing stored", {}, {}, "m_radioButtonUseAutomaticProxy", "AutomaticProxy", "No Proxy"},
        {"an HTTP proxy of an older file", 4, {}, "m_radioButtonUseManualProxy", "ManualProxy", "HTTP"},
        {"the tunnel of an older file", 5, {}, "m_radioButtonUseAutomaticProxy", "AutomaticProxy", "No Proxy"},
        {"automatic of an older file", 6, {}, "m_radioButtonUseAutomaticProxy", "AutomaticProxy", "No Proxy"},
        {"the system's settings", 3, 2, "m_radioButtonUseAutomaticProxy", "AutomaticProxy", "SOCKS5"},
        {"an HTTPS proxy", 1, 3, "m_radioButtonUseManualProxy", "ManualProxy", "HTTPS"},
        {"a script", -1, 1, "m_radioButtonUseScriptProxy", "ScriptProxy", "No Proxy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one configuration file. Clearing it first makes a row that leaves out a key
        // really find none, whatever the row before it stored and however the rows are ordered.
        forgetStoredProxy();
        if (c.type)
            store(Keys::ITEM_WEB_PROXY_TYPE, *c.type);
        if (c.source)
            store(Keys::ITEM_WEB_PROXY_SOURCE, *c.source);
        // Host and port are present in each row, so the address box must be filled even when the
        // manual way is not the one chosen.
        store(Keys::ITEM_WEB_PROXY_HOST, QStringLiteral("proxy.corp"));
        store(Keys::ITEM_WEB_PROXY_PORT, QStringLiteral("3128"));
        const auto dialog = open();
        // A child counts as visible only while its window is shown, so without this the markers
        // expected to be visible would fail.
        dialog->show();

        // Going through all three buttons proves that the expected one is checked and also that
        // the other two are not.
        for (const char* choice :
             {"m_radioButtonUseAutomaticProxy", "m_radioButtonUseScriptProxy", "m_radioButtonUseManualProxy"})
            EXPECT_EQ(child<QRadioButton>(*dialog, choice)->isChecked(), QLatin1StringView(choice) == c.checked)
                << choice;
        for (const char* way : {"AutomaticProxy", "ScriptProxy", "ManualProxy"}) {
            const bool marked = QLatin1StringView(way) == c.marked;
            // For "ManualProxy" this gives m_lblExlamationUseManualProxy. The spelling has to
            // match the object name in the dialog, so it can only be changed in both places
            // together.
            const QByteArray marker = QByteArray("m_lblExlamationUse") + way;
            const QByteArray failure = QByteArray("m_lblErrUse") + way;
            EXPECT_EQ(child<QLabel>(*dialog, marker.constData())->isVisible(), marked) << way;
            EXPECT_EQ(child<QLabel>(*dialog, failure.constData())->isVisible(), marked) << way;
        }
        EXPECT_EQ(child<QComboBox>(*dialog, "m_comboProxyType")->currentText(), QLatin1StringView(c.typeShown));
        const bool manual = QLatin1StringView(c.checked) == "m_radioButtonUseManualProxy";
        // The controls for an address given by hand are enabled for the manual way alone; their
        // contents stay filled in the other ways.
        for (const char* name : {"m_editProxyAddress", "m_editProxyPort", "m_comboProxyType", "m_lblProxyPort"})
            EXPECT_EQ(child<QWidget>(*dialog, name)->isEnabled(), manual) << name;
        EXPECT_EQ(child<QCustomLineEdit>(*dialog, "m_editProxyAddress")->text(), QStringLiteral("proxy.corp"));
        // The dialog answers with the stored type only for the manual way, for example 4 in the
        // second row. The row with type 3 and source 2 must answer PT_AUTO although 3 is what the
        // file holds.
        EXPECT_EQ(dialog->getProxyType(),
                  manual ? settings().getAppSettingInt(Keys::ITEM_WEB_PROXY_TYPE, -1, group) : int(ProxyInfo::PT_AUTO));
        // The script row is never offered, and nothing covers another.
        EXPECT_FALSE(child<QWidget>(*dialog, "m_radioButtonUseScriptProxy")->isVisible());
        EXPECT_FALSE(child<QWidget>(*dialog, "m_editScript")->isVisible());
        // The script way can be the one that failed although its controls are hidden, so its
        // failure text still appears and must keep clear of the port box.
        if (QLatin1StringView(c.marked) == "ScriptProxy") {
            EXPECT_FALSE(child<QLabel>(*dialog, "m_lblErrUseScriptProxy")
                             ->geometry()
                             .intersects(child<QWidget>(*dialog, "m_editProxyPort")->geometry()));
        }
    }
}

// Three dialogs are opened one after another on the same settings, and each starts from what the
// one before left in the file. The blocks therefore depend on their order.
TEST_F(ConnectionFailureDialogTest, OkStoresOnlyWhatTheChoiceNeedsAndCancelNothing)
{
    // The starting point is a manual proxy of type 1. Its values differ from those entered later,
    // so a write that should not happen becomes visible.
    store(Keys::ITEM_WEB_PROXY_TYPE, 1);
    store(Keys::ITEM_WEB_PROXY_SOURCE, 3);
    store(Keys::ITEM_WEB_PROXY_HOST, QStringLiteral("old.corp"));
    store(Keys::ITEM_WEB_PROXY_PORT, QStringLiteral("8080"));

    {
        // Cancel after changing everything: nothing is written, and nothing is forgotten.
        const auto dialog = open();
        // Choice and address are both altered first, so that there is something for Cancel to
        // throw away.
        child<QRadioButton>(*dialog, "m_radioButtonUseAutomaticProxy")->click();
        child<QCustomLineEdit>(*dialog, "m_editProxyAddress")->setText(QStringLiteral("new.corp"));
        child<QPushButton>(*dialog, "m_btnCancel")->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_SOURCE), QStringLiteral("3"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_HOST), QStringLiteral("old.corp"));
        EXPECT_EQ(clears, 0);
    }
    {
        // Automatic: only the source changes.
        const auto dialog = open();
        child<QRadioButton>(*dialog, "m_radioButtonUseAutomaticProxy")->click();
        child<QPushButton>(*dialog, "m_btnOk")->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // The automatic choice is written as source 0. Type, host and port keep their old values,
        // so the details of the manual proxy are still there when the user returns to it.
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_SOURCE), QStringLiteral("0"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_TYPE), QStringLiteral("1"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_HOST), QStringLiteral("old.corp"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_PORT), QStringLiteral("8080"));
        EXPECT_EQ(clears, 1);
    }
    {
        // A proxy given by hand, typed as a user types; "No Proxy" stores the direct type.
        const auto dialog = open();
        // The block before left the automatic way stored, so this dialog opens with the address
        // controls disabled. A disabled widget ignores key events, hence the manual way is chosen
        // before typing.
        child<QRadioButton>(*dialog, "m_radioButtonUseManualProxy")->click();
        auto* address = child<QCustomLineEdit>(*dialog, "m_editProxyAddress");
        // The box opens with the stored host in it, and typed characters would be added to that
        // text.
        address->clear();
        QTest::keyClicks(address, QStringLiteral("new.corp"));
        auto* port = child<QCustomLineEdit>(*dialog, "m_editProxyPort");
        port->clear();
        // Sent as single key strokes, so each character has to pass the box's input rules. The
        // minus sign is dropped and the four digits stay.
        QTest::keyClicks(port, QStringLiteral("-3128"));
        // Row 0 is "No Proxy". The source is still stored as manual (3) while the type becomes 0,
        // so the two keys have to be read together.
        child<QComboBox>(*dialog, "m_comboProxyType")->setCurrentIndex(0);
        EXPECT_EQ(dialog->getProxyType(), int(ProxyInfo::PT_DIRECT));
        child<QPushButton>(*dialog, "m_btnOk")->click();
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_SOURCE), QStringLiteral("3"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_TYPE), QStringLiteral("0"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_HOST), QStringLiteral("new.corp"));
        EXPECT_EQ(stored(Keys::ITEM_WEB_PROXY_PORT), QStringLiteral("3128")) << "the minus sign is refused";
        // One more than after the automatic choice: this accepted dialog ran the callback once as
        // well.
        EXPECT_EQ(clears, 2);
        EXPECT_TRUE(settings().isProxySettingsChanged());
    }
}

TEST_F(ConnectionFailureDialogTest, ThePortTakesOnlyPortNumbers)
{
    const auto dialog = open();
    // With nothing stored the dialog starts on the automatic way, where the port box is disabled
    // and would take no keys.
    child<QRadioButton>(*dialog, "m_radioButtonUseManualProxy")->click();
    auto* port = child<QCustomLineEdit>(*dialog, "m_editProxyPort");
    // A key is refused when the text it would produce is no port number. "655351" loses its sixth
    // digit, and "70000" stops at 7000 because the last zero would pass 65535. In "-1" and "80a"
    // only the character that is no digit is lost.
    const std::pair<const char*, const char*> typed[] = {
        {"65535", "65535"}, {"655351", "65535"}, {"70000", "7000"}, {"-1", "1"}, {"80a", "80"},
    };
    for (const auto& [keys, shown] : typed) {
        // Each entry is typed into an empty box; otherwise the limit would be reached by digits
        // left from the one before.
        port->clear();
        QTest::keyClicks(port, QString::fromLatin1(keys));
        EXPECT_EQ(port->text(), QLatin1StringView(shown)) << keys;
    }
}

TEST_F(ConnectionFailureDialogTest, TextsNameTheProductAndLinkInTheLanguageAlsoAfterALanguageChange)
{
    // Set before the dialog is opened, because the links in its texts must carry this code as
    // their uilang value.
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("de"));
    const auto dialog = open();
    dialog->show();
    // Holds the dialog by reference and reads the labels anew at each call, so the same
    // expectations serve before and after the language change.
    const auto check = [&] {
        const QString title = child<QLabel>(*dialog, "m_lblTitle")->text();
        const QString description = child<QLabel>(*dialog, "m_lblDescription")->text();
        const QString site = settings().getWebSiteAddress();
        EXPECT_TRUE(title.contains(site + QStringLiteral("/jump/firewalls?uilang=de"))) << title.toStdString();
        EXPECT_TRUE(description.contains(site + QStringLiteral("/jump/support?uilang=de")));
        for (const QString& text : {title, description}) {
            // The placeholder must have been replaced in both texts; the line after it makes sure
            // that the name has really taken its place.
            EXPECT_FALSE(text.contains(QStringLiteral("[app_name]")));
            EXPECT_TRUE(text.contains(QStringLiteral("Nevaro")));
        }
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nevaro"));
        // The test of the OK button picks this entry by its index, so it has to remain the first
        // one after the texts are set again.
        EXPECT_EQ(child<QComboBox>(*dialog, "m_comboProxyType")->itemText(0), QStringLiteral("No Proxy"));
    };
    check();
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and leaves the event with the caller, so it can live on the stack
    // and the dialog has dealt with it before the next check.
    QApplication::sendEvent(dialog.get(), &change);
    check();
    screenshot(*dialog, QStringLiteral("connection-failure-dialog"));
}

// Right to left the form is the mirror image of the left-to-right one, and no line of its texts starts with the white
// space around a line break, which would push the line's first letters past the label's right edge.
TEST_F(ConnectionFailureDialogTest, RightToLeftTheFormIsMirroredAndItsLinesStartWithoutSpace)
{
    // The layout direction belongs to the whole application. It is turned only while the second
    // dialog is built and set back before anything is measured, so the mirrored dialog has to keep
    // the places it got when it was made.
    const auto leftToRight = open();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto rightToLeft = open();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const int width = leftToRight->width();
    ASSERT_EQ(rightToLeft->width(), width);
    for (const char* name : {"m_lblTitle", "m_lblDescription", "m_radioButtonUseAutomaticProxy", "m_editProxyAddress",
                             "m_lblProxyAddress", "m_btnOk", "m_btnCancel"}) {
        SCOPED_TRACE(name);
        const QWidget* original = leftToRight->findChild<QWidget*>(QLatin1StringView(name));
        const QWidget* mirror = rightToLeft->findChild<QWidget*>(QLatin1StringView(name));
        // Ends the test when a name is missing, since both pointers are used on the following
        // lines.
        ASSERT_TRUE(original && mirror);
        // The gap on the left becomes the gap on the right. In a form 400 wide, a control at x 20
        // with width 100 must be mirrored to 400 - 20 - 100 = 280.
        EXPECT_EQ(mirror->x(), width - original->x() - original->width());
        EXPECT_EQ(mirror->y(), original->y());
        EXPECT_EQ(mirror->width(), original->width());
    }
    // Matches white space directly before or after a break: "a <br/>b" and "a<br/> b" are both
    // found, "a<br/>b" is not.
    static const QRegularExpression spacedBreak(QStringLiteral("\\s<br|<br\\s*/?>\\s"));
    for (const char* name : {"m_lblTitle", "m_lblDescription"}) {
        const QString text = child<QLabel>(*rightToLeft, name)->text();
        // Without a break in the text the next expectation would hold without having tested
        // anything.
        EXPECT_TRUE(text.contains(QStringLiteral("<br/>"))) << name;
        EXPECT_FALSE(text.contains(spacedBreak)) << name << ": " << text.toStdString();
    }
}

TEST_F(ConnectionFailureDialogTest, ALargerFontCutsNoTextAndKeepsTheRowsInOrder)
{
    QFont large = QApplication::font();
    // Multiplied before it is divided, because these are integers: 9 gives 27 / 2 = 13, whereas 3
    // / 2 taken first would be 1 and leave the size unchanged.
    large.setPointSize(large.pointSize() * 3 / 2);
    // Set before the dialog is built, so that its first layout is already made with the larger
    // letters.
    QApplication::setFont(large);
    const auto dialog = open();
    dialog->show();
    auto* title = child<QLabel>(*dialog, "m_lblTitle");
    auto* description = child<QLabel>(*dialog, "m_lblDescription");
    // heightForWidth is the height the wrapped text needs at the label's present width. A label
    // lower than that would cut off lines.
    for (QLabel* label : {title, description})
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
    const int automatic = child<QWidget>(*dialog, "m_radioButtonUseAutomaticProxy")->y();
    const int ok = child<QWidget>(*dialog, "m_btnOk")->y();
    // From top to bottom the order is title, automatic choice, OK button, description. The
    // description must also end inside the dialog, so a taller text has to make the dialog grow.
    EXPECT_GE(automatic, title->geometry().bottom());
    EXPECT_LT(automatic, ok);
    EXPECT_GT(description->y(), ok);
    EXPECT_LE(description->geometry().bottom(), dialog->height());
    // With nothing stored the automatic way is the marked one, so this is the failure text on
    // show. It has to fit between its own row and the manual row.
    auto* failure = child<QLabel>(*dialog, "m_lblErrUseAutomaticProxy");
    EXPECT_GE(failure->height(), failure->heightForWidth(failure->width()));
    EXPECT_LE(failure->geometry().bottom(), child<QWidget>(*dialog, "m_radioButtonUseManualProxy")->y());
}

// The credentials dialog gets all it needs through its constructor, so these tests do without a
// controller or a configuration.
class ProxyCredentialsDialogTest : public ::testing::Test {};

TEST_F(ProxyCredentialsDialogTest, TheRowsFollowTheProxyTypeAndTheDomainQuestion)
{
    // Showing the domain row and enabling it are separate results: the question for a domain
    // decides the first, the proxy type the second.
    struct Case {
        int type;
        bool domainWanted;
        bool passwordEnabled;
        bool domainShown;
        bool domainEnabled;
    };
    // SOCKS4 takes no password, so that box is disabled. Neither SOCKS type uses the domain box,
    // which stays disabled even when it is shown. The second row is the reverse: the box is hidden
    // but enabled.
    const Case cases[] = {
        {ProxyInfo::PT_HTTPS, true, true, true, true},      {ProxyInfo::PT_HTTPS, false, true, false, true},
        {ProxyInfo::PT_SOCKS5, true, true, true, false},    {ProxyInfo::PT_SOCKS4, true, false, true, false},
        {ProxyInfo::PT_HTTP_WEB, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.domainWanted);
        ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("proxy.corp : 3128"), c.type, c.domainWanted);
        dialog.show();
        EXPECT_EQ(child<QLabel>(dialog, "m_lblProxyInfo")->text(), QStringLiteral("proxy.corp : 3128"));
        EXPECT_TRUE(child<QWidget>(dialog, "m_editProxyUsername")->isEnabled());
        EXPECT_EQ(child<QWidget>(dialog, "m_editProxyPassword")->isEnabled(), c.passwordEnabled);
        EXPECT_EQ(child<QWidget>(dialog, "m_editDomain")->isVisible(), c.domainShown);
        EXPECT_EQ(child<QWidget>(dialog, "m_lblDomain")->isVisible(), c.domainShown);
        EXPECT_EQ(child<QWidget>(dialog, "m_editDomain")->isEnabled(), c.domainEnabled);
        // The notice about missing input must not greet the user; it appears only after a refused
        // OK.
        EXPECT_FALSE(child<QWidget>(dialog, "m_lblErrorEmptyUsernamePassword")->isVisible());
        // Limited to one row because the file name is fixed and a later row would replace the
        // image.
        if (c.type == ProxyInfo::PT_HTTPS && c.domainWanted)
            screenshot(dialog, QStringLiteral("proxy-credentials-dialog"));
    }
}

// One dialog is used for the refused and then the accepted OK, which shows that a refusal leaves
// it usable with the typed name still in place.
TEST_F(ProxyCredentialsDialogTest, OkNeedsANameAndAPasswordAndTheNoticeStays)
{
    ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("p : 1"), ProxyInfo::PT_HTTPS, true);
    dialog.show();
    auto* ok = child<QPushButton>(dialog, "m_btnOk");
    QTest::keyClicks(child<QCustomLineEdit>(dialog, "m_editProxyUsername"), QStringLiteral("alice"));
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(child<QLabel>(dialog, "m_lblErrorEmptyUsernamePassword")->isVisible());
    EXPECT_EQ(child<QLabel>(dialog, "m_lblErrorEmptyUsernamePassword")->text(),
              QStringLiteral("Incorrect username or password."));

    // A single blank is enough, so the input must not be trimmed before it is tested for being
    // empty, and password() has to return it unchanged.
    QTest::keyClicks(child<QCustomLineEdit>(dialog, "m_editProxyPassword"), QStringLiteral(" "));
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "a blank is a password";
    EXPECT_FALSE(dialog.isVisible());
    // After acceptance the dialog is hidden, so isVisible would be false for each child.
    // isVisibleTo asks whether the label would show if the dialog did, and so tells that the
    // notice itself was not taken away.
    EXPECT_TRUE(child<QLabel>(dialog, "m_lblErrorEmptyUsernamePassword")->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.userName(), QStringLiteral("alice"));
    EXPECT_EQ(dialog.password(), QStringLiteral(" "));

    // SOCKS4 sends a user name only: the name alone is enough there.
    ProxyAuthenticationRequestDialog socks4(nullptr, QStringLiteral("p : 1"), ProxyInfo::PT_SOCKS4, false);
    // The first OK is pressed with no name and must be refused. The second follows after a name
    // only, with the password box left alone.
    socks4.show();
    child<QPushButton>(socks4, "m_btnOk")->click();
    EXPECT_TRUE(socks4.isVisible()) << "a name is still needed";
    QTest::keyClicks(child<QCustomLineEdit>(socks4, "m_editProxyUsername"), QStringLiteral("bob"));
    child<QPushButton>(socks4, "m_btnOk")->click();
    EXPECT_EQ(socks4.result(), QDialog::Accepted);
    EXPECT_EQ(socks4.userName(), QStringLiteral("bob"));
}

TEST_F(ProxyCredentialsDialogTest, EveryWayOfDecliningEmptiesTheBoxes)
{
    // Each entry gets the dialog passed in, because a new one is made for every way of declining.
    const std::pair<const char*, std::function<void(ProxyAuthenticationRequestDialog&)>> ways[] = {
        {"Cancel", [](auto& dialog) { child<QPushButton>(dialog, "m_btnCancel")->click(); }},
        {"Escape", [](auto& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close", [](auto& dialog) { dialog.close(); }},
    };
    for (const auto& [name, decline] : ways) {
        SCOPED_TRACE(name);
        ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("p : 1"), ProxyInfo::PT_HTTPS, true);
        // exec() does not return until the dialog is closed, so the input has to be queued
        // beforehand. A timer of 0 fires as soon as the event loop inside exec() runs, and naming
        // the dialog as context drops the call if the dialog is gone by then.
        QTimer::singleShot(0, &dialog, [&dialog, decline] {
            QTest::keyClicks(child<QCustomLineEdit>(dialog, "m_editProxyUsername"), QStringLiteral("alice"));
            QTest::keyClicks(child<QCustomLineEdit>(dialog, "m_editProxyPassword"), QStringLiteral("wonder"));
            QTest::keyClicks(child<QCustomLineEdit>(dialog, "m_editDomain"), QStringLiteral("CORP"));
            decline(dialog);
        });
        // All three ways have to end as Rejected, including closing the window, for which no
        // button is pressed.
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        // The boxes were filled before declining, so empty answers mean that they were cleared. A
        // null and an empty QString compare equal, so either would do.
        EXPECT_EQ(dialog.userName(), QString());
        EXPECT_EQ(dialog.password(), QString());
        EXPECT_EQ(dialog.domain(), QString());
    }
}

} // namespace
