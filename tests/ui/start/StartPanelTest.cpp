/*
 * Drives the start panel without a server: tests emit the controller's signals, hand prepared XML
 * answers to the profile store or to today's list, and send keys and clicks to the pages. They
 * then compare the panel's remembered state with the page the window really shows, since the two
 * can differ while the panel is hidden. Signal spies catch what a page would send on to start a
 * session. Panel switches asked for by signal are queued, so events are drained before the outcome
 * is checked.
 */
#include "StartPanelFixture.h"
#include "base/XMLItem.h"
#include "controller/AccountState.h"
#include "scheduler/ReservationData.h"
#include "session/wire/Text.h"
#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/Tools.h"
#include "ui/start/SSProfileWidget.h"
#include "ui/start/SSStartWidget.h"
#include "ui/start/SSTodayWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionSetPasswordWidget.h"
#include "ui/start/StartSessionViewingDirectionWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using Keys = ConfigurationManager::ApplicationSettings;

namespace {

// Adds two shortcuts to the fixture: opening the instant-session page and writing one application
// setting.
class StartPanel : public test::StartPanelFixture {
protected:
    StartSessionInstantSessionsWidget& showInstantPage()
    {
        // The page is fetched only after the switch and a round of events, because the returned
        // reference needs a page that exists.
        panel->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
        drainEvents();
        return *panel->instantSessionsWidget();
    }

