// The in-session settings pages in the program's main window, during a session on the real local server, with a
// guest that is a bare session communicator.

#include "ComboPick.h"
#include "controller/LocalServerSignIn.h"
#include "controller/ModuleText.h"
#include "controller/OrvFixture.h"
#include "controller/SessionGuest.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "controller/SessionSettingsService.h"
#include "server/ServerProcess.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "support/Wait.h"
#include "ui/session/ChatPanel.h"
#include "ui/session/SessionToolbarPanel.h"
#include "ui/settings/SessionSettingsPanel.h"
#include "ui/settings/SessionSettingsViewerWidget.h"
#include "ui/settings/SessionSettingsWidget.h"
#include "ui/settings/SettingsPanelViewer.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PictureQualitySlider.h"
#include "ui/shell/QCustomComboBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

using session::communicator::channel::modules::MM_CHANGE_SESSION_SETTINGS;
using session::communicator::channel::modules::MM_PARTICIPANT_RENAMED;
using session::communicator::channel::modules::MM_SESSION_SETTINGS;
using session::view::panel::IPanel;

// A resource that cannot be opened gives an empty string, so a missing style sheet does not stop
// the set-up.
QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// A settings document as a receiver reads it.
std::unique_ptr<session::settings::SessionSettings> documentOf(const QByteArray& payload)
{
    XMLItem element;
    // The text ends at the first zero byte, and what follows it is ignored. A payload without one
    // is read whole. Text that cannot be parsed gives null, so callers test the result before
    // using it.
    const qsizetype end = payload.indexOf('\0');
    if (!element.parse((end < 0 ? payload : payload.first(end)).constData()))
        return nullptr;
    auto settings = std::make_unique<session::settings::SessionSettings>();
    settings->load(element);
    return settings;
}

