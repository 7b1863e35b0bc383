/*
 * Runs whole sessions between an Orv client and a ServerProcess owned by the fixture, and checks
 * both the client's own state and what a second participant's listener records. SetUp signs the
 * client in and initializes it; a test then creates a session, waits for the lifecycle to report
 * running and, where a second party is needed, passes the session key to a test::Guest. Results
 * arrive asynchronously, so a state that must come about is polled with waitUntil, while
 * drainEvents goes ahead of checks that something did not happen. The last test needs neither
 * server nor fixture and checks how a number is read out of a URL.
 */
#include "LocalServerSignIn.h"
#include "OrvFixture.h"
#include "SessionGuest.h"
#include "controller/ColorRecord.h"
#include "controller/CompanyLogo.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/ModuleText.h"
#include "controller/ParticipantService.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/RemoteControl.h"
#include "controller/SessionEventPoster.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/ProfileStore.h"
#include "support/Wait.h"
#include "ui/shell/ApplicationState.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <vector>

using namespace controller;

namespace {

// GoogleTest builds a new fixture object for each test, so the server member is new each time and
// no test can lean on a session that another one created.
class SessionWithServer : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        // The sign-in comes before initialize(), because the steps run there include the account,
        // the web service and the profiles, and these have to find the sign-in already in place.
        test::signInAtLocalServer(*orv, server);
        orv->initialize();
    }

    servertest::ServerProcess server;
};

// The whole road of a start: directory, channels, the created event, the presenter's side, and back to idle on
// leaving; a second session then starts from a clean state.
TEST_F(SessionWithServer, StartsPresentingLeavesAndStartsAgainClean)
{
    // The second round repeats the same checks on the same client, so anything the first one
    // leaves behind shows up there as a failure that SCOPED_TRACE labels with the round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The call only sets the start going; success is seen later in the lifecycle state. This
        // is why the wait prints the collected notices on failure: they are what the user would
        // have been told.
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }))
            << notices.join('|').toStdString();
        EXPECT_TRUE(Orv::isPresenter());
        EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_PRESENTING);
        EXPECT_TRUE(orv->roles().state().presenting);
        // Read only once the session runs. Zero counts as having no id, so it is ruled out before
        // the id is looked up among the participants.
        const int ownId = orv->getParticipantID();
        EXPECT_NE(ownId, 0);
        EXPECT_TRUE(orv->participants().hasParticipantById(ownId));
        EXPECT_EQ(orv->lifecycle().state().sessionKey.size(), 9);

        orv->leaveSession();
        ASSERT_TRUE(test::waitUntil([&] { return !orv->lifecycle().state().running; }));
        // Comparing with default-constructed states covers whatever their equality covers, without
        // naming single fields: a session key or a presenting flag that survives the leave fails
        // here.
        EXPECT_EQ(orv->lifecycle().state(), SessionLifecycle::State{});
        EXPECT_EQ(orv->roles().state(), SessionRoles::State{});
        EXPECT_EQ(orv->participants().getParticipantsCount(), 0);
        EXPECT_FALSE(Orv::isPresenter());
        // The lifecycle can report the end before the communicator has finished closing, so both
        // are waited for. Without this wait the next round could ask for a session while the old
        // one is still being taken down.
        ASSERT_TRUE(test::waitUntil([&] {
            return orv->sessionCommunicator().getState() == session::communicator::SessionCommunicator::CS_IDLE;
        }));
    }
    // The notices are not cleared between the rounds, so one stray message from either of them is
    // enough to fail.
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

