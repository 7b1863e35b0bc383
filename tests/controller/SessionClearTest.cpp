/*
 * Checks that clearing a session takes the client back to the state of a new process, so that
 * nothing of one meeting shows up in the next. The fixture marks the services through direct calls
 * and posted events, clears the session, and compares each service's state with a
 * default-constructed one. Further tests follow single things across several sessions: participant
 * colours, the cursor shapes kept for a recording, and what a presenter shares. Others run many
 * sessions in a row and check which notices a clearing gives.
 */
#include "OrvFixture.h"
#include "RecordingReader.h"
#include "RecordingSamples.h"
#include "controller/ChatService.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/LanguageService.h"
#include "controller/ModuleText.h"
#include "controller/ParticipantService.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/RemoteControl.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "controller/SharingSelection.h"
#include "controller/TelephoneService.h"
#include "controller/VoiceService.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionRecorder.h"
#include "session/presenter/WindowMonitor.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ColorManager.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "ui/shell/ApplicationState.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace controller;
using session::view::WindowMonitor;

namespace {

constexpr int kOwnId = 5;
constexpr int kViewer = 6;

// The two helpers belong together: a service that gains state needs a mark in fillEveryService()
// and a check in expectEveryServiceFresh(). With the check alone, a state that was never changed
// would pass as cleared.
class SessionClear : public test::OrvFixture {
protected:
    // Posts an event as if it came from `sender` and handles it before returning, so the next line
    // of a test already sees its effect. For EVENT_PRESENTER_INFO, `l` is the presenter's
    // participant id.
    void post(EventCode code, int sender, const QByteArray& payload = {}, quint64 w = 0, quint64 l = 0)
    {
        auto event = std::make_unique<ControllerEvent>(code, w, l);
        event->setSender(sender);
        event->setPayload(payload);
        orv->postEvent(std::move(event));
        drainEvents();
    }

    /// Leaves a mark in every service's state.
    void fillEveryService()
    {
        enterSession(kOwnId, true);
        addParticipant(kViewer, QStringLiteral("Bob"));
        orv->sessionCommunicator().setOrganizerId(kOwnId);
        post(EVENT_PRESENTER_INFO, 0, {}, 1, kOwnId);
        orv->presenterSwitch().pauseSession();
        // Bob must be in the participant list by now: a switch to an id that is not listed is
        // ignored and would leave no mark.
        orv->presenterSwitch().switchPresenter(kViewer, true);
        orv->remoteControl().grantRemoteControl(kViewer);
        orv->chat().setGroupChatStatus(false);
        ASSERT_TRUE(orv->recording().startRecorder(recordings.path()));
        orv->voice().setMaster(true);
        post(EVENT_CALL_INFO, kViewer, ModuleText::write(QStringLiteral("Dial 123")));
        post(EVENT_TELCO_STARTED, kViewer);
        orv->languages().initializeTranslationData();
        orv->languages().setSessionLanguage(11);
        post(EVENT_CONNECTION_LOST_PRESENTER, 0);
        QImage drawing(64, 48, QImage::Format_ARGB32_Premultiplied);
        // The pixels of a new QImage are uninitialised, so it is filled before use. The check
        // after the clearing only asks whether the images are null.
        drawing.fill(Qt::red);
        orv->whiteboard().setWhiteboardImage(drawing);
        orv->whiteboard().setAnnotationImage({drawing, 0.4});
        // What the organizer's session offered and a viewer would have received.
        auto& settings = orv->sessionCommunicator().getSessionSettings();
        settings.prepareNewSession(QStringLiteral("video data"), QStringLiteral("audio data"));
        settings.getUserFeatures()->setVideoKey(QStringLiteral("video key"));
        auto* viewers = settings.getViewerFeatures();
        // Turned round instead of set to a fixed value, so that it differs from the default
        // whichever way the default is.
        viewers->setPointerIsAllowed(!viewers->isPointerAllowed());
        settings.setPictureQualityValue(5);
        settings.setSettingsReceived(true);
    }

    // The settings as one XML string, which lets a whole document be compared in a single check
    // instead of field by field.
    static QString document(const session::settings::SessionSettings& settings)
    {
        return QString::fromLatin1(settings.asXmlItem().generate(XMLItem::kCompactForm, true).c_str());
    }