// Signs the controller in at a server of the test's own and puts the real main window on top.
// Tests either start a session with a guest through startWithGuest() or enter one as a plain
// participant.
class InSessionSettings : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        test::signInAtLocalServer(*orv, server);
        qApp->setStyleSheet(readResource(QStringLiteral(":/app.qtcss")) +
                            readResource(QStringLiteral(":/panels.qtcss")));
        window = QSharedPointer<MainWindow>::create(*orv);
        // These four panels are the ones the helpers below look for. The factories are in place
        // before the window is initialised, and the window is initialised before the controller.
        window->setPanelFactory(IPanel::PANEL_SESSION_SETTINGS, &SessionSettingsPanel::create);
        window->setPanelFactory(IPanel::PANEL_SETTINGS_VIEWER, &SettingsPanelViewer::create);
        // The return type is written out because a pointer to ChatPanel has to be turned into one
        // to the base class Panel.
        window->setPanelFactory(IPanel::PANEL_CHAT, [](IPanelHost& host, Orv& controller) -> QSharedPointer<Panel> {
            return QSharedPointer<ChatPanel>::create(host, controller);
        });
        // The toolbar takes the window itself and not the host it is called with, hence the
        // capture of the fixture.
        window->setPanelFactory(IPanel::PANEL_SESSION_TOOLBAR, [this](IPanelHost&, Orv& controller) {
            return QSharedPointer<Panel>(QSharedPointer<SessionToolbarPanel>::create(*window, controller));
        });
        window->initMainWindow();
        orv->initialize();
        window->show();

        // Two sets of flags work together: these say which features the session offers, and the
        // presenter's flags below say which of them are allowed at the moment. The chat tests
        // switch the second set only.
        auto& offered = *settings().getUserFeatures();
        offered.setChatEnabled(true);
        offered.setRecordingEnabled(true);
        offered.setFileTransferEnabled(true);
        offered.setPointerEnabled(true);
        settings().getPresenterFeatures()->setChatIsAllowed(true);
        settings().getPresenterFeatures()->setRecordingIsAllowed(true);
    }

    void TearDown() override
    {
        // The window was built on the controller, so it has to be gone before the base class takes
        // that down.
        window.reset();
        OrvFixture::TearDown();
    }

    // A reference to the live session's document. Changing it here goes past the page, which does
    // not notice until it reloads.
    session::settings::SessionSettings& settings() { return orv->sessionCommunicator().getSessionSettings(); }
    // Null when the panel is missing or of another type, so tests assert it once before they rely
    // on it.
    SessionSettingsWidget* page()
    {
        const auto panel = window->getPanel(IPanel::PANEL_SESSION_SETTINGS).objectCast<SessionSettingsPanel>();
        return panel ? panel->settingsWidget() : nullptr;
    }
    bool hasButton(IPanel::PanelID id)
    {
        const QSharedPointer<Panel> panel = window->getPanel(id);
        return panel && panel->getToolbarAction() != nullptr;
    }
    // Empty when there is no toolbar. A check that an action is missing therefore also passes
    // without a bar, so the test first sees the action present.
    QList<int> sessionBarActions()
    {
        const auto bar = window->getPanel(IPanel::PANEL_SESSION_TOOLBAR).objectCast<SessionToolbarPanel>();
        return bar && bar->toolbarWidget() ? bar->toolbarWidget()->actionIds() : QList<int>();
    }
    void screenshot(QWidget& widget, const QString& name)
    {
        // Lets pending layout and paint work finish, so the image shows the final state.
        drainEvents();
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    /// A running session with the guest in it, and the presenter's settings page open.
    void startWithGuest()
    {
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        // The session starts in the background, and its key is needed for the guest. On failure
        // the collected notices tell what the controller reported.
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }))
            << notices.join('|').toStdString();
        guest = std::make_unique<test::Guest>(orv->lifecycle().state().sessionKey);
        // Both ends must be ready: the controller counts two participants and the guest has
        // received its first settings document. From here on a changed document can be told from
        // the initial one.
        ASSERT_TRUE(test::waitUntil([&] {
            return orv->participants().getParticipantsCount() == 2 &&
                   guest->m_listener.first(MM_SESSION_SETTINGS).has_value();
        }));
        // Asks the window to bring the panel in line with the new state, so that the page can be
        // expected on screen.
        window->updatePanelsDependencyAction(IPanel::PANEL_SESSION_SETTINGS);
        ASSERT_TRUE(page() && page()->isVisible());
    }
    // Builds a new list from all messages on each call, in order of arrival. The first document a
    // guest gets on joining has another message id and is not included.
    std::vector<test::ModuleMessages::Message> changes() const
    {
        std::vector<test::ModuleMessages::Message> found;
        for (const auto& message : guest->m_listener.messages())
            if (message.id == MM_CHANGE_SESSION_SETTINGS)
                found.push_back(message);
        return found;
    }

    // Destroyed in reverse order: the guest leaves first, and the server goes last, after the
    // objects that are connected to it.
    servertest::ServerProcess server;
    QSharedPointer<MainWindow> window;
    std::unique_ptr<test::Guest> guest;
};

