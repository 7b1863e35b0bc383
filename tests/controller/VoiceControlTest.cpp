#include "FakeVoicePanel.h"
#include "OrvFixture.h"
#include "StandInResources.h"
#include "audio/engine/AUDIOClient.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/IVoicePanel.h"
#include "controller/ModuleText.h"
#include "controller/TelephoneService.h"
#include "controller/VoiceService.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "support/Wait.h"
#include "ui/session/ParticipantVoice.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace controller;
using test::FakeVoicePanel;

namespace {

class VoiceControl : public test::OrvFixture {
protected:
    static constexpr int kOwnId = 7;
    static constexpr int kPresenterId = 3;
    static constexpr int kOtherViewerId = 9;

    void SetUp() override
    {
        OrvFixture::SetUp();
        orv->setVoicePanel(&panel);
    }
    void TearDown() override
    {
        orv->setVoicePanel(nullptr);
        OrvFixture::TearDown();
    }

    void enterAsViewer()
    {
        enterSession(kOwnId, false);
        addParticipant(kPresenterId, QStringLiteral("Ann"));
        addParticipant(kOtherViewerId, QStringLiteral("Eve"));
        orv->sessionCommunicator().setPresenterId(kPresenterId);
    }

    void post(EventCode code, int sender, const QString& text = {})
    {
        auto event = std::make_unique<ControllerEvent>(code);
        event->setSender(sender);
        if (!text.isNull())
            event->setPayload(ModuleText::write(text));
        orv->postEvent(std::move(event));
        drainEvents();
    }

    /// Every help dialog the join shows runs `whileOpen` once it is up, then closes with `result` unless closed.
    void answerHelpWith(int result, std::function<void()> whileOpen = {})
    {
        orv->voice().setHelpDialogFactory([this, result, whileOpen]() -> QDialog* {
            auto* dialog = new QDialog;
            ++helpDialogsShown;
            QTimer::singleShot(0, dialog, [dialog, result, whileOpen] {
                if (whileOpen)
                    whileOpen();
                if (dialog->isVisible())
                    dialog->done(result);
            });
            return dialog;
        });
    }

    FakeVoicePanel panel;
    int helpDialogsShown = 0;
};

// Message 81 moves a microphone only when the presenter sends it, or the participant itself; a force-muted
// participant cannot lift its own force-mute, and leaving is always allowed.
TEST_F(VoiceControl, CommandsComeOnlyFromThePresenterOrOneself)
{
    enterAsViewer();
    struct Case {
        int sender;
        int ownStatus;
        int command;
        bool carriedOut;
    };
    const Case cases[] = {
        {kPresenterId, 1, 2, true}, {kPresenterId, 4, 1, true},    {kOwnId, 1, 2, true},
        {kOwnId, 2, 1, true},       {kOtherViewerId, 1, 2, false}, {kOtherViewerId, 1, 5, false},
        {kOwnId, 4, 1, false},      {kOwnId, 4, 2, false},         {kOwnId, 4, 5, true},
        {42, 1, 2, false},
    };
    QSignalSpy commands(orv.get(), &Orv::audioMicrofoneCommand);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sender " << c.sender << " status " << c.ownStatus << " command "
                                        << c.command);
        commands.clear();
        orv->participants().setAudioStatusById(kOwnId, c.ownStatus);
        post(EVENT_AUDIO_COMMAND, c.sender, QStringLiteral("%1;%2;1").arg(c.sender).arg(c.command));
        ASSERT_EQ(commands.size(), c.carriedOut ? 1 : 0);
        if (c.carriedOut) {
            EXPECT_EQ(commands.first().first().toInt(), c.command);
        }
    }
    post(EVENT_AUDIO_COMMAND, kPresenterId, QStringLiteral("3;x;1"));
    post(EVENT_AUDIO_COMMAND, kPresenterId, QStringLiteral("3"));
    EXPECT_TRUE(commands.isEmpty()) << "malformed texts";
}

// A force-muted participant's own mute and unmute choices change nothing; only the presenter lifts it.
TEST_F(VoiceControl, AForceMutedParticipantCannotOpenItsOwnMicrophone)
{
    enterAsViewer();
    ParticipantVoice voice(*orv);
    QSignalSpy unmute(orv.get(), &Orv::audioMicrofoneUnmute);
    QSignalSpy mute(orv.get(), &Orv::audioMicrofoneMute);
    orv->participants().setAudioStatusById(kOwnId, ParticipantVoice::StatusBanned);
    voice.onAudioUnmute(kOwnId);
    voice.onAudioMute(kOwnId);
    EXPECT_TRUE(unmute.isEmpty());
    EXPECT_TRUE(mute.isEmpty());

    orv->participants().setAudioStatusById(kOwnId, ParticipantVoice::StatusMuted);
    voice.onAudioUnmute(kOwnId);
    EXPECT_EQ(unmute.size(), 1);
}

