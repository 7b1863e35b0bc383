/*
 * Drives the start widgets as a user and a controller would and checks what they show, store and
 * emit. The two panel fixtures build on StartFixture: SetUp() creates a panel, adds it to the
 * window and shows it, so their tests begin with an open page and then send keys, set fields or
 * emit the controller's signals. The lounge tests build their own dialogs and feed them session
 * XML, dial-in answers and picture data directly, with no server. Text and picture helpers are
 * tested as plain functions on tables of input and expected output. Widgets are found by object
 * name, so those names are part of what the tests rely on.
 */
#include "StartFixture.h"
#include "base/XMLItem.h"
#include "controller/AccountState.h"
#include "controller/SessionLifecycle.h"
#include "session/wire/Text.h"
#include "settings/ConfigurationManager.h"
#include "support/Wait.h"
#include "ui/shell/SessionIdLineEdit.h"
#include "ui/start/AccountInformationPanel.h"
#include "ui/start/AccountInformationWidget.h"
#include "ui/start/FactLabel.h"
#include "ui/start/JoinConnectingWidget.h"
#include "ui/start/JoinSessionPanel.h"
#include "ui/start/JoinSessionWidget.h"
#include "ui/start/StartSessionAuthenticationFailedWidget.h"
#include "ui/start/WaitingLoungeDialog.h"
#include "ui/start/WaitingLoungePicture.h"
#include "ui/start/WaitingLoungeText.h"
#include "web/DownloadManager.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

namespace {

using JoinArguments = QList<QVariant>;

class JoinPanelTest : public test::StartFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the window and controller used on the next lines come from
        // it.
        StartFixture::SetUp();
        panel = QSharedPointer<JoinSessionPanel>::create(*window, *orv);
        window->addPanel(panel);
        window->show();
        panel->showPanel();
        form = panel->joinForm();
        // A fatal failure in SetUp() keeps the test body from running, so the tests may use form
        // without checking it again.
        ASSERT_NE(form, nullptr);
    }

    // Searches the whole tree below parent and matches both type and object name. The result is
    // null if either differs, and callers use it unchecked.
    template <typename T>
    T* child(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QLatin1StringView(name));
    }

    QSharedPointer<JoinSessionPanel> panel;
    // Taken from the panel and not deleted here; it is valid for as long as the panel keeps its
    // form.
    JoinSessionWidget* form = nullptr;
};

