/*
 * Checks when the voice panel may show, how page changes set its conference flags, and what it
 * relays to and from its join page. The panel runs against a fake host and a fake voice
 * controller; a test feeds it by calling its slots directly, then reads its getters, the host's
 * record of removed pages or signal spies. The join page does not exist until createJoinPage() is
 * called, so tests of the flags alone run without it. The dial-in list is shared through a
 * singleton, so the test that fills it clears it before and after.
 */
#include "audio/ui/AudioSessionPanel.h"

#include "VoiceUiFixture.h"
#include "audio/ui/AudioSessionWidget.h"
#include "audio/ui/TelcoList.h"
#include "audio/ui/TelcoSessionToolsWidget.h"
#include "base/XMLItem.h"
#include "ui/shell/ApplicationState.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using test::FakePanelHost;
using test::FakeVoiceController;
using test::SessionState;

class AudioSessionPanelTest : public ::testing::Test {
protected:
    // Also called by hand for each row of the table test. It replaces only the panel; the
    // controller and the host keep what earlier rows left in them, so that test sets the
    // controller's flags again every time.
    void SetUp() override
    {
        m_panel = QSharedPointer<AudioSessionPanel>::create(m_host, m_controller);
        m_host.panel = m_panel;
    }

    /// The join page, made as the main window makes it at start-up.
    AudioSessionWidget* createJoinPage()
    {
        m_panel->createWidget(m_host.panelParent());
        return m_panel->getAudioSessionWidget();
    }

    // Carries a reason and an address but no password or port. That is enough for the panel to
    // count the access data as known: the "master, access data only" row shows with nothing else
    // offered. The 50 marks the answer as access data, the id that the join page's tests call
    // kAudioInitInfo.
    static void deliverAccessData(AudioSessionWidget& page)
    {
        XMLItem answer("answer");
        answer.addSubItem(XMLItem("reason", "Success"));
        answer.addSubItem(XMLItem("address", "127.0.0.1"));
        page.onCommThreadResponse(answer, 50);
    }

    FakeVoiceController m_controller;
    FakePanelHost m_host;
    // Declared after the controller and the host that the panel is built from, so this pointer is
    // released before they are destroyed.
    QSharedPointer<AudioSessionPanel> m_panel;
};

