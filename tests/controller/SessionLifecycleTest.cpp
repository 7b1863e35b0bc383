#include "controller/SessionLifecycle.h"

#include "OrvFixture.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "base/XMLItem.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/ParticipantService.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/SessionEventPoster.h"
#include "controller/SessionRoles.h"
#include "controller/SessionSettingsService.h"
#include "controller/SharingSelection.h"
#include "controller/TelephoneService.h"
#include "session/communicator/ISessionConnector.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/FrameFilter.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/WindowMonitor.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ApplicationFilteringRules.h"
#include "settings/ApplicationSelectionPreferences.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/Profile.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "support/Wait.h"
#include "ui/shell/ApplicationSettings.h"
#include "ui/shell/ApplicationState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <thread>

using namespace controller;

namespace {

class Lifecycle : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        QObject::connect(orv.get(), &Orv::setPanelJoinStateJoinSession, orv.get(), [this] { ++joinForms; });
        QObject::connect(orv.get(), &Orv::setPanelStartStateInstantSessions, orv.get(), [this](bool show) {
            ++startPages;
            startPageShown = show;
        });
        QObject::connect(orv.get(), &Orv::connectionFailureDialog, orv.get(), [this] { ++failureDialogs; });
        QObject::connect(orv.get(), &Orv::sessionEndNotice, orv.get(), [this] { ++endNotices; });
    }

    void post(EventCode code, quint64 w = 0, quint64 l = 0)
    {
        orv->postEvent(code, w, l);
        drainEvents();
    }

    int joinForms = 0;
    int startPages = 0;
    /// Whether the last start page asked for is shown, not only prepared.
    bool startPageShown = false;
    int failureDialogs = 0;
    int endNotices = 0;
};

// The session thread runs, but without a connector nothing brings a session up: the join ends as an unreachable server,
// the user hears why and is back on the join form, and a second join starts from a clean state.
TEST_F(Lifecycle, AJoinThatReachesNoServerSaysSoAndReturnsToTheForm)
{
    orv->sessionCommunicator().setConnector(nullptr);
    orv->initialize();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        orv->joinSession(QStringLiteral("123-456-789"), {}, QStringLiteral("Ann"));
        EXPECT_TRUE(Orv::isViewer());
        EXPECT_TRUE(orv->roles().state().viewing);
        ASSERT_TRUE(test::waitUntil([&] { return joinForms == attempt; }));
        EXPECT_EQ(notices.last(), QStringLiteral("Unable to connect to the Nevaro server."));
        EXPECT_FALSE(Orv::isViewer());
        EXPECT_EQ(orv->lifecycle().state(), SessionLifecycle::State{});
        EXPECT_EQ(orv->roles().state(), SessionRoles::State{});
        EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_IDLE);
        EXPECT_EQ(orv->sessionCommunicator().getState(), session::communicator::SessionCommunicator::CS_IDLE);
    }
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(startPages, 0);
}

// The outcome of an automatic join chooses what the user sees, a failed one too: the main window opens no first panel
// of its own beside it until a session has been left.
TEST_F(Lifecycle, AnAutomaticJoinKeepsTheFirstPanelAwayUntilItsSessionIsLeft)
{
    orv->sessionCommunicator().setConnector(nullptr);
    orv->initialize();
    SessionLifecycle& lifecycle = orv->lifecycle();
    EXPECT_FALSE(lifecycle.isAutomaticJoinUnderWay());
    lifecycle.setPendingAutoJoin(QStringLiteral("123-456-789"), {}, QStringLiteral("Ann"));
    EXPECT_TRUE(lifecycle.isAutomaticJoinUnderWay());
    lifecycle.runPendingAutoJoin();
    ASSERT_TRUE(test::waitUntil([&] { return joinForms == 1; }));
    EXPECT_EQ(notices.last(), QStringLiteral("Unable to connect to the Nevaro server."));
    EXPECT_TRUE(lifecycle.isAutomaticJoinUnderWay()) << "after the failed join";

    enterSession(5, false);
    post(EVENT_SESSION_LEFT);
    EXPECT_FALSE(lifecycle.isAutomaticJoinUnderWay());
}

TEST_F(Lifecycle, ACancelTheUserAskedForOpensNoFailureDialog)
{
    enterSession(5, false);
    orv->sendCancelJoinSession();
    drainEvents();
    post(EVENT_JOIN_CANCELLED);
    EXPECT_EQ(failureDialogs, 0);
    EXPECT_GE(joinForms, 1);

    // The next join that is cancelled by the session itself is reported again.
    enterSession(5, false);
    post(EVENT_JOIN_CANCELLED);
    EXPECT_EQ(failureDialogs, 1);
    EXPECT_FALSE(Orv::isViewer());
}

// A session ended at its expiry says so, to the organizer as well; one ended earlier does not.
TEST_F(Lifecycle, ASessionEndedAtItsExpiryTellsEverybodyWhy)
{
    const QString expired = QStringLiteral("The session has expired.");
    for (const bool presenter : {true, false}) {
        enterSession(5, presenter);
        orv->sessionCommunicator().setCreator(presenter);
        orv->sessionCommunicator().setExpireTime(session::ISession::ExpireFlagNone, 600);
        post(EVENT_SESSION_ENDED);
        EXPECT_FALSE(notices.contains(expired)) << presenter;

        enterSession(5, presenter);
        orv->sessionCommunicator().setCreator(presenter);
        orv->sessionCommunicator().setExpireTime(session::ISession::ExpireFlagNone, 1);
        post(EVENT_SESSION_ENDED);
        EXPECT_EQ(notices.count(expired), 1) << presenter;
        EXPECT_EQ(orv->sessionCommunicator().getSessionExpireTime(), 0) << "the next session starts without one";
        notices.clear();
    }
}

