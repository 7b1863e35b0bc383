/*
 * Drives the profile manager through its real buttons, fields and list, with a local server
 * process behind it, and checks the outcome in up to three places: the client's own store, a
 * separate service connection, and a second installation run as a child process. Saving, loading
 * and deleting are answered while the event loop runs, so the tests click first and then poll for
 * a row, a flag or a recorded message box. A timer answers the message boxes from a queue that a
 * test fills before the click that opens them. The recorded box texts pile up until a test clears
 * them, which is why many waits count texts instead of looking for one.
 */
#include "../../controller/LocalServerSignIn.h"
#include "StartFixture.h"
#include "base/XMLItem.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"
#include "ui/shell/PictureQualitySlider.h"
#include "ui/start/ProfileManagerPanel.h"
#include "ui/start/ProfileManagerWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <deque>

namespace {

using session::settings::Profile;

// Upper limit for one wait, not a fixed delay: polling ends as soon as its condition holds. One
// test runs several such waits one after the other.
constexpr std::chrono::milliseconds kAnswerWaitMs{20000};
/// What the server stores of one account at most, the standard profile included.
constexpr int kMaxProfiles = 3;

/// The profile manager of a signed-in client against the real local server. The message boxes are answered from a
/// queue: each takes the next answer, or Yes / OK when the queue is empty.
class ProfileManagerWithServer : public test::StartFixture {
protected:
    // Leaves each test with a signed-in client, its standard profile stored and the manager panel
    // open on its list. The ASSERTs end only this function when they fail, and GoogleTest then
    // skips the test body.
    void SetUp() override
    {
        StartFixture::SetUp();
        boxCloser.stop();
        // Drops every slot connected to the timer so far, so that answerBox() alone decides how a
        // box is closed. The timer keeps its interval, since start() below is called without one.
        QObject::disconnect(&boxCloser, nullptr, nullptr, nullptr);
        QObject::connect(&boxCloser, &QTimer::timeout, &boxCloser, [this] { answerBox(); });
        boxCloser.start();

        // The limit counts the standard profile, so with 3 a test can store two more before the
        // server refuses the next one.
        server.writeFile(QStringLiteral("server.ini"),
                         "[limits]\nmax_profiles = " + QByteArray::number(kMaxProfiles) + "\n");
        test::signInAtLocalServer(*orv, server);
        // The wait that follows needs both conditions: the load has been answered, and no profile
        // is left under the id that getStandardID() returns. After that the standard profile is
        // found under a positive id of its own.
        orv->initialize();
        // A fresh account: the client stores its standard profile first.
        ASSERT_TRUE(
            test::waitUntil([&] { return store().isProfileLoaded() && !store().findProfile(Profile::getStandardID()); },
                            kAnswerWaitMs));

        panel = QSharedPointer<ProfileManagerPanel>::create(*window, *orv);
        window->addPanel(panel);
        window->show();
        window->onPanelAction(session::view::panel::IPanel::PANEL_PROFILE_MANAGER);
        ASSERT_TRUE(panel->isPanelVisible());
        widget = panel->profileWidget();
    }

    // Called on each timer tick, also from inside the event loop of an open modal box. With no
    // modal widget, or one that is not a message box, it returns without using up an answer.
    void answerBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The text is recorded before the button is pressed, so a test can see it in `boxes` while
        // the box is still closing.
        boxes.append(box->text());
        // This fallback agrees to every question that has a Yes button. A test that wants No,
        // Retry or Cancel must put it in the queue.
        QMessageBox::StandardButton answer = box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // If the box has no button for the answer, done() closes it with that value as its result,
        // so a modal box cannot block the test. The queued answer is used up either way.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->done(answer);
    }

    ProfileStore& store() { return orv->configuration().getProfileStore(); }

