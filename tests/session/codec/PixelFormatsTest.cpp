/*
 * Checks the conversions between pixel words, packed 24-bit bytes, bitmap rows and YUY2 with
 * inputs small enough to work out by hand. The fromYuy2 helper fills its target with a mark before
 * converting, so a pixel that the conversion leaves out fails the comparison. Row order matters
 * throughout: convertYUY2toRGB and convertRGBtoYUY2 each turn the rows around, so a round trip
 * through both restores it.
 */
#include "session/codec/PixelFormats.h"

#include "session/codec/VideoFrame.h"

#include <gmock/gmock.h>

#include <cstdlib>

using testing::ElementsAre;

namespace {

std::vector<unsigned int> pixelsOf(const Array<unsigned int, int>& pixels)
{
    return {pixels.begin(), pixels.end()};
}

std::vector<unsigned int> fromYuy2(std::vector<unsigned char> yuy2, int width, int height)
{
    std::vector<unsigned int> pixels(static_cast<std::size_t>(width) * height, 0xDEADBEEF);
    PixelFormats::convertYUY2toRGB(yuy2.data(), pixels.data(), width, height);
    return pixels;
}

} // namespace

TEST(PixelFormats, FrameBytesInEitherOrder)
{
    const std::vector<unsigned int> pixels = {0xFF112233, 0x00445566};
    ByteArray bytes;
    PixelFormats::compactFrameBGR(pixels.data(), 1, 1, bytes);
    EXPECT_THAT(std::vector<unsigned char>(bytes.begin(), bytes.end()), ElementsAre(0x33, 0x22, 0x11));
    // The same array is used again: its three old bytes must be replaced, not kept in front of the
    // six new ones.
    PixelFormats::compactFrame(pixels.data(), 2, 1, bytes);
    EXPECT_THAT(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                ElementsAre(0x11, 0x22, 0x33, 0x44, 0x55, 0x66));

    VideoFrame frame;
    // Three bytes a pixel carry no top byte, so 0xFF112233 comes back as 0x112233.
    PixelFormats::uncompactFrame(frame, bytes.items(), 1, 2);
    EXPECT_EQ(frame.width(), 1);
    EXPECT_EQ(frame.height(), 2);
    EXPECT_EQ(frame.pixels()[0], 0x112233u);
    EXPECT_EQ(frame.pixels()[1], 0x445566u);
    Array<unsigned int, int> out;
    PixelFormats::uncompactFrame(bytes.items(), 2, 1, out);
    EXPECT_THAT(pixelsOf(out), ElementsAre(0x112233, 0x445566));
    ByteArray again;
    PixelFormats::compactFrame(frame, again);
    EXPECT_EQ(again, bytes);
}

TEST(PixelFormats, BitmapsComeOutTopRowFirst)
{
    Array<unsigned int, int> out;
    // One pixel a row, blue first, then a padding byte. The row stored first is the bottom one, so
    // 0x030201 comes out last.
    const unsigned char rgb24[] = {0x01, 0x02, 0x03, 0x00, 0x04, 0x05, 0x06, 0x00};
    PixelFormats::setBitmapPixels(rgb24, 1, 2, 24, 0, out);
    EXPECT_THAT(pixelsOf(out), ElementsAre(0x060504, 0x030201));

    // 5-6-5 words, little-endian, rows padded to 4 bytes: red and green, then blue.
    const unsigned char rgb16[] = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x00, 0x00};
    PixelFormats::setBitmapPixels(rgb16, 2, 2, 16, 0, out);
    // The missing low bits are filled with zeros: five ones of red give 0xF8 and six ones of green
    // give 0xFC, not 0xFF.
    EXPECT_THAT(pixelsOf(out), ElementsAre(0x0000F8, 0x000000, 0xF80000, 0x00FC00));

    const unsigned int words[] = {1, 2, 3, 4};
    PixelFormats::setBitmapPixels(reinterpret_cast<const unsigned char*>(words), 2, 2, 32, 0, out);
    EXPECT_THAT(pixelsOf(out), ElementsAre(3, 4, 1, 2));

    // YUY2 keeps its row order: bottom row white, top row black, as stored.
    const unsigned char yuy2[] = {235, 128, 235, 128, 16, 128, 16, 128};
    // The compression value decides how 16-bit data is read; with 0 the same depth meant 5-6-5
    // words.
    PixelFormats::setBitmapPixels(yuy2, 2, 2, 16, PixelFormats::YUY2_COMPRESSION, out);
    EXPECT_THAT(pixelsOf(out), ElementsAre(0xFFFFFF, 0xFFFFFF, 0, 0));

    PixelFormats::setBitmapPixels(nullptr, 2, 2, 24, 0, out);
    EXPECT_EQ(out.count(), 4);
}