TEST_F(Lifecycle, AnEndedSessionTearsDownOnceThoughItsLeavingFollows)
{
    enterSession(5, false);
    post(EVENT_SESSION_ENDED);
    post(EVENT_SESSION_LEFT);
    EXPECT_EQ(endNotices, 1);
    EXPECT_TRUE(ApplicationState::isEndedByTheOrganizer());
    EXPECT_EQ(orv->lifecycle().state(), SessionLifecycle::State{});

    // The presenter disconnected this viewer: one notice, then the leaving clears.
    enterSession(5, false);
    post(EVENT_DISCONNECTED_BY_PRESENTER);
    post(EVENT_SESSION_LEFT);
    EXPECT_EQ(notices.last(), QStringLiteral("Session ended.\nYou have been disconnected by the presenter."));
    EXPECT_EQ(endNotices, 1);
    EXPECT_FALSE(Orv::isViewer());
}

// What a session offered goes with it: a presenter whose reconnection failed, or a viewer whose session ended, starts
// the next session from that session's own settings. A leftover single-application switch, say, would have the next
// presenter share nothing at first.
TEST_F(Lifecycle, AClearedSessionForgetsTheServicesItOffered)
{
    auto& settings = orv->sessionCommunicator().getSessionSettings();
    for (const bool presenter : {true, false}) {
        enterSession(5, presenter);
        settings.prepareNewSession(QStringLiteral("video"), QStringLiteral("audio"));
        settings.setSettingsReceived(true);
        ASSERT_TRUE(settings.getUserFeatures()->isSpecificApplicationSharingEnabled());
        post(presenter ? EVENT_RECONNECT_FAILED : EVENT_SESSION_ENDED);
        const auto* features = settings.getUserFeatures();
        EXPECT_FALSE(features->isSpecificApplicationSharingEnabled()) << presenter;
        EXPECT_FALSE(features->isChatEnabled()) << presenter;
        EXPECT_TRUE(features->getAudioServiceData().isEmpty()) << presenter;
        EXPECT_FALSE(settings.isSettingsReceived()) << presenter;
    }
}

// A session whose reconnection failed is gone for good: its voice and telephone invitations go with it, the organizer
// is back on its start page and a guest on its join form, not on the account panel, though it has no login of its own.
TEST_F(Lifecycle, ALostSessionLeavesNothingOfItOfferedAndEachOnItsForm)
{
    QStringList shown;
    QObject::connect(orv.get(), &Orv::setPanelJoinStateJoinSession, orv.get(), [&] { shown.append("join form"); });
    QObject::connect(orv.get(), &Orv::setPanelStartStateInstantSessions, orv.get(),
                     [&](bool) { shown.append("start page"); });
    QObject::connect(orv.get(), &Orv::showAccountInformationPanelOnly, orv.get(), [&] { shown.append("account"); });
    QList<bool> voiceOffers;
    QList<bool> telephoneOffers;
    QObject::connect(orv.get(), &Orv::audioSessionRemoteStarted, orv.get(), [&](bool on) { voiceOffers.append(on); });
    QObject::connect(orv.get(), &Orv::telcoSessionRemoteStarted, orv.get(),
                     [&](bool on) { telephoneOffers.append(on); });
    for (const bool creator : {true, false}) {
        SCOPED_TRACE(creator ? "organizer" : "guest");
        orv->configuration().setAccountAuthInfo(
            creator ? AccountAuthInfo(QStringLiteral("ann"), QStringLiteral("token")) : AccountAuthInfo());
        enterSession(5, creator);
        orv->sessionCommunicator().setCreator(creator);
        shown.clear();
        voiceOffers.clear();
        telephoneOffers.clear();
        orv->telephone().onTelcoSessionInvite();
        auto refusal = std::make_unique<ControllerEvent>(EVENT_RECONNECT_FAILED, 102);
        refusal->setText(QStringLiteral("The session has ended."));
        orv->postEvent(std::move(refusal));
        drainEvents();
        EXPECT_EQ(notices.last(), QStringLiteral("Session reconnect failed. The session has ended."));
        EXPECT_EQ(shown, QStringList{creator ? "start page" : "join form"});
        EXPECT_EQ(voiceOffers.value(voiceOffers.size() - 1, true), false) << "the voice invitation is withdrawn";
        EXPECT_EQ(telephoneOffers.value(telephoneOffers.size() - 1, true), false) << "and the telephone one";
        EXPECT_FALSE(Orv::isPresenter() || Orv::isViewer());
    }
}

TEST_F(Lifecycle, EachFailureGivesItsOwnNoticeAndPage)
{
    struct Case {
        bool creating;
        EventCode code;
        quint64 w;
        const char* notice;
    };
    const Case cases[] = {
        {false, EVENT_DIRECTORY_ERROR, 3,
         "Failed to join the session. Invalid session ID. Please check the session ID and try again."},
        {true, EVENT_DIRECTORY_ERROR, 8,
         "Cannot start session. The maximum number of concurrent sessions has been reached."},
        {false, EVENT_UNABLE_TO_COMMUNICATE, 0, "Failed to join the session.\nUnable to communicate with the server."},
        {false, EVENT_SERVER_UNREACHABLE, 0, "Unable to connect to the Nevaro server."},
        {true, EVENT_SERVER_UNREACHABLE, 0, "Unable to connect to the Nevaro server."},
    };
    for (const Case& c : cases) {
        notices.clear();
        joinForms = startPages = 0;
        orv->configuration().setAccountAuthInfo(AccountAuthInfo(QStringLiteral("ann"), QStringLiteral("token")));
        if (c.creating)
            orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        else
            orv->setViewer(true);
        const int startPagesBefore = startPages;
        post(c.code, c.w);
        EXPECT_EQ(notices, QStringList{QString::fromUtf8(c.notice)}) << c.code << " " << c.w;
        EXPECT_EQ(joinForms, c.creating ? 0 : 1) << c.code;
        EXPECT_EQ(startPages > startPagesBefore, c.creating) << c.code;
        // A start that was begun without the start page, as the automatic one, ends on it as well.
        if (c.creating) {
            EXPECT_TRUE(startPageShown) << c.code;
        }
        EXPECT_FALSE(Orv::isPresenter() || Orv::isViewer()) << c.code;
    }
}

