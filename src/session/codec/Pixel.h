#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Channel access and whole-buffer loops shared by the image operations. A pixel is 0x00RRGGBB; see `VideoFrame`.
namespace pixel {

inline constexpr unsigned int RGB_MASK = 0xFFFFFF;

constexpr int red(unsigned int p)
{
    return static_cast<int>((p >> 16) & 0xFF);
}
constexpr int green(unsigned int p)
{
    return static_cast<int>((p >> 8) & 0xFF);
}
constexpr int blue(unsigned int p)
{
    return static_cast<int>(p & 0xFF);
}
/// Red + green + blue, 0 to 765.
constexpr int sum(unsigned int p)
{
    return red(p) + green(p) + blue(p);
}

/// Packs channels that already lie in 0 to 255; bits 24 to 31 are 0.
constexpr unsigned int rgb(int r, int g, int b)
{
    return static_cast<unsigned int>(r) << 16 | static_cast<unsigned int>(g) << 8 | static_cast<unsigned int>(b);
}
constexpr int clampChannel(int value)
{
    return std::clamp(value, 0, 255);
}
constexpr unsigned int clampedRgb(int r, int g, int b)
{
    return rgb(clampChannel(r), clampChannel(g), clampChannel(b));
}

/// The floor average of each channel without splitting the word: no carry crosses a channel. Bits 24 to 31 come out
/// as the AND of the two words' top bytes.
constexpr unsigned int average(unsigned int a, unsigned int b)
{
    return (a & b) + (((a ^ b) >> 1) & 0x7F7F7F);
}

constexpr bool isEmpty(const void* buffer, int width, int height)
{
    return buffer == nullptr || width <= 0 || height <= 0;
}
constexpr std::ptrdiff_t count(int width, int height)
{
    return static_cast<std::ptrdiff_t>(width) * height;
}
constexpr std::ptrdiff_t offset(int width, int x, int y)
{
    return static_cast<std::ptrdiff_t>(y) * width + x;
}

constexpr bool inside(int width, int height, int x, int y)
{
    return x >= 0 && y >= 0 && x < width && y < height;
}

/// Plots a point when it lies inside; answers whether it did.
inline bool plot(unsigned int* buffer, int width, int height, int x, int y, unsigned int colour)
{
    if (!inside(width, height, x, y))
        return false;
    buffer[offset(width, x, y)] = colour;
    return true;
}

/// A horizontal span from x1 to x2, clipped to the buffer's columns; nothing when its row lies outside or x1 > x2.
inline void span(unsigned int* buffer, int width, int height, int y, int x1, int x2, unsigned int colour)
{
    if (y < 0 || y >= height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width - 1);
    if (x1 <= x2)
        std::fill_n(buffer + offset(width, x1, y), x2 - x1 + 1, colour);
}

/// One step (x, y) of a circle algorithm: the eight symmetric points, in the order (cx - x, cy - y), (cx + x, cy - y),
/// (cx - x, cy + y), (cx + x, cy + y), (cx - y, cy - x), (cx - y, cy + x), (cx + y, cy - x), (cx + y, cy + x),
/// stopping at the first outside; or, filled, the rows cy - y and cy + y from cx - x to cx + x and the rows cy - x
/// and cy + x from cx - y to cx + y. Answers false when an outline point fell outside.
inline bool circleStep(unsigned int* buffer, int width, int height, int cx, int cy, int x, int y, unsigned int colour,
                       bool filled)
{
    if (filled) {
        span(buffer, width, height, cy - y, cx - x, cx + x, colour);
        span(buffer, width, height, cy + y, cx - x, cx + x, colour);
        span(buffer, width, height, cy - x, cx - y, cx + y, colour);
        span(buffer, width, height, cy + x, cx - y, cx + y, colour);
        return true;
    }
    const int points[8][2] = {{cx - x, cy - y}, {cx + x, cy - y}, {cx - x, cy + y}, {cx + x, cy + y},
                              {cx - y, cy - x}, {cx - y, cy + x}, {cx + y, cy - x}, {cx + y, cy + x}};
    for (const auto& point : points) {
        if (!plot(buffer, width, height, point[0], point[1], colour))
            return false;
    }
    return true;
}

/// The target position of each of n source positions when they shrink to m (m <= n): a Bresenham walk that gives
/// each target position a block of consecutive source positions. Used for the columns and, with its own start
/// value, for the rows of the block reductions.
inline std::vector<int> blockColumns(int n, int m)
{
    std::vector<int> column(static_cast<std::size_t>(std::max(n, 0)));
    int j = 0;
    long long error = 2LL * m - n - 2;
    for (int x = 0; x < n; ++x) {
        column[static_cast<std::size_t>(x)] = std::min(j, m - 1);
        if (error >= 0) {
            ++j;
            error += 2 - 2LL * n;
        }
        error += 2LL * m - 2;
    }
    return column;
}

/// The row walk of the block reductions, n source rows over m target rows: after each source row, `endsTargetRow()`
/// answers whether that row completes the current target row.
class BlockRows {
public:
    BlockRows(int n, int m)
        : m_error(static_cast<long long>(m) - n)
        , m_n(n)
        , m_m(m)
    {
    }

    bool endsTargetRow()
    {
        const bool ends = m_error >= 0;
        if (ends)
            m_error += 2 - 2LL * m_n;
        m_error += 2LL * m_m - 2;
        return ends;
    }

private:
    long long m_error;
    long long m_n;
    long long m_m;
};

/// Replaces every pixel p by f(p). A plain loop over the words, which the compiler vectorises where f allows.
template <typename F>
void transform(unsigned int* buffer, int width, int height, F f)
{
    if (isEmpty(buffer, width, height))
        return;
    const std::ptrdiff_t n = count(width, height);
    for (std::ptrdiff_t i = 0; i < n; ++i)
        buffer[i] = f(buffer[i]);
}

using ChannelTable = std::array<std::uint8_t, 256>;

/// A table of what each channel value becomes.
template <typename F>
ChannelTable makeChannelTable(F f)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(clampChannel(f(c)));
    return table;
}

/// Passes each of the three channels through the table; bits 24 to 31 become 0.
inline void mapChannels(unsigned int* buffer, int width, int height, const ChannelTable& table)
{
    transform(buffer, width, height, [&table](unsigned int p) {
        return rgb(table[static_cast<std::size_t>(red(p))], table[static_cast<std::size_t>(green(p))],
                   table[static_cast<std::size_t>(blue(p))]);
    });
}

} // namespace pixel