// A switch changes the session here at once, and the guest hears the whole document once per toggle.
TEST_F(InSessionSettings, AFeatureSwitchActsHereAndReachesTheOthersOncePerToggle)
{
    startWithGuest();
    ASSERT_TRUE(page()->tabs()->indexOf(page()->findChild<QWidget*>("m_tabFeatures")) >= 0);
    ASSERT_TRUE(page()->presenterGroup() && page()->viewerGroup());
    QLayout* groups = page()->findChild<QWidget*>("m_tabFeatures")->layout();
    // The position in the layout is the position on the page, so the presenter's group has to come
    // before the viewers'.
    EXPECT_LT(groups->indexOf(page()->presenterGroup()), groups->indexOf(page()->viewerGroup()));
    QCheckBox* chat = page()->switchBox(SessionSettingsWidget::PresenterChat);
    QCheckBox* recording = page()->switchBox(SessionSettingsWidget::PresenterRecording);
    ASSERT_TRUE(chat && recording);
    EXPECT_TRUE(chat->isChecked());
    EXPECT_TRUE(hasButton(IPanel::PANEL_CHAT));
    EXPECT_TRUE(sessionBarActions().contains(SessionToolbarPanel::RECORDING));
    page()->tabs()->setCurrentIndex(SessionSettingsWidget::TAB_FEATURES);
    screenshot(*window, QStringLiteral("session_settings_features"));
    // Nothing has been sent by opening the page or changing the tab, so the documents counted
    // later come from the clicks.
    ASSERT_TRUE(changes().empty());

    // The effect is checked without waiting, so the change must be complete when click() returns.
    // The recording action in the toolbar is allowed to follow a little later and is waited for.
    chat->click();
    EXPECT_FALSE(settings().getPresenterFeatures()->isChatAllowed());
    EXPECT_FALSE(hasButton(IPanel::PANEL_CHAT)) << "the chat panel goes at once";
    recording->click();
    EXPECT_TRUE(test::waitUntil([&] { return !sessionBarActions().contains(SessionToolbarPanel::RECORDING); }));
    chat->click();
    EXPECT_TRUE(hasButton(IPanel::PANEL_CHAT));

    EXPECT_EQ(guest->m_listener.first(MM_SESSION_SETTINGS)->payload.count('\n'), 0) << "the compact form";

    // Three toggles, three documents, in order, each complete and from the presenter.
    ASSERT_TRUE(test::waitUntil([&] { return changes().size() >= 3; }));
    // One copy is taken for all checks. The wait before it ends at three or more messages, and the
    // exact count then catches a toggle that was sent twice.
    const auto received = changes();
    ASSERT_EQ(received.size(), 3u);
    // State after each click, starting from both allowed: chat off gives (false, true), recording
    // off gives (false, false), chat on again gives (true, false). Each column of these pairs is
    // one array.
    const bool chatAllowed[] = {false, false, true};
    const bool recordingAllowed[] = {true, false, false};
    for (std::size_t index = 0; index < received.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(received[index].sender, orv->getParticipantID());
        EXPECT_EQ(received[index].payload.count('\n'), 0) << "the compact form, on one line";
        const auto document = documentOf(received[index].payload);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->getPresenterFeatures()->isChatAllowed(), chatAllowed[index]);
        EXPECT_EQ(document->getPresenterFeatures()->isRecordingAllowed(), recordingAllowed[index]);
        // This flag was not touched by any of the clicks, so finding it set shows that more than
        // the changed switch is sent.
        EXPECT_TRUE(document->getUserFeatures()->isChatEnabled()) << "the whole document travels";
    }
}

// Only the organizer or presenter turns the session's switches: a viewer's document changes nothing.
TEST_F(InSessionSettings, AViewersSettingsDocumentIsIgnored)
{
    startWithGuest();
    // With two participants the guest is the one whose id differs from the controller's own. The 0
    // remains if none is found, and the assertion below stops the test.
    int guestId = 0;
    for (const int id : orv->participants().idKeys())
        if (id != orv->getParticipantID())
            guestId = id;
    ASSERT_NE(guestId, 0);
    session::settings::SessionSettings forged;
    forged.getUserFeatures()->setChatEnabled(true);
    // This would take the chat away if it were applied, so an unchanged chat panel proves that the
    // document was dropped.
    forged.getPresenterFeatures()->setChatIsAllowed(false);
    QByteArray text = forged.asXmlItem().generate(XMLItem::kIndentedForm, true).toByteArray();
    // Receivers read the text up to a zero byte, so it is added by hand to a document built
    // outside the program's own sending code.
    text.append('\0');
    guest->send(MM_CHANGE_SESSION_SETTINGS, orv->getParticipantID(), text, guestId);
    // A later message of the guest's, taken, shows that the forged one has been handled.
    guest->send(MM_PARTICIPANT_RENAMED, orv->getParticipantID(),
                controller::ModuleText::write(QStringLiteral("%1,0,Bobby").arg(guestId)), guestId);
    ASSERT_TRUE(test::waitUntil([&] {
        const auto entry = orv->participants().getParticipantById(guestId);
        return entry && entry->getName() == QStringLiteral("Bobby");
    }));
    // Gives a late update of the panels the chance to show itself before their state is checked.
    drainEvents();
    EXPECT_TRUE(settings().getPresenterFeatures()->isChatAllowed());
    EXPECT_TRUE(hasButton(IPanel::PANEL_CHAT));
    EXPECT_TRUE(page()->switchBox(SessionSettingsWidget::PresenterChat)->isChecked());
}