    template <typename T>
    T* control(const char* name) const
    {
        // Searches all descendants by object name and type, so a control is found on whichever tab
        // it sits. EXPECT is used here because ASSERT only works in functions that return void.
        T* found = widget->findChild<T*>(QLatin1StringView(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Serves push buttons, tool buttons, check boxes and radio buttons through their common base.
    // A check box is toggled, so the result depends on its state before, and a disabled button
    // ignores the click.
    void click(const char* name) { control<QAbstractButton>(name)->click(); }
    QListWidget* list() const { return control<QListWidget>("m_Profiles"); }
    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row)
            names.append(list()->item(row)->text());
        return names;
    }
    // Gives -1 for a name that is not in the list; the tests use this to tell that a row is
    // missing.
    int rowOf(const QString& name) const { return int(rowNames().indexOf(name)); }
    QString currentName() const { return list()->currentItem() ? list()->currentItem()->text() : QString(); }
    /// Clicks the row as the user does, which also stores it as the selected profile.
    void clickRow(const QString& name)
    {
        // item(-1) is null, so a missing name is reported by the next line. That ASSERT leaves
        // clickRow() only, and the calling test goes on.
        QListWidgetItem* item = list()->item(rowOf(name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        list()->setCurrentItem(item);
        // setCurrentItem() does not emit the list's click signal, so the click handler is called
        // directly.
        widget->onItemClicked(item);
    }
    bool waitForBox(const QString& text)
    {
        // Any box recorded since the last clear() matches, even one from an earlier step. Where
        // the same text is expected again, the tests count its occurrences.
        return test::waitUntil([&] { return boxes.contains(text); }, kAnswerWaitMs);
    }

    /// The profiles as another client sees them: loaded from the server over a connection of its own.
    QList<QSharedPointer<Profile>> profilesOnServer() const
    {
        // Signs in separately from the client under test, so the result cannot come from that
        // client's memory.
        servertest::ServiceClient client(server.webPort(), QStringLiteral("ann"), QStringLiteral("ann-password"));
        const servertest::ServiceAnswer answer =
            client.post({{"cmd", "PROFILES"},
                         {"pcmd", "load"},
                         {"uid", servertest::ServiceClient::hexText(QStringLiteral("ann"))}});
        XMLItem tree;
        EXPECT_TRUE(tree.parse(answer.text.constData())) << answer.text.toStdString();
        QList<QSharedPointer<Profile>> loaded;
        const XMLItem& records = tree["profiles_list"];
        for (int index = 0; index < records.subItemCount(); ++index) {
            auto profile = QSharedPointer<Profile>::create();
            // Reads each record with Profile's own load(), so the tests can compare values through
            // the usual getters instead of raw XML.
            profile->load(records.subItem(index));
            loaded.append(profile);
        }
        return loaded;
    }
    /// The profiles as a second installation of the client loads them from the server, in a home folder of its own:
    /// one `line` each.
    QStringList profilesOfSecondInstallation() const
    {
        // The program gets port, user and password as arguments and reports on its output. Each
        // call is a complete new run, so it shows the state on the server at that moment.
        test::ChildProcess program(
            test::builtProgram(QStringLiteral("ui_second_installation")),
            {QString::number(server.webPort()), QStringLiteral("ann"), QStringLiteral("ann-password")});
        EXPECT_TRUE(program.waitForFinished(int(kAnswerWaitMs.count())));
        const QStringList lines = QString::fromUtf8(program.output()).split(QLatin1Char('\n'));
        // The "loaded" line separates a run that finished loading from one that ended early;
        // without it, an empty list of profiles could pass for an answer.
        EXPECT_TRUE(lines.contains(QStringLiteral("loaded"))) << program.output().toStdString();
        return lines.filter(QRegularExpression(QStringLiteral("^profile ")));
    }
    static QString line(const Profile& profile)
    {
        // Must stay equal, character for character, to what the second installation prints, as the
        // tests compare whole lines. A changed profile reads, for example, "profile Travel id=7
        // standard=0 quality=1 direction=2".
        return QStringLiteral("profile %1 id=%2 standard=%3 quality=%4 direction=%5")
            .arg(profile.getName())
            .arg(profile.getID())
            .arg(int(profile.isStandard()))
            .arg(profile.getPictureQuality())
            .arg(profile.getInitialViewingDirection());
    }
    // Keeps the order of the store. Comparing this list with the second installation's therefore
    // checks the order of the profiles as well as their values.
    QStringList linesOfThisInstallation()
    {
        QStringList lines;
        for (const auto& profile : store().profiles())
            lines.append(line(*profile));
        return lines;
    }

    // Returns the first profile with exactly this name, or a null pointer, which tests use to show
    // that a profile is gone.
    static QSharedPointer<Profile> named(const QList<QSharedPointer<Profile>>& profiles, const QString& name)
    {
        for (const auto& profile : profiles)
            if (profile->getName() == name)
                return profile;
        return {};
    }

    /// Creates a profile through the editor with the defaults, and waits until the server has stored it.
    int createProfile(const QString& name)
    {
        // Boxes of earlier saves are still recorded, so the wait asks for one more than now. For a
        // second profile in the same test, `announced` is 1 and the wait ends at 2.
        const qsizetype announced = boxes.count(QStringLiteral("Profile has been saved successfully."));
        click("m_New");
        QTest::keyClicks(control<QLineEdit>("m_lineEditProfileName"), name);
        // Return in the name field saves the profile; m_Save is not clicked on this path.
        QTest::keyClick(control<QLineEdit>("m_lineEditProfileName"), Qt::Key_Return);
        EXPECT_TRUE(test::waitUntil(
            [&] {
                // The row alone proves nothing, since a new profile can be listed and then dropped
                // when the server refuses it. The success box shows that the server has accepted
                // it.
                return rowOf(name) >= 0 &&
                       boxes.count(QStringLiteral("Profile has been saved successfully.")) > announced;
            },
            kAnswerWaitMs));
        const int row = rowOf(name);
        // The id is read from the row's data. Callers require it to be above 0, which also catches
        // the -1 for a missing row.
        return row < 0 ? -1 : list()->item(row)->data(ProfileManagerWidget::kIdRole).toInt();
    }

    servertest::ServerProcess server;
    QSharedPointer<ProfileManagerPanel> panel;
    // Belongs to the panel and is fetched from it in SetUp(), so it is not deleted here.
    ProfileManagerWidget* widget = nullptr;
    // Answers are taken from the front, one for each box. They must be set before the click that
    // opens the first box, as that box may be answered before click() returns.
    std::deque<QMessageBox::StandardButton> answers;
};

TEST_F(ProfileManagerWithServer, AChangedProfileIsStoredOnTheServerAndComesBackOnAnotherClient)
{
    ASSERT_EQ(rowNames(), QStringList{Profile::getStandardName()});
    EXPECT_EQ(widget->height(), 260);
    test::StartFixture::screenshot(*window, QStringLiteral("profile-manager"));

    click("m_New");
    EXPECT_FALSE(widget->isListMode());
    // The widget has one height for the list, 260, and a larger one for the editor, 535. The third
    // test checks that it is back at 260 after closing in the middle of an edit.
    EXPECT_EQ(widget->height(), 535);
    auto* save = control<QPushButton>("m_Save");
    EXPECT_FALSE(save->isEnabled()) << "no name yet";
    auto* name = control<QLineEdit>("m_lineEditProfileName");
    QTest::keyClicks(name, QStringLiteral("Review"));
    EXPECT_TRUE(save->isEnabled());
    // A new profile's defaults.
    EXPECT_EQ(control<PictureQualitySlider>("m_sliderQuality")->value(), 3);
    EXPECT_TRUE(control<QCheckBox>("m_chkDesktop")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("m_chkSetSesPass")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("m_radioDirection0")->isChecked());
    test::StartFixture::screenshot(*window, QStringLiteral("profile-editor-preferences"));

    // From here on, every control touched is moved away from its default. Others, such as the
    // whiteboard and the participant list, stay as they are, so the check further down also
    // notices a value stored in the wrong place.
    control<PictureQualitySlider>("m_sliderQuality")->setValue(0);
    click("m_chkDesktop");
    click("m_chkSetSesPass");
    control<QTabWidget>("m_tabWidget")->setCurrentIndex(1);
    click("m_chkPresenterChat");
    click("m_chkViewerPointer");
    click("m_radioDirection2");
    test::StartFixture::screenshot(*window, QStringLiteral("profile-editor-features"));
    click("m_Save");
    EXPECT_TRUE(widget->isListMode());
    ASSERT_TRUE(waitForBox(QStringLiteral("Profile has been saved successfully.")));
    ASSERT_TRUE(test::waitUntil([&] { return currentName() == QStringLiteral("Review"); }, kAnswerWaitMs))
        << rowNames().join('|').toStdString();
    EXPECT_EQ(rowNames(), (QStringList{Profile::getStandardName(), QStringLiteral("Review")}));

    const auto checkValues = [](const QSharedPointer<Profile>& profile, const char* where) {
        // A failed ASSERT leaves only the lambda; `where` tells which of the two reads was wrong.
        ASSERT_TRUE(profile) << where;
        EXPECT_EQ(profile->getPictureQuality(), 0) << where;
        EXPECT_FALSE(profile->getApplicationSelectionPreferences()->isDesktopVisible()) << where;
        EXPECT_TRUE(profile->getApplicationSelectionPreferences()->showNewApps()) << where;
        EXPECT_TRUE(profile->getProfileConfigurationPreferences()->isSessionPasswordEnabled()) << where;
        EXPECT_FALSE(profile->getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled()) << where;
        EXPECT_FALSE(profile->getPresenterFeatures()->isChatAllowed()) << where;
        EXPECT_TRUE(profile->getPresenterFeatures()->isWhiteboardAllowed()) << where;
        EXPECT_FALSE(profile->getViewerFeatures()->isPointerAllowed()) << where;
        EXPECT_TRUE(profile->getViewerFeatures()->isParticipantListAllowed()) << where;
        EXPECT_EQ(profile->getInitialViewingDirection(), 2) << where;
    };
    // Read over a separate connection before this client loads again, so a failure here points to
    // saving and a failure after the reload points to loading.
    const QSharedPointer<Profile> onServer = named(profilesOnServer(), QStringLiteral("Review"));
    checkValues(onServer, "read by another client");

    // This client's next load reads it back too, and the editor shows what was stored.
    store().loadProfiles();
    ASSERT_TRUE(test::waitUntil([&] { return store().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    checkValues(store().findProfile(onServer->getID()), "loaded again");
    clickRow(QStringLiteral("Review"));
    click("m_Edit");
    // `name` was looked up when the editor was first opened. The same line edit serves each
    // opening, here filled with the stored profile.
    EXPECT_EQ(name->text(), QStringLiteral("Review"));
    EXPECT_EQ(control<PictureQualitySlider>("m_sliderQuality")->value(), 0);
    EXPECT_TRUE(control<QRadioButton>("m_radioDirection2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("m_chkViewerPointer")->isChecked());
    click("m_radioDirection3");
    click("m_Save");
    // One box for each of the two saves. The exact count also shows that neither the reload nor
    // opening the editor brought up a box.
    ASSERT_TRUE(test::waitUntil([&] { return boxes.count() == 2; }, kAnswerWaitMs));
    EXPECT_EQ(named(profilesOnServer(), QStringLiteral("Review"))->getInitialViewingDirection(), 3);
}

TEST_F(ProfileManagerWithServer, ProfilesCreatedChangedAndDeletedShowOnASecondInstallation)
{
    // The fresh account's standard profile was saved while signing in, without a word to the user.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    const QSharedPointer<Profile> standard = store().findStandardProfile();
    ASSERT_TRUE(standard);
    ASSERT_GT(standard->getID(), 0);
    // The second installation finds it, and saves no standard profile of its own.
    EXPECT_EQ(profilesOfSecondInstallation(), QStringList{line(*standard)});
    // Counted after the second installation has run, so a standard profile added by that run would
    // make it 2.
    EXPECT_EQ(profilesOnServer().size(), 1);

    const int id = createProfile(QStringLiteral("Travel"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(profilesOfSecondInstallation(), linesOfThisInstallation());
    EXPECT_TRUE(
        profilesOfSecondInstallation().contains(QStringLiteral("profile Travel id=%1 standard=0 quality=%2 direction=0")
                                                    .arg(id)
                                                    .arg(Profile::kDefaultPictureQuality)));

    clickRow(QStringLiteral("Travel"));
    click("m_Edit");
    control<PictureQualitySlider>("m_sliderQuality")->setValue(1);
    control<QTabWidget>("m_tabWidget")->setCurrentIndex(1);
    click("m_radioDirection2");
    click("m_Save");
    // The first of the two boxes came from createProfile(), the second from this save.
    ASSERT_TRUE(test::waitUntil(
        [&] { return boxes.count(QStringLiteral("Profile has been saved successfully.")) == 2; }, kAnswerWaitMs));
    // Kept in a variable so that both checks look at the same run of the second installation.
    const QStringList changed = profilesOfSecondInstallation();
    EXPECT_TRUE(changed.contains(QStringLiteral("profile Travel id=%1 standard=0 quality=1 direction=2").arg(id)))
        << changed.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(changed, linesOfThisInstallation());

    clickRow(QStringLiteral("Travel"));
    click("m_Delete");
    ASSERT_TRUE(waitForBox(QStringLiteral("Profile deleted successfully.")));
    EXPECT_EQ(profilesOfSecondInstallation(), QStringList{line(*standard)});
}

TEST_F(ProfileManagerWithServer, DefaultAndDeleteButTheStandardProfileCanBeNeitherDeletedNorRenamed)
{
    const int beta = createProfile(QStringLiteral("beta"));
    const int alpha = createProfile(QStringLiteral("Alpha"));
    ASSERT_GT(beta, 0);
    ASSERT_GT(alpha, 0);
    // beta was created before Alpha but is listed after it, so the rows do not follow the order of
    // creation. The standard profile comes first.
    EXPECT_EQ(rowNames(), (QStringList{Profile::getStandardName(), QStringLiteral("Alpha"), QStringLiteral("beta")}));

    // Make Default colours exactly that row and selects it.
    clickRow(QStringLiteral("beta"));
    click("m_makeDefault");
    EXPECT_EQ(store().getDefaultProfileID(), beta);
    EXPECT_EQ(store().getSelectedProfileID(), beta);
    for (int row = 0; row < list()->count(); ++row)
        EXPECT_EQ(list()->item(row)->background().color() == ProfileManagerWidget::kDefaultRowColor,
                  row == rowOf(QStringLiteral("beta")))
            << row;
    // Moving with the keyboard changes the row, not the stored selection.
    list()->setFocus();
    // Moves from beta in row 2 to Alpha in row 1. No click handler runs, so the stored selection
    // stays on beta.
    QTest::keyClick(list(), Qt::Key_Up);
    test::StartFixture::screenshot(*window, QStringLiteral("profile-manager-default"));
    EXPECT_EQ(currentName(), QStringLiteral("Alpha"));
    EXPECT_EQ(store().getSelectedProfileID(), beta);

    // The standard profile: no Delete, and its name cannot be changed in the editor.
    clickRow(Profile::getStandardName());
    EXPECT_FALSE(control<QToolButton>("m_Delete")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("m_Edit")->isEnabled());
    click("m_Edit");
    EXPECT_TRUE(control<QLineEdit>("m_lineEditProfileName")->isReadOnly());
    EXPECT_EQ(control<QLineEdit>("m_lineEditProfileName")->text(), Profile::getStandardName());
    EXPECT_TRUE(control<QPushButton>("m_Save")->isEnabled());
    click("m_Cancel");
    // The Delete button is disabled here and would swallow a click, so the handler is called
    // directly to show that it turns the standard profile down by itself.
    widget->onBtnDeleteProfile();
    // The two boxes are the success messages of beta and Alpha.
    EXPECT_EQ(boxes.count(), 2) << "no question for the standard profile";

    // New then Cancel leaves the store as it was; Edit without a current row opens nothing.
    const qsizetype stored = store().profiles().size();
    click("m_New");
    QTest::keyClicks(control<QLineEdit>("m_lineEditProfileName"), QStringLiteral("Dropped"));
    click("m_Cancel");
    EXPECT_TRUE(widget->isListMode());
    EXPECT_EQ(store().profiles().size(), stored);
    // Row -1 leaves the list without a current item.
    list()->setCurrentRow(-1);
    click("m_Edit");
    EXPECT_TRUE(widget->isListMode());
    // Closing while editing drops the edit: the panel opens again on its list.
    clickRow(QStringLiteral("Alpha"));
    click("m_Edit");
    widget->onBtnClose();
    EXPECT_FALSE(panel->isPanelVisible());
    window->onPanelAction(session::view::panel::IPanel::PANEL_PROFILE_MANAGER);
    EXPECT_TRUE(widget->isListMode());
    EXPECT_EQ(widget->height(), 260);

    // A reload while editing moves the current row to the default; Save still changes the profile being edited.
    clickRow(QStringLiteral("Alpha"));
    click("m_Edit");
    store().loadProfiles();
    ASSERT_TRUE(test::waitUntil([&] { return store().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    // The reload has moved the current row from Alpha to beta while the editor still holds Alpha.
    // If Save went by the current row, it would write to beta.
    EXPECT_EQ(currentName(), QStringLiteral("beta"));
    control<PictureQualitySlider>("m_sliderQuality")->setValue(4);
    click("m_Save");
    // Two boxes came from creating the profiles; the third belongs to this save.
    ASSERT_TRUE(test::waitUntil(
        [&] { return boxes.count(QStringLiteral("Profile has been saved successfully.")) == 3; }, kAnswerWaitMs));
    EXPECT_EQ(named(profilesOnServer(), QStringLiteral("Alpha"))->getPictureQuality(), 4);
    // beta must keep its default quality, which shows that the value 4 did not go to the current
    // row's profile.
    EXPECT_EQ(named(profilesOnServer(), QStringLiteral("beta"))->getPictureQuality(), Profile::kDefaultPictureQuality);

    // No to the question sends nothing; Yes deletes it on the server.
    clickRow(QStringLiteral("Alpha"));
    // Needed because the question has a Yes button and would otherwise be agreed to. The second
    // click on Delete finds the queue empty and so gets Yes.
    answers = {QMessageBox::No};
    click("m_Delete");
    EXPECT_EQ(boxes.last(), QStringLiteral("Are you sure you want to delete the profile: Alpha"));
    click("m_Delete");
    ASSERT_TRUE(waitForBox(QStringLiteral("Profile deleted successfully.")));
    EXPECT_EQ(rowNames(), (QStringList{Profile::getStandardName(), QStringLiteral("beta")}));
    EXPECT_FALSE(named(profilesOnServer(), QStringLiteral("Alpha")));
    EXPECT_TRUE(named(profilesOnServer(), QStringLiteral("beta")));
    EXPECT_EQ(currentName(), QStringLiteral("beta")) << "the default's row, as the deleted one was selected";

    // The default is a local setting, and survives a reload.
    store().loadProfiles();
    ASSERT_TRUE(test::waitUntil([&] { return store().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    EXPECT_EQ(store().getDefaultProfileID(), beta);
    EXPECT_EQ(list()->item(rowOf(QStringLiteral("beta")))->background().color(),
              ProfileManagerWidget::kDefaultRowColor);
}

TEST_F(ProfileManagerWithServer, ARefusedSaveOrDeleteOffersRetryAndCancelKeepsTheStoredProfile)
{
    const int id = createProfile(QStringLiteral("Gone"));
    ASSERT_GT(id, 0);
    // Removes the success message of the creation, so the counts below start at zero.
    boxes.clear();
    // Another client deletes it behind this one's back: the server now refuses to save or delete it.
    servertest::ServiceClient other(server.webPort(), QStringLiteral("ann"), QStringLiteral("ann-password"));
    // Everything below relies on the profile being gone from the server, so the test stops unless
    // the answer carries -1.
    ASSERT_EQ(other
                  .post({{"cmd", "PROFILES"},
                         {"pcmd", "delete"},
                         {"uid", servertest::ServiceClient::hexText(QStringLiteral("ann"))},
                         {"id", QByteArray::number(id)}})
                  .errorCode(),
              -1);

    // This client has not loaded again, so its list still shows the row that the server no longer
    // has.
    clickRow(QStringLiteral("Gone"));
    click("m_Edit");
    control<PictureQualitySlider>("m_sliderQuality")->setValue(1);
    // Retry sends the save once more, the server refuses again, and Cancel ends it. That makes two
    // boxes with the same text for one click on Save.
    answers = {QMessageBox::Retry, QMessageBox::Cancel};
    click("m_Save");
    ASSERT_TRUE(test::waitUntil([&] { return boxes.count() == 2 && answers.empty(); }, kAnswerWaitMs));
    EXPECT_EQ(boxes, QStringList(2, QStringLiteral("Unable to save the profile.")));
    // The second box is already recorded while it may still be open. The store is read only after
    // the box has gone and pending events have run, as the old values are restored after Cancel.
    ASSERT_TRUE(test::waitUntil([&] { return !QApplication::activeModalWidget(); }));
    QCoreApplication::processEvents();
    // Cancel keeps the profile the server had stored, with the values it had before the refused save.
    ASSERT_TRUE(store().findProfile(id));
    EXPECT_EQ(store().findProfile(id)->getPictureQuality(), Profile::kDefaultPictureQuality);
    EXPECT_GE(rowOf(QStringLiteral("Gone")), 0);

    boxes.clear();
    clickRow(QStringLiteral("Gone"));
    // Yes goes to the question, Retry to the first refusal and Cancel to the second, which makes
    // three boxes. The check below skips the question with mid(1).
    answers = {QMessageBox::Yes, QMessageBox::Retry, QMessageBox::Cancel};
    click("m_Delete");
    ASSERT_TRUE(test::waitUntil([&] { return boxes.count() == 3 && answers.empty(); }, kAnswerWaitMs));
    EXPECT_EQ(boxes.mid(1), QStringList(2, QStringLiteral("Profile could not be deleted from the server.")));
    EXPECT_GE(rowOf(QStringLiteral("Gone")), 0) << "a refused delete keeps the row";

    // A new profile over the account's limit is refused, and Cancel drops it from the list.
    ASSERT_GT(createProfile(QStringLiteral("Kept")), 0);
    // With Gone deleted on the server, the standard profile, Kept and Extra make up the three
    // allowed, so Over would be the fourth. The row of Gone that this client still shows does not
    // count there.
    ASSERT_GT(createProfile(QStringLiteral("Extra")), 0);
    boxes.clear();
    answers = {QMessageBox::Cancel};
    click("m_New");
    QTest::keyClicks(control<QLineEdit>("m_lineEditProfileName"), QStringLiteral("Over"));
    click("m_Save");
    ASSERT_TRUE(waitForBox(QStringLiteral("Unable to save the profile.")));
    // The box is recorded before its Cancel takes effect, so the removal of the row needs a wait
    // of its own.
    ASSERT_TRUE(test::waitUntil([&] { return rowOf(QStringLiteral("Over")) < 0; }, kAnswerWaitMs));
    // No profile may be left under this id, the same one SetUp() waits on until the first save is
    // done. Extra, which was stored, must still be listed.
    EXPECT_FALSE(store().findProfile(Profile::getStandardID()));
    EXPECT_GE(rowOf(QStringLiteral("Extra")), 0);
    EXPECT_TRUE(control<QToolButton>("m_New")->isEnabled());
}

} // namespace
