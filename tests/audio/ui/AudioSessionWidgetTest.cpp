/*
 * Exercises the join page by itself: the label and state of its button, the choice between voice
 * and telephone, what joining emits, and how answers and retries are handled. Server answers are
 * built as XML by answer() and handed straight to onCommThreadResponse() with the id of the
 * request. Timers and button presses are mostly replaced by direct slot calls; where the page acts
 * later by itself, the test waits on the event loop. The page fills the shared TelcoList, so
 * teardown empties it.
 */
#include "audio/ui/AudioSessionWidget.h"

#include "VoiceUiFixture.h"
#include "audio/ui/TelcoList.h"
#include "base/XMLItem.h"
#include "support/Wait.h"
#include "ui/shell/ApplicationState.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using test::FakePanelHost;
using test::FakeVoiceController;
using test::SessionState;

// The ids tell onCommThreadResponse() which request an answer belongs to: 50 brings the access
// data, 60 the dial-in list.
constexpr int kAudioInitInfo = 50;
constexpr int kTelcoList = 60;

// Puts the reason first and then one child per pair, so {"port", "9987"} becomes a port element
// holding 9987. The item is returned by value, and callers add nested entries to their own copy.
XMLItem answer(const char* reason, std::initializer_list<std::pair<const char*, const char*>> elements = {})
{
    XMLItem item("answer");
    item.addSubItem(XMLItem("reason", reason));
    for (const auto& [name, value] : elements)
        item.addSubItem(XMLItem(name, value));
    return item;
}

class AudioSessionWidgetTest : public ::testing::Test {
protected:
    void TearDown() override { TelcoList::Instance()->clearTelcoLists(); }

    // Both finders dereference what they find, so the names used here must match the object names
    // the page gives its children.
    QPushButton& button() { return *m_page.findChild<QPushButton*>(QStringLiteral("m_btnJoinSession")); }
    QRadioButton& radio(const char* name) { return *m_page.findChild<QRadioButton*>(QLatin1String(name)); }

    // The maximum is deliberately not a number: "x12" has to be read as 0, while the port "9987"
    // becomes the integer 9987.
    void deliverAccessData()
    {
        XMLItem data = answer(
            "Success", {{"address", "10.0.0.5"}, {"password", "d41d8cd9"}, {"port", "9987"}, {"maximum", "x12"}});
        m_page.onCommThreadResponse(data, kAudioInitInfo);
    }

    FakeVoiceController m_controller;
    FakePanelHost m_host;
    // Declared last because it is built from the host and the controller; it is constructed after
    // them and destroyed before them.
    AudioSessionWidget m_page{m_host, m_controller, session::view::panel::IPanel::PANEL_AUDIO_SESSION};
};

// The two conditions arrive one at a time. Access data alone leave the button disabled, and the
// report of a running conference then enables it.
TEST_F(AudioSessionWidgetTest, AParticipantCanJoinOnlyOnceTheAccessDataAreKnownAndTheConferenceRuns)
{
    const SessionState state(ApplicationState::STATE_VIEWING);
    QSignalSpy offers(&m_page, &AudioSessionWidget::openJoinVoiceConferenceDialog);
    EXPECT_EQ(QStringLiteral("Join Voice Conference"), button().text());
    EXPECT_FALSE(button().isEnabled());

    deliverAccessData();
    EXPECT_EQ(QStringLiteral("10.0.0.5"), m_page.address());
    EXPECT_EQ(QStringLiteral("d41d8cd9"), m_page.password());
    EXPECT_EQ(9987, m_page.port());
    EXPECT_EQ(0, m_page.maximum());
    EXPECT_FALSE(button().isEnabled());

    m_page.onAudioSessionRemoteStarted(true);
    EXPECT_TRUE(button().isEnabled());
    EXPECT_TRUE(radio("m_radioButtonVOIP").isChecked());
    EXPECT_FALSE(radio("m_radioButtonTelco").isChecked());
    // The device dialog is offered once per running conference, however often others are seen talking.
    m_page.onJoinAudioSessionModalWindow(true);
    EXPECT_EQ(1, offers.count());
    // The end of the conference makes the offer available again. The count goes 1 at the first
    // start, still 1 when others talk, and 2 at the second start.
    m_page.onAudioSessionRemoteStarted(false);
    m_page.onAudioSessionRemoteStarted(true);
    EXPECT_EQ(2, offers.count());
}