    void expectEveryServiceFresh()
    {
        // State{} is what a service holds before its first session. Comparing whole states means
        // that the checks need not name the single fields.
        EXPECT_EQ(orv->roles().state(), SessionRoles::State{});
        EXPECT_EQ(orv->lifecycle().state(), SessionLifecycle::State{});
        EXPECT_EQ(orv->participantService().state(), ParticipantService::State{});
        EXPECT_EQ(orv->presenterSwitch().state(), PresenterSwitch::State{});
        EXPECT_EQ(orv->remoteControl().state(), RemoteControl::State{});
        EXPECT_EQ(orv->chat().state(), ChatService::State{});
        EXPECT_EQ(orv->recording().state(), RecordingService::State{});
        EXPECT_EQ(orv->voice().state(), VoiceService::State{});
        EXPECT_EQ(orv->telephone().state(), TelephoneService::State{});
        EXPECT_EQ(orv->languages().state(), LanguageService::State{});
        // The own entry has to go as well, not only the guests, so the list is empty and does not
        // count one.
        EXPECT_EQ(orv->participants().getParticipantsCount(), 0);
        // Nothing drawn shows in the next meeting.
        EXPECT_TRUE(orv->whiteboard().whiteboardImage().isNull());
        EXPECT_TRUE(orv->whiteboard().annotationImage().isNull());
        // These two are static, as is the application state below, so a leftover role would be
        // seen by the whole process and not just by this controller.
        EXPECT_FALSE(Orv::isPresenter());
        EXPECT_FALSE(Orv::isViewer());
        EXPECT_FALSE(orv->sessionCommunicator().isCreator());
        EXPECT_FALSE(orv->sessionCommunicator().isPresenterRole());
        EXPECT_FALSE(orv->recording().isRecording());
        EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_IDLE);
        // The next session begins with the settings of a new process, not with the last one's.
        const auto& settings = orv->sessionCommunicator().getSessionSettings();
        EXPECT_EQ(document(settings), document(session::settings::SessionSettings()));
        // The key, the service data and the received flag are asked for by themselves, so the test
        // does not depend on the document carrying them.
        EXPECT_TRUE(settings.getUserFeatures()->videoKey().isEmpty());
        EXPECT_TRUE(settings.getUserFeatures()->getVideoServiceData().isEmpty());
        EXPECT_FALSE(settings.isSettingsReceived());
    }

    // Each test gets a new fixture object and with it an empty folder, which is deleted together
    // with its recordings at the end.
    QTemporaryDir recordings;
};

TEST_F(SessionClear, ResetsEveryServicesState)
{
    fillEveryService();
    // Makes sure that the marks were really left. If filling a service had no effect, the
    // comparison after the clearing would prove nothing, so the test stops here.
    ASSERT_NE(orv->presenterSwitch().state(), PresenterSwitch::State{});
    ASSERT_NE(orv->remoteControl().state(), RemoteControl::State{});
    ASSERT_NE(orv->telephone().state(), TelephoneService::State{});
    ASSERT_NE(orv->recording().state(), RecordingService::State{});
    ASSERT_NE(orv->languages().state(), LanguageService::State{});
    ASSERT_TRUE(orv->lifecycle().state().running);
    ASSERT_TRUE(orv->roles().state().presenting);

    // Empty until the signal comes, so a signal that is never sent cannot be mistaken for one of
    // the roles.
    std::optional<Orv::Role> previousRole;
    QObject::connect(orv.get(), &Orv::clearSessionPanels, orv.get(),
                     [&](bool, Orv::Role role) { previousRole = role; });
    QStringList languages;
    QObject::connect(orv.get(), &Orv::languageChanged, orv.get(), [&](const QString& code) { languages.append(code); });

    orv->clearSession(false, {}, false);
    expectEveryServiceFresh();
    // The signal names the role held before the clearing. By now the roles themselves are reset,
    // so a panel could no longer ask for it.
    EXPECT_EQ(previousRole, Orv::Role::Presenter);
    // The session's own language gives way to the stored one.
    ASSERT_FALSE(languages.isEmpty());
    // The clearing may announce more than one language on its way; the last one is what the user
    // is left with.
    EXPECT_EQ(languages.last(), orv->languages().languages()[orv->languages().getLanguageIndexFromConfig()].code);

    // Clearing again changes nothing more.
    orv->clearSession(false, {}, false);
    // A second clearing happens in practice, since an ended session is followed by the report of
    // its leaving.
    expectEveryServiceFresh();
}

TEST_F(SessionClear, ColoursStartAgainOnlyForAnOwnSessionOrTheOrganizerRole)
{
    const QColor blue = session::settings::ColorManager::pointerColor(0);
    auto& colours = orv->colors();
    // 41 uses up the first colour, so 42 has to get a different one. That makes a later restart
    // visible, because blue is then handed out again.
    colours.assignColor(41);
    const QColor second = colours.assignColor(42);
    ASSERT_NE(second, blue);
    // Leaving a session, or joining one, keeps them: the organizer's colours arrive as they are.
    orv->clearSession(false, {}, false);
    EXPECT_EQ(colours.getParticipantColor(42), second);
    // 43 gets the next colour in turn. Blue here would mean that the clearing had started the
    // sequence again.
    EXPECT_NE(colours.assignColor(43), blue);

    post(EVENT_BECOME_ORGANIZER, 0);
    // Becoming the organizer starts the sequence again although 41 to 43 already have colours.
    EXPECT_EQ(colours.assignColor(44), blue);
    colours.assignColor(45);
    orv->configuration().setAccountAuthInfo(AccountAuthInfo(QStringLiteral("ann"), QStringLiteral("token")));
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    // 44 and 45 have moved the sequence on from blue, so blue for 46 shows that creating a session
    // started it once more.
    EXPECT_EQ(colours.assignColor(46), blue);
}