// A refused login sends the start or join page back to its form, so that the next attempt starts from it, and then
// shows the account panel alone; with the error only for a login of the user's own.
TEST_F(Lifecycle, ARefusedLoginReturnsTheFormThenShowsTheAccountPanel)
{
    QStringList shown;
    QObject::connect(orv.get(), &Orv::setPanelJoinStateJoinSession, orv.get(), [&] { shown.append("join form"); });
    QObject::connect(orv.get(), &Orv::setPanelStartStateInstantSessions, orv.get(),
                     [&](bool) { shown.append("start page"); });
    QObject::connect(orv.get(), &Orv::showAccountInformationPanelOnly, orv.get(), [&] { shown.append("account"); });
    QObject::connect(orv.get(), &Orv::showAccountInformationPanelOnlyWithError, orv.get(),
                     [&] { shown.append("account with error"); });
    const QString shared = orv->configuration().getSharedAccountAuthInfo().login();
    struct Case {
        bool creating;
        QString login;
        QStringList expected;
    };
    const Case cases[] = {
        {false, QStringLiteral("ann"), {"join form", "account with error"}},
        {false, shared, {"join form", "account"}},
        {true, QStringLiteral("ann"), {"start page", "account with error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creating ? "creating" : "joining");
        orv->configuration().setAccountAuthInfo(AccountAuthInfo(c.login, QStringLiteral("token")));
        if (c.creating) {
            orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        } else {
            orv->joinSession(QStringLiteral("123-456-789"), {}, QStringLiteral("Ann"));
            drainEvents();
        }
        shown.clear();
        notices.clear();
        post(EVENT_DIRECTORY_ERROR, 6);
        EXPECT_EQ(shown, c.expected) << c.login.toStdString();
        EXPECT_EQ(notices.size(), 1);
        EXPECT_FALSE(Orv::isPresenter() || Orv::isViewer());
    }
}

// A profile that records starts the recording as soon as the session is there, in the folder last chosen, without
// asking for one.
TEST_F(Lifecycle, AProfileThatRecordsStartsTheRecordingWithTheSession)
{
    QTemporaryDir folder;
    orv->configuration().setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_SAVEDRECLOCATION, folder.path());
    orv->configuration().setAccountAuthInfo(AccountAuthInfo(QStringLiteral("ann"), QStringLiteral("token")));
    for (const bool records : {false, true}) {
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        orv->sessionCommunicator()
            .getSessionSettings()
            .getProfileConfigurationPreferences()
            ->setAutomaticallyStartRecordingIsEnabled(records);
        orv->sessionCommunicator().setPartyId(5);
        post(EVENT_SESSION_CREATED);
        EXPECT_EQ(orv->recording().isRecording(), records);
        EXPECT_EQ(orv->recording().state().recordingAnnounced, records);
        orv->clearSession(false, {}, true);
    }
    EXPECT_FALSE(QDir(folder.path()).isEmpty());
}

TEST_F(Lifecycle, TheFirstJoinerIsAskedToPresentWhenTheCreatorOnlyWatches)
{
    orv->configuration().setAccountAuthInfo(AccountAuthInfo(QStringLiteral("ann"), QStringLiteral("token")));
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 2);
    EXPECT_TRUE(Orv::isViewer());
    orv->sessionCommunicator().setPartyId(5);
    post(EVENT_SESSION_CREATED);
    EXPECT_TRUE(orv->lifecycle().state().waitingForPresenter);
    const auto join = [this](int id, const QString& name, bool canPresent) {
        const auto newcomer = QSharedPointer<session::settings::participant::ParticipantInfo>::create(id, name);
        newcomer->setFeatures(canPresent ? "<f><can_presenter>yes</can_presenter></f>" : "<f/>");
        orv->participantService().onViewerJoined(false, newcomer);
    };
    join(4, QStringLiteral("Dee"), false);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0) << "a client that cannot present";
    join(6, QStringLiteral("Bob"), true);
    join(7, QStringLiteral("Cid"), true);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 6);

    // Bob becomes presenter: later joiners are not asked.
    orv->sessionCommunicator().setPresenterId(6);
    post(EVENT_START_PRESENTER_OK);
    post(EVENT_PRESENTER_INFO, 1, 6);
    EXPECT_FALSE(orv->lifecycle().state().waitingForPresenter);
    EXPECT_EQ(notices.last(), QStringLiteral("Bob\nis now the presenter"));
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
}

TEST_F(Lifecycle, ANewcomerSetsTheViewerCountToTheListBeforeIt)
{
    enterSession(5, true);
    const auto join = [this](int id) {
        orv->participantService().onViewerJoined(
            false, QSharedPointer<session::settings::participant::ParticipantInfo>::create(id, QStringLiteral("P")));
    };
    const int before = orv->participants().getParticipantsCount();
    join(6);
    EXPECT_EQ(orv->sessionCommunicator().getMaxViewers(), before);
    join(7);
    EXPECT_EQ(orv->sessionCommunicator().getMaxViewers(), before + 1);
    // Coming back changes nothing.
    join(6);
    EXPECT_EQ(orv->sessionCommunicator().getMaxViewers(), before + 1);
}

// A participant announced again after a lost link keeps the entry, its roles, signs and colour, and takes the
// name and capabilities the new announcement brings.
TEST_F(Lifecycle, AReturnKeepsRolesSignsAndColourAndTakesTheNewNameAndCapabilities)
{
    using session::settings::participant::ParticipantInfo;
    enterSession(5, true);
    const auto announce = [this](const char* name, const char* features) {
        auto record = QSharedPointer<ParticipantInfo>::create(6, QString::fromUtf8(name));
        record->setFeatures(features);
        orv->participantService().onViewerJoined(false, record);
    };
    announce("Bob", "<f><can_presenter>yes</can_presenter><can_remote_control>yes</can_remote_control></f>");
    const auto entry = orv->participants().getParticipantById(6);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->canPresenter());
    const QColor colour = entry->getColor();
    entry->setEmotionStatus(3);
    entry->setAudioStatus(2);
    entry->setRemoteControlStatus(true);
    entry->setPresenter(true);

    announce("Bobby", "<f><can_chat>yes</can_chat></f>");
    EXPECT_EQ(orv->participants().getParticipantById(6), entry) << "the entry stays the same object";
    EXPECT_EQ(entry->getName(), QStringLiteral("Bobby"));
    EXPECT_FALSE(entry->canPresenter());
    EXPECT_FALSE(entry->canRemoteControl());
    EXPECT_TRUE(entry->canChat());
    EXPECT_EQ(entry->getColor(), colour);
    EXPECT_EQ(entry->getEmotionStatus(), 3);
    EXPECT_EQ(entry->getAudioStatus(), 2);
    EXPECT_TRUE(entry->hasRemoteControl());
    EXPECT_TRUE(entry->isPresenter());
    EXPECT_TRUE(entry->isAlreadyReceived());
}