// The access data carry the digest of the voice server's password; only the configured password matches it.
TEST_F(VoiceControl, TheDigestNamesTheConfiguredPassword)
{
    const auto digest = [](const QString& text) {
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    };
    const QString standard = QStringLiteral("q7Rk2mWx9pLf4TzB8vNc3hJd6Y");
    EXPECT_EQ(orv->voice().CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(digest(standard)), standard);
    EXPECT_EQ(orv->voice().CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(digest(standard).toUpper()),
              QString());
    EXPECT_EQ(
        orv->voice().CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(digest(QStringLiteral("other"))),
        QString());

    orv->configuration().setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_AUDIO_SERVER_PASSWORD,
                                       QStringLiteral("our own"),
                                       ConfigurationManager::ApplicationSettings::GROUP_AUDIO_CONFIG_SETTINGS);
    EXPECT_EQ(
        orv->voice().CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(digest(QStringLiteral("our own"))),
        QStringLiteral("our own"));
    EXPECT_EQ(orv->voice().CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(digest(standard)), QString());
}

// A join without a server never reaches the engine and offers help: "Try again" joins again two seconds later,
// "Cancel" never does. While the dialog is open, what others say about the conference is held back.
TEST_F(VoiceControl, AJoinWithoutServerOffersHelpAndTryAgainRetriesLater)
{
    enterAsViewer();
    QSignalSpy retries(orv.get(), &Orv::joinAudioSessionFromFAQDialog);
    QSignalSpy remoteStarted(orv.get(), &Orv::audioSessionRemoteStarted);

    answerHelpWith(QDialog::Rejected, [&] { orv->voice().onAudioSessionRemoteStarted(true); });
    orv->voice().onAudioSessionJoin({}, {}, 8472, 10);
    EXPECT_EQ(helpDialogsShown, 1);
    EXPECT_TRUE(remoteStarted.isEmpty()) << "held back while the help dialog is open";
    EXPECT_TRUE(notices.contains(QStringLiteral("Unable to connect to the Audio Server.")));
    EXPECT_TRUE(orv->voice().credentials().host.isEmpty());
    EXPECT_FALSE(orv->voice().isHelpDialogHeld());
    EXPECT_FALSE(retries.wait(VoiceService::kRetryAfterHelpMs + 500));

    answerHelpWith(QDialog::Accepted);
    QElapsedTimer clock;
    clock.start();
    orv->voice().onAudioSessionJoin({}, {}, 8472, 10);
    ASSERT_TRUE(retries.wait(VoiceService::kRetryAfterHelpMs + 2000));
    EXPECT_GE(clock.elapsed(), VoiceService::kRetryAfterHelpMs * 9 / 10) << "timers may fire a little early";
    EXPECT_EQ(retries.size(), 1);

    orv->voice().onAudioSessionRemoteStarted(true);
    ASSERT_EQ(remoteStarted.size(), 1);
    EXPECT_TRUE(remoteStarted.first().first().toBool());
}

// Ending the voice conference, or the whole session, while the help dialog is open closes the dialog and returns;
// the join that opened it then finishes.
TEST_F(VoiceControl, EndingWhileTheHelpDialogIsOpenClosesItWithoutHanging)
{
    enterAsViewer();
    QSignalSpy retries(orv.get(), &Orv::joinAudioSessionFromFAQDialog);
    bool stillOpenAfterEnd = true;
    answerHelpWith(QDialog::Accepted, [&] {
        orv->voice().onAudioSessionEnd();
        stillOpenAfterEnd = orv->voice().isHelpDialogHeld();
    });
    orv->voice().onAudioSessionJoin({}, {}, 8472, 10);
    EXPECT_FALSE(stillOpenAfterEnd);
    EXPECT_FALSE(orv->voice().isHelpDialogHeld());
    EXPECT_FALSE(retries.wait(VoiceService::kRetryAfterHelpMs + 500)) << "the end answered Cancel";

    answerHelpWith(QDialog::Accepted, [&] { orv->leaveSession(); });
    orv->voice().onAudioSessionJoin({}, {}, 8472, 10);
    EXPECT_FALSE(orv->voice().isHelpDialogHeld());
    EXPECT_EQ(helpDialogsShown, 2);
}

// The end notice of a telephone conference counts only from whoever announced it; when the announcer leaves, the
// next refresh of the list ends the conference here. A hidden panel shows a while after the start notice.
TEST_F(VoiceControl, OnlyTheAnnouncerEndsTheTelephoneConference)
{
    enterAsViewer();
    QSignalSpy started(orv.get(), &Orv::telcoSessionRemoteStarted);
    post(EVENT_TELCO_STARTED, kPresenterId);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(orv->telephone().state().announcerId, kPresenterId);
    panel.setPage(IVoicePanel::TelcoTools, false);

    post(EVENT_TELCO_ENDED, kOtherViewerId);
    post(EVENT_TELCO_ENDED, kOwnId);
    EXPECT_EQ(orv->telephone().state().announcerId, kPresenterId);
    EXPECT_EQ(panel.page(), IVoicePanel::TelcoTools);

    post(EVENT_TELCO_ENDED, kPresenterId);
    EXPECT_EQ(orv->telephone().state().announcerId, -1);
    EXPECT_EQ(panel.page(), IVoicePanel::ModeChoice);
    EXPECT_FALSE(panel.m_shown) << "the end notice changes the page without showing the panel";

    // Announced again, then the announcer leaves without a word.
    post(EVENT_TELCO_STARTED, kPresenterId);
    panel.setPage(IVoicePanel::TelcoTools, false);
    orv->participants().removeParticipant(orv->participants().getParticipantById(kPresenterId));
    orv->telephone().onUpdateTelcoSessionForNewcomers();
    drainEvents();
    EXPECT_EQ(orv->telephone().state().announcerId, -1);
    EXPECT_EQ(panel.page(), IVoicePanel::ModeChoice);

    EXPECT_TRUE(test::waitUntil([&] { return panel.m_shown; },
                                std::chrono::milliseconds(TelephoneService::kShowPanelAfterNoticeMs + 2000)));
}