// A creator whose screen cannot be captured: the server ends the session that was just created, nothing was ever
// shared, and the client is idle again with the reason on screen; a session on a screen that can be captured then
// starts as usual.
TEST_F(SessionWithServer, ASessionWhoseScreenCannotBeCapturedEndsAtTheServerAndTheNextOneRuns)
{
    // Has to be set before the create, as the session is meant to meet the missing capture while
    // it starts.
    setCapture({platform::CaptureSupport::Status::Wayland, {}});
    // The flag latches: once the presenter has been seen running it stays true. A presenter that
    // ran for a moment and stopped would be missed by a single look at the end, so it is sampled
    // at each updateActionButtons signal.
    bool everPresenting = false;
    QObject::connect(orv.get(), &Orv::updateActionButtons, orv.get(),
                     [&] { everPresenting = everPresenting || orv->roles().presenter().isRunning(); });
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    // The notice is awaited before idleness. Right after the create call the client may still
    // count as idle, so waiting for isIdle() alone could succeed before anything had happened.
    ASSERT_TRUE(test::waitUntil([&] { return !notices.filter(QStringLiteral("cannot be shared")).isEmpty(); }))
        << notices.join('|').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return orv->isIdle(); }));
    EXPECT_FALSE(everPresenting);
    EXPECT_EQ(orv->roles().state(), SessionRoles::State{});
    EXPECT_TRUE(notices.join('|').contains(QStringLiteral("Wayland"))) << notices.join('|').toStdString();

    // The refusal's notice is dropped here so that the last check speaks of the second session
    // alone.
    notices.clear();
    setCapture({});
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->roles().state().presenting; })) << notices.join('|').toStdString();
    EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_PRESENTING);
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

// What a create tells the directory about this client: its id, the primary screen's size and whether the
// participants see each other, as the settings say.
TEST_F(SessionWithServer, ACreateNamesTheClientItsScreenAndTheParticipantsSwitch)
{
    orv->configuration().setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_SHOW_PARTICIPANTS, false);
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    const auto& communicator = orv->sessionCommunicator();
    EXPECT_EQ(communicator.getApplicationId(), Orv::getClientId());
    // The application version is global to the process, so it is saved and put back after the
    // check. The comparison with the communicator's id has to stand above this, because that id
    // was formed under the old version and getClientId() follows the new one as soon as it is set.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("5.10.0"));
    // The pattern must match the whole id. With the version set above, "Nevaro 5.10.0 MAC
    // [012345]" passes, while five digits or anything after the bracket fails.
    EXPECT_THAT(Orv::getClientId().toStdString(), testing::MatchesRegex(R"(Nevaro 5\.10\.0 MAC \[[0-9]{6}\])"));
    QCoreApplication::setApplicationVersion(version);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // With an empty screen the two size checks below could pass by comparing zero with zero.
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(communicator.getScreenWidth(), screen.width());
    EXPECT_EQ(communicator.getScreenHeight(), screen.height());
    EXPECT_FALSE(communicator.getShowParticipants());
}

// The configured tunnel address reaches the session layer with every start or join, and the directory's own
// replaces it once the directory names one; nothing of an earlier session stays behind.
TEST_F(SessionWithServer, TheConfiguredTunnelIsHandedToTheSessionUntilTheDirectoryNamesItsOwn)
{
    using Keys = ConfigurationManager::ApplicationSettings;
    const auto& communicator = orv->sessionCommunicator();
    // Makes a join that is expected to fail and returns when the client is done with it. Both
    // conditions are needed: the communicator may still be idle just after joinSession(), and the
    // notice may come before it is idle again. Clearing the notices first keeps an older one from
    // ending the wait.
    const auto joinUnknownKey = [&] {
        notices.clear();
        orv->joinSession(QStringLiteral("111111111"), {}, QStringLiteral("Bea"));
        EXPECT_TRUE(test::waitUntil([&] {
            return !notices.isEmpty() && communicator.getState() == session::communicator::SessionCommunicator::CS_IDLE;
        }));
    };
    const QString configured = QStringLiteral("http://127.0.0.1:9/tcp");
    orv->configuration().setAppSetting(Keys::ITEM_TCP_HTTP_URL, configured);
    // Even a join that fails hands over the configured address, so no running session is needed to
    // see it.
    joinUnknownKey();
    EXPECT_EQ(communicator.getTunnelUrl(), configured) << "a directory that names no server names no tunnel";

    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    const QString named = communicator.getTunnelUrl();
    // The configured address ends in "/tcp" too, so the ending alone would not show that the
    // directory's address took its place; hence the second comparison.
    EXPECT_TRUE(named.endsWith(QStringLiteral("/tcp")) && named != configured) << named.toStdString();
    orv->leaveSession();
    ASSERT_TRUE(test::waitUntil(
        [&] { return communicator.getState() == session::communicator::SessionCommunicator::CS_IDLE; }));

    // By now the communicator has held both the configured and the directory's address. With the
    // setting emptied, another failed join has to leave no address, so either of the two staying
    // behind is caught.
    orv->configuration().setAppSetting(Keys::ITEM_TCP_HTTP_URL, QString());
    joinUnknownKey();
    EXPECT_EQ(communicator.getTunnelUrl(), QString()) << "the last session's tunnel stayed";
}