TEST_F(AudioSessionWidgetTest, TheMasterStartsAsSoonAsAModeIsOffered)
{
    const SessionState state(ApplicationState::STATE_PRESENTING);
    m_page.onaudioSessionMaster(true);
    EXPECT_EQ(QStringLiteral("Start Voice Conference"), button().text());
    EXPECT_FALSE(button().isEnabled());
    m_controller.voip = true;
    // The controller's offer changed after the page had worked out its button, so the page is told
    // to work it out again.
    m_page.setAudioJoinButtonProperties();
    EXPECT_TRUE(button().isEnabled());

    // Voice over IP without the access data cannot be used yet, and nothing changes.
    radio("m_radioButtonVOIP").setChecked(true);
    m_page.onBtnJoinMeeting();
    EXPECT_EQ(QStringList{QStringLiteral("The selected audio resource\n is currently not available.")},
              m_controller.notices);
    EXPECT_TRUE(button().isEnabled());
    // The press is counted even though the join ended in a notice. The test of the Return key uses
    // this counter to tell whether a key press got through.
    EXPECT_EQ(1, m_controller.faqRejections);
}

TEST_F(AudioSessionWidgetTest, TheChoiceShowsOnlyToTheMasterBeforeAConferenceRunsWithBothModesOffered)
{
    m_controller.voip = true;
    m_controller.telco = true;
    // The heights expected below hold with the program's style sheet, so it is applied before the
    // page is shown.
    m_page.setStyleSheet(test::programStyleSheet());
    m_page.onaudioSessionMaster(true);
    m_page.show();
    // With both modes offered, the telephone is the one chosen at first.
    EXPECT_TRUE(radio("m_radioButtonTelco").isChecked());
    EXPECT_TRUE(radio("m_radioButtonVOIP").isVisible());
    EXPECT_EQ(146, m_page.height());
    test::keepScreenshot(m_page, QStringLiteral("voice_mode_choice"));

    m_page.hide();
    // A running conference leaves nothing to choose, even for the master. The radio buttons go,
    // the page shrinks from 146 to 65, and the host is told the new height.
    m_page.onAudioSessionRemoteStarted(true);
    m_page.show();
    EXPECT_FALSE(radio("m_radioButtonVOIP").isVisible());
    EXPECT_EQ(65, m_page.height());
    ASSERT_FALSE(m_host.heightChanges.isEmpty());
    EXPECT_EQ(65, m_host.heightChanges.last().newHeight);
    test::keepScreenshot(m_page, QStringLiteral("voice_join"));
}

TEST_F(AudioSessionWidgetTest, TheTelephoneIsAnnouncedWheneverItIsChosenAndADialInListExists)
{
    const SessionState state(ApplicationState::STATE_VIEWING);
    QSignalSpy invites(&m_page, &AudioSessionWidget::telcoSessionInvite);
    radio("m_radioButtonTelco").setChecked(true);
    m_page.onBtnJoinMeeting();
    EXPECT_EQ(QStringList{QStringLiteral("The selected audio resource\n is currently not available.")},
              m_controller.notices)
        << "no dial-in list yet";

    XMLItem list = answer("Success");
    XMLItem& entry = list.addSubItem(XMLItem("entry"));
    entry.addSubItem(XMLItem("abb", "DE"));
    entry.addSubItem(XMLItem("name", "Germany"));
    entry.addSubItem(XMLItem("num", "+49 30 1234"));
    m_page.onCommThreadResponse(list, kTelcoList);
    ASSERT_TRUE(TelcoList::Instance()->m_hasTelcoList);
    // A participant and the master alike.
    for (const bool master : {false, true}) {
        m_page.onaudioSessionMaster(master);
        // Chosen again in each pass, so the result does not depend on what the change of role did
        // to the radio buttons.
        radio("m_radioButtonTelco").setChecked(true);
        // Taken before the press, because the invitation may arrive after onBtnJoinMeeting() has
        // returned. Waiting for exactly one more keeps the two passes apart.
        const qsizetype before = invites.count();
        m_page.onBtnJoinMeeting();
        EXPECT_TRUE(test::waitUntil([&] { return invites.count() == before + 1; })) << "master " << master;
    }
    // Still the single notice from before the list existed; neither of the two later presses added
    // one.
    EXPECT_EQ(1, m_controller.notices.size());
}

TEST_F(AudioSessionWidgetTest, ReturnActsLikeTheButtonAndNotWhileItIsDisabled)
{
    // Idle, so that the running conference does not offer the device dialog meanwhile.
    deliverAccessData();
    // The key goes to the page, not to the button, so the page itself must respect the disabled
    // button. Return is tried while it is disabled and Enter, a separate key code, while it is
    // enabled.
    QTest::keyClick(&m_page, Qt::Key_Return);
    EXPECT_EQ(0, m_controller.faqRejections);

    m_page.onAudioSessionRemoteStarted(true);
    ASSERT_TRUE(button().isEnabled());
    // No voice library can be had: the join stops with a notice, and the button comes back.
    m_controller.libraryAvailable = false;
    QTest::keyClick(&m_page, Qt::Key_Enter);
    EXPECT_EQ(1, m_controller.faqRejections);
    EXPECT_EQ(QStringList{QStringLiteral("The audio resource\n is currently not available.")}, m_controller.notices);
    // Checked straight after the key press, before the event loop runs again: the button is
    // disabled during the attempt and comes back later.
    EXPECT_FALSE(button().isEnabled());
    EXPECT_TRUE(test::waitUntil([this] { return button().isEnabled(); }));
}

