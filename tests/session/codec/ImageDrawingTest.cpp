#include "session/codec/ImageDrawing.h"

#include "session/codec/BitmapFont.h"
#include "session/codec/FramePictures.h"
#include "session/codec/VideoFrame.h"
#include "session/codec/VideoFrameException.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <numbers>
#include <random>

using namespace test::pictures;
using testing::Each;
using testing::ElementsAre;

namespace {

int inkCount(const VideoFrame& frame)
{
    return static_cast<int>(std::count(frame.pixels(), frame.pixels() + frame.pixelCount(), INK));
}

} // namespace

TEST(ImageDrawing, LinesSkipWhatLiesOutside)
{
    VideoFrame frame = blank(3, 2);
    ImageDrawing::line(frame.pixels(), 3, 2, -5, 0, 5, 0, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre("###", "..."));

    frame = blank(5, 5);
    ImageDrawing::line(frame.pixels(), 5, 5, 2, 2, 2, 2, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", ".....", "..#..", ".....", "....."));

    frame = blank(4, 2);
    ImageDrawing::line(frame.pixels(), 4, 2, 0, 0, 3, 1, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre("##..", "..##"));
    frame = blank(2, 4);
    ImageDrawing::line(frame.pixels(), 2, 4, 1, 3, 0, 0, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre("#.", "#.", ".#", ".#"));

    frame = blank(4, 3);
    ImageDrawing::hLine(frame.pixels(), 4, 3, 9, 2, 1, INK);
    ImageDrawing::vLine(frame.pixels(), 4, 3, 5, -5, 0, INK);
    ImageDrawing::hLine(frame.pixels(), 4, 3, 0, 3, 3, INK);
    ImageDrawing::vLine(frame.pixels(), 4, 3, 0, 2, -1, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre("#...", "#.##", "#..."));
}

TEST(ImageDrawing, RectanglesAreOutlines)
{
    VideoFrame frame = blank(6, 5);
    ImageDrawing::rectangle(frame.pixels(), 6, 5, 4, 3, 1, 1, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre("......", ".####.", ".#..#.", ".####.", "......"));
}

TEST(ImageDrawing, FillPaintsTheInsideOfARing)
{
    VideoFrame frame = blank(7, 6);
    ImageDrawing::rectangle(frame.pixels(), 7, 6, 1, 1, 5, 4, INK);
    VideoFrame before = frame;
    ImageDrawing::fill(frame.pixels(), 7, 6, 1, 1, INK);
    EXPECT_EQ(inkRows(frame), inkRows(before));

    constexpr unsigned int PAINT = 0x0000FF;
    ImageDrawing::fill(frame.pixels(), 7, 6, 3, 2, PAINT);
    EXPECT_THAT(inkRows(frame, PAINT), ElementsAre(".......", ".......", "..###..", "..###..", ".......", "......."));
    EXPECT_EQ(inkRows(frame), inkRows(before));
    ImageDrawing::fill(frame.pixels(), 7, 6, 7, 0, PAINT);
    ImageDrawing::fill(frame.pixels(), 7, 6, 0, -1, PAINT);
}

TEST(ImageDrawing, FillReachesBeyondTwoHundredAndFiftySixPixels)
{
    VideoFrame frame = blank(300, 300);
    VideoFrame::bar(frame.pixels(), 300, 300, 0, 150, 299, 150, 0x0000FF);
    ImageDrawing::fill(frame.pixels(), 300, 300, 290, 280, INK);
    EXPECT_EQ(inkCount(frame), 300 * 149);
    EXPECT_EQ(frame.pixels()[299 * 300 + 299], INK);
    EXPECT_EQ(frame.pixels()[0], PAPER);
}

TEST(ImageDrawing, FillStopsWhenTooManySeedsArePending)
{
    // Column 0 is open all the way down; column 1 is cut into one-row pockets, each of which leaves a seed pending
    // while column 0 is walked.
    const auto comb = [](int pockets) {
        const int height = 2 * pockets;
        VideoFrame frame = blank(2, height);
        for (int y = 1; y < height; y += 2)
            frame.pixels()[y * 2 + 1] = 0x0000FF;
        return frame;
    };
    VideoFrame fits = comb(ImageDrawing::FILL_SEED_LIMIT - 1);
    ImageDrawing::fill(fits.pixels(), 2, fits.height(), 0, 0, INK);
    EXPECT_EQ(inkCount(fits), fits.height() + ImageDrawing::FILL_SEED_LIMIT - 1);

    VideoFrame tooMany = comb(ImageDrawing::FILL_SEED_LIMIT + 1);
    ImageDrawing::fill(tooMany.pixels(), 2, tooMany.height(), 0, 0, INK);
    EXPECT_GT(inkCount(tooMany), 0);
    EXPECT_LT(inkCount(tooMany), tooMany.height());
}

TEST(ImageDrawing, SquareRootCircles)
{
    VideoFrame frame = blank(5, 5);
    ImageDrawing::_circle(frame.pixels(), 5, 5, 2, 2, 0, INK, false);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", ".....", "..#..", ".....", "....."));

    frame = blank(7, 7);
    ImageDrawing::_circle(frame.pixels(), 7, 7, 3, 3, 2, INK, true);
    EXPECT_THAT(inkRows(frame),
                ElementsAre(".......", ".......", "..###..", ".#####.", "..###..", ".......", "......."));
    frame = blank(7, 7);
    ImageDrawing::_circle(frame.pixels(), 7, 7, 3, 3, 2, INK, false);
    EXPECT_THAT(inkRows(frame),
                ElementsAre(".......", "...#...", "..#.#..", ".#...#.", "..#.#..", "...#...", "......."));
}

TEST(ImageDrawing, MidpointCircles)
{
    VideoFrame frame = blank(9, 9);
    ImageDrawing::rasterCircle(frame.pixels(), 9, 9, 4, 4, 3, INK, false);
    EXPECT_THAT(inkRows(frame), ElementsAre(".........", "...###...", "..#...#..", ".#.....#.", ".#.....#.",
                                            ".#.....#.", "..#...#..", "...###...", "........."));
    VideoFrame filled = blank(9, 9);
    ImageDrawing::rasterCircle(filled.pixels(), 9, 9, 4, 4, 3, INK, true);
    EXPECT_THAT(inkRows(filled), ElementsAre(".........", "...###...", "..#####..", ".#######.", ".#######.",
                                             ".#######.", "..#####..", "...###...", "........."));

    VideoFrame second = blank(9, 9);
    ImageDrawing::rasterCircle2(second.pixels(), 9, 9, 4, 4, 3, INK, false);
    EXPECT_EQ(inkRows(second), inkRows(frame));
    second = blank(9, 9);
    ImageDrawing::rasterCircle2(second.pixels(), 9, 9, 4, 4, 3, INK, true);
    EXPECT_EQ(inkRows(second), inkRows(filled));

    // The bottom axis point comes first; when it lies outside, nothing is drawn.
    frame = blank(9, 9);
    ImageDrawing::rasterCircle(frame.pixels(), 9, 9, 4, 7, 3, INK, true);
    EXPECT_EQ(inkCount(frame), 0);
}

TEST(ImageDrawing, EllipsesFitTheirBox)
{
    VideoFrame frame = blank(7, 5);
    ImageDrawing::ellipse(frame.pixels(), 7, 5, 0, 0, 4, 2, INK, false);
    EXPECT_THAT(inkRows(frame), ElementsAre(".###...", "#...#..", ".###...", ".......", "......."));
    frame = blank(7, 5);
    ImageDrawing::ellipse(frame.pixels(), 7, 5, 4, 2, 0, 0, INK, true);
    EXPECT_THAT(inkRows(frame), ElementsAre(".###...", "#####..", ".###...", ".......", "......."));
}

TEST(ImageDrawing, EllipsesOfAFlatBoxEnd)
{
    VideoFrame frame = blank(5, 5);
    ImageDrawing::ellipse(frame.pixels(), 5, 5, 2, 2, 2, 2, INK, true);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", ".....", "..#..", ".....", "....."));
    frame = blank(5, 5);
    ImageDrawing::ellipse(frame.pixels(), 5, 5, 1, 0, 1, 4, INK, true);
    EXPECT_THAT(inkRows(frame), ElementsAre(".#...", ".#...", ".#...", ".#...", ".#..."));
    frame = blank(5, 5);
    ImageDrawing::ellipse(frame.pixels(), 5, 5, 0, 3, 4, 3, INK, true);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", ".....", ".....", "#####", "....."));
    frame = blank(5, 5);
    ImageDrawing::ellipse(frame.pixels(), 5, 5, 0, 3, 4, 3, INK, false);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", ".....", ".....", "#####", "....."));
}

TEST(ImageDrawing, CharactersAndOutlinedTextFollowTheFont)
{
    VideoFrame frame = blank(20, 12);
    ImageDrawing::drawChar(frame, 2, 1, 'q', INK, 1);
    VideoFrame expected = blank(20, 12);
    BitmapFont::paint(expected.pixels(), 20, 12, 2, 1, 'q', INK, 1);
    EXPECT_EQ(inkRows(frame), inkRows(expected));
    ImageDrawing::drawChar(frame, 2, 1, '\n', 0x0000FF, 1);
    ImageDrawing::drawChar(frame, 2, 1, '\xE9', 0x0000FF, 1);
    ImageDrawing::drawChar(frame, 2, 1, 'q', 0x0000FF, 0);
    EXPECT_EQ(inkRows(frame), inkRows(expected));

    constexpr unsigned int OUTLINE = 0xFFFFFF;
    frame = blank(20, 12);
    ImageDrawing::drawTextOutline(frame, 5, 2, "I", INK, OUTLINE, 1);
    expected = blank(20, 12);
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        expected.drawText(5 + dx, 2 + dy, "I", OUTLINE, 1);
    expected.drawText(5, 2, "I", INK, 1);
    EXPECT_EQ(inkRows(frame), inkRows(expected));
    EXPECT_EQ(inkRows(frame, OUTLINE), inkRows(expected, OUTLINE));
    EXPECT_GT(std::count(frame.pixels(), frame.pixels() + frame.pixelCount(), OUTLINE), 0);
}

TEST(ImageDrawing, NumbersUseTheDigitFont)
{
    VideoFrame frame = blank(12, 8);
    ImageDrawing::drawSingleNumber(frame, 0, 0, 2, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre(".###........", "##.##.......", "...##.......", "..##........",
                                            ".##.........", "##..#.......", "#####.......", "............"));
    ImageDrawing::drawSingleNumber(frame, 0, 0, 10, 0x0000FF);
    ImageDrawing::drawSingleNumber2(frame, 0, 0, 10, 0x0000FF, 2);
    EXPECT_EQ(std::count(frame.pixels(), frame.pixels() + frame.pixelCount(), 0x0000FFu), 0);

    const auto expectDigits = [](int number, int size, std::initializer_list<std::pair<int, unsigned char>> digits) {
        VideoFrame drawn = blank(60, 30);
        ImageDrawing::drawNumber(drawn, 1, 2, number, INK, size);
        VideoFrame expected = blank(60, 30);
        for (const auto& [x, digit] : digits) {
            if (size > 1)
                ImageDrawing::drawSingleNumber2(expected, x, 2, digit, INK, size);
            else
                ImageDrawing::drawSingleNumber(expected, x, 2, digit, INK);
        }
        EXPECT_EQ(inkRows(drawn), inkRows(expected)) << number << " at size " << size;
    };
    expectDigits(12, 1, {{1, 1}, {7, 2}});
    expectDigits(12, 3, {{1, 1}, {19, 2}});
    // The minus sign has no glyph: it keeps its place and draws nothing.
    expectDigits(-7, 1, {{7, 7}});
    expectDigits(-40, 2, {{13, 4}, {25, 0}});

    constexpr unsigned int OUTLINE = 0x0000FF;
    frame = blank(12, 10);
    ImageDrawing::drawNumberOutline(frame, 1, 1, 8, INK, OUTLINE, 1);
    EXPECT_EQ(frame.pixels()[1 * 12 + 1], OUTLINE);
    EXPECT_EQ(frame.pixels()[1 * 12 + 2], INK);
}

TEST(ImageDrawing, QuarterTurns)
{
    // a b c / d e f
    std::vector<unsigned int> pixels = {'a', 'b', 'c', 'd', 'e', 'f'};
    ImageDrawing::rotate90(pixels.data(), 3, 2);
    EXPECT_THAT(pixels, ElementsAre('d', 'a', 'e', 'b', 'f', 'c'));
    ImageDrawing::rotate270(pixels.data(), 2, 3);
    EXPECT_THAT(pixels, ElementsAre('a', 'b', 'c', 'd', 'e', 'f'));
    ImageDrawing::rotate270(pixels.data(), 3, 2);
    EXPECT_THAT(pixels, ElementsAre('c', 'f', 'b', 'e', 'a', 'd'));
    ImageDrawing::rotate180(pixels.data(), 2, 3);
    EXPECT_THAT(pixels, ElementsAre('d', 'a', 'e', 'b', 'f', 'c'));
}

TEST(ImageDrawing, RotationSizes)
{
    int width = -1;
    int height = -1;
    ImageDrawing::calcRotationDestSize(100, 50, 0, width, height);
    EXPECT_EQ(width, 102);
    EXPECT_EQ(height, 52);
    ImageDrawing::calcRotationDestSize(100, 50, std::numbers::pi_v<float> / 2, width, height);
    EXPECT_EQ(width, 52);
    EXPECT_EQ(height, 102);
    ImageDrawing::calcRotationDestSize(0, 50, 1, width, height);
    EXPECT_EQ(width, 52);
    EXPECT_FLOAT_EQ(ImageDrawing::max4(1, -3, 7, 2), 7);
}

TEST(ImageDrawing, RotationByNothingFramesThePicture)
{
    constexpr unsigned int BACKGROUND = 0x0000FF;
    const std::vector<unsigned int> source = noise(6, 4);
    for (const bool smooth : {false, true}) {
        VideoFrame target;
        ImageDrawing::rotate(source.data(), 6, 4, target, 0, BACKGROUND, smooth);
        ASSERT_EQ(target.width(), 8);
        ASSERT_EQ(target.height(), 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inside = x < 6 && y >= 1 && y <= 4;
                const unsigned int expected = inside ? source[(y - 1) * 6 + x] & 0xFFFFFF : BACKGROUND;
                EXPECT_EQ(target.pixels()[y * 8 + x], expected) << x << "," << y << (smooth ? " smooth" : "");
            }
        }
    }

    VideoFrame frame;
    frame.setPixels(source.data(), 6, 4);
    ImageDrawing::rotate(frame, 1.0f, BACKGROUND, true);
    EXPECT_GT(frame.width(), 6);
    EXPECT_GT(frame.height(), 4);
}

