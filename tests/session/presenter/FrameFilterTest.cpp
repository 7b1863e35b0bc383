#include "session/presenter/FrameFilter.h"

#include "session/presenter/CurtainManager.h"

#include <QImage>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

namespace presentertest {
namespace {

using session::view::FrameFilter;
using session::view::curtain::CurtainManager;

VideoFrame filled(int width, int height, unsigned colour)
{
    VideoFrame frame;
    frame.setSize(width, height);
    frame.clear(colour);
    return frame;
}

unsigned at(const VideoFrame& frame, int x, int y)
{
    return VideoFrame::getPixel(frame.pixels(), frame.width(), frame.height(), x, y) & 0xFFFFFF;
}

TEST(FrameFilterTest, PictureQualityReducesTheColoursOfEveryLevel)
{
    struct Case {
        int quality;
        unsigned expected;
    };
    // 0x8C4D2E through each level: grey, then 3, 4 and 5 bits a channel with the dropped bits set, then as it is.
    for (const Case& c :
         {Case{0, 0x555555}, Case{1, 0x9F5F3F}, Case{2, 0x8F4F2F}, Case{3, 0x8F4F2F}, Case{4, 0x8C4D2E}}) {
        FrameFilter filter;
        filter.setPictureQuality(c.quality);
        const VideoFrame raw = filled(32, 32, 0x8C4D2E);
        QList<QRect> changed{QRect(0, 0, 32, 32)};
        EXPECT_EQ(at(filter.apply(raw, {}, changed, true), 5, 5), c.expected) << c.quality;
    }
}

TEST(FrameFilterTest, CoversFollowTheCurtainAndOnlyChangedPartsAreRedrawn)
{
    CurtainManager curtain;
    curtain.setColour(0x123456);
    // A hidden window at (100, 100) to (149, 149) in root coordinates; the frame starts at (80, 90).
    curtain.setHidden(7, true);
    platform::WindowInfo window;
    window.id = 7;
    window.viewable = true;
    window.geometry = window.frameGeometry = QRect(100, 100, 50, 50);
    curtain.refresh({window});
    FrameFilter filter(&curtain);
    filter.setRefreshesCurtain(false);
    VideoFrame raw = filled(200, 200, 0x00FF00);
    QList<QRect> changed{QRect(0, 0, 200, 200)};
    const VideoFrame& out = filter.apply(raw, QPoint(80, 90), changed, true);
    EXPECT_EQ(at(out, 20, 10), 0x123456u);
    EXPECT_EQ(at(out, 69, 59), 0x123456u);
    EXPECT_EQ(at(out, 70, 60), 0x00FF00u);
    EXPECT_EQ(at(out, 19, 10), 0x00FF00u);

    // The window moves: where it was is redrawn from the capture, though the capture did not change there.
    window.geometry = window.frameGeometry = QRect(200, 200, 30, 30);
    curtain.refresh({window});
    changed = {};
    const VideoFrame& moved = filter.apply(raw, QPoint(80, 90), changed, false);
    EXPECT_EQ(at(moved, 20, 10), 0x00FF00u);
    EXPECT_EQ(at(moved, 125, 115), 0x123456u);
    EXPECT_FALSE(changed.isEmpty());

    // One window's own picture holds no other window: nothing of it is covered, the capture itself goes out, and
    // where the cover was counts as changed.
    filter.setCoversHiddenWindows(false);
    changed = {};
    const VideoFrame& uncovered = filter.apply(raw, QPoint(80, 90), changed, false);
    EXPECT_EQ(&uncovered, &raw);
    EXPECT_EQ(at(uncovered, 125, 115), 0x00FF00u);
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                            [](const QRect& rectangle) { return rectangle.contains(125, 115); }));
}

TEST(FrameFilterTest, ClickPointersShowInTheViewersColourAndCountAsAChange)
{
    FrameFilter filter;
    const VideoFrame raw = filled(200, 100, 0x000000);
    QList<QRect> changed{QRect(0, 0, 200, 100)};
    // With nothing to draw the capture itself is the output.
    EXPECT_EQ(&filter.apply(raw, {}, changed, true), &raw);
    EXPECT_FALSE(filter.hasChanges());

    filter.onViewerNameChanged(4, QStringLiteral("Ann"), 0x00C000);
    filter.onViewerClick(4, QPoint(50, 50));
    EXPECT_TRUE(filter.hasChanges());
    ASSERT_TRUE(filter.nextChange().has_value());
    changed.clear();
    const VideoFrame& out = filter.apply(raw, {}, changed, false);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(at(out, 50, 50), 0x00C000u);
    // The name is written beside it, on its colour.
    bool label = false;
    for (int x = 60; x < 90; ++x)
        label = label || at(out, x, 50) == 0x00C000u;
    EXPECT_TRUE(label);
    EXPECT_EQ(at(out, 150, 90), 0x000000u);
    // The pointer goes into the filter's own frame, never into the capture.
    EXPECT_NE(&out, &raw);
    EXPECT_EQ(at(raw, 50, 50), 0x000000u);
}

TEST(FrameFilterTest, ALongWelcomeCountdownKeepsEveryDotOnTheScreen)
{
    // The dots' pixels, counted over the whole frame: a dot cut off by an edge shows fewer.
    const auto dotPixels = [](int seconds) {
        FrameFilter filter;
        QImage welcome(20, 10, QImage::Format_RGB32);
        welcome.fill(QColor(0x20, 0x40, 0x60));
        filter.setWelcomePicture(welcome, std::chrono::seconds(seconds));
        filter.startWelcome();
        const VideoFrame raw = filled(400, 300, 0x000000);
        QList<QRect> changed{QRect(0, 0, 400, 300)};
        const VideoFrame& out = filter.apply(raw, {}, changed, true);
        int count = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                count += at(out, x, y) == 0xC0C0C0u ? 1 : 0;
        return count;
    };
    const int one = dotPixels(1);
    ASSERT_GT(one, 0);
    // Thirty dots need two rows on a screen 400 pixels wide.
    EXPECT_EQ(dotPixels(30), 30 * one);
}

TEST(FrameFilterTest, OverlaysAreBlendedAndTheWelcomePictureReplacesTheScreen)
{
    FrameFilter filter;
    const VideoFrame raw = filled(100, 100, 0x000000);
    QImage overlay(200, 200, QImage::Format_ARGB32);
    overlay.fill(QColor(255, 255, 255));
    filter.setOverlays({{overlay, 0.5}});
    QList<QRect> changed;
    const unsigned half = at(filter.apply(raw, QPoint(10, 10), changed, false), 5, 5);
    EXPECT_NEAR(int(half & 0xFF), 128, 3);
    EXPECT_EQ(changed.size(), 1) << "an overlay redraws the frame";

    filter.setOverlays({});
    QImage welcome(20, 10, QImage::Format_RGB32);
    welcome.fill(QColor(0xAA, 0xBB, 0xCC));
    filter.setWelcomePicture(welcome, std::chrono::seconds(3));
    filter.startWelcome();
    changed = {QRect(0, 0, 100, 100)};
    const VideoFrame& out = filter.apply(raw, {}, changed, false);
    EXPECT_EQ(at(out, 50, 45), 0xAABBCCu);
    EXPECT_EQ(at(out, 5, 5), 0x000000u);
    // While the picture shows, the screen's own changes are not sent.
    changed = {QRect(0, 0, 10, 10)};
    filter.apply(raw, {}, changed, false);
    EXPECT_TRUE(changed.isEmpty());
}

} // namespace
} // namespace presentertest
