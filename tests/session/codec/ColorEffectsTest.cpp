#include "session/codec/ColorEffects.h"

#include "session/codec/FramePictures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace test::pictures;
using testing::Each;
using testing::ElementsAre;

namespace {

using Effect = std::function<void(unsigned int*, int, int)>;

std::vector<unsigned int> apply(const Effect& effect, std::vector<unsigned int> pixels, int width)
{
    effect(pixels.data(), width, static_cast<int>(pixels.size()) / width);
    return pixels;
}

} // namespace

TEST(ColorEffects, PerPixelEffects)
{
    struct Case {
        const char* name;
        Effect effect;
        unsigned int pixel;
        unsigned int expected;
    };
    const Case cases[] = {
        {"grey", &ColorEffects::makeGray, 0xFF0A141E, 0x141414},
        {"4 greys", &ColorEffects::makeGray4Levels, 0x808080, 0xAAAAAA},
        {"8 greys at 384", &ColorEffects::makeGray8Levels, 0x808080, 0x939393},
        {"8 greys at 382", &ColorEffects::makeGray8Levels, 0x7F7F80, 0x6C6C6C},
        {"8 greys at 765", &ColorEffects::makeGray8Levels, 0xFFFFFF, 0xFFFFFF},
        {"sepia below 28", &ColorEffects::makeSepia, 0x101010, 0x430010},
        {"sepia", &ColorEffects::makeSepia, 0x202020, 0x534620},
        {"sepia at white", &ColorEffects::makeSepia, 0xFFFFFF, 0xFFFFFF},
        {"colour sepia", &ColorEffects::makeColorSepia, 0x646464, 0x878478},
        {"colour sepia limits", &ColorEffects::makeColorSepia, 0xFFFFFF, 0xFFFFEE},
        {"line art", &ColorEffects::makeLineArt, 0x808080, 0xFFFFFF},
        {"line art dark", &ColorEffects::makeLineArt, 0x7F7F80, 0x000000},
        {"3 bits", &ColorEffects::make3bppColor, 0x807F01, 0xFF0000},
        {"6 bits", &ColorEffects::make6bppColor, 0x808080, 0xBEBEBE},
        {"6 bits ends", &ColorEffects::make6bppColor, 0xFF403F, 0xFF5500},
        {"9 bits", &ColorEffects::make9bppColor, 0xFFA01F, 0xFFB400},
        {"brightness up", [](unsigned int* p, int w, int h) { ColorEffects::makeBrightness(p, w, h, 20); }, 0xF00510,
         0xFF1924},
        {"brightness down", [](unsigned int* p, int w, int h) { ColorEffects::makeBrightness(p, w, h, -20); }, 0xF00510,
         0xDC0000},
        {"contrast half", [](unsigned int* p, int w, int h) { ColorEffects::makeContrast(p, w, h, 50); }, 0x000000,
         0x404040},
        {"contrast double", [](unsigned int* p, int w, int h) { ColorEffects::makeContrast(p, w, h, 200); }, 0x10F081,
         0x00FF82},
        {"gamma 2", [](unsigned int* p, int w, int h) { ColorEffects::makeGamma(p, w, h, 2); }, 0x40FF00, 0x80FF00},
        {"gamma 1", [](unsigned int* p, int w, int h) { ColorEffects::makeGamma(p, w, h, 1); }, 0xFF123456, 0x123456},
        {"gamma 0", [](unsigned int* p, int w, int h) { ColorEffects::makeGamma(p, w, h, 0); }, 0x00FF40, 0x00FF00},
        {"gamma NaN", [](unsigned int* p, int w, int h) { ColorEffects::makeGamma(p, w, h, std::nan("")); }, 0x00FF40,
         0x00FF00},
        {"steps of 16", [](unsigned int* p, int w, int h) { ColorEffects::discretize(p, w, h, 16); }, 0x1F2F3F,
         0x102030},
        {"no steps", [](unsigned int* p, int w, int h) { ColorEffects::discretize(p, w, h, 0); }, 0xFF1F2F3F,
         0xFF1F2F3F},
    };
    for (const Case& c : cases)
        EXPECT_THAT(apply(c.effect, {c.pixel}, 1), ElementsAre(c.expected)) << c.name;
    EXPECT_EQ(ColorEffects::VALUES_6BPP[2], 190);
}