TEST(PixelFormats, Yuy2ToPixels)
{
    // Luma runs from 16 to 235 and chroma is neutral at 128, so these are exact black and white.
    EXPECT_THAT(fromYuy2({16, 128, 16, 128}, 2, 1), ElementsAre(0, 0));
    EXPECT_THAT(fromYuy2({235, 128, 235, 128}, 2, 1), ElementsAre(0xFFFFFF, 0xFFFFFF));
    // Output rows come from the bottom up.
    EXPECT_THAT(fromYuy2({16, 128, 16, 128, 235, 128, 235, 128}, 2, 2), ElementsAre(0xFFFFFF, 0xFFFFFF, 0, 0));
    // The first pixel of a later group takes the mean of its group's and the previous group's U.
    const std::vector<unsigned int> blues = fromYuy2({128, 128, 128, 128, 128, 228, 128, 128}, 4, 1);
    // Y gives (128 - 16) × 255 / 219 = 130. The third pixel's mean U of 178 adds about 101; the
    // fourth's own U of 228 adds about 202 and is clamped to 255.
    EXPECT_THAT(std::vector<unsigned int>({blues[0] & 0xFF, blues[1] & 0xFF, blues[2] & 0xFF, blues[3] & 0xFF}),
                ElementsAre(130, 130, 231, 255));
    // An odd last column is black.
    EXPECT_EQ(fromYuy2({235, 128, 235, 128, 235, 128}, 3, 1)[2], 0u);
}

TEST(PixelFormats, PixelsToYuy2AndBackKeepTheirColours)
{
    // Blue on top, red at the bottom, which YUY2 stores first. Red has the high V and comes back red.
    const std::vector<unsigned int> pixels = {0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000};
    std::vector<unsigned char> yuy2(2 * 2 * 2);
    PixelFormats::convertRGBtoYUY2(pixels.data(), yuy2.data(), 2, 2);
    // Each group is Y, U, Y, V: red is 81, 91, 240 and blue is 41, 240, 110.
    EXPECT_THAT(yuy2, ElementsAre(0x51, 0x5B, 0x51, 0xF0, 0x29, 0xF0, 0x29, 0x6E));
    EXPECT_THAT(fromYuy2(yuy2, 2, 2), ElementsAre(0x0000FF, 0x0000FF, 0xFE0001, 0xFE0001));

    // A group covers two pixels, so a single colour has to travel as a pair.
    const auto roundTrip = [](unsigned int colour) {
        const std::vector<unsigned int> pair = {colour, colour};
        std::vector<unsigned char> bytes(4);
        PixelFormats::convertRGBtoYUY2(pair.data(), bytes.data(), 2, 1);
        return fromYuy2(bytes, 2, 1)[1];
    };
    EXPECT_EQ(roundTrip(0x808080), 0x808080u);
    // Rounding may cost one step in a channel: green rises from 0x30 to 0x31 and blue falls from
    // 0x20 to 0x1F.
    EXPECT_EQ(roundTrip(0xC03020), 0xC0311Fu);

    // An odd last column is written as black.
    const std::vector<unsigned int> odd = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    // The fill value would show if the last two bytes were left unwritten.
    std::vector<unsigned char> oddBytes(6, 0xAA);
    PixelFormats::convertRGBtoYUY2(odd.data(), oddBytes.data(), 3, 1);
    EXPECT_THAT(oddBytes, ElementsAre(235, 128, 235, 128, 16, 128));
}