// The road from the start panel: the profiles come from the web service, the session worker hands the start on,
// and the controller creates the session with the profile's direction.
TEST_F(SessionWithServer, AStartThroughTheSessionWorkerUsesTheLoadedProfile)
{
    ProfileStore& profiles = orv->configuration().getProfileStore();
    // The start below is expected to use a loaded profile, so the answer with the profiles has to
    // be in first.
    ASSERT_TRUE(test::waitUntil([&] { return profiles.hasLoadAnswerArrived(); }));
    // With the worker as context object, Qt runs the lambda in the thread the worker lives in, as
    // it would a signal from the panel. The pointer is captured by value, so the lambda does not
    // depend on this statement's temporaries.
    QMetaObject::invokeMethod(orv->sessionWorker()->worker(), [worker = orv->sessionWorker()->worker()] {
        worker->onStartSessionKey({}, {}, QStringLiteral("Ann"), false);
    });
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    EXPECT_TRUE(Orv::isPresenter());
    EXPECT_TRUE(profiles.getSelectedProfile());
}

// One long session whose parts build on each other: recording and logo are set up before the guest
// joins so that its welcome must include them, the clipboard part needs the remote control granted
// before it, and the leave comes last.
TEST_F(SessionWithServer, ThePresenterSeesAGuestComeAndGo)
{
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    const QTemporaryDir recordings;
    ASSERT_TRUE(orv->recording().startRecorder(recordings.path()));
    // The picture is 500 by 100 so that scaling is visible: the guest must receive it at 250 by
    // 50, half of each side with the proportions kept.
    QImage picture(500, 100, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    const QString logoFile = recordings.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(logoFile));
    orv->configuration().setAppSetting(QStringLiteral("PFN_COMPANY_LOGO"), logoFile);
    test::Guest guest(orv->lifecycle().state().sessionKey);
    // Two participants are the presenter and the guest; the presenter counts itself.
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }))
        << notices.join('|').toStdString();
    EXPECT_TRUE(guest.relaying());
    // This looks for an entry equal to the whole text, not for a part of one, and is waited for
    // separately because the participant count can change before the notice is shown.
    ASSERT_TRUE(test::waitUntil([&] { return notices.contains(QStringLiteral("Bob\nhas joined the session.")); }))
        << notices.join('|').toStdString();

    // The organizer welcomes the newcomer: its colour, the settings, and the organizer's own name and signs.
    using namespace session::communicator::channel::modules;
    ASSERT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_PARTICIPANT_RENAMED).has_value(); }));
    const int ownId = orv->getParticipantID();
    const auto rename = guest.m_listener.first(MM_PARTICIPANT_RENAMED);
    EXPECT_EQ(rename->sender, ownId);
    // With an own id of 1 the expected text is "1,0,Ann".
    EXPECT_EQ(ModuleText::read(rename->payload), QStringLiteral("%1,0,Ann").arg(ownId));
    // The settings and the recording notice follow the name.
    EXPECT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_SESSION_SETTINGS).has_value(); }));
    EXPECT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_RECORDING_IN_PROGRESS).has_value(); }))
        << "a late joiner hears of the recording";
    // The logo closes the welcome, as the order check below confirms. Once it is here, the emotion
    // and colour messages sent before it can be read without waits of their own.
    ASSERT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_COMPANY_LOGO).has_value(); }));
    const auto logo = CompanyLogo::fromBytes(guest.m_listener.first(MM_COMPANY_LOGO)->payload);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->image.size(), QSize(250, 50)) << "scaled to the strip";
    const auto emotion = guest.m_listener.first(MM_EMOTION_STATUS_SEND);
    ASSERT_TRUE(emotion);
    EXPECT_EQ(ModuleText::read(emotion->payload), QStringLiteral("%1;0;0").arg(ownId));
    // Set once a colour record names someone other than the presenter. With two people in the
    // session that can only be the guest.
    bool ownColour = false;
    for (const auto& message : guest.m_listener.messages()) {
        if (message.id != MM_PARTICIPANT_COLOR)
            continue;
        const auto record = ColorRecord::fromBytes(message.payload);
        ASSERT_TRUE(record);
        ownColour = ownColour || record->participantId != ownId;
    }
    EXPECT_TRUE(ownColour) << "the guest hears its own colour";
    // The welcome keeps its order: colours, signs and name, settings, logo; and every colour comes once.
    std::vector<int> order;
    QList<int> coloured;
    for (const auto& message : guest.m_listener.messages()) {
        const std::array welcome{MM_PARTICIPANT_COLOR,   MM_EMOTION_STATUS_SEND, MM_AUDIO_STATUS_SEND,
                                 MM_PARTICIPANT_RENAMED, MM_SESSION_SETTINGS,    MM_COMPANY_LOGO};
        // Messages from other senders or of other kinds are passed over, so the recording notice
        // may stand anywhere without upsetting the order.
        if (message.sender != ownId || std::ranges::find(welcome, message.id) == welcome.end())
            continue;
        if (message.id == MM_PARTICIPANT_COLOR)
            coloured.append(ColorRecord::fromBytes(message.payload)->participantId);
        if (order.empty() || order.back() != message.id)
            order.push_back(message.id);
    }
    EXPECT_EQ(order, (std::vector<int>{MM_PARTICIPANT_COLOR, MM_EMOTION_STATUS_SEND, MM_AUDIO_STATUS_SEND,
                                       MM_PARTICIPANT_RENAMED, MM_SESSION_SETTINGS, MM_COMPANY_LOGO}));
    // Sorted because the order among the colours does not matter. The expected list is ascending
    // as long as the presenter, who came first, has the lower id, and a colour sent twice would
    // make it three entries long.
    std::ranges::sort(coloured);
    EXPECT_EQ(coloured, (QList<int>{ownId, guest.id()}));

    // Remote control granted to the guest is announced to everyone, the guest included.
    int guestId = 0;
    for (const int id : orv->participants().idKeys())
        if (id != ownId)
            guestId = id;
    orv->remoteControl().grantRemoteControl(guestId);
    ASSERT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_REMOTE_CONTROL_SET_ICON).has_value(); }));
    // For a guest with id 2 the text is "2;start;m".
    EXPECT_EQ(ModuleText::read(guest.m_listener.first(MM_REMOTE_CONTROL_SET_ICON)->payload),
              QStringLiteral("%1;start;m").arg(guestId));
    EXPECT_EQ(orv->remoteControl().state().holderId, guestId);

    // While the guest controls the presenter, their clipboards follow each other, as hex text.
    QGuiApplication::clipboard()->setText(QStringLiteral("copied by Ann"));
    ASSERT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_CLIPBOARD_DATA).has_value(); }));
    EXPECT_EQ(guest.m_listener.first(MM_CLIPBOARD_DATA)->payload, tools::Text::encode("copied by Ann").toLatin1());
    guest.send(MM_CLIPBOARD_DATA, ownId, tools::Text::encode(QStringLiteral("copied by Bob")).toLatin1(), guestId);
    EXPECT_TRUE(
        test::waitUntil([&] { return QGuiApplication::clipboard()->text() == QStringLiteral("copied by Bob"); }));

    guest.leave();
    // The count falls back to one, the presenter, whose session goes on without the guest.
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 1; }));
    EXPECT_TRUE(notices.contains(QStringLiteral("Bob\nhas left the session."))) << notices.join('|').toStdString();
}