TEST_F(AudioSessionPanelTest, ShowsOnlyInASessionWithoutTheExternalVoiceServiceToWhoeverTheConferenceConcerns)
{
    // voip and telco are what the controller offers, accessData is whether the join page has
    // received its answer, and voiceRuns and telcoRuns are what is reported as running.
    struct Case {
        const char* what;
        unsigned state;
        bool audioService;
        bool master;
        bool voip;
        bool telco;
        bool accessData;
        bool voiceRuns;
        bool telcoRuns;
        bool shows;
    };
    // The first two rows set everything in favour of showing, so only the idle state or the
    // external service can hide the panel there. "viewer, nothing runs" has both modes and the
    // access data yet stays hidden: offers count for the master, while a viewer needs a running
    // conference. For the master one offer of the three is enough.
    const Case cases[] = {
        {"idle, whatever the flags", ApplicationState::STATE_IDLE, false, true, true, true, true, true, true, false},
        {"external voice service", ApplicationState::STATE_PRESENTING, true, true, true, true, true, true, true, false},
        {"viewer, nothing runs", ApplicationState::STATE_VIEWING, false, false, true, true, true, false, false, false},
        {"viewer, voice runs", ApplicationState::STATE_VIEWING, false, false, false, false, false, true, false, true},
        {"viewer, telephone runs", ApplicationState::STATE_VIEWING, false, false, false, false, false, false, true,
         true},
        {"master, voice offered", ApplicationState::STATE_PRESENTING, false, true, true, false, false, false, false,
         true},
        {"master, telephone offered", ApplicationState::STATE_PRESENTING, false, true, false, true, false, false, false,
         true},
        {"master, access data only", ApplicationState::STATE_PRESENTING, false, true, false, false, true, false, false,
         true},
        {"master, nothing offered", ApplicationState::STATE_PRESENTING, false, true, false, false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        // A new panel for each row, so that a master flag or a running conference from the row
        // before cannot make this one show.
        SetUp();
        const SessionState state(c.state);
        m_controller.audioService = c.audioService;
        m_controller.voip = c.voip;
        m_controller.telco = c.telco;
        AudioSessionWidget* page = createJoinPage();
        if (c.accessData)
            deliverAccessData(*page);
        m_panel->onaudioSessionMaster(c.master);
        m_panel->onAudioSessionRemoteStarted(c.voiceRuns);
        // Voice is reported with either value, the telephone only when it runs; without a report
        // the new panel stands for no telephone conference.
        if (c.telcoRuns)
            m_panel->onTelcoSessionRemoteStarted(true);
        EXPECT_EQ(c.shows, m_panel->canShowInMainWindow()) << c.what;
        EXPECT_EQ(c.shows, m_panel->canShowInTrayMenu()) << c.what;
    }
}

TEST_F(AudioSessionPanelTest, AStateChangeTakesTheOldPageOutEvenWhenThePanelMayNoLongerShow)
{
    const SessionState state(ApplicationState::STATE_VIEWING);
    AudioSessionWidget* page = createJoinPage();
    m_panel->onAudioSessionRemoteStarted(true);
    m_panel->showPanel();
    ASSERT_TRUE(m_panel->isPanelVisible());

    // The conference is reported over while the page shows: the panel may not show any more, yet it is visible.
    m_panel->onAudioSessionRemoteStarted(false);
    ASSERT_FALSE(m_panel->canShow());
    // The new page is requested while canShow() is false. The old page has to leave the host all
    // the same, and no new one takes its place: the state moves on to VOIP_TOOLS while getWidget()
    // is null.
    m_panel->setWidgetState(AudioSessionPanel::VOIP_TOOLS, false);

    // Compares the whole list, so a second removal would fail here just like a missing one.
    EXPECT_EQ(QList<IPanelWidget*>{page}, m_host.removed);
    EXPECT_FALSE(m_panel->isPanelVisible());
    EXPECT_EQ(AudioSessionPanel::VOIP_TOOLS, m_panel->widgetState());
    EXPECT_EQ(nullptr, m_panel->getWidget());
}

TEST_F(AudioSessionPanelTest, StateChangesSetTheConferenceFlagsAndTellTheParticipantList)
{
    QSignalSpy unmuted(m_panel.get(), &AudioSessionPanel::audioMicrofoneUnmuted);
    QSignalSpy none(m_panel.get(), &AudioSessionPanel::audioMicrofoneNone);
    QSignalSpy started(m_panel.get(), &AudioSessionPanel::audioSessionRemoteStarted);

    m_panel->setWidgetState(AudioSessionPanel::VOIP_TOOLS, false);
    EXPECT_TRUE(m_panel->isAudioSessionStarted());
    EXPECT_EQ(1, unmuted.count());
    ASSERT_EQ(1, started.count());
    EXPECT_TRUE(started.at(0).at(0).toBool());

    m_panel->setWidgetState(AudioSessionPanel::TELCO_TOOLS, false);
    EXPECT_TRUE(m_panel->isTelcoSessionStarted());
    m_panel->setWidgetState(AudioSessionPanel::MODE_CHOICE, false);
    // The spy has counted since before the first change, so 2 is the total over all three changes.
    EXPECT_EQ(2, none.count());
    // A dropped connection leaves the panel showing while the conference runs.
    EXPECT_TRUE(m_panel->isAudioSessionStarted());
    // The voice flag survives the return to MODE_CHOICE, but the telephone flag set by TELCO_TOOLS
    // is cleared by it.
    EXPECT_FALSE(m_panel->isTelcoSessionStarted());

    m_panel->onaudioSessionMaster(true);
    EXPECT_TRUE(m_panel->isAudioMaster());
    m_panel->onAudioParticipantUpdate(false);
    EXPECT_FALSE(m_panel->isAudioMaster());

    m_panel->onTelcoSessionInvite();
    EXPECT_TRUE(m_panel->m_isTelcoInitiator);
    m_panel->resetTelcoCredentials();
    EXPECT_FALSE(m_panel->m_isTelcoInitiator);
}

// The first device change comes before the voice page is current and reaches the join page's
// signal alone; the second reaches both. Hence 2 and 1.
TEST_F(AudioSessionPanelTest, ADeviceChangeReachesTheVoicePageOnlyWhileItIsTheCurrentOne)
{
    QSignalSpy joinPage(m_panel.get(), &AudioSessionPanel::soundDeviceListChangedForJoinDialog);
    QSignalSpy voicePage(m_panel.get(), &AudioSessionPanel::soundDeviceListChanged);
    m_panel->onSoundDeviceListChanged();
    m_panel->setWidgetState(AudioSessionPanel::VOIP_TOOLS, false);
    m_panel->onSoundDeviceListChanged();
    EXPECT_EQ(2, joinPage.count());
    EXPECT_EQ(1, voicePage.count());
}

TEST_F(AudioSessionPanelTest, RelaysBetweenTheJoinPageAndTheController)
{
    AudioSessionWidget* page = createJoinPage();
    QSignalSpy retries(m_panel.get(), &AudioSessionPanel::getTelcoList);
    emit page->getTelcoList(3);
    ASSERT_EQ(1, retries.count());
    EXPECT_EQ(3, retries.at(0).at(0).toInt());

    m_panel->onaudioSessionMaster(true);
    // Being master before a conference runs means starting one, not joining. Once it runs, the
    // master joins like everybody else, so the mode flips without a change of role.
    EXPECT_FALSE(page->isJoinMode());
    m_panel->onAudioSessionRemoteStarted(true);
    EXPECT_TRUE(page->isJoinMode());
}

TEST_F(AudioSessionPanelTest, ADialInListArrivingAfterTheTelephonePageOpenedFillsIt)
{
    const SessionState state(ApplicationState::STATE_VIEWING);
    AudioSessionWidget* page = createJoinPage();
    // The list may still hold rows from another test, and the page would then open with more than
    // the prompt.
    TelcoList::Instance()->clearTelcoLists();
    m_panel->onTelcoSessionRemoteStarted(true);
    auto* telephone = dynamic_cast<TelcoSessionToolsWidget*>(m_panel->getWidget());
    ASSERT_NE(nullptr, telephone);
    auto* countries = telephone->findChild<QComboBox*>(QStringLiteral("m_countryDropdown"));
    EXPECT_EQ(1, countries->count()) << "only the prompt";

    XMLItem answer("answer");
    answer.addSubItem(XMLItem("reason", "Success"));
    XMLItem& entry = answer.addSubItem(XMLItem("entry"));
    entry.addSubItem(XMLItem("abb", "DE"));
    entry.addSubItem(XMLItem("name", "Deutschland"));
    entry.addSubItem(XMLItem("num", "+49 30 1111"));
    // The answer goes to the join page, not to the open telephone page, so the new row can appear
    // there only if the panel passes the update on. The count rises from 1, the prompt, to 2.
    page->onCommThreadResponse(answer, 60);
    EXPECT_EQ(2, countries->count());
    TelcoList::Instance()->clearTelcoLists();
}

} // namespace
