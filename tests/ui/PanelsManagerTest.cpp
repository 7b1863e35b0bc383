#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "settings/ParticipantInfo.h"
#include "ui/PanelStackWindow.h"
#include "ui/SamplePanel.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using session::settings::participant::ParticipantInfo;
using session::view::panel::IPanel;
using test::SamplePanel;
using testing::ElementsAre;
using testing::IsEmpty;

class PanelsManagerTest : public testing::Test {
protected:
    void SetUp() override { LogGroup::Instance()->add(m_log); }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    QSharedPointer<SamplePanel> makePanel(IPanel::PanelID id)
    {
        SamplePanel::Look look;
        look.id = id;
        return QSharedPointer<SamplePanel>::create(m_window, look, &m_journal);
    }

    QStringList warnings() const { return m_log->lines().filter(QStringLiteral("WARN> ")); }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
    QStringList m_journal;
    test::PanelStackWindow m_window;
    PanelsManager& m_registry = m_window.registry();
};

TEST_F(PanelsManagerTest, KeepsOnePanelPerIdAndWarnsAtEveryDuplicate)
{
    const auto first = makePanel(IPanel::PANEL_CHAT);
    const auto twin = makePanel(IPanel::PANEL_CHAT);

    m_registry.registerPanel(first);
    m_registry.registerPanel(twin);
    m_registry.registerPanel(twin);
    m_registry.registerPanel(nullptr);

    EXPECT_EQ(m_registry.getPanelsCount(), 1);
    EXPECT_EQ(m_registry.getPanelByID(IPanel::PANEL_CHAT), first);
    EXPECT_TRUE(m_registry.isRegistered(twin)) << "identity is the ID, not the object";
    EXPECT_FALSE(m_registry.isRegistered(nullptr));
    const QStringList lines = warnings();
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(QStringLiteral("IPanelsManager::registerPanel: Duplicate panel detected!\r\n")))
            << line.toStdString();
}

TEST_F(PanelsManagerTest, UnregistersTheEntryWithTheSameIdWhateverTheObject)
{
    const auto chat = makePanel(IPanel::PANEL_CHAT);
    const auto join = makePanel(IPanel::PANEL_JOIN_SESSION);
    m_registry.registerPanel(chat);
    m_registry.registerPanel(join);

    m_registry.unregisterPanel(nullptr);
    m_registry.unregisterPanel(makePanel(IPanel::PANEL_SCHEDULER));
    EXPECT_EQ(m_registry.getPanelsCount(), 2);

    m_registry.unregisterPanel(makePanel(IPanel::PANEL_CHAT));
    EXPECT_EQ(m_registry.getPanelsCount(), 1);
    EXPECT_FALSE(m_registry.getPanelByID(IPanel::PANEL_CHAT));
    EXPECT_EQ(m_registry.getPanelByIndex(0), join);
}

TEST_F(PanelsManagerTest, LooksPanelsUpByIndexInRegistrationOrderAndById)
{
    const auto start = makePanel(IPanel::PANEL_START_SESSION);
    const auto join = makePanel(IPanel::PANEL_JOIN_SESSION);
    m_registry.registerPanel(start);
    m_registry.registerPanel(join);

    const std::pair<int, QSharedPointer<SamplePanel>> cases[] = {{-1, nullptr}, {0, start}, {1, join}, {2, nullptr}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(m_registry.getPanelByIndex(index), expected) << index;
    EXPECT_EQ(m_registry.getPanelByID(IPanel::PANEL_JOIN_SESSION), join);
    EXPECT_FALSE(m_registry.getPanelByID(IPanel::PANEL_VIDEO_SESSION));
}

TEST_F(PanelsManagerTest, FansEveryNotificationOutInRegistrationOrder)
{
    for (const IPanel::PanelID id : {IPanel::PANEL_CHAT, IPanel::PANEL_SESSION_INFORMATION, IPanel::PANEL_WHITEBOARD})
        m_registry.registerPanel(makePanel(id));
    QSignalSpy updated(&m_registry, &PanelsManager::updateParticipantList);
    const auto anna = QSharedPointer<ParticipantInfo>::create(7, QStringLiteral("Anna"));

    m_registry.notifyUpdateParticipantList();
    m_registry.notifyPanelsProfileListChanged();
    m_registry.onParticipantAdded(anna);
    m_registry.onParticipantRemoved(anna);

    EXPECT_THAT(m_journal, ElementsAre("12:participant list", "0:participant list", "15:participant list",
                                       "12:profile list", "0:profile list", "15:profile list", //
                                       "12:added Anna", "0:added Anna", "15:added Anna",       //
                                       "12:removed Anna", "0:removed Anna", "15:removed Anna"));
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PanelsManagerTest, APanelThatLeavesWhileNotifiedDoesNotCutTheOthersOff)
{
    const auto chat = makePanel(IPanel::PANEL_CHAT);
    const auto join = makePanel(IPanel::PANEL_JOIN_SESSION);
    m_registry.registerPanel(chat);
    m_registry.registerPanel(join);
    chat->setOnProfileListChanged([this] { m_registry.unregisterPanel(m_registry.getPanelByID(IPanel::PANEL_CHAT)); });

    m_registry.notifyPanelsProfileListChanged();

    EXPECT_THAT(m_journal, ElementsAre("12:profile list", "3:profile list"));
    EXPECT_EQ(m_registry.getPanelsCount(), 1);
}

TEST_F(PanelsManagerTest, AChangeOfApplicationStateUpdatesEveryPanelOnce)
{
    m_registry.registerPanel(makePanel(IPanel::PANEL_CHAT));
    m_registry.registerPanel(makePanel(IPanel::PANEL_FILE_TRANSFER));
    QSignalSpy updated(&m_registry, &PanelsManager::updateParticipantList);

    m_window.setApplicationState(2);

    EXPECT_THAT(m_journal, ElementsAre("12:participant list", "9:participant list", "12:state 2", "9:state 2"));
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PanelsManagerTest, ExpandsOnlyARegisteredPanelAndReleasesThePanelsWhenCleared)
{
    QWeakPointer<SamplePanel> released;
    {
        const auto chat = makePanel(IPanel::PANEL_CHAT);
        released = chat;
        m_window.addPanel(chat);
    }

    m_registry.expandPanel(IPanel::PANEL_SCHEDULER);
    EXPECT_THAT(m_window.calls(), IsEmpty());
    m_registry.expandPanel(IPanel::PANEL_CHAT);
    EXPECT_TRUE(released.lock()->isPanelVisible());

    m_window.setLastShownPanel(nullptr);
    m_registry.clear();
    EXPECT_TRUE(released.isNull());
    EXPECT_EQ(m_registry.getPanelsCount(), 0);
}

} // namespace