TEST_F(Lifecycle, TheCreatorsScreenOpensWithTheAccountsWelcomePictureForItsTime)
{
    using Keys = ConfigurationManager::ApplicationSettings;
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("welcomescreen.bin"));
    QImage welcome(40, 20, QImage::Format_RGB32);
    welcome.fill(Qt::darkCyan);
    ASSERT_TRUE(welcome.save(picture, "PNG"));
    struct Case {
        QString file;
        int seconds;
        bool shown;
    };
    // A picture still to be fetched is marked by the word "true" in place of its path. Each session follows the one
    // before while its countdown still runs: a session without a picture must not inherit it.
    for (const Case& c : {Case{picture, 5, true}, Case{picture, 0, false}, Case{QStringLiteral("true"), 5, false},
                          Case{folder.filePath(QStringLiteral("missing.bin")), 5, false}}) {
        SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.seconds));
        orv->configuration().setAppSetting(Keys::PFN_WELCOME_SCREEN, c.file);
        orv->configuration().setAppSetting(Keys::TTS_WELCOME_SCREEN, c.seconds);
        orv->configuration().setAccountAuthInfo(AccountAuthInfo(QStringLiteral("ann"), QStringLiteral("token")));
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        orv->sessionCommunicator().setPartyId(5);
        post(EVENT_SESSION_CREATED);
        ASSERT_TRUE(Orv::isPresenter());
        const auto countdownEnd = orv->roles().presenter().frameFilter().nextChange();
        EXPECT_EQ(countdownEnd.has_value(), c.shown);
        orv->clearSession(false, {}, true);
    }
}

// A creator who presents from a screen that cannot be captured: the presenter's side never starts, so nothing is
// captured or sent, the log says why at its most severe level and the user reads the reason. A screen that can be
// captured starts presenting as usual.
TEST_F(Lifecycle, ACreatedSessionWhoseScreenCannotBeCapturedEndsAndSaysWhy)
{
    using Status = platform::CaptureSupport::Status;
    struct Case {
        platform::CaptureSupport capture;
        /// In the notice; empty when the session runs.
        QString reason;
    };
    const auto log = QSharedPointer<test::RecordingSink>::create();
    LogGroup::Instance()->add(log);
    for (const Case& c : {Case{{Status::Wayland, {}}, QStringLiteral("Wayland desktop")},
                          Case{{Status::MissingExtension, QStringLiteral("DAMAGE")}, QStringLiteral("DAMAGE")},
                          Case{{Status::NoDisplay, {}}, QStringLiteral("no X display")}, Case{{}, {}}}) {
        SCOPED_TRACE(c.capture.description().toStdString());
        notices.clear();
        setCapture(c.capture);
        enterSession(5, true);
        const bool runs = c.reason.isEmpty();
        EXPECT_EQ(orv->roles().state().presenting, runs);
        EXPECT_EQ(orv->roles().presenter().isRunning(), runs);
        EXPECT_EQ(ApplicationState::state() == ApplicationState::STATE_PRESENTING, runs);
        if (runs) {
            EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
        } else {
            ASSERT_EQ(notices.size(), 1);
            EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Your screen cannot be shared: ")))
                << notices[0].toStdString();
            EXPECT_TRUE(notices[0].contains(c.reason)) << notices[0].toStdString();
            EXPECT_TRUE(notices[0].endsWith(QStringLiteral("The session ends."))) << notices[0].toStdString();
            const QStringList critical = log->lines().filter(QStringLiteral("CRIT"));
            EXPECT_FALSE(critical.filter(c.capture.description()).isEmpty()) << log->lines().join('\n').toStdString();
        }
        orv->clearSession(false, {}, true);
    }
    LogGroup::Instance()->remove(log);
}

// The role that comes by a hand-over is taken on a screen that cannot be captured too, and the session goes on: the
// presenter's side runs to give the viewers the reason in place of a picture.
TEST_F(Lifecycle, ANewPresenterWhoseScreenCannotBeCapturedTakesTheRoleAndTheSessionGoesOn)
{
    setCapture({platform::CaptureSupport::Status::Wayland, {}});
    enterSession(6, false);
    addParticipant(5, QStringLiteral("Ann"));
    post(EVENT_PRESENTER_INFO, 0, 5);
    post(EVENT_START_PRESENTER_REQUESTED);
    EXPECT_TRUE(Orv::isPresenter());
    EXPECT_TRUE(orv->roles().presenter().isRunning());
    EXPECT_FALSE(orv->roles().presenter().captureSupport().isAvailable());
    EXPECT_TRUE(orv->lifecycle().state().running);
    EXPECT_TRUE(notices.filter(QStringLiteral("cannot be shared")).isEmpty()) << notices.join('|').toStdString();
}

TEST_F(Lifecycle, APresenterSwitchRefusedOrFailedLeavesThePresenter)
{
    enterSession(5, true);
    addParticipant(6, QStringLiteral("Bob"));
    orv->presenterSwitch().switchPresenter(6, false);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 6);
    post(EVENT_BECOME_PRESENTER_DENIED);
    EXPECT_EQ(notices.last(), QStringLiteral("Bob refused to become the presenter."));
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
    EXPECT_TRUE(Orv::isPresenter());

    // Accepted, the presenter stops; the start then fails, and the old presenter is the one to present again.
    orv->presenterSwitch().switchPresenter(6, false);
    post(EVENT_BECOME_PRESENTER_ACCEPTED);
    EXPECT_TRUE(orv->roles().state().presenting);
    post(EVENT_STOP_PRESENTER_REQUESTED);
    EXPECT_FALSE(Orv::isPresenter());
    EXPECT_TRUE(Orv::isViewer());
    // The former presenter watches from then on.
    EXPECT_EQ(orv->roles().state(), (SessionRoles::State{false, true}));
    post(EVENT_START_PRESENTER_FAILED);
    EXPECT_EQ(orv->presenterSwitch().state(), PresenterSwitch::State{});
    post(EVENT_START_PRESENTER_REQUESTED);
    EXPECT_TRUE(Orv::isPresenter());
    EXPECT_FALSE(Orv::isViewer());
    EXPECT_EQ(orv->roles().state(), (SessionRoles::State{true, false}));
    EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_PRESENTING);
}