TEST_F(JoinPanelTest, JoinChecksKeyAndTrimmedNameAndSendsTheKeyWithDashes)
{
    // The spy is in place before the first key press, so a count of 0 in the loop really means
    // that no join was sent.
    QSignalSpy joins(form, &JoinSessionWidget::joinSessionKey);
    auto* key = child<SessionIdLineEdit>(form, "m_editSessionId");
    auto* name = child<QLineEdit>(form, "m_editYourName");
    struct Case {
        const char* key;
        const char* name;
        const char* box;
    };
    // Each row spoils one field and leaves the other valid, so it is clear which check raised the
    // box. Eight digits fail for their number, and a name of three blanks counts as no name
    // because it is trimmed first.
    const Case cases[] = {
        {"", "Bob", "Please enter a session ID."},
        {"12345678", "Bob", "Please enter a 9-digit session ID."},
        {"123456789", "", "Please enter your name."},
        {"123456789", "   ", "Please enter your name."},
    };
    for (const Case& c : cases) {
        // The std::string in the middle turns this into text joining; two plain char pointers
        // could not be added.
        SCOPED_TRACE(c.key + std::string("/") + c.name);
        // Emptied for each case, since the check below compares the whole list: exactly one box,
        // with exactly this text.
        boxes.clear();
        key->setText(QString::fromLatin1(c.key));
        name->setText(QString::fromLatin1(c.name));
        // Return runs the join even while the button is still disabled (no profiles yet).
        QTest::keyClick(form, Qt::Key_Return);
        EXPECT_EQ(boxes, QStringList{QString::fromLatin1(c.box)});
        EXPECT_EQ(joins.count(), 0);
    }
    // Confirms that the button was off during the loop, so the boxes came from the key press and
    // not from a usable button.
    EXPECT_FALSE(child<QPushButton>(form, "m_btnJoinSession")->isEnabled());

    boxes.clear();
    key->setText(QStringLiteral("123456789"));
    name->setText(QStringLiteral("  Bob  "));
    // Key_Enter is the keypad's key, Key_Return the main one used above; both must start the join.
    QTest::keyClick(form, Qt::Key_Enter);
    ASSERT_EQ(joins.count(), 1);
    // Argument 0 is the key, grouped in threes though it was set as 123456789. Argument 2 is the
    // name, with the blanks around Bob removed.
    EXPECT_EQ(joins[0][0].toString(), QStringLiteral("123-456-789"));
    EXPECT_EQ(joins[0][2].toString(), QStringLiteral("Bob"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(JoinPanelTest, TheFormOffersTheStoredDisplayName)
{
    orv->configuration().setSaveAccountInfo(true);
    orv->configuration().setAccountDisplayName(QStringLiteral("Ann Example"));
    // SetUp() has already shown the form, before the name was stored, so the panel is closed and
    // opened again to make it take up the setting.
    panel->hidePanel();
    panel->showPanel();
    EXPECT_EQ(child<QLineEdit>(form, "m_editYourName")->text(), QStringLiteral("Ann Example"));
}

TEST_F(JoinPanelTest, FollowsTheControllerAndACancelClosesItWithTheKeyKept)
{
    // Set without dashes here and expected as 987-654-321 near the end, after the form has been
    // left and reopened.
    child<SessionIdLineEdit>(form, "m_editSessionId")->setText(QStringLiteral("987654321"));
    // Qt signals are public, so the test emits them itself and plays the controller's part.
    emit orv->enableJoinButton();
    EXPECT_TRUE(child<QPushButton>(form, "m_btnJoinSession")->isEnabled());
    screenshot(*window, QStringLiteral("join-form"));

    emit orv->setPanelJoinStateConnecting();
    // The state is polled, not read once, so the test does not depend on the page having changed
    // by the time emit returns.
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == JoinSessionPanel::CONNECTING; }));
    // Fetched once the state is CONNECTING. The same pointer is used again for the cancel below,
    // so the page has to survive a return to the form.
    JoinConnectingWidget* connecting = panel->connectingPage();
    ASSERT_NE(connecting, nullptr);
    EXPECT_TRUE(panel->isPanelVisible());
    EXPECT_TRUE(connecting->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(child<QLabel>(connecting, "m_lblConnectingSession")->text(),
              QStringLiteral("Connecting to the session..."));
    // The text changes in place: the panel stays on the connecting page.
    emit orv->waitingForPresenterChanged(true);
    EXPECT_EQ(child<QLabel>(connecting, "m_lblConnectingSession")->text(), QStringLiteral("Awaiting presenter..."));
    screenshot(*window, QStringLiteral("join-connecting"));

    // A failed join brings the form back, shown.
    emit orv->setPanelJoinStateJoinSession();
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == JoinSessionPanel::JOIN_FORM; }));
    EXPECT_TRUE(form->isVisible());

    // A cancel from the connecting page closes the panel; the controller's answer does not open it again.
    emit orv->setPanelJoinStateConnecting();
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == JoinSessionPanel::CONNECTING; }));
    connecting->onBtnClose();
    drainEvents();
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == JoinSessionPanel::JOIN_FORM; }));
    // The state is already JOIN_FORM here. A second drain gives a late event the chance to reopen
    // the panel before the check that it stays closed.
    drainEvents();
    EXPECT_FALSE(panel->isPanelVisible());
    panel->showPanel();
    EXPECT_EQ(child<SessionIdLineEdit>(form, "m_editSessionId")->text(), QStringLiteral("987-654-321"));

    // So does a cancel from the status-bar menu, which goes to the controller without the page.
    emit orv->setPanelJoinStateConnecting();
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == JoinSessionPanel::CONNECTING; }));
    // Without an open panel at this point, the closed panel expected after the cancel would prove
    // nothing.
    ASSERT_TRUE(panel->isPanelVisible());
    orv->sendCancelJoinSession();
    drainEvents();
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == JoinSessionPanel::JOIN_FORM; }));
    drainEvents();
    EXPECT_FALSE(panel->isPanelVisible());
}