// The quality slider and the scale reach the presenter's stream; only the balloon switch is stored.
TEST_F(InSessionSettings, QualityAndScaleReachTheStreamAndOnlyBalloonsAreStored)
{
    // Both balloons are off before the page is opened. That makes it possible to see whether
    // opening it, or the general switch later, writes over them.
    orv->configuration().setBalloonSetting(QStringLiteral("SHOW_WHITEBOARD"), false);
    orv->configuration().setBalloonSetting(QStringLiteral("SHOW_REMOTE_KEYBOARD"), false);
    startWithGuest();
    const QString configFile = orv->configuration().getUserConfigPathFName();
    // Opens the file anew on every call, so it shows what is stored and not what the page holds. A
    // key that is absent gives an invalid value, which the checks below test for.
    const auto stored = [&](const QString& key) { return QSettings(configFile, QSettings::IniFormat).value(key); };
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_WHITEBOARD")).toString(), QStringLiteral("false"))
        << "opening the page rewrites no balloon";
    page()->tabs()->setCurrentIndex(SessionSettingsWidget::TAB_PREFERENCES);
    screenshot(*window, QStringLiteral("session_settings_preferences"));

    auto* slider = page()->findChild<PictureQualitySlider*>("m_sliderQuality");
    ASSERT_TRUE(slider);
    // Moving the slider must reach two places at once: the session's settings and the filter of
    // the presenter's stream.
    slider->setValue(0);
    EXPECT_EQ(settings().getPictureQualityValue(), 0);
    auto& presenter = orv->roles().presenter();
    EXPECT_EQ(presenter.frameFilter().pictureQuality(), 0);
    // What the viewers get from a coloured picture at level 0: grey.
    session::view::FrameFilter filter;
    // A second filter with the level read from the presenter, so a single pixel can be followed
    // without running a stream.
    filter.setPictureQuality(presenter.frameFilter().pictureQuality());
    VideoFrame raw;
    // The three colour bytes are E0, 20 and 10, all different, so equal bytes in the result can
    // only come from the removal of the colour.
    const unsigned int red = 0x00E02010;
    raw.setPixels(&red, 1, 1);
    QList<QRect> changed{QRect(0, 0, 1, 1)};
    const unsigned int out = filter.apply(raw, {}, changed, true).pixels()[0];
    // Compares the first colour byte with the second, and the next line the second with the third;
    // together they mean grey.
    EXPECT_EQ((out >> 16) & 0xFF, (out >> 8) & 0xFF);
    EXPECT_EQ((out >> 8) & 0xFF, out & 0xFF);

    auto* scale = page()->findChild<QCustomComboBox*>("m_comboZoomPercent");
    auto* set = page()->findChild<QPushButton*>("m_btnZoomPercent");
    ASSERT_TRUE(scale && set);
    // The scale rises by ten per row, starting at 10 %: row 9 is 100 % and row 4, picked below, is
    // 50 %.
    EXPECT_EQ(scale->currentIndex(), 9);
    scale->showPopup();
    scale->popupList()->setCurrentRow(4);
    QTest::keyClick(scale->popupList(), Qt::Key_Return);
    EXPECT_EQ(page()->zoomPercent(), 50);
    EXPECT_EQ(presenter.zoomPercent(), 100) << "only Set applies it";
    set->click();
    EXPECT_EQ(presenter.zoomPercent(), 50);
    // What the wheel and the keys show is what Set applies.
    test::turnWheel(*scale, -2);
    // Row 6, two below the one picked before, is 70 %. The value reported by the page has to
    // follow the shown text although the list was not opened.
    EXPECT_EQ(scale->shownText(), QStringLiteral("70 %"));
    EXPECT_EQ(page()->zoomPercent(), 70);
    scale->setFocus();
    // Up goes to the row above, which holds the smaller value: from 70 to 60.
    QTest::keyClick(scale, Qt::Key_Up);
    EXPECT_EQ(page()->zoomPercent(), 60);
    set->click();
    EXPECT_EQ(presenter.zoomPercent(), 60);

    auto* connectionLog = page()->findChild<QCheckBox*>("m_chkCreateConnLog");
    auto* instant = page()->findChild<QCheckBox*>("m_chkInstantScreen");
    auto* balloons = page()->findChild<QCheckBox*>("m_chkShowBalloons");
    ASSERT_TRUE(connectionLog && instant && balloons);
    connectionLog->click();
    instant->click();
    // The preference holds for the running session, while the next line finds no key for it in the
    // file.
    EXPECT_TRUE(orv->sessionSettings().preferences().canCreateConnectionLog());
    EXPECT_FALSE(stored(QStringLiteral("APPLICATION_SETTINGS/CREATE_CONN_LOG")).isValid());
    EXPECT_FALSE(stored(QStringLiteral("APPLICATION_SETTINGS/PRESENTER_SCALE")).isValid());
    // Anything still waiting to be sent is let out first, so that the empty list below means
    // something.
    drainEvents();
    EXPECT_TRUE(changes().empty()) << "the slider and the preferences send nothing";

    ASSERT_TRUE(balloons->isChecked());
    // Switching off writes the general key and leaves the single balloons as they are.
    balloons->click();
    EXPECT_EQ(stored(QStringLiteral("APPLICATION_SETTINGS/SHOW_HELP_BALLOONS")).toString(), QStringLiteral("false"));
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_WHITEBOARD")).toString(), QStringLiteral("false"));
    balloons->click();
    // Switching on again also turns the whiteboard balloon on, but the one for the remote keyboard
    // keeps its own false.
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_WHITEBOARD")).toString(), QStringLiteral("true"));
    EXPECT_EQ(stored(QStringLiteral("BALLOON_TOOLTIPS/SHOW_REMOTE_KEYBOARD")).toString(), QStringLiteral("false"));

    // The next switch carries the quality.
    page()->switchBox(SessionSettingsWidget::ViewerPointer)->click();
    // The switch for the viewers' pointer acts on the presenter's stream at once, before the guest
    // has heard of it.
    EXPECT_FALSE(presenter.viewerClicksAllowed());
    ASSERT_TRUE(test::waitUntil([&] { return !changes().empty(); }));
    // The level was set earlier without sending anything. It reaches the others inside the whole
    // document that this click sends.
    EXPECT_EQ(documentOf(changes().front().payload)->getPictureQualityValue(), 0);
}