// The engine's reports lead the voice panel: "connected" shows the voice tools and "established" enters the channel
// named after the session key. The "disconnected" that follows the user's own end is quiet; one that comes while
// the server's host is still held is a lost server, which is said and offers help. A muted microphone never shows
// as speaking.
TEST_F(VoiceControl, TheEngineLeadsThePanelAndOnlyALostServerOffersHelp)
{
    using audio::ts3sdk::AUDIOClient;
    const test::StandInResources standIn;
    ASSERT_TRUE(standIn.isMounted());
    enterAsViewer();
    addParticipant(kOwnId, QStringLiteral("Me"));
    orv->sessionCommunicator().setSessionKey(QStringLiteral("123-456-789"));
    answerHelpWith(QDialog::Rejected);
    ASSERT_TRUE(orv->voice().initializeAudioClientLib());
    AUDIOClient* engine = AUDIOClient::Instance();
    QSignalSpy widgetData(orv.get(), &Orv::updateAudioWidgetData);

    const auto join = [&] {
        orv->voice().onAudioSessionJoin(QStringLiteral("127.0.0.1"), QStringLiteral("digest"), 8472, 10);
        ASSERT_FALSE(orv->voice().credentials().host.isEmpty());
        ASSERT_TRUE(test::waitUntil([&] { return !widgetData.isEmpty(); })) << "established";
        widgetData.clear();
    };
    ASSERT_NO_FATAL_FAILURE(join());
    EXPECT_EQ(panel.page(), IVoicePanel::VoipTools);
    EXPECT_EQ(engine->getClientChannelName(), QStringLiteral("123456789"));
    EXPECT_EQ(orv->voice().channelSize(), 10);

    QSignalSpy speaking(orv.get(), &Orv::audioMicrofoneSpeaking);
    orv->participants().setAudioStatusById(kOwnId, ParticipantVoice::StatusMuted);
    emit engine->ts3client_onTalkStatusChange_Event(QString::number(kOwnId), true, 0, true);
    drainEvents();
    orv->participants().setAudioStatusById(kOwnId, ParticipantVoice::StatusUnmuted);
    emit engine->ts3client_onTalkStatusChange_Event(QStringLiteral("Ann"), true, 0, false);
    drainEvents();
    EXPECT_TRUE(speaking.isEmpty()) << "muted, then another client";
    emit engine->ts3client_onTalkStatusChange_Event(QString::number(kOwnId), true, 0, true);
    ASSERT_TRUE(speaking.wait());

    orv->voice().onAudioSessionEnd();
    EXPECT_TRUE(orv->voice().credentials().host.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return panel.page() == IVoicePanel::ModeChoice; }));
    drainEvents();
    EXPECT_EQ(helpDialogsShown, 0);
    EXPECT_FALSE(notices.contains(QStringLiteral("Unable to connect to the Audio Server.")));

    ASSERT_NO_FATAL_FAILURE(join());
    emit engine->ts3client_disconnected();
    ASSERT_TRUE(test::waitUntil([&] { return helpDialogsShown == 1; }));
    EXPECT_EQ(panel.page(), IVoicePanel::ModeChoice);
    EXPECT_TRUE(notices.contains(QStringLiteral("Unable to connect to the Audio Server.")));
    EXPECT_TRUE(orv->voice().credentials().host.isEmpty());
}

// A guest that joined from a link before its voice part started leaves the start notice unconfirmed, and takes the
// announcer's repetition once its voice panel is there.
TEST_F(VoiceControl, AStartNoticeBeforeTheVoicePanelExistsWaitsForTheRepetition)
{
    enterAsViewer();
    orv->setVoicePanel(nullptr);
    QSignalSpy started(orv.get(), &Orv::telcoSessionRemoteStarted);
    post(EVENT_TELCO_STARTED, kPresenterId);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(orv->telephone().state().announcerId, -1);

    orv->setVoicePanel(&panel);
    orv->telephone().resetCredentialsTelco();
    post(EVENT_TELCO_STARTED, kPresenterId);
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(orv->telephone().state().announcerId, kPresenterId);
}

} // namespace