TEST_F(JoinPanelTest, AfterAViewersSessionTheFormComesBackOnlyForAUserWithAnAccount)
{
    // SetUp() left the panel open; it must start closed so that visibility tells whether the
    // signal opened it.
    panel->hidePanel();
    // A guest is offered the account panel alone instead.
    emit orv->clearSessionPanels(false, Orv::Role::Viewer);
    // That nothing happens cannot be waited for, so pending events are run and the panel is then
    // checked once.
    drainEvents();
    EXPECT_FALSE(panel->isPanelVisible());

    // With an account set, the same signal with the same arguments now has to open the panel. The
    // account alone makes the difference.
    orv->account().setAuthInfo(AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("secret")));
    emit orv->clearSessionPanels(false, Orv::Role::Viewer);
    ASSERT_TRUE(test::waitUntil([&] { return panel->isPanelVisible(); }));
    EXPECT_EQ(panel->widgetState(), JoinSessionPanel::JOIN_FORM);
}

class AccountPanelTest : public test::StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        // The login is stored first, and what the settings return is then given to the live
        // account, so both hold the same value. This happens before the panel is built, so its
        // fields come up filled.
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("secret")));
        orv->account().setAuthInfo(orv->configuration().getAccountAuthInfo());
        panel = QSharedPointer<AccountInformationPanel>::create(*window, *orv);
        window->addPanel(panel);
        window->show();
        panel->showPanel();
        widget = panel->accountWidget();
        ASSERT_NE(widget, nullptr);
    }

    QLineEdit* edit(const char* name) { return widget->findChild<QLineEdit*>(QLatin1StringView(name)); }
    // isVisible() is also false when a parent is hidden, so a false result says something about
    // the message only while the panel is open.
    bool errorShown() { return widget->findChild<QLabel*>(QStringLiteral("m_lblErrorMessage"))->isVisible(); }

    QSharedPointer<AccountInformationPanel> panel;
    AccountInformationWidget* widget = nullptr;
};

TEST_F(AccountPanelTest, AnUntouchedPasswordKeepsTheTokenAndOneEmptyFieldIsAnError)
{
    // A copy taken before the edits; its password() is the token that has to survive them.
    const AccountAuthInfo ann = orv->account().authInfo();
    // The field holds filler text in place of the password. As long as the user leaves it alone,
    // OK must keep the token and not store the filler as a new password.
    EXPECT_TRUE(widget->holdsPasswordPlaceholder());
    EXPECT_NE(edit("m_Password")->text(), QStringLiteral("secret"));
    screenshot(*window, QStringLiteral("account"));

    edit("m_Username")->setText(QStringLiteral("  anna "));
    edit("m_DisplayName")->setText(QStringLiteral(" Anna "));
    QTest::keyClick(widget, Qt::Key_Return);
    // The expected value joins the new, trimmed login with the old token: "  anna " becomes "anna"
    // and the password part is unchanged.
    EXPECT_EQ(orv->account().authInfo(), AccountAuthInfo(QStringLiteral("anna"), ann.password()));
    EXPECT_EQ(orv->configuration().getAccountAuthInfo(), orv->account().authInfo());
    EXPECT_EQ(orv->configuration().getAccountDisplayName(), QStringLiteral("Anna"));
    EXPECT_FALSE(panel->isPanelVisible());
    EXPECT_TRUE(boxes.isEmpty());

    panel->showPanel();
    // Only the user name is emptied. One empty field is refused: the panel stays open with its
    // message, and the live account becomes invalid while the stored one stays.
    edit("m_Username")->setText(QString());
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_TRUE(panel->isPanelVisible());
    EXPECT_TRUE(errorShown());
    EXPECT_FALSE(orv->account().authInfo().isValid());
    // What was stored before this OK is put back.
    EXPECT_EQ(orv->configuration().getAccountAuthInfo(), AccountAuthInfo(QStringLiteral("anna"), ann.password()));
    EXPECT_TRUE(edit("m_Password")->text().isEmpty());
    screenshot(*window, QStringLiteral("account-error"));
    // keyClicks() sends key events as typing does, and a single letter is enough to take the
    // message away.
    QTest::keyClicks(edit("m_Username"), QStringLiteral("x"));
    EXPECT_FALSE(errorShown());
}

