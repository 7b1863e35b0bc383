#pragma once

#include <array>

/// Per-pixel colour effects, reduced palettes, ordered and error-diffusion dithers on pixel buffers.
///
/// Buffers follow the layout of `VideoFrame`, given with their width and height; every result has 0 in bits 24 to 31.
/// Nothing happens for a null buffer or an empty size. Divisions truncate. Nothing keeps state: calls may run on
/// several threads at once on different buffers.
class ColorEffects {
public:
    ColorEffects() = delete;

    /// The levels of `make6bppColor`; mind that the third is 190, not 170.
    static constexpr std::array<int, 4> VALUES_6BPP = {0, 85, 190, 255};
    static constexpr std::array<int, 8> VALUES_9BPP = {0, 36, 72, 108, 144, 180, 216, 255};

    /// Grey (r + g + b) / 3.
    static void makeGray(unsigned int* buffer, int width, int height);
    /// 4 grey levels 0x00, 0x55, 0xAA, 0xFF.
    static void makeGray4Levels(unsigned int* buffer, int width, int height);
    /// 8 grey levels 0, 36, 72, 108, 147, 183, 219, 255.
    static void makeGray8Levels(unsigned int* buffer, int width, int height);
    /// Sepia from the grey level.
    static void makeSepia(unsigned int* buffer, int width, int height);
    /// Sepia by a colour matrix, each line of which uses the channels that the lines before it produced.
    static void makeColorSepia(unsigned int* buffer, int width, int height);
    /// Black or white by the grey level.
    static void makeLineArt(unsigned int* buffer, int width, int height);
    // 2, 4 or 8 levels per channel, by the channel's top 1, 2 or 3 bits.
    static void make3bppColor(unsigned int* buffer, int width, int height);
    static void make6bppColor(unsigned int* buffer, int width, int height);
    static void make9bppColor(unsigned int* buffer, int width, int height);

    /// Each channel plus delta, clamped.
    static void makeBrightness(unsigned int* buffer, int width, int height, int delta);
    /// Each channel percent x (c - 128) / 100 + 128, clamped.
    static void makeContrast(unsigned int* buffer, int width, int height, int percent);
    /// Each channel (c / 255) ^ (1 / gamma), rounded and clamped.
    static void makeGamma(unsigned int* buffer, int width, int height, double gamma);
    /// Each channel down to a multiple of step; nothing for step 0.
    static void discretize(unsigned int* buffer, int width, int height, int step);
    /// A weighted 3 x 3 mean in place, for buffers of at least 2 x 2 pixels: the centre weighs `centreWeight`, edge
    /// neighbours 2, diagonal ones 1. Pixels are done in passes (inner ones, side columns, top and bottom rows,
    /// corners), each reading its neighbours as they stand, so neighbours already done count with their new values.
    /// Nothing for a centre weight of -5 or less, which would leave a corner without weight.
    static void blur(unsigned int* buffer, int width, int height, int centreWeight);

    /// The ordered-dither decision for one pixel by its grey level: 0xFFFFFF or 0; 0 for a negative position.
    static unsigned int ditherPixel(int x, int y, unsigned int pixel);
    /// The ordered-dither decision for a grey value 0 to 255: 255 or 0; 0 for a negative position.
    static int ditherGrayValue(int x, int y, int value);
    /// Ordered dither of the grey level to black and white.
    static void makeDither(unsigned int* buffer, int width, int height);
    /// Ordered dither of each channel to 0 or 255.
    static void makeRGBDither(unsigned int* buffer, int width, int height);

    // Floyd-Steinberg error diffusion, row by row from the top, left to right.
    /// The grey level to black and white.
    static void makeFSDither(unsigned int* buffer, int width, int height);
    /// Each channel to 0, 96, 160 or 255.
    static void make6bppFSDither(unsigned int* buffer, int width, int height);
    /// Each channel to the levels of `VALUES_9BPP`.
    static void make9bppFSDither(unsigned int* buffer, int width, int height);
    /// Each channel to 0 or 255.
    static void makeFSRGBDither(unsigned int* buffer, int width, int height);
};