TEST_F(SessionClear, TwentySessionsInARowLeaveNothingBehind)
{
    for (int round = 0; round < 20; ++round) {
        // Even rounds present and odd ones watch, so each role follows the other and would show
        // what it left behind.
        const bool presenter = round % 2 == 0;
        // The own ids run from 5 to 24 and the guests' from 100 to 119, so an entry kept from an
        // earlier round could not hide behind an equal id.
        enterSession(kOwnId + round, presenter);
        addParticipant(100 + round, QStringLiteral("Guest %1").arg(round));
        post(EVENT_TELCO_STARTED, 100 + round);
        // The own entry and one guest. A third would be left over from the round before.
        ASSERT_EQ(orv->participants().getParticipantsCount(), 2) << round;
        // An ended session reports its end, then its leaving.
        post(presenter ? EVENT_SESSION_LEFT : EVENT_SESSION_ENDED, 0);
        // This event finds the session already cleared by the one before it and must change
        // nothing.
        post(EVENT_SESSION_LEFT, 0);
        expectEveryServiceFresh();
        // The checks in the helper do not stop the test, so without this one fault would be
        // reported again in each later round.
        if (HasFailure())
            break;
    }
}

TEST_F(SessionClear, ARecordingHoldsNoPointerShapeOfAnEarlierMeeting)
{
    const QByteArray earlier = test::cursorShape(5);
    const QByteArray later = test::cursorShape(6);
    for (const QByteArray& shape : {earlier, later}) {
        enterSession(kOwnId, true);
        // No recording runs yet: the recorder keeps the shape for one that may start later. This
        // store is what the clearing must empty.
        orv->recorder().onControlData(test::bytesOf(shape), static_cast<int>(shape.size()), 0);
        // Only the first session is cleared. The second stays open with its shape, and the
        // recording below belongs to it.
        if (shape == earlier)
            orv->clearSession(false, {}, false);
    }
    ASSERT_TRUE(orv->recording().startRecorder(recordings.path()));
    // The shapes kept so far go into the recording before its first screen.
    const QByteArray screen = test::screenInfo();
    ASSERT_TRUE(orv->recorder().onScreenData(test::bytesOf(screen), static_cast<int>(screen.size()), 0));
    orv->recording().stopRecorder();

    const QDir folder(recordings.path());
    const QStringList names = folder.entryList(QDir::Files);
    // Exactly one file is expected, and the test stops otherwise, because names[0] is read next.
    ASSERT_EQ(names.size(), 1);
    const std::optional<test::Recording> recording = test::readRecording(folder.filePath(names[0]));
    ASSERT_TRUE(recording);
    QList<QByteArray> shapes;
    for (const test::RecordedUnit& unit : recording->units)
        shapes.append(unit.data);
    // The later shape must be there to give the next check its meaning: a recording without any
    // shapes would lack the earlier one too.
    EXPECT_TRUE(shapes.contains(later));
    EXPECT_FALSE(shapes.contains(earlier));
    orv->clearSession(false, {}, false);
}

TEST_F(SessionClear, TheNextPresenterSharesTheScreenAsTheFirstDid)
{
    // A process's first presenter starts sharing the whole screen.
    orv->setPresenter(true);
    ASSERT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop);
    // That session offered sharing one application; it ends.
    orv->sessionCommunicator().getSessionSettings().prepareNewSession({}, {});
    orv->clearSession(false, {}, false);
    // Nothing is shared between the sessions, so the desktop found below was chosen anew and is
    // not left from the first presenter.
    ASSERT_EQ(orv->sharing().sharedId(), WindowMonitor::kNothing);

    // The next one's presenter shares the screen again, rather than nothing until a window is chosen.
    orv->setPresenter(true);
    EXPECT_EQ(orv->sharing().sharedId(), WindowMonitor::kDesktop);
    orv->clearSession(false, {}, false);
}

TEST_F(SessionClear, AReasonIsShownAndTheEndNoticeOnlyWhenAsked)
{
    int endNotices = 0;
    QObject::connect(orv.get(), &Orv::sessionEndNotice, orv.get(), [&] { ++endNotices; });
    // The reason and the end notice are asked for separately: this call shows its reason as the
    // only notice and sends no end signal.
    orv->clearSession(false, QStringLiteral("Because."), false);
    EXPECT_EQ(notices, QStringList{QStringLiteral("Because.")});
    EXPECT_EQ(endNotices, 0);
    // No session was entered in this test, so the end notice follows from the argument alone and
    // not from a session that was running.
    orv->clearSession(true, {}, false);
    EXPECT_EQ(endNotices, 1);
}

} // namespace
