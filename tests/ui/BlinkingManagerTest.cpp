/*
 * Checks how buttons blink by switching their checked state, how long that lasts and what is
 * restored at the end. Most timing is driven by hand: tick() calls the manager's timer handler
 * directly, so the counts do not depend on the clock. They fit a tick of 50 ms, where 10000 ms are
 * 200 ticks and the blink ends at the next one.
 */
#include "ui/shell/BlinkingManager.h"

#include "support/Wait.h"

#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

namespace {

constexpr int kPanelBlinkMs = 10000;

class BlinkingManagerTest : public testing::Test {
protected:
    BlinkingManagerTest()
    {
        for (QPushButton* button : {&m_chat, &m_files})
            button->setCheckable(true);
    }

    void start(QPushButton& button, int durationMs) { m_manager.startBlinking(&button, {}, {}, durationMs); }
    // No events run between the calls, so the real timer cannot slip in a tick of its own.
    void tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            m_manager.timerBlinkingEvent();
    }
    // Finds the timer as a child of the manager, so it must remain one.
    bool timerRuns() const { return m_manager.findChild<QTimer*>()->isActive(); }

    // Declared before the buttons and so destroyed after them.
    BlinkingManager m_manager;
    QPushButton m_chat;
    QPushButton m_files;
};

TEST_F(BlinkingManagerTest, KeepsTheStateFor650MsThenIsCheckedFor600AndUncheckedFor200)
{
    m_chat.setChecked(true);
    start(m_chat, kPanelBlinkMs);

    QString states;
    for (int i = 0; i < 33; ++i) {
        tick(1);
        states += m_chat.isChecked() ? QLatin1Char('x') : QLatin1Char('.');
    }

    // One character per tick: the first change comes at the 13th tick, the next at the 17th, and
    // from there 12 checked and 4 unchecked ticks alternate.
    EXPECT_EQ(states, QStringLiteral("xxxxxxxxxxxx....xxxxxxxxxxxx....x"));
}

TEST_F(BlinkingManagerTest, ATenSecondBlinkEndsAtThe201stTickWithTheOriginalState)
{
    for (const bool original : {false, true}) {
        m_chat.setChecked(original);
        start(m_chat, kPanelBlinkMs);

        tick(200);
        EXPECT_TRUE(m_manager.isBlinking(&m_chat));
        // Whatever phase it is in at the end, the button shows its state from before.
        m_chat.setChecked(!original);
        tick(1);
        EXPECT_FALSE(m_manager.isBlinking(&m_chat));
        EXPECT_EQ(m_chat.isChecked(), original);
        EXPECT_FALSE(timerRuns());
    }
}

TEST_F(BlinkingManagerTest, StartingABlinkingButtonAgainGivesItThreeSecondsFromNow)
{
    start(m_chat, kPanelBlinkMs);
    tick(10);

    start(m_chat, kPanelBlinkMs);
    // The restart replaces the 190 ticks still left by 60, so the blink ends at the 61st.
    tick(60);
    EXPECT_TRUE(m_manager.isBlinking(&m_chat));
    tick(1);
    EXPECT_FALSE(m_manager.isBlinking(&m_chat));

    // There was a single entry: a later start is a new blink of the full duration.
    start(m_chat, 100);
    // 100 ms are two ticks, and the third ends the blink.
    tick(3);
    EXPECT_FALSE(m_manager.isBlinking(&m_chat));
}

TEST_F(BlinkingManagerTest, ButtonsBlinkIndependentlyAndTheTimerRunsWhileAnyDoes)
{
    start(m_chat, kPanelBlinkMs);
    tick(1);
    start(m_files, kPanelBlinkMs);
    EXPECT_TRUE(timerRuns());

    m_manager.stopBlinking(&m_chat);
    EXPECT_FALSE(m_manager.isBlinking(&m_chat));
    EXPECT_TRUE(m_manager.isBlinking(&m_files));
    EXPECT_TRUE(timerRuns());

    // Stopping a button that no longer blinks changes nothing for the other.
    m_manager.stopBlinking(&m_chat);
    m_manager.stopBlinking(&m_files);
    EXPECT_FALSE(timerRuns());
}

TEST_F(BlinkingManagerTest, ADestroyedButtonIsForgottenAndTheOthersBlinkOn)
{
    auto whiteboard = std::make_unique<QPushButton>();
    start(*whiteboard, kPanelBlinkMs);
    start(m_chat, kPanelBlinkMs);

    whiteboard.reset();
    // Runs past the first change of state at the 13th tick, where an entry kept for the destroyed
    // button would be used.
    tick(13);

    EXPECT_TRUE(m_manager.isBlinking(&m_chat));
    EXPECT_TRUE(timerRuns());
    m_manager.stopBlinking(&m_chat);
    EXPECT_FALSE(timerRuns());
}

TEST_F(BlinkingManagerTest, AnEmptyDurationEndsAtTheNextTick)
{
    m_chat.setChecked(true);
    start(m_chat, 0);
    tick(1);
    EXPECT_FALSE(m_manager.isBlinking(&m_chat));
    EXPECT_TRUE(m_chat.isChecked());
}

TEST_F(BlinkingManagerTest, TheTimerEndsTheBlinkByItself)
{
    start(m_chat, 3 * BlinkingManager::kTickMs);
    // The one case on the real timer, which fires because waitUntil() runs the events.
    EXPECT_TRUE(test::waitUntil([this] { return !m_manager.isBlinking(&m_chat); }));
    EXPECT_FALSE(timerRuns());
}

} // namespace