TEST(ColorEffects, EffectsIgnoreEmptyBuffers)
{
    std::vector<unsigned int> pixels = {0x123456};
    ColorEffects::makeGray(pixels.data(), 0, 1);
    ColorEffects::makeSepia(pixels.data(), 1, -1);
    ColorEffects::makeDither(pixels.data(), 0, 0);
    ColorEffects::makeFSDither(pixels.data(), 1, 0);
    ColorEffects::blur(pixels.data(), 1, 1, 4);
    ColorEffects::makeGray(nullptr, 1, 1);
    EXPECT_THAT(pixels, ElementsAre(0x123456));
}

TEST(ColorEffects, BlurReadsTheNeighboursAlreadyBlurred)
{
    // The inner pixel first: 4 x 144 / 16 = 36. Every border pixel then sees it, and the ones done before it:
    // the sides 2 x 36 / 12 = 6; the top and bottom rows (2 x 36 + 2 x 6 + 6) / 13 = 6; the corners
    // (2 x 6 + 2 x 6 + 36) / 9 = 6.
    std::vector<unsigned int> pixels(9, 0);
    pixels[4] = 144;
    ColorEffects::blur(pixels.data(), 3, 3, 4);
    EXPECT_THAT(pixels, ElementsAre(6, 6, 6, 6, 36, 6, 6, 6, 6));

    std::vector<unsigned int> uniform(4 * 3, 0xFF405060);
    ColorEffects::blur(uniform.data(), 4, 3, 1);
    EXPECT_THAT(uniform, Each(0x405060u));
    ColorEffects::blur(uniform.data(), 4, 3, -5);
    EXPECT_THAT(uniform, Each(0x405060u));
}

TEST(ColorEffects, OrderedDithersFollowTheirTables)
{
    EXPECT_EQ(ColorEffects::ditherGrayValue(0, 1, 16), 255);
    EXPECT_EQ(ColorEffects::ditherGrayValue(1, 1, 16), 0);
    EXPECT_EQ(ColorEffects::ditherGrayValue(0, -1, 255), 0);
    EXPECT_EQ(ColorEffects::ditherPixel(4, 5, 0x101010), 0xFFFFFFu);
    EXPECT_EQ(ColorEffects::ditherPixel(4, 4, 0x101010), 0u);
    EXPECT_EQ(ColorEffects::ditherPixel(3, 3, 0xFFFFFF), 0xFFFFFFu);

    // Level 1 lights one cell in sixteen: (0, 1) of each 4 x 4 tile.
    std::vector<unsigned int> grey(8 * 8, 0x101010);
    ColorEffects::makeDither(grey.data(), 8, 8);
    EXPECT_EQ(std::count(grey.begin(), grey.end(), 0xFFFFFFu), 4);
    EXPECT_EQ(grey[1 * 8 + 4], 0xFFFFFFu);

    std::vector<unsigned int> colour(4 * 4, 0x10F000);
    ColorEffects::makeRGBDither(colour.data(), 4, 4);
    EXPECT_EQ(colour[1 * 4], 0xFFFF00u);
    EXPECT_EQ(colour[0], 0x00FF00u);
}

TEST(ColorEffects, ErrorDiffusionCarriesTheErrorRightAndDown)
{
    // 100 becomes 0, 96, 72 or 0; its error, seven sixteenths to the right, lifts the next pixel to 143, 101, 112
    // or 143.
    EXPECT_THAT(apply(&ColorEffects::makeFSDither, {0x646464, 0x646464}, 2), ElementsAre(0x000000, 0xFFFFFF));
    EXPECT_THAT(apply(&ColorEffects::make6bppFSDither, {0x646464, 0x646464}, 2), ElementsAre(0x606060, 0x606060));
    EXPECT_THAT(apply(&ColorEffects::make9bppFSDither, {0x646464, 0x646464}, 2), ElementsAre(0x484848, 0x6C6C6C));
    EXPECT_THAT(apply(&ColorEffects::makeFSRGBDither, {0x640000, 0x640000}, 2), ElementsAre(0x000000, 0xFF0000));
    // Down and to the left: 124 below receives 5/16 of 100 and 3/16 of 43, and its own error of -92 pulls the pixel
    // right of it down by 7/16.
    EXPECT_THAT(apply(&ColorEffects::makeFSRGBDither, {0x000064, 0x000000, 0x00007C, 0x00007A}, 2),
                ElementsAre(0x000000, 0x000000, 0x0000FF, 0x000000));

    std::vector<unsigned int> grey(16 * 16, 0x7F7F7F);
    ColorEffects::makeFSDither(grey.data(), 16, 16);
    const auto white = std::count(grey.begin(), grey.end(), 0xFFFFFFu);
    EXPECT_EQ(white + std::count(grey.begin(), grey.end(), 0u), 256);
    EXPECT_NEAR(white, 128, 8);
}
