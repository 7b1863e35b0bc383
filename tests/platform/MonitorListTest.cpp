/*
 * Checks the monitors that the platform layer reports on an 800 by 600 display, first as the
 * display starts and then after xrandr has defined two logical monitors on it.
 */
#include "platform/DisplayTest.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>

namespace {

using platform::Monitor;
using testing::ElementsAre;

class MonitorListTest : public test::DisplayTest {
protected:
    MonitorListTest()
        : DisplayTest({800, 600})
    {
    }
};

TEST_F(MonitorListTest, makesTheWholeScreenOneMonitorByDefault)
{
    const QList<Monitor> monitors = platform::openMonitorList()->monitors();

    // An assertion, since front() must not be called on an empty list.
    ASSERT_EQ(monitors.size(), 1);
    EXPECT_EQ(monitors.front().geometry, QRect(0, 0, 800, 600));
    EXPECT_TRUE(monitors.front().primary);
}

TEST_F(MonitorListTest, listsMonitorsLeftToRightWithTheFirstPrimaryWhenNoneIs)
{
    // Opened before the monitors are defined, so the check below also covers changes that come
    // after opening.
    const auto list = platform::openMonitorList();
    // Defined in the opposite order, the right one first; the left one takes the screen's only output.
    m_display.run("xrandr", {"--setmonitor", "right", "400/100x600/100+400+0", "none"});
    m_display.run("xrandr", {"--setmonitor", "left", "400/100x600/100+0+0", "screen"});

    EXPECT_THAT(list->monitors(), ElementsAre(Monitor{"left", QRect(0, 0, 400, 600), true},
                                              Monitor{"right", QRect(400, 0, 400, 600), false}));
}

} // namespace
