/*
 * Exercises screen capture in two parts: grabs that copy pixels into a caller's buffer, and damage
 * reports that tell which areas changed. The grab tests run once for each capture method and
 * compare the buffer with colours painted by a TestWindow; a sentinel value shows which pixels a
 * grab left alone. The damage tests take the first report before anything else, since it covers
 * the whole screen and would hide later changes.
 */
#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace {

using platform::CaptureMethod;
using platform::CaptureSource;
using platform::PixelTarget;
using testing::ElementsAre;

// The top byte is not zero, as it must be in a grabbed pixel, so the two cannot be confused.
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

struct Pixels {
    explicit Pixels(QSize size)
        : size(size)
        , words(std::size_t(size.width()) * size.height(), kUntouched)
    {
    }
    // Rows follow each other without padding, which at() relies on. The target points into `words`
    // and is valid only while this object lives.
    PixelTarget target() { return {words.data(), size.width(), size.height(), size.width()}; }
    std::uint32_t at(int x, int y) const { return words[std::size_t(y) * size.width() + x]; }

    QSize size;
    std::vector<std::uint32_t> words;
};

// A window of four colour bars, black among them, at a known place of the screen.
struct ColourBars {
    static constexpr QRect kPlace{40, 30, 200, 100};
    static constexpr std::uint32_t kColours[] = {0x000000, 0xFFFFFF, 0x123456, 0xFF0000};

    ColourBars()
        : window({.geometry = kPlace})
    {
        for (int bar = 0; bar < 4; ++bar)
            window.fill(QRect(bar * 50, 0, 50, 100), kColours[bar]);
    }
    // Takes 0 to 199: 49 is still in the first bar, 50 starts the second and 199 gives index 3,
    // the last.
    static std::uint32_t colourAt(int windowX) { return kColours[windowX / 50]; }

    test::TestWindow window;
};

class ScreenGrabTest : public test::DisplayTest, public testing::WithParamInterface<CaptureMethod> {};

TEST_P(ScreenGrabTest, copiesTheScreensPixelsWithAZeroTopByte)
{
    // The constructor returns once the display has drawn the bars, so the grab needs no wait.
    const ColourBars bars;
    const auto capture = platform::openScreenCapture(GetParam());
    EXPECT_EQ(capture->usesSharedMemory(), GetParam() == CaptureMethod::Fastest);
    EXPECT_EQ(capture->bounds(), QRect(0, 0, 640, 480));

    Pixels pixels(ColourBars::kPlace.size());
    ASSERT_TRUE(capture->grab(ColourBars::kPlace, pixels.target()));

    for (int y = 0; y < pixels.size.height(); ++y)
        for (int x = 0; x < pixels.size.width(); ++x)
            ASSERT_EQ(pixels.at(x, y), ColourBars::colourAt(x)) << x << ", " << y;
}

TEST_P(ScreenGrabTest, leavesWhatLiesOutsideTheScreenOrTheTargetAlone)
{
    // A green corner of the screen, grabbed with an area that reaches beyond the screen and a target smaller still.
    const test::TestWindow corner({.geometry = QRect(580, 440, 60, 40), .colour = 0x00FF00});
    const auto capture = platform::openScreenCapture(GetParam());
    // Spans x 580 to 699 and y 440 to 539, while the screen ends at 639 and 479: only 60 by 40
    // pixels of it exist.
    const QRect area(580, 440, 120, 100);
    Pixels pixels(QSize(100, 90));

    ASSERT_TRUE(capture->grab(area, pixels.target()));

    EXPECT_EQ(pixels.at(0, 0), 0x00FF00u);
    // Screen pixel (639, 479), the last one there is; the next column and the next row must keep
    // the sentinel.
    EXPECT_EQ(pixels.at(59, 39), 0x00FF00u);
    EXPECT_EQ(pixels.at(60, 0), kUntouched);
    EXPECT_EQ(pixels.at(0, 40), kUntouched);
    EXPECT_EQ(pixels.at(99, 89), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(Methods, ScreenGrabTest,
                         testing::Values(CaptureMethod::Fastest, CaptureMethod::ThroughConnection),
                         [](const testing::TestParamInfo<CaptureMethod>& info) {
                             return info.param == CaptureMethod::Fastest ? "sharedMemory" : "throughConnection";
                         });

using ScreenDamageTest = test::DisplayTest;

QRect unite(const QList<QRect>& rectangles)
{
    // A null rectangle adds nothing to a union, and an empty list leaves it null, so that
    // contains() fails.
    QRect all;
    for (const QRect& each : rectangles)
        all |= each;
    return all;
}

bool intersectsAny(const QList<QRect>& rectangles, const QRect& area)
{
    return std::any_of(rectangles.begin(), rectangles.end(), [&](const QRect& each) { return each.intersects(area); });
}

TEST_F(ScreenDamageTest, reportsTheWholeScreenFirstThenOnlyWhatChanged)
{
    // Covers the whole screen from its origin, so the window coordinates given to fill() equal the
    // screen coordinates in the damage.
    test::TestWindow window({.geometry = QRect(0, 0, 640, 480)});
    const auto capture = platform::openScreenCapture();
    EXPECT_THAT(capture->takeDamage(), ElementsAre(QRect(0, 0, 640, 480)));
    // A still screen has nothing to tell.
    EXPECT_EQ(capture->waitForDamage(std::chrono::milliseconds(0)), CaptureSource::WaitResult::TimedOut);
    EXPECT_TRUE(capture->takeDamage().isEmpty());

    const QRect first(10, 20, 30, 40);
    window.fill(first, 0xFFFFFF);
    ASSERT_EQ(capture->waitForDamage(test::kPatience), CaptureSource::WaitResult::Damaged);
    EXPECT_TRUE(unite(capture->takeDamage()).contains(first));

    const QRect second(300, 200, 16, 16);
    window.fill(second, 0xFFFFFF);
    ASSERT_EQ(capture->waitForDamage(test::kPatience), CaptureSource::WaitResult::Damaged);
    // Kept in a variable because taking the damage empties it and two checks need the same report.
    const QList<QRect> damage = capture->takeDamage();
    EXPECT_TRUE(unite(damage).contains(second));
    EXPECT_FALSE(intersectsAny(damage, first));
}

TEST_F(ScreenDamageTest, wakeEndsAWaitFromAnotherThread)
{
    const auto capture = platform::openScreenCapture();
    capture->takeDamage();

    // The wake may come before or after the wait begins; Woken is expected either way, so an early
    // wake must not be lost.
    std::thread waker([&] { capture->wake(); });
    const CaptureSource::WaitResult result = capture->waitForDamage(test::kPatience);
    waker.join();

    EXPECT_EQ(result, CaptureSource::WaitResult::Woken);
}

} // namespace