TEST_F(Lifecycle, TheOrganizerEndingTheSessionSilencesTheLeavers)
{
    enterSession(5, false);
    addParticipant(6, QStringLiteral("Bob"));
    addParticipant(7, QStringLiteral("Cid"));
    post(EVENT_PARTY_LEFT, 1, 6);
    EXPECT_EQ(notices.last(), QStringLiteral("Bob\nhas left the session."));
    ApplicationState::setEndedByTheOrganizer(true);
    const auto before = notices.size();
    post(EVENT_PARTY_LEFT, 1, 7);
    EXPECT_EQ(notices.size(), before);
    EXPECT_FALSE(orv->participants().hasParticipantById(7));
}

TEST_F(Lifecycle, AParticipantWhoseConnectionBreaksIsWaitedForAndEverybodyIsToldEachStep)
{
    enterSession(5, false);
    addParticipant(6, QStringLiteral("Bob"));
    addParticipant(7, QStringLiteral("Cid"));
    post(EVENT_PRESENTER_INFO, 1, 6);
    const auto told = [this](EventCode code, quint64 notify, quint64 id) {
        const auto before = notices.size();
        post(code, notify, id);
        return notices.size() == before ? QString() : notices.last();
    };
    EXPECT_EQ(told(EVENT_PARTY_DISCONNECTED, 1, 7),
              QStringLiteral("Cid\nhas lost the connection.\nWaiting up to 2 minutes for the return."));
    EXPECT_EQ(told(EVENT_PARTY_DISCONNECTED, 1, 7), QString()) << "told once";
    EXPECT_FALSE(orv->participants().getParticipantById(7)->isConnected());
    EXPECT_EQ(told(EVENT_PARTY_RECONNECTED, 1, 7), QStringLiteral("Cid\nis connected again."));
    EXPECT_TRUE(orv->participants().getParticipantById(7)->isConnected());
    EXPECT_EQ(told(EVENT_PARTY_DISCONNECTED, 1, 6),
              QStringLiteral("The presenter Bob\nhas lost the connection.\nWaiting up to 2 minutes for the return."));
    // The list that a newcomer is given names those already lost without a notice.
    EXPECT_EQ(told(EVENT_PARTY_DISCONNECTED, 0, 7), QString());
    EXPECT_EQ(told(EVENT_PARTY_LEFT, 1, 6), QStringLiteral("Bob\nhas left the session."));
}

// Whoever the session layer announces is told, a participant that it announces again after a lost link included:
// the notice says what the session layer reported, and a second "has joined" for a returning participant is kept.
TEST_F(Lifecycle, EveryAnnouncedJoinIsToldAndAReturnIsToldAgain)
{
    enterSession(5, false);
    struct Case {
        int id;
        bool announce;
        const char* name;
        const char* told; // nullptr: no notice
    };
    for (const Case& c :
         {Case{6, true, "Bob", "Bob\nhas joined the session."}, Case{6, true, "Bob", "Bob\nhas joined the session."},
          Case{6, false, "Bob", nullptr}, Case{7, false, "Cid", nullptr},
          Case{8, true, "", "The participant has joined the session."}}) {
        SCOPED_TRACE(c.id);
        const auto before = notices.size();
        orv->participantService().onViewerJoined(
            c.announce,
            QSharedPointer<session::settings::participant::ParticipantInfo>::create(c.id, QString::fromUtf8(c.name)));
        if (c.told)
            EXPECT_EQ(notices.mid(before), QStringList{QString::fromUtf8(c.told)});
        else
            EXPECT_TRUE(notices.mid(before).isEmpty());
    }
    EXPECT_EQ(orv->participants().getParticipantsCount(), 4) << "a return keeps one entry";
}

// Ending or leaving resets this client at once, connected or not: the voice master and credentials, the video
// application, the application state and the language; the session layer's end comes later, or never.
TEST_F(Lifecycle, EndingOrLeavingResetsThisClientWithoutWaitingForTheEnd)
{
    using session::communicator::SessionCommunicator;
    struct Case {
        int linkState;
        bool leaveOnly;
    };
    for (const Case& c : {Case{SessionCommunicator::CS_RELAY, false}, Case{SessionCommunicator::CS_IDLE, false},
                          Case{SessionCommunicator::CS_RELAY, true}}) {
        SCOPED_TRACE(c.linkState * 10 + int(c.leaveOnly));
        enterSession(5, true);
        ApplicationState::setState(ApplicationState::STATE_PRESENTING);
        orv->sessionCommunicator().setState(c.linkState);
        QStringList told;
        const auto connections = {
            QObject::connect(orv.get(), &Orv::audioSessionMaster, orv.get(),
                             [&](bool master) { told << QStringLiteral("voice master %1").arg(master); }),
            QObject::connect(orv.get(), &Orv::resetAudioCredentials, orv.get(),
                             [&] { told << QStringLiteral("voice credentials"); }),
            QObject::connect(orv.get(), &Orv::setDefaultLanguage, orv.get(),
                             [&] { told << QStringLiteral("language"); })};
        orv->endSession(c.leaveOnly);
        EXPECT_EQ(told, (QStringList{"voice master 0", "voice credentials", "language"}));
        EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_IDLE);
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        orv->clearSession(false, {}, false);
        orv->sessionCommunicator().setState(SessionCommunicator::CS_IDLE);
    }
}