// Between the controller's raisings the page keeps what its handlers set: a participant change does not reload it,
// and a reload shows the scale last set.
TEST_F(InSessionSettings, ThePageReloadsOnlyWhenTheControllerSaysTheSettingsChanged)
{
    startWithGuest();
    auto* scale = page()->findChild<QCustomComboBox*>("m_comboZoomPercent");
    auto* set = page()->findChild<QPushButton*>("m_btnZoomPercent");
    ASSERT_TRUE(scale && set);
    // Five steps up from the row for 100 % lead to the one for 50 %.
    test::turnWheel(*scale, 5);
    ASSERT_EQ(scale->shownText(), QStringLiteral("50 %"));
    set->click();
    ASSERT_EQ(orv->roles().presenter().zoomPercent(), 50);
    // Changed behind the page's back: only a reload would show it.
    settings().getPresenterFeatures()->setChatIsAllowed(false);

    int guestId = 0;
    for (const int id : orv->participants().idKeys())
        if (id != orv->getParticipantID())
            guestId = id;
    guest->send(MM_PARTICIPANT_RENAMED, orv->getParticipantID(),
                controller::ModuleText::write(QStringLiteral("%1,0,Bobby").arg(guestId)), guestId);
    // The rename has arrived when the new name is in the list, so the controller has by then
    // handled a genuine change among the participants.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto entry = orv->participants().getParticipantById(guestId);
        return entry && entry->getName() == QStringLiteral("Bobby");
    }));
    const QSharedPointer<Panel> panel = window->getPanel(IPanel::PANEL_SESSION_SETTINGS);
    // Also calls the panel's handler directly, so the check does not depend on whether the window
    // has passed the change on.
    panel->onUpdateParticipantList();
    // preshow() is the point at which a reload would take place. As the settings have not been
    // marked as changed, the page must keep its old boxes.
    ASSERT_TRUE(panel->preshow());
    EXPECT_EQ(scale->shownText(), QStringLiteral("50 %"));
    EXPECT_TRUE(page()->switchBox(SessionSettingsWidget::PresenterChat)->isChecked()) << "no reload yet";
    set->click();
    // Had the scale gone back to a default without being noticed, this second press would have
    // applied that value to the stream.
    EXPECT_EQ(orv->roles().presenter().zoomPercent(), 50) << "a second Set keeps the scale";

    // A reload shows the session's values, the scale last set among them, and a group made anew has its title.
    auto& offered = *settings().getUserFeatures();
    // Pointer, recording and file transfer are no longer offered, which leaves the viewers' group
    // with nothing to show. It must then be gone and not merely empty.
    offered.setFileTransferEnabled(false);
    offered.setRecordingEnabled(false);
    offered.setPointerEnabled(false);
    orv->sessionSettings().markSettingsChanged();
    // Marking alone does not touch the page; the reload happens in this call.
    ASSERT_TRUE(panel->preshow());
    EXPECT_FALSE(page()->viewerGroup());
    EXPECT_FALSE(page()->switchBox(SessionSettingsWidget::PresenterChat)->isChecked());
    // The chat box changed with the reload: its switch ran, and the others heard the session's settings once.
    ASSERT_TRUE(test::waitUntil([&] { return !changes().empty(); }));
    // Lets a possible second message arrive before the count, since the wait above ends with the
    // first.
    drainEvents();
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_FALSE(documentOf(changes().front().payload)->getPresenterFeatures()->isChatAllowed());
    EXPECT_EQ(scale->shownText(), QStringLiteral("50 %"));
    EXPECT_EQ(page()->zoomPercent(), 50);
    // One offered feature is enough to bring the viewers' group back. The next reload has to build
    // it from nothing, including its title.
    offered.setPointerEnabled(true);
    orv->sessionSettings().markSettingsChanged();
    ASSERT_TRUE(panel->preshow());
    ASSERT_TRUE(page()->viewerGroup());
    EXPECT_EQ(page()->viewerGroup()->title(), QStringLiteral("Viewer"));
    drainEvents();
    // The count still includes the message of the reload before, so 1 means that this reload added
    // none.
    EXPECT_EQ(changes().size(), 1u) << "boxes made by a reload start from the session and send nothing";
    EXPECT_EQ(page()->presenterGroup()->title(), QStringLiteral("Presenter"));
}