TEST_F(AccountPanelTest, TheSaveBoxFollowsTheSettingAndUncheckedStoresNothing)
{
    auto* save = widget->findChild<QCheckBox*>(QStringLiteral("m_SaveUsernameAndPassword"));
    EXPECT_TRUE(save->isChecked());
    save->setChecked(false);
    edit("m_Username")->setText(QStringLiteral("bob"));
    edit("m_Password")->setText(QStringLiteral("bob-password"));
    // A display name of blanks counts as empty. It does not stop the OK, but a box tells the user
    // that the OS login name will be used.
    edit("m_DisplayName")->setText(QStringLiteral("   "));
    QTest::mouseClick(widget->findChild<QPushButton*>(QStringLiteral("m_OK")), Qt::LeftButton);
    // Fatal on purpose, as the next line reads boxes[0].
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("will use your OS login name."))) << boxes[0].toStdString();
    EXPECT_EQ(orv->account().authInfo(),
              AccountAuthInfo::fromPlainPassword(QStringLiteral("bob"), QStringLiteral("bob-password")));
    // The unchecked box is itself stored as a setting, while the login is not: the live account is
    // bob, and the settings still hold ann from SetUp().
    EXPECT_FALSE(orv->configuration().getSaveAccountInfo());
    EXPECT_EQ(orv->configuration().getAccountAuthInfo().login(), QStringLiteral("ann"));

    // A panel made afresh (the next start) starts with the box as the user left it.
    AccountInformationWidget again(*panel, *orv, nullptr);
    EXPECT_FALSE(again.findChild<QCheckBox*>(QStringLiteral("m_SaveUsernameAndPassword"))->isChecked());
}

TEST_F(AccountPanelTest, TheLoginFailedPageStoresWhatWasEnteredAndMarksItsFields)
{
    // A child of the window, yet on the stack: it is destroyed at the end of the test, before the
    // fixture's window, and takes itself off its parent on the way.
    StartSessionAuthenticationFailedWidget page(*panel, *orv, window.get());
    QSignalSpy back(&page, &StartSessionAuthenticationFailedWidget::returnToInstantSessions);
    page.setReasonCode(StartSessionAuthenticationFailedWidget::USERNAME_INCORRECT);
    // Both fields are expected in red after the two calls, so a second reason must not clear the
    // mark of the first.
    page.setReasonCode(StartSessionAuthenticationFailedWidget::PASSWORD_INCORRECT);
    auto* user = page.findChild<QLineEdit*>(QStringLiteral("m_editUsername"));
    auto* password = page.findChild<QLineEdit*>(QStringLiteral("m_editPassword"));
    EXPECT_TRUE(user->styleSheet().contains(QStringLiteral("red")));
    EXPECT_TRUE(password->styleSheet().contains(QStringLiteral("red")));
    // The page is not shown yet, so isVisible() would be false for any child; isHidden() asks
    // about the button's own state.
    EXPECT_FALSE(page.findChild<QPushButton*>(QStringLiteral("m_btnForgottenPass"))->isHidden());
    EXPECT_EQ(user->text(), QStringLiteral("ann"));
    page.show();
    screenshot(page, QStringLiteral("login-failed"));

    // An empty password leaves no account: the refused one is not kept, here or in the settings.
    ASSERT_TRUE(orv->account().authInfo().isValid());
    // With saving off or no valid account beforehand, the empty results below would not show that
    // anything was removed.
    ASSERT_TRUE(orv->configuration().getSaveAccountInfo());
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_FALSE(orv->account().authInfo().isValid());
    EXPECT_EQ(orv->configuration().getAccountAuthInfo(), AccountAuthInfo());
    // The page asks to go back even though the entry left no account.
    EXPECT_EQ(back.count(), 1);

    // Just the password is set: the user field still holds ann, although the account itself was
    // emptied by the step before.
    password->setText(QStringLiteral("new-password"));
    QTest::keyClick(&page, Qt::Key_Enter);
    EXPECT_EQ(orv->account().authInfo(),
              AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("new-password")));
}

