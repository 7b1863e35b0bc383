#include "session/codec/ColorEffects.h"

#include "session/codec/Pixel.h"

#include <cmath>
#include <vector>

namespace {

constexpr int LEVELS = 16;
/// A grey sum r + g + b of 0 to 765 falls into one of 16 levels.
constexpr int SUM_PER_LEVEL = 48;

// The ordered-dither patterns, one table per row class y % 4; each level lists its four cells x % 4 = 0 to 3, "1"
// for full intensity.
// clang-format off
constexpr const char* DITHERS_UP[LEVELS] = {"0000", "0000", "0000", "0010", "0010", "0100", "0101", "0101",
                                            "0101", "0111", "1101", "1011", "1111", "1111", "1111", "1111"};
constexpr const char* DITHERS_UM[LEVELS] = {"0000", "1000", "1000", "1000", "1000", "1010", "1000", "1010",
                                            "1010", "1010", "0111", "1110", "1110", "1110", "1101", "1111"};
constexpr const char* DITHERS_DM[LEVELS] = {"0000", "0000", "0000", "0000", "0001", "0001", "0101", "0101",
                                            "1101", "1101", "1101", "0111", "0111", "1111", "1111", "1111"};
constexpr const char* DITHERS_DN[LEVELS] = {"0000", "0000", "0010", "0100", "0100", "1010", "1010", "1010",
                                            "1010", "1010", "1010", "1101", "1101", "1011", "1111", "1111"};
// clang-format on
constexpr const char* const* DITHERS[4] = {DITHERS_UP, DITHERS_UM, DITHERS_DM, DITHERS_DN};

/// Whether the ordered-dither cell at (x, y) is lit for a level 0 to 15; x and y are not negative.
bool lit(int x, int y, int level)
{
    return DITHERS[y % 4][level][x % 4] == '1';
}

void mapChannels(unsigned int* buffer, int width, int height, int (*f)(int))
{
    pixel::mapChannels(buffer, width, height, pixel::makeChannelTable(f));
}

void grey(unsigned int* buffer, int width, int height, unsigned int (*level)(int sum))
{
    pixel::transform(buffer, width, height, [level](unsigned int p) { return level(pixel::sum(p)); });
}

/// Floyd-Steinberg error diffusion of one quantity per pixel. `read` takes the quantity from a pixel, `quantise`
/// chooses the output value for the quantity plus the error it has received, and `write` puts that value into the
/// pixel. Shares of the error are truncated towards zero; those for neighbours outside the buffer are dropped.
template <typename Read, typename Quantise, typename Write>
void diffuse(unsigned int* buffer, int width, int height, Read read, Quantise quantise, Write write)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    // Errors of this row and the next, with one slot of padding on either side for the neighbours that do not exist.
    std::vector<int> current(static_cast<std::size_t>(width) + 2);
    std::vector<int> next(current.size());
    for (int y = 0; y < height; ++y) {
        std::fill(next.begin(), next.end(), 0);
        unsigned int* row = buffer + pixel::offset(width, 0, y);
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const int value = read(row[x]) + current[x + 1];
            const int output = quantise(value);
            row[x] = write(row[x], output);
            const int error = value - output;
            current[x + 2] += error * 7 / 16;
            next[x] += error * 3 / 16;
            next[x + 1] += error * 5 / 16;
            next[x + 2] += error / 16;
        }
        current.swap(next);
    }
}

/// Diffuses each channel on its own; the channels do not mix, so one pass per channel does.
template <typename Quantise>
void diffuseChannels(unsigned int* buffer, int width, int height, Quantise quantise)
{
    for (const int shift : {16, 8, 0}) {
        diffuse(
            buffer, width, height, [shift](unsigned int p) { return static_cast<int>((p >> shift) & 0xFF); }, quantise,
            [shift](unsigned int p, int output) {
                return (p & ~(0xFFu << shift) & pixel::RGB_MASK) | static_cast<unsigned int>(output) << shift;
            });
    }
}

/// One neighbour of the blur with its weight.
struct Tap {
    int dx;
    int dy;
    int weight;
};

