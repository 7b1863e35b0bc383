#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using platform::CaptureSource;
using platform::PixelTarget;
using testing::ElementsAre;

constexpr QRect kPlace(60, 50, 160, 120);
constexpr QRect kLeftHalf(0, 0, 80, 120);
constexpr std::uint32_t kLeftColour = 0x102030;
constexpr std::uint32_t kRightColour = 0x000000;
constexpr std::uint32_t kCoverColour = 0x0000FF;

// The window's content as a grab gives it, or nothing when the grab fails.
std::optional<std::vector<std::uint32_t>> grabAll(platform::WindowCapture& capture)
{
    const QRect bounds = capture.bounds();
    std::vector<std::uint32_t> pixels(std::size_t(bounds.width()) * bounds.height(), 0xDEADBEEF);
    if (!capture.grab(bounds, PixelTarget{pixels.data(), bounds.width(), bounds.height(), bounds.width()}))
        return std::nullopt;
    return pixels;
}

// What the window shows: the left half one colour, the right half black.
std::vector<std::uint32_t> expectedContent()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kPlace.height(); ++y)
        for (int x = 0; x < kPlace.width(); ++x)
            pixels.push_back(x < kLeftHalf.width() ? kLeftColour : kRightColour);
    return pixels;
}

class WindowCaptureTest : public test::DisplayTest, public testing::WithParamInterface<bool> {
protected:
    // A window under another that covers it whole.
    WindowCaptureTest()
        : m_shared({.geometry = kPlace, .colour = kRightColour, .alphaVisual = GetParam()})
        , m_cover({.geometry = kPlace.adjusted(-10, -10, 10, 10), .colour = kCoverColour})
    {
        m_shared.fill(kLeftHalf, kLeftColour);
        m_cover.raise();
    }

    bool showsTheContent(platform::WindowCapture& capture)
    {
        return test::waitUntil([&] {
            m_shared.processEvents();
            return grabAll(capture) == expectedContent();
        });
    }

    test::TestWindow m_shared;
    test::TestWindow m_cover;
};

TEST_P(WindowCaptureTest, readsTheContentOfACoveredWindow)
{
    const auto capture = platform::openWindowCapture(m_shared.id());
    ASSERT_EQ(test::screenPixel(kPlace.center()), kCoverColour);

    EXPECT_TRUE(capture->exists());
    EXPECT_EQ(capture->window(), m_shared.id());
    EXPECT_EQ(capture->geometry(), kPlace);
    EXPECT_EQ(capture->bounds(), QRect(QPoint(), kPlace.size()));
    // What lay under the cover was never kept: the window paints it once the display asks for it.
    EXPECT_TRUE(showsTheContent(*capture));
}

TEST_P(WindowCaptureTest, reportsDrawingInTheCoveredWindow)
{
    const auto capture = platform::openWindowCapture(m_shared.id());
    EXPECT_THAT(capture->takeDamage(), ElementsAre(QRect(QPoint(), kPlace.size())));

    const QRect changed(100, 10, 20, 30);
    m_shared.fill(changed, 0xFFFFFF);

    ASSERT_EQ(capture->waitForDamage(test::kPatience), CaptureSource::WaitResult::Damaged);
    QRect damaged;
    for (const QRect& each : capture->takeDamage())
        damaged |= each;
    EXPECT_TRUE(damaged.contains(changed));
    EXPECT_FALSE(damaged.intersects(kLeftHalf));
}

TEST_P(WindowCaptureTest, knowsANewTitleAsSoonAsTheDisplayHasItAndWakesAWaitForIt)
{
    const auto capture = platform::openWindowCapture(m_shared.id());
    EXPECT_EQ(capture->title(), QStringLiteral("Test window"));
    capture->takeDamage();

    // The window stays still: the new title alone ends the wait, and is known without asking the display again.
    const QString renamed = QStringLiteral("Secret pl\u00E4n");
    m_shared.setTitle(renamed);
    EXPECT_EQ(capture->waitForDamage(test::kPatience), CaptureSource::WaitResult::Woken);
    EXPECT_EQ(capture->title(), renamed);
    EXPECT_EQ(capture->waitForDamage(std::chrono::milliseconds(50)), CaptureSource::WaitResult::TimedOut);

    // Asked right after the display took it, with no wait between, the title is the new one.
    m_shared.setTitle(QStringLiteral("Notes"));
    EXPECT_EQ(capture->title(), QStringLiteral("Notes"));
    EXPECT_EQ(capture->waitForDamage(std::chrono::milliseconds(50)), CaptureSource::WaitResult::TimedOut);

    m_shared.destroy();
    EXPECT_TRUE(test::waitUntil([&] { return !capture->exists(); }));
    EXPECT_EQ(capture->title(), QString());
}

TEST_P(WindowCaptureTest, failsWhileTheWindowIsHiddenAndForGoodOnceItIsGone)
{
    const auto capture = platform::openWindowCapture(m_shared.id());
    m_shared.hide();
    EXPECT_TRUE(test::waitUntil([&] { return !grabAll(*capture); }));
    EXPECT_TRUE(capture->exists());

    m_shared.show();
    EXPECT_TRUE(showsTheContent(*capture));

    m_shared.destroy();
    EXPECT_TRUE(test::waitUntil([&] { return !capture->exists(); }));
    EXPECT_FALSE(grabAll(*capture));
    EXPECT_TRUE(capture->geometry().isEmpty());
    EXPECT_TRUE(capture->takeDamage().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Visuals, WindowCaptureTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "alpha" : "plain"; });

using ManagedWindowCaptureTest = test::DisplayTest;

TEST_F(ManagedWindowCaptureTest, placesAFramedWindowInRootCoordinates)
{
    m_display.startWindowManager();
    test::TestWindow window({.geometry = kPlace, .colour = kRightColour});
    window.fill(kLeftHalf, kLeftColour);
    const auto capture = platform::openWindowCapture(window.id());

    // The frame moves the content away from the place asked for; the screen shows it where the capture says it is.
    const QRect geometry = capture->geometry();
    ASSERT_EQ(geometry.size(), kPlace.size());
    EXPECT_EQ(test::screenPixel(geometry.topLeft()), kLeftColour);
    EXPECT_EQ(test::screenPixel(geometry.bottomRight()), kRightColour);
    EXPECT_EQ(grabAll(*capture), expectedContent());
}

TEST_F(ManagedWindowCaptureTest, keepsGrabbingAFramedWindowThatMoves)
{
    // The frame takes the border away; the window manager's notices of each move still name the border asked for.
    m_display.startWindowManager();
    test::TestWindow window({.geometry = kPlace, .colour = kRightColour, .borderWidth = 3});
    window.fill(kLeftHalf, kLeftColour);
    const auto capture = platform::openWindowCapture(window.id());
    ASSERT_EQ(grabAll(*capture), expectedContent());

    const QPoint before = capture->geometry().topLeft();
    window.move(kPlace.topLeft() + QPoint(90, 70));
    ASSERT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return capture->geometry().topLeft() != before;
    }));
    EXPECT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return grabAll(*capture) == expectedContent();
    }));
}

TEST(WindowCaptureOfNothingTest, saysThatTheWindowDoesNotExist)
{
    const test::VirtualDisplay display;
    qputenv("DISPLAY", display.name().toLatin1());
    const auto capture = platform::openWindowCapture(0x7FFFFF);
    EXPECT_FALSE(capture->exists());
    EXPECT_FALSE(grabAll(*capture));
}

} // namespace