TEST(ImageDrawing, DrawingStaysInsideTheBufferAtAnyPosition)
{
    // Run under the sanitizers: every shape, anywhere around a small buffer, writes only into it.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    std::uniform_int_distribution<int> radius(-2, 30);
    for (int round = 0; round < 500; ++round) {
        const int width = 1 + round % 13;
        const int height = 1 + round % 7;
        VideoFrame frame = blank(width, height);
        unsigned int* p = frame.pixels();
        const int x1 = coordinate(random), y1 = coordinate(random), x2 = coordinate(random), y2 = coordinate(random);
        const int r = radius(random);
        const bool filled = round % 2 == 0;
        ImageDrawing::line(p, width, height, x1, y1, x2, y2, INK);
        ImageDrawing::rectangle(p, width, height, x1, y1, x2, y2, INK);
        ImageDrawing::ellipse(p, width, height, x1, y1, x2, y2, INK, filled);
        ImageDrawing::_circle(p, width, height, x1, y1, r, INK, filled);
        ImageDrawing::rasterCircle(p, width, height, x1, y1, r, INK, filled);
        ImageDrawing::rasterCircle2(p, width, height, x1, y1, r, INK, filled);
        VideoFrame::circle(p, width, height, x1, y1, r, INK, filled);
        ImageDrawing::fill(p, width, height, x2, y2, 0x0000FF);
        ImageDrawing::drawNumber(frame, x1, y1, x2 * 1000 + y2, INK, r % 4);
        ImageDrawing::drawTextOutline(frame, x1, y1, "Ag|\n_", INK, 0xFFFFFF, r % 3);
    }
    VideoFrame frame = blank(4, 4);
    for (const int far : {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX}) {
        VideoFrame::bar(frame.pixels(), 4, 4, far, far, 0, 0, INK);
        frame.drawText(far, far, "WW\nWW", INK, 1 << 20);
        try {
            VideoFrame::copy(frame.pixels(), 4, 4, frame.pixels(), 4, 4, far, far, far, far, far, far);
        } catch (const VideoFrameException&) {
            // A rectangle that clips to a negative width is refused.
        }
    }
}