// A participant that receives a changed document follows it at once: its chat panel goes, its viewer page stays.
TEST_F(InSessionSettings, AReceivedDocumentChangesTheReceiversPanelsAtOnce)
{
    // Enters the session without startWithGuest(), so there is no guest here and the incoming
    // document is played by the test itself.
    enterSession(2, false);
    // The state belongs to the whole application and not to the fixture, so the test puts it back
    // to idle at its end.
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    drainEvents();
    ASSERT_TRUE(hasButton(IPanel::PANEL_CHAT));
    // A separate document stands for the sender's. It allows no chat although it offers it, which
    // is what has to reach the panels.
    session::settings::SessionSettings sent;
    sent.getUserFeatures()->setChatEnabled(true);
    sent.getPresenterFeatures()->setChatIsAllowed(false);
    // As the session layer does with a document from the organizer or presenter, on its own thread.
    settings().load(sent.asXmlItem());
    // The values are already in the session's settings at this point; the signal only announces
    // them. Raising it first would make the receivers act on the old values.
    emit orv->sessionCommunicator().applyChangedSessionSettings();
    drainEvents();
    EXPECT_FALSE(hasButton(IPanel::PANEL_CHAT));
    // This participant gets the viewers' page and not the one with the switches, and the received
    // document must not alter that.
    EXPECT_TRUE(window->getPanel(IPanel::PANEL_SETTINGS_VIEWER)->canShowInMainWindow());
    EXPECT_FALSE(window->getPanel(IPanel::PANEL_SESSION_SETTINGS)->canShowInMainWindow());
    ApplicationState::setState(ApplicationState::STATE_IDLE);
}

} // namespace