// Only a listed participant is asked to present; a cancel withdraws the request and keeps whom it asked, which the
// menus forget themselves.
TEST_F(Lifecycle, ASwitchAsksOnlyAListedParticipantAndACancelKeepsWhomItAsked)
{
    enterSession(5, true);
    addParticipant(6, QStringLiteral("Bob"));
    int trayChanges = 0;
    QObject::connect(orv.get(), &Orv::trayStateChanged, orv.get(), [&] { ++trayChanges; });
    auto& communicator = orv->sessionCommunicator();

    orv->presenterSwitch().switchPresenter(9, false);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 0) << "nothing is sent";
    EXPECT_EQ(trayChanges, 0);

    orv->presenterSwitch().switchPresenter(6, false);
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 6);
    EXPECT_EQ(trayChanges, 1);
    orv->presenterSwitch().cancelSwitchPresenter();
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 0) << "withdrawn";
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 6);
    EXPECT_EQ(trayChanges, 2);
}

// A participant's name is shown as it was sent, but the log line of each notice holds it escaped: nobody writes control
// characters, NUL or marks that reorder text into another's log, and the notice's own line breaks stay. On screen the
// name's reordering mark is kept inside an isolate, so that it cannot turn the notice's own words around.
TEST_F(Lifecycle, AParticipantsNameReachesTheScreenAsSentAndTheLogEscaped)
{
    const QString name = QStringLiteral("Eve\x1b[2J") + QChar(0) + QChar(0x202E) + QStringLiteral("\nfake\\");
    const QString escaped = QStringLiteral("Eve\\x1b[2J\\x00\\u202e\\x0afake\\\\");
    enterSession(5, false);
    const auto before = notices.size();
    orv->participantService().onViewerJoined(
        true, QSharedPointer<session::settings::participant::ParticipantInfo>::create(6, name));
    post(EVENT_PRESENTER_INFO, 1, 6);
    post(EVENT_PARTY_DISCONNECTED, 1, 6);
    post(EVENT_PARTY_RECONNECTED, 1, 6);
    post(EVENT_PARTY_LEFT, 1, 6);
    const QStringList patterns = {
        QStringLiteral("%1\nhas joined the session."),
        QStringLiteral("%1\nis now the presenter"),
        QStringLiteral("The presenter %1\nhas lost the connection.\nWaiting up to 2 minutes for the return."),
        QStringLiteral("%1\nis connected again."),
        QStringLiteral("%1\nhas left the session."),
    };
    ASSERT_EQ(notices.mid(before).size(), patterns.size()) << notices.mid(before).join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        EXPECT_EQ(notices[before + i], patterns[i].arg(QChar(0x2068) + name + QChar(0x2069))) << i;
        EXPECT_EQ(loggedNotices[before + i], patterns[i].arg(escaped)) << i;
    }
    // The program's own words are logged as they are shown, line breaks and all.
    orv->notify(QStringLiteral("Session ended.\nYou have been disconnected by the presenter."));
    EXPECT_EQ(loggedNotices.last(), notices.last());
}

TEST_F(Lifecycle, AfterAReconnectionThePresenterIsAnnouncedAgain)
{
    enterSession(5, false);
    addParticipant(6, QStringLiteral("Bob"));
    addParticipant(7, QStringLiteral("Cid"));
    post(EVENT_PRESENTER_INFO, 0, 6);
    EXPECT_EQ(notices.last(), QStringLiteral("Bob\nis the presenter"));
    // The same presenter named again within the session is no news.
    auto before = notices.size();
    post(EVENT_PRESENTER_INFO, 0, 6);
    EXPECT_EQ(notices.size(), before);
    // The server names the presenter again to a participant that comes back: told anew.
    for (const EventCode lost : {EVENT_CONNECTION_LOST_VIEWER, EVENT_CONNECTION_LOST_PRESENTER}) {
        before = notices.size();
        post(lost);
        post(EVENT_SESSION_RECONNECTED);
        post(EVENT_PRESENTER_INFO, 0, 6);
        EXPECT_EQ(notices.size(), before + 1) << lost;
        EXPECT_EQ(notices.last(), QStringLiteral("Bob\nis the presenter")) << lost;
    }
    post(EVENT_PRESENTER_INFO, 0, 7);
    EXPECT_EQ(notices.last(), QStringLiteral("Cid\nis the presenter"));
}

TEST_F(Lifecycle, AJoinFromALinkWaitsForTheProfilesOrTheirError)
{
    ProfileStore& profiles = orv->configuration().getProfileStore();
    profiles.loadProfiles();
    ASSERT_FALSE(profiles.hasLoadAnswerArrived());
    orv->lifecycle().setPendingAutoJoin(QStringLiteral("111-222-333"), QStringLiteral("pw"), QStringLiteral("Zoe"));
    orv->lifecycle().runPendingAutoJoinOnceProfilesArrived();
    EXPECT_FALSE(Orv::isViewer()) << "the profiles are still on their way";
    EXPECT_TRUE(orv->lifecycle().state().pendingAutoJoin);
    // The load fails in the worker: that is the answer, and the join goes on.
    profiles.onCommThreadError(ProfileStore::RC_LOAD_PROFILES, XMLItem(), 3);
    EXPECT_TRUE(Orv::isViewer());
    EXPECT_FALSE(orv->lifecycle().state().pendingAutoJoin);
}