TEST(WaitingLoungeText, FormsTheFactsAsTheLoungeShowsThem)
{
    // Minutes are split by 60: 135 is 2 * 60 + 15, so "2 hours 15 min". A zero part is left out,
    // one hour is singular, and zero or negative minutes give an empty text.
    const std::pair<int, const char*> durations[] = {
        {0, ""},          {45, "45 min"},          {60, "1 hour"}, {90, "1 hour 30 min"},
        {120, "2 hours"}, {135, "2 hours 15 min"}, {-30, ""},      {-90, ""}};
    for (const auto& [minutes, text] : durations)
        EXPECT_EQ(WaitingLoungeText::getDurationStr(minutes), QString::fromLatin1(text)) << minutes;

    // Nine digits form three groups and five split into 3 and 2, while four stay whole. Dashes
    // already present are not doubled, and an empty key gives one blank, not an empty string.
    const std::pair<const char*, const char*> keys[] = {
        {"123456789", "123-456-789"}, {"123-456", "123-456"}, {"1234", "1234"}, {"12345", "123-45"}, {"", " "}};
    for (const auto& [key, grouped] : keys)
        EXPECT_EQ(WaitingLoungeText::groupedKey(QString::fromLatin1(key)), QString::fromLatin1(grouped)) << key;

    // The zone name follows the bracketed offset; its last underscore part is dropped and the
    // other underscores become blanks. Without a name the offset itself is shown. The last row is
    // cut to 20 characters plus three dots.
    const std::pair<const char*, const char*> zones[] = {
        {"20300514120000 (UTC+01:00)_Europe/Berlin_UTC+01", "Europe/Berlin"},
        {"20300514120000 (UTC-05:00)_Eastern_Standard_UTC-05", "Eastern Standard"},
        {"20300514120000 (UTC+00:00)", "(UTC+00:00)"},
        {"20300514120000 (UTC+02:00)_A_very_long_zone_name_here_UTC+02", "A very long zone nam..."},
    };
    for (const auto& [start, zone] : zones)
        EXPECT_EQ(WaitingLoungeText::elide(WaitingLoungeText::parseSessionTimeZone(QString::fromLatin1(start))),
                  QString::fromLatin1(zone))
            << start;

    // With false the time is in 24-hour form, and the digits are taken as written, without
    // applying the offset.
    EXPECT_EQ(WaitingLoungeText::parseSessionTime(QStringLiteral("20300514130500 (UTC+00:00)"), false),
              QStringLiteral("2030-05-14 13:05"));
    // The hour after midnight and the hour after noon are both written as 12, so 0030 gives 12:30
    // AM and 1210 gives 12:10 PM.
    const std::pair<const char*, const char*> twelve[] = {
        {"20300514130500", "01:05 PM"}, {"20300514003000", "12:30 AM"}, {"20300514121000", "12:10 PM"}};
    for (const auto& [start, time] : twelve)
        EXPECT_TRUE(WaitingLoungeText::parseSessionTime(QString::fromLatin1(start), true).endsWith(QLatin1String(time)))
            << start;
    // A start in a daylight-saving gap somewhere is still a valid date and time.
    EXPECT_EQ(WaitingLoungeText::parseSessionTime(QStringLiteral("20300331023000"), false),
              QStringLiteral("2030-03-31 02:30"));
    EXPECT_TRUE(WaitingLoungeText::parseSessionTime(QStringLiteral("garbage"), false).isEmpty());
    // The limit itself: a text of exactly 20 characters is not cut.
    EXPECT_EQ(WaitingLoungeText::elide(QString(20, u'a')), QString(20, u'a'));
}