// Under remote control the clipboard's text crosses between presenter and holder both ways, once: what arrived is
// not sent back, and nobody else may set it. A newcomer's question about group chat is answered.
TEST_F(SessionWithServer, ClipboardTextCrossesUnderRemoteControlWithoutEcho)
{
    using namespace session::communicator::channel::modules;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard outlives a single test, so it is given a known text before the session starts.
    clipboard->setText(QStringLiteral("before"));
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    test::Guest guest(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    const int ownId = orv->getParticipantID();
    int guestId = 0;
    for (const int id : orv->participants().idKeys())
        if (id != ownId)
            guestId = id;
    const auto hex = [](const QString& text) { return tools::Text::encode(text).toLatin1(); };
    // Counts over everything the guest has recorded since it joined. The numbers therefore only
    // grow, and the clipboard checks below can compare with absolute values.
    const auto count = [&](unsigned char id) {
        int found = 0;
        for (const auto& message : guest.m_listener.messages())
            found += message.id == id ? 1 : 0;
        return found;
    };
    // The presenter answers in order, so an answer also tells that what the guest sent before it was handled.
    const auto roundTrip = [&] {
        // Taking the count first lets this be called repeatedly: the first call waits for it to go
        // from 0 to 1, the next from 1 to 2.
        const int before = count(MM_GROUP_CHAT_ALLOWED);
        guest.send(MM_CHECK_GROUP_CHAT_STATUS, ownId, {}, guestId);
        return test::waitUntil([&] { return count(MM_GROUP_CHAT_ALLOWED) == before + 1; });
    };
    ASSERT_TRUE(roundTrip()) << "a newcomer's question about group chat is answered";

    // Without remote control nothing crosses.
    guest.send(MM_CLIPBOARD_DATA, ownId, hex(QStringLiteral("too early")), guestId);
    clipboard->setText(QStringLiteral("local only"));
    // Something that must not happen cannot be waited for. The round trip shows that the presenter
    // has handled the early clipboard message, and drainEvents then runs what that left queued, so
    // a wrongly accepted text would be visible by now.
    ASSERT_TRUE(roundTrip());
    drainEvents();
    EXPECT_EQ(clipboard->text(), QStringLiteral("local only"));
    EXPECT_EQ(count(MM_CLIPBOARD_DATA), 0);

    orv->remoteControl().grantRemoteControl(guestId);
    ASSERT_TRUE(test::waitUntil([&] { return count(MM_REMOTE_CONTROL_SET_ICON) > 0; }));
    // ASCII mixed with characters of two and three bytes in UTF-8, so a conversion that loses
    // anything beyond Latin-1 on the way would not give back the same text.
    const QString received = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F \xE5\xA5\xBD");
    guest.send(MM_CLIPBOARD_DATA, ownId, hex(received), guestId);
    ASSERT_TRUE(test::waitUntil([&] { return clipboard->text() == received; }));
    // An echo would have been sent ahead of the answer to this question, so after the round trip a
    // count of zero means there was none.
    ASSERT_TRUE(roundTrip());
    drainEvents();
    EXPECT_EQ(count(MM_CLIPBOARD_DATA), 0) << "what arrived is not sent back";

    // The presenter copies something new: it goes to the holder.
    clipboard->setText(QStringLiteral("from the presenter"));
    // Exactly one in the whole session: neither the local text from before the grant nor the
    // received one has been sent.
    ASSERT_TRUE(test::waitUntil([&] { return count(MM_CLIPBOARD_DATA) == 1; }));
    EXPECT_EQ(tools::Text::decode(QString::fromLatin1(guest.m_listener.first(MM_CLIPBOARD_DATA)->payload)),
              QStringLiteral("from the presenter"));

    // Someone who does not hold control cannot set it.
    const QByteArray forged = hex(QStringLiteral("forged"));
    // Handed straight to the event poster, as if it had come in from the session, because the
    // sender has to be an id that no participant here has: for guest 2 it is 102.
    orv->sessionEventPoster().onModuleMessage(guestId + 100, MM_CLIPBOARD_DATA,
                                              reinterpret_cast<const unsigned char*>(forged.constData()),
                                              static_cast<int>(forged.size()));
    drainEvents();
    EXPECT_EQ(clipboard->text(), QStringLiteral("from the presenter"));

    guest.leave();
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 1; }));
}