/// Replaces the pixel at (x, y) by the weighted mean of the taps around it and of itself.
template <std::size_t N>
void blurPixel(unsigned int* buffer, int width, int x, int y, int centreWeight, const Tap (&taps)[N])
{
    long long sums[3] = {};
    long long weights = centreWeight;
    const auto add = [&](unsigned int p, long long weight) {
        sums[0] += weight * pixel::red(p);
        sums[1] += weight * pixel::green(p);
        sums[2] += weight * pixel::blue(p);
    };
    add(buffer[pixel::offset(width, x, y)], centreWeight);
    for (const Tap& tap : taps) {
        add(buffer[pixel::offset(width, x + tap.dx, y + tap.dy)], tap.weight);
        weights += tap.weight;
    }
    const auto mean = [&](int c) { return static_cast<int>(std::clamp<long long>(sums[c] / weights, 0, 255)); };
    buffer[pixel::offset(width, x, y)] = pixel::rgb(mean(0), mean(1), mean(2));
}

} // namespace

void ColorEffects::makeGray(unsigned int* buffer, int width, int height)
{
    grey(buffer, width, height, [](int s) { return static_cast<unsigned int>(s / 3) * 0x010101u; });
}

void ColorEffects::makeGray4Levels(unsigned int* buffer, int width, int height)
{
    grey(buffer, width, height, [](int s) { return static_cast<unsigned int>(s / 192) * 0x555555u; });
}

void ColorEffects::makeGray8Levels(unsigned int* buffer, int width, int height)
{
    grey(buffer, width, height, [](int s) {
        const int level = s / 96 * 36 + (s >= 384 ? 3 : 0);
        return static_cast<unsigned int>(level) * 0x010101u;
    });
}

void ColorEffects::makeSepia(unsigned int* buffer, int width, int height)
{
    grey(buffer, width, height, [](int s) {
        const int g = s / 3;
        return pixel::rgb(std::min(g + 51, 255), g < 28 ? 0 : std::min(g + 38, 255), g);
    });
}

void ColorEffects::makeColorSepia(unsigned int* buffer, int width, int height)
{
    pixel::transform(buffer, width, height, [](unsigned int p) {
        const auto limit = [](double v) { return std::min(static_cast<int>(v), 255); };
        const int r = limit(0.393 * pixel::red(p) + 0.769 * pixel::green(p) + 0.189 * pixel::blue(p));
        const int g = limit(0.349 * r + 0.686 * pixel::green(p) + 0.168 * pixel::blue(p));
        const int b = limit(0.272 * r + 0.534 * g + 0.131 * pixel::blue(p));
        return pixel::rgb(r, g, b);
    });
}

void ColorEffects::makeLineArt(unsigned int* buffer, int width, int height)
{
    grey(buffer, width, height, [](int s) { return static_cast<unsigned int>(s / 384) * 0xFFFFFFu; });
}

void ColorEffects::make3bppColor(unsigned int* buffer, int width, int height)
{
    mapChannels(buffer, width, height, [](int c) { return c >= 0x80 ? 255 : 0; });
}

void ColorEffects::make6bppColor(unsigned int* buffer, int width, int height)
{
    mapChannels(buffer, width, height, [](int c) { return VALUES_6BPP[static_cast<std::size_t>(c >> 6)]; });
}

void ColorEffects::make9bppColor(unsigned int* buffer, int width, int height)
{
    mapChannels(buffer, width, height, [](int c) { return VALUES_9BPP[static_cast<std::size_t>(c >> 5)]; });
}

void ColorEffects::makeBrightness(unsigned int* buffer, int width, int height, int delta)
{
    pixel::mapChannels(buffer, width, height, pixel::makeChannelTable([delta](int c) {
                           return static_cast<int>(std::clamp<long long>(static_cast<long long>(c) + delta, 0, 255));
                       }));
}

void ColorEffects::makeContrast(unsigned int* buffer, int width, int height, int percent)
{
    pixel::mapChannels(buffer, width, height, pixel::makeChannelTable([percent](int c) {
                           const long long v = static_cast<long long>(percent) * (c - 128) / 100 + 128;
                           return static_cast<int>(std::clamp<long long>(v, 0, 255));
                       }));
}

void ColorEffects::makeGamma(unsigned int* buffer, int width, int height, double gamma)
{
    pixel::mapChannels(buffer, width, height, pixel::makeChannelTable([gamma](int c) {
                           const double v = std::pow(c / 255.0, 1 / gamma) * 255 + 0.5;
                           // Written so that a NaN from an odd gamma gives 0.
                           return v >= 0 ? static_cast<int>(std::min(v, 255.0)) : 0;
                       }));
}

void ColorEffects::discretize(unsigned int* buffer, int width, int height, int step)
{
    if (step == 0)
        return;
    pixel::mapChannels(buffer, width, height, pixel::makeChannelTable([step](int c) { return c - c % step; }));
}