TEST(WaitingLoungePicture, DownloadsOnceReusesAndReplacesOnlyItsOwnEntry)
{
    QTemporaryDir folder;
    WaitingLoungePicture pictures(folder.path());
    const QString first = QStringLiteral("http://127.0.0.1/pictures/lounge.png?1:a");
    const QString other = QStringLiteral("http://127.0.0.1/pictures/other.jpg?1:b");

    // The call does more than answer: it also notes the address, which is why the same question
    // gets a different answer next time.
    auto decision = pictures.verifyWlUrl(first);
    EXPECT_TRUE(decision.download);
    EXPECT_FALSE(decision.useStored);
    // No file yet (the download failed): not asked again in this waiting period.
    EXPECT_FALSE(pictures.verifyWlUrl(first).download);
    // A new period forgets the failed attempt, so the missing picture may be fetched once more.
    pictures.newWaitingPeriod();
    EXPECT_TRUE(pictures.verifyWlUrl(first).download);

    // The test writes the file itself, in place of a finished download. From here on the file's
    // presence decides: use it and do not download.
    QFile file(pictures.filePath(first));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture");
    file.close();
    // The name comes from the last part of the address without its extension or query, so
    // lounge.png becomes wl_lounge.bin.
    EXPECT_EQ(pictures.filePath(first), QDir(folder.path()).filePath(QStringLiteral("wl_lounge.bin")));
    decision = pictures.verifyWlUrl(first);
    EXPECT_TRUE(decision.useStored);
    EXPECT_FALSE(decision.download);

    // This second entry is there so that the list check below can show that it is left alone.
    EXPECT_TRUE(pictures.verifyWlUrl(other).download);
    // The same name under a new address: its entry alone changes and its old picture is gone.
    const QString changed = QStringLiteral("http://127.0.0.1/new/lounge.png?1:c");
    decision = pictures.verifyWlUrl(changed);
    EXPECT_TRUE(decision.download);
    EXPECT_FALSE(decision.useStored);
    // Both lounge addresses lead to the same file name, so the old picture has to go; otherwise it
    // would pass for the new one.
    EXPECT_FALSE(QFile::exists(pictures.filePath(first)));
    QFile list(pictures.listPath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // One line per picture: name, blank, full address, newline. The lounge line carries the new
    // address and the other line is unchanged.
    EXPECT_EQ(list.readAll(), QByteArray("lounge " + changed.toLatin1() + "\nother " + other.toLatin1() + "\n"));

    // A 0 before the colon means no download, unlike the 1 in the addresses above. An address
    // without a query is fetched once, and an empty one not at all.
    EXPECT_FALSE(pictures.verifyWlUrl(QStringLiteral("http://127.0.0.1/off.png?0:x")).download);
    EXPECT_TRUE(pictures.verifyWlUrl(QStringLiteral("http://127.0.0.1/plain.png")).download);
    EXPECT_FALSE(pictures.verifyWlUrl(QStringLiteral("http://127.0.0.1/plain.png")).download);
    EXPECT_FALSE(pictures.verifyWlUrl({}).download);
}

TEST(WaitingLoungePicture, FitsIntoTheLabel)
{
    const QSize label(600, 294);
    // The proportions are kept and small pictures are not enlarged. 1200x300 is limited by width
    // (600 / 1200 = 0.5, so 600x150), 300x588 by height (294 / 588 = 0.5, so 150x294).
    const std::pair<QSize, QSize> cases[] = {{{300, 200}, {300, 200}},
                                             {{1200, 300}, {600, 150}},
                                             {{300, 588}, {150, 294}},
                                             {{1200, 588}, {600, 294}},
                                             {{600, 294}, {600, 294}}};
    for (const auto& [picture, fitted] : cases)
        EXPECT_EQ(WaitingLoungePicture::bestFit(picture, label), fitted) << picture.width() << "x" << picture.height();
}

class LoungeTest : public test::StartFixture {};

TEST_F(LoungeTest, ShowsTheMeetingAsPlainTextAndGrowsForTheCallArea)
{
    WaitingLoungeDialog lounge(*orv, nullptr);
    const QString topic = QStringLiteral("<b>Review</b> of the quarter");
    // The values are encoded because they contain angle brackets that would otherwise be read as
    // XML. TOPIC in capitals checks that the case of element names does not matter, and
    // <session_key> in the call text is to be replaced by the key.
    lounge.setSessionInfo(QStringLiteral("<session><TOPIC>%1</TOPIC><organizer>%2</organizer><key>123456789</key>"
                                         "<duration>90</duration><start_local_time>20300514120000 (UTC+00:00)"
                                         "</start_local_time><include_call_info>1</include_call_info>"
                                         "<use_external_call_info>yes</use_external_call_info><call_info>%3"
                                         "</call_info></session>")
                              .arg(tools::Text::encode(topic), tools::Text::encode(QStringLiteral("Alice")),
                                   tools::Text::encode(QStringLiteral("<i>Dial</i> <session_key>"))));
    lounge.update();
    const auto value = [&](const char* name) { return lounge.findChild<QLabel*>(QLatin1StringView(name))->text(); };
    // The tags count as ordinary characters: the first 20 are kept and three dots added.
    EXPECT_EQ(value("m_lblTopicVar"), QStringLiteral("<b>Review</b> of the..."));
    EXPECT_EQ(lounge.findChild<QLabel*>(QStringLiteral("m_lblTopicVar"))->textFormat(), Qt::PlainText);
    EXPECT_EQ(value("m_lblOrganizerVar"), QStringLiteral("Alice"));
    EXPECT_EQ(value("m_lblDurationVar"), QStringLiteral("1 hour 30 min"));
    EXPECT_EQ(value("m_lblSessionIDVar"), QStringLiteral("123-456-789"));
    EXPECT_EQ(value("m_lblTimeZoneVar"), QStringLiteral("(UTC+00:00)"));
    // The request needs the bare digits, not the grouped form that the label shows.
    EXPECT_EQ(lounge.retrieveSessionKeyForTelcoListRequest(), QStringLiteral("123456789"));
    // No dial-in numbers yet: the call area stays hidden.
    EXPECT_FALSE(lounge.isCallInfoShown());
    EXPECT_EQ(lounge.height(), 475);

    XMLItem answer;
    ASSERT_TRUE(answer.parse("<answer><reason>Success</reason><entry><abb>DE</abb><name>Germany</name>"
                             "<num>+49 30 1234</num></entry></answer>"));
    // The answer is handed straight to the handler. Its one number is enough to open the call
    // area, and the dialog grows from 475 to 588.
    lounge.onCommThreadResponse(WaitingLoungeDialog::kTelcoListRequest, answer);
    EXPECT_TRUE(lounge.isCallInfoShown());
    EXPECT_EQ(lounge.height(), 588);
    EXPECT_EQ(lounge.findChild<QTextEdit*>(QStringLiteral("m_editCallInfo"))->toPlainText(),
              QStringLiteral("<i>Dial</i> 123456789"));
    lounge.show();
    screenshot(lounge, QStringLiteral("waiting-lounge"));
}

// Whether the call area opens, with dial-in numbers known, and the duration as the meeting writes it.
TEST_F(LoungeTest, OpensTheCallAreaForAnyCallTextTheMeetingIncludes)
{
    struct Case {
        const char* facts;
        bool callArea;
        const char* callText;
        const char* duration;
    };
    // The flags are accepted as 1 or true. "90 min" is read as 90, while "soon" has no number and
    // shows a blank. In the last row the call text is ignored because call information is not
    // included.
    const Case cases[] = {
        // Call information included, but no text of the meeting's own: a blank text, and the area open all the same.
        {"<include_call_info>1</include_call_info><use_external_call_info>1</use_external_call_info>"
         "<duration>90 min</duration>",
         true, " ", "1 hour 30 min"},
        {"<include_call_info>true</include_call_info><duration>45</duration>", true, "To join the conference call",
         "45 min"},
        {"<include_call_info>no</include_call_info><use_external_call_info>1</use_external_call_info>"
         "<call_info>0041</call_info><duration>soon</duration>",
         false, " ", " "},
    };
    XMLItem numbers;
    ASSERT_TRUE(numbers.parse("<answer><reason>Success</reason><entry><abb>DE</abb><name>Germany</name>"
                              "<num>+49 30 1234</num></entry></answer>"));
    for (const Case& meeting : cases) {
        // A new dialog for each row, so the height and call area of one meeting cannot carry over
        // to the next.
        WaitingLoungeDialog lounge(*orv, nullptr);
        // The numbers arrive before the meeting here, the reverse of the test above; the area has
        // to open in either order.
        lounge.onCommThreadResponse(WaitingLoungeDialog::kTelcoListRequest, numbers);
        lounge.setSessionInfo(QStringLiteral("<session><key>123456789</key>%1</session>").arg(meeting.facts));
        lounge.updateInfo();
        EXPECT_EQ(lounge.isCallInfoShown(), meeting.callArea) << meeting.facts;
        EXPECT_EQ(lounge.height(), meeting.callArea ? 588 : 475) << meeting.facts;
        // Only the beginning is compared, since the standard text goes on after these words.
        EXPECT_TRUE(lounge.findChild<QTextEdit*>(QStringLiteral("m_editCallInfo"))
                        ->toPlainText()
                        .startsWith(QLatin1StringView(meeting.callText)))
            << meeting.facts;
        EXPECT_EQ(lounge.findChild<QLabel*>(QStringLiteral("m_lblDurationVar"))->text(),
                  QLatin1StringView(meeting.duration))
            << meeting.facts;
    }
}

// The organizer is never cut: a name longer than its place keeps its text, ends in an ellipsis on the screen and
// shows whole as a tip; a short one is painted as it stands.
TEST_F(LoungeTest, ALongOrganizerStaysWholeBehindAnEllipsis)
{
    const QString name = QStringLiteral("Maximiliane Alexandrowna von Hohenzollern-Sigmaringen");
    WaitingLoungeDialog lounge(*orv, nullptr);
    lounge.setSessionInfo(QStringLiteral("<session><organizer>%1</organizer><topic>%2</topic></session>")
                              .arg(tools::Text::encode(name), tools::Text::encode(QStringLiteral("Review"))));
    lounge.updateInfo();
    // Shown before isElided() is asked, because whether the name fits depends on the width that
    // the layout gives the label.
    lounge.show();
    auto* organizer = lounge.findChild<FactLabel*>(QStringLiteral("m_lblOrganizerVar"));
    ASSERT_NE(organizer, nullptr);
    EXPECT_EQ(organizer->text(), name);
    EXPECT_TRUE(organizer->isElided());
    EXPECT_FALSE(lounge.findChild<FactLabel*>(QStringLiteral("m_lblTopicVar"))->isElided());

    // Built by hand, as no mouse rests on the label. sendEvent() delivers at once and does not
    // take ownership, so the event can live on the stack.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), organizer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(organizer, &tip);
    EXPECT_TRUE(test::waitUntil([&] { return QToolTip::isVisible() && QToolTip::text() == name; }));
    screenshot(lounge, QStringLiteral("waiting-lounge-long-organizer"));
}

TEST_F(LoungeTest, RepeatsAFailedDialInRequestTenTimesAtMost)
{
    WaitingLoungeDialog lounge(*orv, nullptr);
    for (int failure = 1; failure <= 10; ++failure) {
        lounge.onCommThreadError(0);
        EXPECT_EQ(lounge.m_telcoRetryCount, failure);
    }
    // The eleventh failure in a row sets the count back to 0 instead of 11, which ends the series
    // of repeats.
    lounge.onCommThreadError(0);
    EXPECT_EQ(lounge.m_telcoRetryCount, 0);
}

TEST_F(LoungeTest, TheMeetingsPictureIsDownloadedOnceAndReusedAfterARestart)
{
    const QString info = QStringLiteral("<session><key>123456789</key><wl_url>http://127.0.0.1:9/pics/room.png?1:x"
                                        "</wl_url></session>");
    // Declared outside the block because the bytes are needed after the image and buffer are gone.
    QByteArray png;
    {
        QImage image(1200, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    {
        // Declared before the lounge, so it is destroyed after it and the lounge's pointer stays
        // valid throughout.
        DownloadManager downloads;
        WaitingLoungeDialog lounge(*orv, &downloads);
        lounge.setSessionInfo(info);
        lounge.update();
        EXPECT_TRUE(lounge.usesDefaultPicture());
        // Stands in for the end of a download, so nothing has to be fetched from the address. The
        // lounge then scales the 1200x300 image to 600x150 and stores it.
        downloads.onTaskComplete(DownloadManager::DT_WAITING_LOUNGE, reinterpret_cast<unsigned char*>(png.data()),
                                 int(png.size()));
        EXPECT_FALSE(lounge.usesDefaultPicture());
        EXPECT_EQ(lounge.picture().size(), QSize(600, 150));
        EXPECT_TRUE(QFile::exists(lounge.getFilePath()));
    }
    // The next start shows the stored picture at once.
    WaitingLoungeDialog again(*orv, nullptr);
    // This dialog has no download manager, so the picture it shows can come only from the file
    // stored by the first one.
    again.setSessionInfo(info);
    again.update();
    EXPECT_FALSE(again.usesDefaultPicture());
    EXPECT_EQ(again.picture().size(), QSize(600, 150));
}

} // namespace