// An organizer who asks the presenter to present asks for the role: the presenter is asked whether to hand it over,
// not to present, and its No reaches the organizer as a refusal by the user.
TEST_F(SessionWithServer, APresenterAskedByTheOrganizerDecidesAboutTheRole)
{
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    test::Guest guest(orv->lifecycle().state().sessionKey);
    // Both ends have to be ready: the guest must know its own id, which is sent in the switch
    // below, and the presenter must have it in its list.
    ASSERT_TRUE(test::waitUntil([&] { return guest.id() != 0 && orv->participants().getParticipantsCount() == 2; }));
    ASSERT_TRUE(test::waitUntil([] { return Orv::isPresenter(); }));
    orv->sessionCommands()->sendSwitchOrganizer(guest.id());
    // The case depends on the question coming from the organizer, so the client has to have
    // learned of the change before the guest asks.
    ASSERT_TRUE(test::waitUntil([&] { return orv->sessionCommunicator().getOrganizerId() == guest.id(); }));
    // Both spies are in place before the question goes out: one has to fire, and the other has to
    // stay silent through the whole exchange, which is why its count is read only after the
    // answer.
    QSignalSpy asked(orv.get(), &Orv::becomePresenterRequested);
    QSignalSpy roleAsked(orv.get(), &Orv::presenterRoleRequested);
    guest.askToPresent(orv->getParticipantID());
    ASSERT_TRUE(test::waitUntil([&] {
        // Each poll also runs the client's queued events, through which the request can reach the
        // signal.
        drainEvents();
        return roleAsked.count() == 1;
    }));
    EXPECT_EQ(roleAsked.first().at(0).toInt(), guest.id());
    orv->presenterSwitch().answerRoleRequest(false);
    ASSERT_TRUE(test::waitUntil([&] { return !guest.m_listener.denials().empty(); }));
    // The whole list is compared, so a second refusal would fail as well.
    EXPECT_EQ(guest.m_listener.denials(), std::vector<QString>{QStringLiteral("2 Deny")});
    EXPECT_EQ(asked.count(), 0);
    EXPECT_TRUE(Orv::isPresenter());
    guest.leave();
}

// The function is static, so no client is needed. Only the query counts: "?a:b:12" gives 12 from
// its last colon, while the port in "host:8080/welcome.png" is not taken for a time. No query, or
// one without a colon, gives no value, but text after the colon that is no number gives 0.
TEST(WelcomeScreen, TheTimeToShowIsTheNumberAfterTheQuerysLastColon)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"http://host/welcome.png?a:b:12", 12},         {"http://host:8080/welcome.png?time:5", 5},
        {"http://host/welcome.png?time:soon", 0},       {"http://host/welcome.png?time", std::nullopt},
        {"http://host:8080/welcome.png", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [url, seconds] : cases)
        EXPECT_EQ(Orv::welcomeScreenTimeToShow(QString::fromLatin1(url)), seconds) << url;
}

} // namespace