// The preferences of a session come from the profile that the account's answer selects: a start or join while that
// answer is on its way waits for it, and an answer that is a failure ends the wait as well.
TEST_F(Lifecycle, ThePreferencesOfASessionWaitForTheProfilesOnTheirWay)
{
    ProfileStore& profiles = orv->configuration().getProfileStore();
    SessionSettingsService& settings = orv->sessionSettings();
    const auto answerLater = [this, &profiles](bool success) {
        QTimer::singleShot(50, orv.get(), [&profiles, success] {
            if (!success) {
                profiles.onCommThreadError(ProfileStore::RC_LOAD_PROFILES, XMLItem(), 3);
                return;
            }
            session::settings::Profile standard;
            standard.setIsStandard(true);
            standard.setPictureQuality(1);
            XMLItem record = standard.asXmlItem();
            record.m_name = "profile";
            record.addSubItem(XMLItem("id", "4"));
            XMLItem answer;
            answer.addSubItem(XMLItem("err_code", "-1"));
            answer.addSubItem(XMLItem("profiles_list")).addSubItem(record);
            profiles.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, answer, 0);
        });
    };
    for (const bool success : {true, false}) {
        settings.preferences().setPictureQuality(ConfigurationPreferences::kDefaultPictureQuality);
        profiles.loadProfiles();
        ASSERT_TRUE(profiles.isLoadAnswerPending());
        answerLater(success);
        QElapsedTimer waited;
        waited.start();
        settings.loadPreferences();
        EXPECT_FALSE(profiles.isLoadAnswerPending()) << success;
        EXPECT_LT(waited.elapsed(), SessionSettingsService::kProfilesWait.count() / 2) << success;
        if (success) {
            EXPECT_EQ(settings.preferences().getPictureQuality(), 1) << "from the answer's standard profile";
        }
    }
    // Nothing on its way: no wait at all.
    EXPECT_FALSE(profiles.isLoadAnswerPending());
    QElapsedTimer waited;
    waited.start();
    settings.loadPreferences();
    EXPECT_LT(waited.elapsed(), 1000);

    // A join that another one overtakes while it waits goes no further: the communicator has one session at a time.
    using session::communicator::SessionCommunicator;
    SessionCommunicator& communicator = orv->sessionCommunicator();
    profiles.loadProfiles();
    QTimer::singleShot(20, orv.get(), [&communicator] { communicator.setState(SessionCommunicator::CS_RELAY); });
    answerLater(true);
    orv->joinSession(QStringLiteral("123-456-789"), {}, QStringLiteral("Ann"));
    EXPECT_FALSE(Orv::isViewer()) << "the join stopped before taking the viewer's role";
    communicator.setState(SessionCommunicator::CS_IDLE);
}

// The overlay of a start or join stands until its outcome: the clearing at its beginning does not take it away.
TEST_F(Lifecycle, AJoinsBusyRequestOutlivesTheClearingItBeginsWith)
{
    QStringList busy;
    QObject::connect(orv.get(), &Orv::busy, orv.get(), [&busy](bool on, const QString&, const QString& sender) {
        if (sender == SessionLifecycle::kBusySender)
            on ? busy.append(sender) : busy.clear();
    });
    orv->joinSession(QStringLiteral("123-456-789"), {}, QStringLiteral("Ann"));
    EXPECT_EQ(busy.size(), 1) << "the join is still under way";
    post(EVENT_TESTING_CONNECTION_FAILED);
    EXPECT_TRUE(busy.isEmpty()) << "its outcome ends it";
}

TEST_F(Lifecycle, AJoinFoundAtStartUpWaitsForTheProfiles)
{
    orv->lifecycle().setPendingAutoJoin(QStringLiteral("111-222-333"), QStringLiteral("pw"), QStringLiteral("Zoe"));
    EXPECT_TRUE(orv->lifecycle().state().pendingAutoJoin);
    EXPECT_EQ(orv->configuration().getAccountDisplayName(), QStringLiteral("Zoe"));
    EXPECT_FALSE(Orv::isViewer());
    orv->lifecycle().runPendingAutoJoin();
    EXPECT_TRUE(Orv::isViewer());
    EXPECT_FALSE(orv->lifecycle().state().pendingAutoJoin);
    EXPECT_EQ(orv->sessionCommunicator().getScreenName(), QStringLiteral("Zoe"));
    EXPECT_FALSE(orv->isIdle());
}

} // namespace

namespace {

using Settings = test::OrvFixture;

TEST_F(Settings, AFeatureSwitchedOffMidSessionReachesThePresenterSideAndThePanels)
{
    enterSession(5, true);
    int allowedPanels = 0;
    QObject::connect(orv.get(), &Orv::updateAllowedPanels, orv.get(), [&] { ++allowedPanels; });
    auto& communicator = orv->sessionCommunicator();
    communicator.getSessionSettings().getViewerFeatures()->setPointerIsAllowed(false);
    std::thread session([&] { emit communicator.applyChangedSessionSettings(); });
    session.join();
    ASSERT_TRUE(test::waitUntil([&] { return allowedPanels == 1; }));
    EXPECT_FALSE(orv->roles().presenter().viewerClicksAllowed());

    communicator.getSessionSettings().getViewerFeatures()->setPointerIsAllowed(true);
    emit communicator.applyChangedSessionSettings();
    ASSERT_TRUE(test::waitUntil([&] { return allowedPanels == 2; }));
    EXPECT_TRUE(orv->roles().presenter().viewerClicksAllowed());

    // The organizer's own settings, received back, change nothing.
    emit communicator.applySessionSettingsForViewer();
    drainEvents();
    EXPECT_EQ(allowedPanels, 2);
}

TEST_F(Settings, TheSessionsSharingRulesReachTheCurtainAndUnusableOnesShareNothing)
{
    using Rules = session::settings::preferences::ApplicationFilteringRules;
    enterSession(5, true);
    auto& settings = orv->sessionCommunicator().getSessionSettings();
    settings.getApplicationSelectionPreferences()->setDesktopIsVisible(false);
    settings.getApplicationSelectionPreferences()->setShowNewApps(false);
    Rules* rules = settings.getApplicationFilteringPreferences();
    rules->assign(Rules::FB_BLACK_LIST, {QSharedPointer<Rules::FilteringRule>::create(Rules::FilteringRule{
                                            Rules::FilteringRule::RT_TEXT, QStringLiteral("secret")})});
    session::view::curtain::CurtainManager& curtain = orv->roles().presenter().curtain();

    ASSERT_TRUE(orv->sharing().takeSessionRules(true));
    ASSERT_FALSE(orv->sharing().singleApplication());
    EXPECT_EQ(orv->sharing().sharedId(), session::view::WindowMonitor::kDesktop);
    EXPECT_TRUE(curtain.switches() == session::view::curtain::CurtainManager::Switches())
        << "the whole screen shows its parts as far as the session allows, though the filter leaves no screen row";
    EXPECT_FALSE(curtain.sessionSwitches().desktop);
    EXPECT_FALSE(curtain.sessionSwitches().newApplications);
    EXPECT_TRUE(curtain.sessionSwitches().wallpaper);
    EXPECT_FALSE(curtain.mayShareTitle(QStringLiteral("My SECRET plans")));
    EXPECT_TRUE(curtain.mayShareTitle(QStringLiteral("Slides")));
    auto* application = application::settings::ApplicationSettings::Instance().data();
    EXPECT_FALSE(application->getApplicationSelectionPreferences()->isDesktopVisible());
    EXPECT_FALSE(application->m_showNewAppsCopy) << "the session's own choice: new applications are not shown";

    // A rule that cannot be used: nothing is shared, and the curtain covers everything.
    rules->appendApplicationFilteringRule(
        QSharedPointer<Rules::FilteringRule>::create(Rules::FilteringRule{Rules::FilteringRule::RT_REGEX, "("}));
    EXPECT_FALSE(orv->sharing().takeSessionRules(false));
    EXPECT_EQ(orv->sharing().sharedId(), session::view::WindowMonitor::kNothing);
    curtain.refresh(QList<platform::WindowInfo>{});
    EXPECT_TRUE(curtain.hitTest(10, 10));
    EXPECT_FALSE(curtain.mayShareTitle(QStringLiteral("Slides")));

    // Usable rules again lift the cover.
    rules->assign(Rules::FB_NOT_SET, {});
    EXPECT_TRUE(orv->sharing().takeSessionRules(false));
    curtain.refresh(QList<platform::WindowInfo>{});
    EXPECT_FALSE(curtain.hitTest(10, 10));

    // A presenter who is not the organizer takes the rules of every settings document the organizer sends, the
    // changed ones too; rules that cannot be used end its part in the session, and it hears why.
    orv->sessionCommunicator().setCreator(false);
    rules->assign(Rules::FB_WHITE_LIST, {QSharedPointer<Rules::FilteringRule>::create(Rules::FilteringRule{
                                            Rules::FilteringRule::RT_TEXT, QStringLiteral("slides")})});
    emit orv->sessionCommunicator().applyChangedSessionSettings();
    ASSERT_TRUE(test::waitUntil([&] { return !curtain.mayShareTitle(QStringLiteral("Mail")); }));
    EXPECT_TRUE(curtain.mayShareTitle(QStringLiteral("Slides")));
    rules->assign(Rules::FB_WHITE_LIST, {});
    emit orv->sessionCommunicator().applyChangedSessionSettings();
    ASSERT_TRUE(test::waitUntil([&] { return !curtain.mayShareTitle(QStringLiteral("Slides")); }));
    EXPECT_TRUE(notices.join(' ').contains(QStringLiteral("rules for which windows may be shared are invalid")))
        << notices.join(' ').toStdString();
}

} // namespace