void ColorEffects::blur(unsigned int* buffer, int width, int height, int centreWeight)
{
    if (buffer == nullptr || width < 2 || height < 2 || centreWeight <= -5)
        return;
    const int right = width - 1;
    const int bottom = height - 1;
    for (int y = 1; y < bottom; ++y) {
        for (int x = 1; x < right; ++x) {
            blurPixel(buffer, width, x, y, centreWeight,
                      {{0, -1, 2}, {0, 1, 2}, {-1, 0, 2}, {1, 0, 2}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
        }
    }
    for (int y = 1; y < bottom; ++y) {
        blurPixel(buffer, width, 0, y, centreWeight, {{0, -1, 2}, {0, 1, 2}, {1, 0, 2}, {1, -1, 1}, {1, 1, 1}});
        blurPixel(buffer, width, right, y, centreWeight, {{0, -1, 2}, {0, 1, 2}, {-1, 0, 2}, {-1, -1, 1}, {-1, 1, 1}});
    }
    for (int x = 1; x < right; ++x) {
        blurPixel(buffer, width, x, 0, centreWeight, {{-1, 0, 2}, {1, 0, 2}, {0, 1, 2}, {-1, 1, 2}, {1, 1, 1}});
        blurPixel(buffer, width, x, bottom, centreWeight, {{-1, 0, 2}, {1, 0, 2}, {0, -1, 2}, {-1, -1, 2}, {1, -1, 1}});
    }
    blurPixel(buffer, width, 0, 0, centreWeight, {{1, 0, 2}, {0, 1, 2}, {1, 1, 1}});
    blurPixel(buffer, width, right, 0, centreWeight, {{-1, 0, 2}, {0, 1, 2}, {-1, 1, 1}});
    blurPixel(buffer, width, 0, bottom, centreWeight, {{1, 0, 2}, {0, -1, 2}, {1, -1, 1}});
    blurPixel(buffer, width, right, bottom, centreWeight, {{-1, 0, 2}, {0, -1, 2}, {-1, -1, 1}});
}

unsigned int ColorEffects::ditherPixel(int x, int y, unsigned int pixel)
{
    if (x < 0 || y < 0)
        return 0;
    return lit(x, y, pixel::sum(pixel) / SUM_PER_LEVEL) ? 0xFFFFFFu : 0u;
}

int ColorEffects::ditherGrayValue(int x, int y, int value)
{
    if (x < 0 || y < 0)
        return 0;
    return lit(x, y, pixel::clampChannel(value) / LEVELS) ? 255 : 0;
}

void ColorEffects::makeDither(unsigned int* buffer, int width, int height)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    for (int y = 0; y < height; ++y) {
        unsigned int* row = buffer + pixel::offset(width, 0, y);
        for (int x = 0; x < width; ++x)
            row[x] = ditherPixel(x, y, row[x]);
    }
}

void ColorEffects::makeRGBDither(unsigned int* buffer, int width, int height)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    for (int y = 0; y < height; ++y) {
        unsigned int* row = buffer + pixel::offset(width, 0, y);
        for (int x = 0; x < width; ++x) {
            const auto channel = [x, y](int c) { return lit(x, y, c >> 4) ? 255 : 0; };
            row[x] =
                pixel::rgb(channel(pixel::red(row[x])), channel(pixel::green(row[x])), channel(pixel::blue(row[x])));
        }
    }
}

void ColorEffects::makeFSDither(unsigned int* buffer, int width, int height)
{
    diffuse(
        buffer, width, height, [](unsigned int p) { return pixel::sum(p) / 3; },
        [](int v) { return v > 127 ? 255 : 0; },
        [](unsigned int, int output) { return static_cast<unsigned int>(output) * 0x010101u; });
}

void ColorEffects::make6bppFSDither(unsigned int* buffer, int width, int height)
{
    diffuseChannels(buffer, width, height, [](int v) { return v < 64 ? 0 : v < 128 ? 96 : v < 192 ? 160 : 255; });
}

void ColorEffects::make9bppFSDither(unsigned int* buffer, int width, int height)
{
    diffuseChannels(buffer, width, height,
                    [](int v) { return VALUES_9BPP[static_cast<std::size_t>(std::min(std::max(v, 0) / 36, 7))]; });
}

void ColorEffects::makeFSRGBDither(unsigned int* buffer, int width, int height)
{
    diffuseChannels(buffer, width, height, [](int v) { return v < 128 ? 0 : 255; });
}