TEST_F(AudioSessionWidgetTest, ALateJoinAfterTheSessionEndedEndsTheConferenceInstead)
{
    QSignalSpy joins(&m_page, &AudioSessionWidget::audioSessionJoin);
    QSignalSpy ends(&m_page, &AudioSessionWidget::audioSessionEnd);
    deliverAccessData();
    {
        // Lives only to the end of this block. The first call therefore runs inside a session and
        // emits the join, the second runs after it and emits the end.
        const SessionState state(ApplicationState::STATE_VIEWING);
        m_page.onEmitAudioSessionJoinSignal();
    }
    m_page.onEmitAudioSessionJoinSignal();
    ASSERT_EQ(1, joins.count());
    // The arguments are address, password, port and maximum, in that order; the 0 comes from the
    // unreadable "x12".
    EXPECT_EQ((QList<QVariant>{QStringLiteral("10.0.0.5"), QStringLiteral("d41d8cd9"), 9987, 0}), joins.at(0));
    EXPECT_EQ(1, ends.count());
}

TEST_F(AudioSessionWidgetTest, FailedRequestsAreRetriedTenTimesThenTheChainEnds)
{
    QSignalSpy retries(&m_page, &AudioSessionWidget::getAudioInitInfo);
    // "success" is not "Success": a refusal, retried like a failure.
    XMLItem refused = answer("success", {{"address", "10.0.0.5"}});
    m_page.onCommThreadResponse(refused, kAudioInitInfo);
    // The refusal did carry an address, which must not be taken over.
    EXPECT_TRUE(m_page.address().isEmpty());
    // The first retry comes from the page's own timer, hence the wait. The later ones are driven
    // by calling the timer slot directly.
    ASSERT_TRUE(retries.wait(5000));
    EXPECT_EQ(1, retries.at(0).at(0).toInt());

    for (int expected = 2; expected <= 10; ++expected) {
        m_page.onTimerAudioInitInfo();
        EXPECT_EQ(expected, retries.last().at(0).toInt());
    }
    // The attempts are used up: this call sends nothing and puts the counter back to 0, so the
    // total stays at 10.
    m_page.onTimerAudioInitInfo();
    EXPECT_EQ(10, retries.count());
    EXPECT_EQ(0, m_page.audioInitInfoRetry());

    // A success resets the counter; a reset in the middle of a chain ends it at its next timer.
    m_page.onTimerAudioInitInfo();
    m_page.onTimerAudioInitInfo();
    m_page.onResetAudioCredentials();
    // A timer at a fresh counter of 0 sends a retry, as just seen, but this one must not. A reset
    // in mid-chain therefore has to leave the page in a state that differs from a fresh counter
    // until this timer has run.
    m_page.onTimerAudioInitInfo();
    EXPECT_EQ(12, retries.count());
    EXPECT_EQ(0, m_page.audioInitInfoRetry());

    // A reset right after the first failure leaves the first retry standing.
    m_page.onResetAudioCredentials();
    EXPECT_EQ(0, m_page.audioInitInfoRetry());
}

TEST_F(AudioSessionWidgetTest, ADialInListAnswerFillsTheSharedList)
{
    QSignalSpy toolbar(&m_page, &AudioSessionWidget::updateActionButtons);
    XMLItem list = answer("Success");
    // The entries sit inside a wrapper element here, while the telephone test puts its entry
    // directly under the answer; both forms have to be read.
    XMLItem& entries = list.addSubItem(XMLItem("entries"));
    for (const char* number : {"+1 555", "+1 556"}) {
        XMLItem& entry = entries.addSubItem(XMLItem("entry"));
        entry.addSubItem(XMLItem("abb", "US"));
        entry.addSubItem(XMLItem("name", "USA"));
        entry.addSubItem(XMLItem("num", number));
    }
    m_page.onCommThreadResponse(list, kTelcoList);
    // Two numbers of the same country are both kept, in the order received, and the toolbar is
    // updated once for the whole answer.
    EXPECT_EQ((QStringList{"+1 555", "+1 556"}), TelcoList::Instance()->m_dialInNumbers);
    EXPECT_EQ(1, toolbar.count());
    m_page.onResetTelcoLists();
    EXPECT_FALSE(TelcoList::Instance()->m_hasTelcoList);
}

} // namespace