    template <typename Value>
    void setAppSetting(const QString& key, const Value& value)
    {
        orv->configuration().setAppSetting(key, value);
    }
};

// Every switch the controller asks for, and the page the window then shows.
TEST_F(StartPanel, PagesFollowTheControllersSignals)
{
    // A profile is in the store before the first switch, so the steps do not run into the case of
    // an empty profile list, which has a test of its own.
    addProfile(QStringLiteral("Standard"), 1, true);
    // One signal and its outcome. A null page means that the panel takes the state but shows
    // nothing.
    struct Step {
        const char* what;
        std::function<void(Orv&)> emitter;
        StartSessionPanel::WidgetState state;
        const char* page;
    };
    // The steps run in this order on one panel, and each starts from what the one before left.
    // "created" hides the panel, for example, so the page seen after "failed with notice" must
    // have been brought back by that signal.
    const Step steps[] = {
        {"password asked", [](Orv& o) { emit o.setPanelStartStateSetPassword(); }, StartSessionPanel::SET_PASSWORD,
         "StartSessionSetPasswordWidget"},
        {"loading", [](Orv& o) { emit o.setPanelStartSessionLoading(); }, StartSessionPanel::LOADING,
         "StartSessionLoadingWidget"},
        {"direction asked",
         [](Orv& o) {
             // These three values are read back from the direction page after the loop, when later
             // steps have already switched to other pages.
             emit o.startSessionViewingDirectionSetAtSessionStart(QStringLiteral("111222333"), QStringLiteral("pw"),
                                                                  QStringLiteral("Ann"));
         },
         StartSessionPanel::VIEWING_DIRECTION, "StartSessionViewingDirectionWidget"},
        {"starting", [](Orv& o) { emit o.setPanelStartSessionStarting(); }, StartSessionPanel::STARTING,
         "StartSessionStartingWidget"},
        {"created", [](Orv& o) { emit o.setPanelStartStateInstantSessions(false); },
         StartSessionPanel::INSTANT_SESSIONS, nullptr},
        {"failed with notice", [](Orv& o) { emit o.setPanelStartStateInstantSessions(true); },
         StartSessionPanel::INSTANT_SESSIONS, "StartSessionInstantSessionsWidget"},
        {"organizer's session cleared",
         [](Orv& o) {
             // Hides the page first. The step before left the instant page open, and without this
             // line the check would pass even if the clearing signal did nothing.
             emit o.setPanelStartStateInstantSessions(false);
             emit o.clearSessionPanels(false, Orv::Role::Presenter);
         },
         StartSessionPanel::INSTANT_SESSIONS, "StartSessionInstantSessionsWidget"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.emitter(*orv);
        // Queued: nothing moves before the emitting code has returned.
        drainEvents();
        EXPECT_EQ(panel->widgetState(), step.state);
        IPanelWidget* page = shownPage();
        if (step.page) {
            ASSERT_TRUE(page);
            EXPECT_EQ(page->objectName(), QLatin1String(step.page));
            // The instant page comes up in more than one step; showing it again must not put it on
            // the stack a second time.
            EXPECT_EQ(window->stack().count(page), 1);
        } else {
            EXPECT_FALSE(page);
        }
    }
    // The direction page must still hold the key, password and name it was handed, although the
    // panel has moved on since.
    QString key, password, name;
    panel->viewingDirectionWidget()->getSessionParameters(key, password, name);
    EXPECT_EQ(key, QStringLiteral("111222333"));
    EXPECT_EQ(password, QStringLiteral("pw"));
    EXPECT_EQ(name, QStringLiteral("Ann"));

    // A viewer's session, or a new start about to begin, leaves the panel as it is.
    emit orv->setPanelStartStateInstantSessions(false);
    emit orv->clearSessionPanels(false, Orv::Role::Viewer);
    emit orv->clearSessionPanels(true, Orv::Role::Presenter);
    drainEvents();
    // The signal before the two clearing ones hid the page, so a wrong reaction to either of them
    // would show up here as an open page.
    EXPECT_FALSE(shownPage());

    // Outside the idle state a switch only changes the remembered page.
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    emit orv->setPanelStartSessionStarting();
    drainEvents();
    EXPECT_EQ(panel->widgetState(), StartSessionPanel::STARTING);
    EXPECT_FALSE(shownPage());
    // The application state is static and not part of the fixture, so it is set back to idle for
    // the tests that follow. The checks above are of the kind that do not return early, so this
    // line is reached even when one fails.
    ApplicationState::setState(ApplicationState::STATE_IDLE);
}

// Opening with an empty store does not end on a page by itself: the profile notification completes
// it, and the store then holds a standard profile made for the purpose.
TEST_F(StartPanel, AnOpeningWithoutProfilesEndsOnTheStandardProfile)
{
    ProfileStore& store = orv->configuration().getProfileStore();
    EXPECT_TRUE(panel->preshow());
    // Forgets the calls made by the opening, so the "hideAllPanels" found below can only come from
    // the notification.
    window->calls().clear();
    emit store.profileListChanged(); // the answer brought none
    drainEvents();
    EXPECT_TRUE(window->calls().contains(QStringLiteral("hideAllPanels"))) << "the standard profile's page comes alone";
    // Exactly one profile, or the calls to first() below would have nothing to stand on.
    ASSERT_EQ(store.profiles().size(), 1);
    EXPECT_TRUE(store.profiles().first()->isStandard());
    EXPECT_EQ(store.profiles().first()->getName(), session::settings::Profile::getStandardName());
    EXPECT_EQ(panel->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
    ASSERT_TRUE(shownPage());
    EXPECT_EQ(shownPage(), panel->instantSessionsWidget());

    // One notification per opening: a later change of the list moves nothing.
    panel->hidePanel();
    // The opening has used up its notification, so the hidden panel must stay hidden on this
    // second one.
    emit store.profileListChanged();
    drainEvents();
    EXPECT_FALSE(shownPage());
}

// Follows one page from no profiles through three to a single one, checking the button, the combo
// box and the balloon at each stage.
TEST_F(StartPanel, TheInstantPageOffersTheProfilesAndStartsWithTheChosenOne)
{
    // A page made before the first profile answer starts with the button off.
    StartSessionInstantSessionsWidget& page = showInstantPage();
    auto* button = page.findChild<QPushButton*>(QStringLiteral("m_btnStartSession"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    screenshot(QStringLiteral("start-instant-empty"));

    // Added in an order that differs from the one expected in the combo box, so the list has to be
    // sorted to pass: beta, Alpha and standard go in; standard, Alpha and beta come out.
    addProfile(QStringLiteral("beta"), 5);
    addProfile(QStringLiteral("Alpha"), 3);
    addProfile(QStringLiteral("Stored standard"), 1, true);
    ProfileStore& store = orv->configuration().getProfileStore();
    // Makes Alpha, id 3, the default; the page must then report 3 as its current profile although
    // the standard profile is first in the list.
    store.setDefaultProfile(3);
    // The notification is passed on by hand, because the page is tested here without a profile
    // answer behind it.
    page.onProfileListChanged();
    page.profileWidget()->updateComboProfiles();
    EXPECT_TRUE(button->isEnabled());
    auto* combo = page.findChild<QCustomComboBox*>(QStringLiteral("m_comboProfile"));
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 3);
    // The standard profile shows under the general standard name and not under its stored one,
    // "Stored standard".
    EXPECT_EQ(combo->item(0)->text(), session::settings::Profile::getStandardName());
    EXPECT_EQ(combo->item(1)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(combo->item(2)->text(), QStringLiteral("beta"));
    EXPECT_EQ(page.getCurrentProfileId(), 3);
    EXPECT_TRUE(page.getBalloon());
    screenshot(QStringLiteral("start-instant-profiles"));

    QSignalSpy starts(&page, &StartSessionInstantSessionsWidget::startSessionUseProfile);
    // Row 2 is beta with id 5. The store's selected profile must become 5 once a start is asked
    // for.
    combo->setCurrentIndex(2);
    QTest::keyClick(&page, Qt::Key_Return);
    QTest::keyClick(&page, Qt::Key_Enter);
    // Return and Enter are different key codes, and each must start once.
    ASSERT_EQ(starts.count(), 2);
    EXPECT_FALSE(starts.first().first().toBool());
    EXPECT_EQ(store.getSelectedProfileID(), 5);
    // Return starts only where the user sees the button: not on the rolled-up panel, nor with the button hidden.
    panel->rollUpPanel();
    // The key goes straight to the page, so it is up to the page to ignore it while the panel is
    // rolled up.
    QTest::keyClick(&page, Qt::Key_Return);
    panel->rollDownPanel();
    button->hide();
    QTest::keyClick(&page, Qt::Key_Enter);
    button->show();
    // Still two: neither the key on the rolled-up panel nor the one with the hidden button has
    // counted.
    EXPECT_EQ(starts.count(), 2);
    // With the panel down and the button back, the same key works again, which shows that the two
    // refusals came from the hidden button and not from a page that had stopped listening.
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(starts.count(), 3);

    // One profile: no choice, no balloon, the profile part is only its title high.
    store.deleteProfileSettings(3);
    // Only the standard profile with id 1 is left now.
    store.deleteProfileSettings(5);
    page.onProfileListChanged();
    EXPECT_FALSE(combo->isVisible());
    EXPECT_FALSE(page.getBalloon());
    EXPECT_EQ(page.profileWidget()->height(), page.getWidgetTitle()->height());
}

// The account holder's name from a profiles answer, cut when long, on two lines rather than cut off when it is an
// address; a name of blanks hides the line.
TEST_F(StartPanel, TheStartPartShowsTheAccountHolder)
{
    addProfile(QStringLiteral("Standard"), 1, true);
    StartSessionInstantSessionsWidget& page = showInstantPage();
    SSStartWidget& start = *page.startWidget();
    auto* line = start.findChild<QFrame*>(QStringLiteral("m_frLicense"));
    auto* name = start.findChild<QLabel*>(QStringLiteral("m_lblLicensee"));
    // Up to 23 characters stay whole: the first name has 23. The second has 24 and is cut to 20
    // characters plus three dots. The address also has 23 and is not cut, but gets a zero-width
    // space after the @, where the label may break the line. The blank name must stay last,
    // because its check uses the height measured for a name before it.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Ann Example Holding Ltd"), QStringLiteral("Ann Example Holding Ltd")},
        {QStringLiteral("Ann Example Holdings Ltd"), QStringLiteral("Ann Example Holdings...")},
        {QStringLiteral("anna.berger@example.org"), QStringLiteral("anna.berger@\u200Bexample.org")},
        {QStringLiteral("   "), QString()},
    };
    int fullHeight = 0;
    for (const auto& [holder, shown] : cases) {
        SCOPED_TRACE(holder.toStdString());
        XMLItem answer;
        // "-1" is the code of a successful answer.
        answer.addSubItem(XMLItem("err_code", "-1"));
        XMLItem& feature = answer.addSubItem(XMLItem("features")).addSubItem(XMLItem("feature"));
        feature.addSubItem(XMLItem("name", "account_holder"));
        // The name goes into the answer encoded, as the store expects it, so the label shows the
        // decoded text.
        feature.addSubItem(XMLItem("data", tools::Text::encode(holder).toLatin1().constData()));
        // Hands the answer to the store directly, in place of a reply from the web service.
        orv->configuration().getProfileStore().onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, answer, 0);
        page.onProfileListChanged();
        EXPECT_EQ(name->text(), shown);
        EXPECT_EQ(line->isHidden(), shown.isEmpty());
        if (!shown.isEmpty()) {
            // The first check catches a single piece of text wider than the label, the second a
            // name that wraps into more lines than the label has room for.
            EXPECT_LE(name->minimumSizeHint().width(), name->width()) << "no part of the name is cut off";
            EXPECT_LE(name->heightForWidth(name->width()), name->height());
            // Kept for the blank name, which compares its own height with this one.
            fullHeight = start.height();
            panel->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
            screenshot(QStringLiteral("start-instant-holder"));
        } else {
            // Hiding the line must give its height back to the page, leaving no gap.
            EXPECT_EQ(start.height(), fullHeight - line->height());
        }
    }
}

// Sends the page twice per round, once with a typed password and once with an empty field, to show
// that the password leaves the page with the first start and is not remembered for the next.
TEST_F(StartPanel, ThePasswordPageSendsTheTypedPasswordOnce)
{
    addProfile(QStringLiteral("Standard"), 1, true);
    setAppSetting(Keys::ITEM_PREFERRED_SESSION_KEY, QStringLiteral("987654321"));
    // The name typed into the account panel is the one the session runs under, stored or not.
    orv->configuration().setAccountDisplayName(QStringLiteral("Stored Ann"));
    // Differs from the stored display name on purpose: the signal must carry "Typed Ann", so
    // reading the name from the configuration would fail.
    orv->account().setScreenName(QStringLiteral("Typed Ann"));
    emit orv->setPanelStartStateSetPassword();
    drainEvents();
    StartSessionSetPasswordWidget* page = panel->setPasswordWidget();
    ASSERT_TRUE(page);
    auto* field = page->findChild<QLineEdit*>(QStringLiteral("m_editPassword"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QSignalSpy sent(page, &StartSessionSetPasswordWidget::startSessionKey);

    // The preferred key is set in both rounds; only the switch decides. With false an empty key is
    // sent, with true 987654321.
    for (const bool preferred : {false, true}) {
        SCOPED_TRACE(preferred);
        setAppSetting(Keys::ITEM_USE_PREFERRED_SESSION_KEY, preferred);
        sent.clear();
        QTest::keyClicks(field, QStringLiteral("s3cret"));
        screenshot(QStringLiteral("start-password"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(field->text().isEmpty());
        // The field was emptied by the first start, so this second one must carry an empty
        // password.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_btnOk")), Qt::LeftButton);
        ASSERT_EQ(sent.count(), 2);
        EXPECT_EQ(sent[0][0].toString(), preferred ? QStringLiteral("987654321") : QString());
        EXPECT_EQ(sent[0][1].toString(), QStringLiteral("s3cret"));
        EXPECT_EQ(sent[0][2].toString(), QStringLiteral("Typed Ann"));
        EXPECT_FALSE(sent[0][3].toBool());
        // The password of the second signal; "s3cret" here would mean that it had outlived its
        // start.
        EXPECT_TRUE(sent[1][1].toString().isEmpty());
    }

    // Closing returns to the instant-session page; the page keeps what was typed.
    QTest::keyClicks(field, QStringLiteral("kept"));
    // Unlike a start, closing does not empty the field.
    page->onBtnClose();
    drainEvents();
    EXPECT_EQ(shownPage(), panel->instantSessionsWidget());
    EXPECT_EQ(field->text(), QStringLiteral("kept"));
}

// Checks which value wins when there are several: a handed-over key beats the preferred one, and a
// stored password in use beats the typed one.
TEST_F(StartPanel, TheDirectionPageKeepsAHandedOverKey)
{
    addProfile(QStringLiteral("Standard"), 1, true);
    setAppSetting(Keys::ITEM_USE_PREFERRED_SESSION_KEY, true);
    setAppSetting(Keys::ITEM_PREFERRED_SESSION_KEY, QStringLiteral("987654321"));
    orv->configuration().setAccountDisplayName(QStringLiteral("Ann"));
    // One handed-over key and choice of direction, followed by the key, direction and password
    // that must be sent. A null radio leaves the direction buttons alone.
    struct Case {
        const char* what;
        QString handedKey;
        const char* radio;
        bool storedPassword;
        QString key;
        int direction;
        QString password;
    };
    // The first row touches no button and so expects the page's opening choice, direction 0;
    // viewing gives 1, viewing with control 2. The preferred key is switched on throughout, yet
    // the first row must send 111222333, the key it was handed.
    const Case cases[] = {
        {"planned meeting's key", QStringLiteral("111222333"), nullptr, false, QStringLiteral("111222333"), 0,
         QStringLiteral("typed")},
        {"no key: the preferred one", {}, "m_rbView", false, QStringLiteral("987654321"), 1, QStringLiteral("typed")},
        {"stored password replaces the typed",
         {},
         "m_rbViewAndControl",
         true,
         QStringLiteral("987654321"),
         2,
         QStringLiteral("stored")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAppSetting(Keys::ITEM_USE_SESSION_PASSWORD, c.storedPassword);
        // A stored password is present in each round, also where "typed" is expected, so only the
        // switch on the line before may bring it in.
        setAppSetting(Keys::ITEM_SESSION_PASSWORD, QStringLiteral("stored"));
        // The name is left empty here; the "Ann" expected below has to come from the account.
        emit orv->startSessionViewingDirectionSetAtSessionStart(c.handedKey, QStringLiteral("typed"), {});
        drainEvents();
        StartSessionViewingDirectionWidget* page = panel->viewingDirectionWidget();
        ASSERT_TRUE(page);
        ASSERT_EQ(shownPage(), page);
        if (c.radio)
            page->findChild<QRadioButton*>(QLatin1String(c.radio))->click();
        screenshot(QStringLiteral("start-direction"));
        // A new spy for each case, so the count of one refers to this case alone.
        QSignalSpy sent(page, &StartSessionViewingDirectionWidget::startSessionViewingDirection);
        QTest::keyClick(page, Qt::Key_Return);
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent[0][0].toString(), c.key);
        EXPECT_EQ(sent[0][1].toString(), c.password);
        EXPECT_EQ(sent[0][2].toString(), QStringLiteral("Ann"));
        EXPECT_EQ(sent[0][3].toInt(), c.direction);
    }

    // Without a name of its own the account goes by the logon name from then on.
    orv->configuration().setAccountDisplayName({});
    // Both sources of a name have to be empty before the page falls back to the logon name.
    orv->account().setScreenName({});
    // When the system reports no logon name, "User" takes its place.
    const QString logon = Tools::getOSLogonName().isEmpty() ? QStringLiteral("User") : Tools::getOSLogonName();
    QSignalSpy sent(panel->viewingDirectionWidget(), &StartSessionViewingDirectionWidget::startSessionViewingDirection);
    QTest::keyClick(panel->viewingDirectionWidget(), Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][2].toString(), logon);
    // The fallback is written back to the account and not merely sent with this one start.
    EXPECT_EQ(orv->account().screenName(), logon);
    panel->viewingDirectionWidget()->onBtnCloseClicked();
    drainEvents();
    EXPECT_EQ(shownPage(), panel->instantSessionsWidget());
}

// Both login-failed states share one page, which takes the reason of the state shown.
TEST_F(StartPanel, TheLoginFailedStatesShareOnePage)
{
    // The reason shown for the password is remembered, then the user name state is shown: the page
    // must be the same object, but its first row must have a different text.
    addProfile(QStringLiteral("Standard"), 1, true);
    panel->setWidgetState(StartSessionPanel::WRONG_PASSWORD, true);
    IPanelWidget* page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), QStringLiteral("StartSessionAuthenticationFailedWidget"));
    const QString passwordReason = page->findChild<QLabel*>(QStringLiteral("m_lblRow1"))->text();
    screenshot(QStringLiteral("start-login-failed"));
    panel->setWidgetState(StartSessionPanel::WRONG_USERNAME, true);
    ASSERT_EQ(shownPage(), page);
    EXPECT_NE(page->findChild<QLabel*>(QStringLiteral("m_lblRow1"))->text(), passwordReason);
    // Closing by the title returns to the instant-session state but, unlike the close of the
    // password page, leaves the panel hidden.
    page->getWidgetTitle()->btnClosePanel();
    drainEvents();
    EXPECT_EQ(panel->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
    EXPECT_FALSE(shownPage());
}

TEST_F(StartPanel, TheLoadingAndStartingPagesShow)
{
    addProfile(QStringLiteral("Standard"), 1, true);
    emit orv->setPanelStartSessionLoading();
    drainEvents();
    ASSERT_TRUE(shownPage());
    screenshot(QStringLiteral("start-loading"));
    emit orv->setPanelStartSessionStarting();
    drainEvents();
    ASSERT_TRUE(shownPage());
    EXPECT_EQ(shownPage()->findChild<QLabel*>(QStringLiteral("m_lblStartingSession"))->text(),
              QStringLiteral("Starting session..."));
    screenshot(QStringLiteral("start-starting"));
    // Close: the controller leaves the session being made and the panel goes, without a failure dialog.
    QSignalSpy failures(orv.get(), &Orv::connectionFailureDialog);
    // Both spies are made after the panel has reached the starting page, so they count only what
    // the close sets off.
    QSignalSpy back(orv.get(), &Orv::setPanelStartStateInstantSessions);
    shownPage()->getWidgetTitle()->btnClosePanel();
    drainEvents();
    // A second round for events that were queued while the first was being handled.
    drainEvents();
    // Exactly one return to the instant-session state: the close must not be reported twice.
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(failures.count(), 0);
    EXPECT_EQ(panel->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
    EXPECT_FALSE(shownPage());
}

/// Today's list fed with the scheduler's answers.
class TodayList : public StartPanel {
protected:
    /// A meeting in this machine's zone, so its local time shows as scheduled.
    static ReservationData meeting(const QString& key, const QDateTime& start, int recurrence,
                                   const QString& topic = QStringLiteral("Topic"))
    {
        // Local time, offset and UTC time are derived from the one start given, so they cannot
        // contradict each other.
        ReservationData record;
        record.m_key = key;
        record.m_topic = topic;
        record.m_organizer = QStringLiteral("Ann");
        record.m_recurrence = recurrence;
        record.m_startLocal = start;
        record.m_utcOffset = Tools::createUTCdelayString(start);
        record.m_timeZone = Tools::getLocalTimeZoneFromOS();
        record.m_startUTC = start.toUTC();
        return record;
    }

    // Writes a record the way a list answer carries it: the times as the record's own text fields,
    // topic and organizer encoded, the key and the recurrence plain.
    static XMLItem element(const ReservationData& record)
    {
        const ReservationFields fields = record.fields();
        XMLItem item("session");
        const auto add = [&](const char* name, const QString& value) {
            item.addSubItem(XMLItem(name, value.toUtf8().constData()));
        };
        add("key", record.m_key);
        add("start_local_time", fields.localStartTime);
        add("start_time", fields.utcStartTime);
        add("topic", tools::Text::encode(record.m_topic));
        add("organizer", tools::Text::encode(record.m_organizer));
        add("recurrence", QString::number(record.m_recurrence));
        return item;
    }

    // The records are written whatever the code is, so a test can send a failed answer that still
    // has meetings in it.
    static XMLItem answer(const QList<ReservationData>& records, int code = -1)
    {
        XMLItem result;
        result.addSubItem(XMLItem("err_code", QByteArray::number(code).constData()));
        XMLItem& list = result.addSubItem(XMLItem("list"));
        for (const ReservationData& record : records)
            list.addSubItem(element(record));
        return result;
    }

    // Keys in row order, so one comparison checks both which meetings are listed and how they are
    // sorted.
    QStringList keys() const
    {
        QStringList result;
        for (int row = 0; row < today->rowCount(); ++row)
            result << today->getItemData(row)->m_key;
        return result;
    }

    void SetUp() override
    {
        StartPanel::SetUp();
        // The id 4 comes back in the double-click test as the profile the meeting is started with.
        addProfile(QStringLiteral("Standard"), 4, true);
        // The widget is part of the panel's page; this pointer only refers to it.
        today = showInstantPage().todayWidget();
    }

    SSTodayWidget* today = nullptr;
    // Taken once for each test, so its meetings count from the same day.
    const QDate date = QDate::currentDate();
};

TEST_F(TodayList, ListsTodaysMeetingsInLocalTimeOrder)
{
    // Three of the six fall on today: the one-time meeting, the daily one begun 30 days ago, and
    // the weekly one begun 14 days ago, two full weeks. The weekly one begun 13 days ago is a day
    // off, the next is for tomorrow, and the last daily one begins only in two days.
    const QList<ReservationData> records = {
        meeting(QStringLiteral("100000001"), QDateTime(date, QTime(18, 0)), ReservationData::OneTime,
                QStringLiteral("Quarterly review")),
        meeting(QStringLiteral("100000002"), QDateTime(date.addDays(-30), QTime(9, 0)), ReservationData::Daily),
        meeting(QStringLiteral("100000003"), QDateTime(date.addDays(-14), QTime(12, 30)), ReservationData::Weekly),
        meeting(QStringLiteral("100000004"), QDateTime(date.addDays(-13), QTime(8, 0)), ReservationData::Weekly),
        meeting(QStringLiteral("100000005"), QDateTime(date.addDays(1), QTime(7, 0)), ReservationData::OneTime),
        meeting(QStringLiteral("100000006"), QDateTime(date.addDays(2), QTime(7, 0)), ReservationData::Daily),
    };
    XMLItem list = answer(records);
    today->onCommThreadResponse(SSTodayWidget::List, list, nullptr);
    // Sorted by time of day and not by first date or key: 09:00, 12:30, 18:00.
    EXPECT_EQ(keys(), QStringList({"100000002", "100000003", "100000001"}));
    const QTreeWidget* tree = today->list();
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("09:00"));
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).pixmap(20, 20).isNull());
    EXPECT_EQ(tree->topLevelItem(1)->text(1), QStringLiteral("Topic"));
    // The nine digits of the key are shown in groups of three.
    EXPECT_EQ(tree->topLevelItem(2)->text(2), QStringLiteral("(100-000-001)"));
    EXPECT_EQ(tree->topLevelItem(0)->toolTip(0), QStringLiteral("09:00 ") + Tools::getLocalTimeZoneFromOS());
    EXPECT_TRUE(panel->isStartButtonEnabled());
    EXPECT_GT(today->height(), 0);
    EXPECT_TRUE(panel->instantSessionsWidget()->findChild<QFrame*>(QStringLiteral("m_divider2"))->isVisible());
    screenshot(QStringLiteral("start-today"));
    // The time with its icon and the key take what they need, the topic the rest of the list: a two-word topic
    // shows whole, and a cut one whole in its tooltip.
    EXPECT_LE(tree->columnWidth(0) + tree->columnWidth(1) + tree->columnWidth(2), tree->width());
    EXPECT_EQ(tree->topLevelItem(2)->text(1), QStringLiteral("Quarterly review"));
    EXPECT_EQ(tree->topLevelItem(2)->toolTip(1), Tools::plainTooltip(QStringLiteral("Quarterly review")));
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        for (const int column : {0, 1, 2}) {
            const QModelIndex index = tree->model()->index(row, column);
            // Width of the text in the list's font, plus the icon in the first column; it must
            // stay below the width of the cell, or the text would be cut.
            const int needed = tree->fontMetrics().horizontalAdvance(item->text(column)) +
                               (column == 0 ? tree->iconSize().width() : 0);
            EXPECT_LT(needed, tree->visualRect(index).width()) << item->text(column).toStdString();
        }
    }

    // A failed list answer empties it, and the page ends below the start part.
    XMLItem failed = answer(records, 3);
    // The answer holds the same records as the successful one, so the list can only become empty
    // because of the code 3.
    today->onCommThreadResponse(SSTodayWidget::List, failed, nullptr);
    EXPECT_EQ(today->rowCount(), 0);
    EXPECT_EQ(today->height(), 0);
    EXPECT_FALSE(panel->instantSessionsWidget()->findChild<QFrame*>(QStringLiteral("m_divider2"))->isVisible());
}

// Passes the answers for new, changed and deleted meetings with the scheduler's record beside
// them, and checks that the list follows them without relying on that record afterwards.
TEST_F(TodayList, FollowsTheSchedulersEditsWithRowsOfItsOwn)
{
    XMLItem list = answer({meeting(QStringLiteral("200000001"), QDateTime(date, QTime(10, 0)), 0)});
    today->onCommThreadResponse(SSTodayWidget::List, list, nullptr);

    XMLItem created;
    // The answer brings only the key; the topic and the time have to be taken from the record
    // handed over with it.
    created.addSubItem(XMLItem("err_code", "-1"));
    created.addSubItem(XMLItem("session")).addSubItem(XMLItem("key", "200000002"));
    {
        // The scheduler owns its record and may delete it right after the answer.
        auto record = std::make_unique<ReservationData>(meeting({}, QDateTime(date, QTime(8, 0)), 0));
        today->onCommThreadResponse(SSTodayWidget::New, created, record.get());
        // The new key is also written into the scheduler's own record.
        EXPECT_EQ(record->m_key, QStringLiteral("200000002"));
    }
    // The record is gone by now. The new row is still readable and comes first, at 08:00 before
    // 10:00.
    EXPECT_EQ(keys(), QStringList({"200000002", "200000001"}));
    EXPECT_EQ(today->getItemData(0)->m_topic, QStringLiteral("Topic"));

    XMLItem ok;
    ok.addSubItem(XMLItem("err_code", "-1"));
    ReservationData moved = meeting(QStringLiteral("200000001"), QDateTime(date.addDays(1), QTime(10, 0)), 0);
    // The meeting is now tomorrow's, so a successful update has to take its row away.
    today->onCommThreadResponse(SSTodayWidget::Update, ok, &moved);
    EXPECT_EQ(keys(), QStringList({"200000002"}));
    // Carries the listed key but 23:00 in place of 08:00; the delete below still finds the row, so
    // the start time need not match.
    ReservationData later = meeting(QStringLiteral("200000002"), QDateTime(date, QTime(23, 0)), 0);
    XMLItem noCode;
    today->onCommThreadResponse(SSTodayWidget::Delete, noCode, &later); // no "err_code": a failure
    EXPECT_EQ(keys(), QStringList({"200000002"}));
    today->onCommThreadResponse(SSTodayWidget::Delete, ok, &later);
    EXPECT_TRUE(keys().isEmpty());

    // Another account signs in: its predecessor's meetings go.
    today->onCommThreadResponse(SSTodayWidget::List, list, nullptr);
    // Makes sure there is a row to clear, or the check after the signal would prove nothing.
    ASSERT_EQ(today->rowCount(), 1);
    emit orv->clearScheduledSessionsList();
    drainEvents();
    EXPECT_EQ(today->rowCount(), 0);
    EXPECT_EQ(panel->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
}

TEST_F(TodayList, ADoubleClickStartsTheMeetingWithThePagesProfile)
{
    std::vector<ReservationData> records;
    QList<ReservationData> nine;
    // Nine meetings from 09:00 to 17:00 with the keys 300000000 to 300000008, so the first row is
    // the 09:00 one.
    for (int i = 0; i < 9; ++i)
        nine << meeting(QStringLiteral("30000000%1").arg(i), QDateTime(date, QTime(9 + i, 0)), 0);
    nine[0].m_password = QStringLiteral("pw");
    XMLItem list = answer(nine);
    today->onCommThreadResponse(SSTodayWidget::List, list, nullptr);
    ASSERT_EQ(today->rowCount(), 9);
    const int rowHeight = today->list()->visualItemRect(today->list()->topLevelItem(0)).height();
    // The list stops growing at its row limit, although nine rows are in it.
    EXPECT_EQ(today->list()->height(), SSTodayWidget::kMaxVisibleRows * rowHeight);

    QSignalSpy starts(today, &SSTodayWidget::startTodaySession);
    QTreeWidget* tree = today->list();
    tree->setCurrentItem(tree->topLevelItem(0));
    // The item's rectangle is in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the tree.
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // One start in total: the single click before the double click must not start the meeting.
    ASSERT_EQ(starts.count(), 1);
    // The profile id from the setup, followed by the key of the clicked row and, as the fourth
    // value, the name "Ann".
    EXPECT_EQ(starts[0][0].toInt(), 4);
    EXPECT_EQ(starts[0][1].toString(), QStringLiteral("300000000"));
    EXPECT_EQ(starts[0][3].toString(), QStringLiteral("Ann"));
}

} // namespace