namespace {

using Welcome = test::OrvFixture;

TEST_F(Welcome, TheOrganizerResendsTheSettingsUntilTheNewcomerConfirms)
{
    enterSession(5, true);
    addParticipant(6, QStringLiteral("Bob"));
    auto& participants = orv->participantService();
    EXPECT_TRUE(participants.state().resendPending) << "a newcomer starts the resend";

    participants.onResendSessionSettings();
    EXPECT_TRUE(participants.state().resendPending) << "Bob has not confirmed";

    emit orv->sessionCommunicator().confirmSessionSettings(6);
    drainEvents();
    EXPECT_TRUE(orv->participants().getParticipantById(6)->hasReceivedSessionSettings());
    participants.onResendSessionSettings();
    EXPECT_FALSE(participants.state().resendPending) << "nobody is left to serve";

    // Changed settings go to everybody and must be confirmed anew: a participant whose link dropped meanwhile gets
    // them again.
    EXPECT_EQ(orv->sessionSettings().applyFeatureSwitches(), 1);
    EXPECT_FALSE(orv->participants().getParticipantById(6)->hasReceivedSessionSettings());
    EXPECT_TRUE(participants.state().resendPending);
    participants.onResendSessionSettings();
    EXPECT_TRUE(participants.state().resendPending) << "Bob has not confirmed the change";

    orv->clearSession(false, {}, false);
    EXPECT_FALSE(participants.state().resendPending);
}

// A confirmation names no settings: the one for the newcomer's first settings, still on its way when the organizer
// changes them, must not count for the change. Confirmations come in the order of the settings; one that never comes
// holds up only until the next resend.
TEST_F(Welcome, AConfirmationOfEarlierSettingsDoesNotCountForAChange)
{
    enterSession(5, true);
    addParticipant(6, QStringLiteral("Bob"));
    const auto bobHasThem = [&] {
        drainEvents();
        return orv->participants().getParticipantById(6)->hasReceivedSessionSettings();
    };
    auto& participants = orv->participantService();
    auto& communicator = orv->sessionCommunicator();

    ASSERT_EQ(orv->sessionSettings().applyFeatureSwitches(), 1);
    emit communicator.confirmSessionSettings(6);
    EXPECT_FALSE(bobHasThem()) << "Bob confirmed his first settings, not the change";
    emit communicator.confirmSessionSettings(6);
    EXPECT_TRUE(bobHasThem());
    participants.onResendSessionSettings();
    EXPECT_FALSE(participants.state().resendPending);

    // Two changes in a row, and the first one's confirmation lost with Bob's link: the resend asks only for its own.
    orv->sessionSettings().applyFeatureSwitches();
    orv->sessionSettings().applyFeatureSwitches();
    emit communicator.confirmSessionSettings(6);
    EXPECT_FALSE(bobHasThem());
    participants.onResendSessionSettings();
    EXPECT_TRUE(participants.state().resendPending) << "Bob is sent the settings again";
    emit communicator.confirmSessionSettings(6);
    EXPECT_TRUE(bobHasThem());
    participants.onResendSessionSettings();
    EXPECT_FALSE(participants.state().resendPending);
}

TEST_F(Welcome, AViewerWelcomesNobodyButTellsItsName)
{
    enterSession(7, false);
    addParticipant(6, QStringLiteral("Bob"));
    EXPECT_FALSE(orv->participantService().state().resendPending);
    EXPECT_TRUE(orv->participants().hasParticipantById(7)) << "the own entry exists";
}

} // namespace
