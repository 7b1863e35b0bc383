#include "../../controller/SessionGuest.h"
#include "controller/IVoicePanel.h"
#include "controller/ModuleText.h"
#include "controller/SessionLifecycle.h"
#include "controller/TelephoneService.h"
#include "session/wire/MessageIds.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "support/Wait.h"
#include "ui/session/ParticipantVoice.h"

#include <QSignalSpy>

#include <chrono>

namespace {

using namespace session::communicator::channel::modules;
using controller::IVoicePanel;

class FakeVoicePanel : public IVoicePanel {
public:
    Page page() const override { return m_page; }
    void setPage(Page page, bool) override { m_page = page; }
    bool isAudioSessionStarted() const override { return false; }
    bool isTelcoSessionStarted() const override { return m_telcoStarted; }
    bool isTelcoInitiator() const override { return m_initiator; }
    void resetTelcoCredentials() override { m_initiator = false; }
    bool isShown() const override { return true; }
    void show() override {}

    Page m_page = ModeChoice;
    bool m_telcoStarted = false;
    bool m_initiator = false;
};

/// The texts of one kind of message a guest received, in order.
QStringList texts(const test::Guest& guest, unsigned char id)
{
    QStringList result;
    for (const auto& message : guest.m_listener.messages())
        if (message.id == id)
            result.append(controller::ModuleText::read(message.payload));
    return result;
}

int count(const test::Guest& guest, unsigned char id)
{
    int result = 0;
    for (const auto& message : guest.m_listener.messages())
        result += message.id == id ? 1 : 0;
    return result;
}

/// The presenter of a session on the real local server, with two guests.
class ParticipantVoiceWithServer : public test::ServerSessionFixture {
protected:
    void SetUp() override
    {
        ServerSessionFixture::SetUp();
        orv->setVoicePanel(&panel);
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }))
            << notices.join('|').toStdString();
        first.emplace(orv->lifecycle().state().sessionKey);
        second.emplace(orv->lifecycle().state().sessionKey);
        ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 3; }));
        ASSERT_TRUE(test::waitUntil([&] { return first->id() != 0 && second->id() != 0; }));
        own = orv->getParticipantID();
    }
    void TearDown() override
    {
        first.reset();
        second.reset();
        orv->setVoicePanel(nullptr);
        ServerSessionFixture::TearDown();
    }

    void setStatus(int id, int status) { orv->participants().setAudioStatusById(id, status); }
    int statusOf(int id) { return orv->participants().getParticipantById(id)->getAudioStatus(); }

    FakeVoicePanel panel;
    std::optional<test::Guest> first;
    std::optional<test::Guest> second;
    int own = 0;
};

// The local microphone's state goes to everyone else; the presenter's clicks and menu entries send each guest the
// command its status calls for; ending for all reaches everyone, the presenter too, whose list then shows nobody.
TEST_F(ParticipantVoiceWithServer, StatusesAndCommandsReachTheRightParticipants)
{
    ParticipantVoice voice(*orv);
    const QString L = QString::number(own);

    emit orv->audioMicrofoneUnmuted();
    emit orv->audioMicrofoneSpeaking();
    for (const test::Guest* guest : {&*first, &*second})
        ASSERT_TRUE(
            test::waitUntil([&] { return texts(*guest, MM_AUDIO_STATUS_SEND).contains(L + QStringLiteral(";3;1")); }));
    EXPECT_TRUE(texts(*first, MM_AUDIO_STATUS_SEND).contains(L + QStringLiteral(";1;1")));
    EXPECT_EQ(statusOf(own), ParticipantVoice::StatusSpeaking);

    // A guest's own status shows in the presenter's list.
    first->send(MM_AUDIO_STATUS_SEND, own, controller::ModuleText::write(QStringLiteral("%1;2;1").arg(first->id())),
                first->id());
    ASSERT_TRUE(test::waitUntil([&] { return statusOf(first->id()) == ParticipantVoice::StatusMuted; }));

    // Icon clicks: a muted guest is force-muted, a force-muted one opened again.
    setStatus(second->id(), ParticipantVoice::StatusBanned);
    voice.executeAudioIconClick(first->id());
    voice.executeAudioIconClick(second->id());
    ASSERT_TRUE(test::waitUntil([&] { return !texts(*first, MM_AUDIO_COMMAND_SEND).isEmpty(); }));
    ASSERT_TRUE(test::waitUntil([&] { return !texts(*second, MM_AUDIO_COMMAND_SEND).isEmpty(); }));
    EXPECT_EQ(texts(*first, MM_AUDIO_COMMAND_SEND).last(), L + QStringLiteral(";4;1"));
    EXPECT_EQ(texts(*second, MM_AUDIO_COMMAND_SEND).last(), L + QStringLiteral(";1;1"));

    // Mute all but me passes over the force-muted guest.
    setStatus(first->id(), ParticipantVoice::StatusUnmuted);
    voice.onAudioMuteAll();
    ASSERT_TRUE(test::waitUntil([&] { return texts(*first, MM_AUDIO_COMMAND_SEND).size() == 2; }));
    EXPECT_EQ(texts(*first, MM_AUDIO_COMMAND_SEND).last(), L + QStringLiteral(";2;1"));

    // End for all: everyone, the presenter included; half a second later the others show no microphone.
    QSignalSpy commands(orv.get(), &Orv::audioMicrofoneCommand);
    voice.onAudioForceExitForAll();
    for (const test::Guest* guest : {&*first, &*second})
        ASSERT_TRUE(
            test::waitUntil([&] { return texts(*guest, MM_AUDIO_COMMAND_SEND).contains(L + QStringLiteral(";5;1")); }));
    ASSERT_TRUE(test::waitUntil([&] { return !commands.isEmpty(); })) << "its own command comes back";
    EXPECT_EQ(commands.first().first().toInt(), ParticipantVoice::CommandLeave);
    ASSERT_TRUE(test::waitUntil([&] { return statusOf(first->id()) == 0 && statusOf(second->id()) == 0; }));
    EXPECT_EQ(count(*second, MM_AUDIO_COMMAND_SEND), 2) << "the force-muted guest was never muted again";
}

// Start notices repeat every five seconds to whoever has not confirmed, a late joiner included; the end notice goes
// to everyone once and is repeated only to those who had confirmed the start.
TEST_F(ParticipantVoiceWithServer, TelephoneNoticesRepeatUntilConfirmed)
{
    using namespace std::chrono_literals;
    panel.m_initiator = true;
    panel.m_telcoStarted = true;
    orv->telephone().onTelcoSessionInvite();
    for (const test::Guest* guest : {&*first, &*second})
        ASSERT_TRUE(test::waitUntil([&] { return count(*guest, MM_TELCO_STARTED_SEND) == 1; }));
    first->send(MM_TELCO_STARTED_RECEIVED, own, {}, first->id());
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantById(first->id())->hasActiveTelco(); }));
    test::Guest late(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 4; }));

    ASSERT_TRUE(test::waitUntil([&] { return count(*second, MM_TELCO_STARTED_SEND) == 2; }, 8s));
    ASSERT_TRUE(test::waitUntil([&] { return count(late, MM_TELCO_STARTED_SEND) >= 1; }, 8s)) << "the late joiner";
    EXPECT_EQ(count(*first, MM_TELCO_STARTED_SEND), 1) << "confirmed, so never repeated";
    late.send(MM_TELCO_STARTED_RECEIVED, own, {}, late.id());
    second->send(MM_TELCO_STARTED_RECEIVED, own, {}, second->id());
    ASSERT_TRUE(
        test::waitUntil([&] { return orv->participants().getParticipantById(second->id())->hasActiveTelco(); }));

    // The end: the second guest confirms it, the first does not and hears it again.
    panel.m_initiator = false;
    panel.m_telcoStarted = false;
    orv->telephone().onTelcoSessionEnd();
    for (const test::Guest* guest : {&*first, &*second, &late})
        ASSERT_TRUE(test::waitUntil([&] { return count(*guest, MM_TELCO_ENDED_SEND) == 1; }));
    second->send(MM_TELCO_ENDED_RECEIVED, own, {}, second->id());
    late.send(MM_TELCO_ENDED_RECEIVED, own, {}, late.id());
    ASSERT_TRUE(test::waitUntil([&] { return count(*first, MM_TELCO_ENDED_SEND) == 2; }, 8s));
    EXPECT_EQ(count(*second, MM_TELCO_ENDED_SEND), 1);
    EXPECT_EQ(count(late, MM_TELCO_ENDED_SEND), 1);
}

} // namespace
