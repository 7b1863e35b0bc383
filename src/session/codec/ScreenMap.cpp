#include "session/codec/ScreenMap.h"

#include "session/codec/BoxStream.h"

#include <algorithm>
#include <cstring>

namespace {

using boxstream::kBoxSide;

std::size_t rowBytes(int width)
{
    return static_cast<std::size_t>(width) * sizeof(std::uint32_t);
}

/// The bits in which a row of a box differs from the row sent, which then becomes the row sent. Box rows are short, so
/// an inline loop beats calls of memcmp and memcpy; a whole row has a fixed length, which the compiler turns into a few
/// vector operations.
[[gnu::always_inline]] inline std::uint32_t takeRow(const std::uint32_t* __restrict source,
                                                    std::uint32_t* __restrict sent, int width)
{
    std::uint32_t differences = 0;
    if (width == kBoxSide) {
        for (int x = 0; x < kBoxSide; ++x) {
            differences |= source[x] ^ sent[x];
            sent[x] = source[x];
        }
    } else {
        for (int x = 0; x < width; ++x) {
            differences |= source[x] ^ sent[x];
            sent[x] = source[x];
        }
    }
    return differences;
}

} // namespace

void ScreenMap::setSize(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
    clear(kNeverSent);
}

void ScreenMap::reset()
{
    m_width = 0;
    m_height = 0;
}

void ScreenMap::clear(std::uint32_t colour)
{
    std::fill_n(m_pixels.begin(), static_cast<std::ptrdiff_t>(m_width) * m_height, colour);
}

bool ScreenMap::equals(ConstPixelSpan area, int x, int y) const
{
    // A whole band of a frame as wide as the screen is one run of memory on both sides.
    if (x == 0 && area.width == m_width && area.stride == m_width)
        return std::memcmp(area.pixels, at(0, y), rowBytes(area.width) * area.height) == 0;
    for (int row = 0; row < area.height; ++row)
        if (std::memcmp(area.row(row), at(x, y + row), rowBytes(area.width)) != 0)
            return false;
    return true;
}

int ScreenMap::takeBand(ConstPixelSpan band, int x, int y, std::uint8_t* boxes)
{
    // One pass row by row across the band, so that memory is read in order: each box row is compared and taken over
    // at once. A box that turns out unchanged gets its own pixels back, which costs less than reading the band twice.
    const int columns = (band.width + kBoxSide - 1) / kBoxSide;
    m_differences.assign(static_cast<std::size_t>(columns), 0);
    for (int row = 0; row < band.height; ++row) {
        const std::uint32_t* source = band.row(row);
        std::uint32_t* sent = at(x, y + row);
        for (int column = 0; column < columns; ++column) {
            if (boxes[column] == 0)
                continue;
            const int left = column * kBoxSide;
            m_differences[static_cast<std::size_t>(column)] |=
                takeRow(source + left, sent + left, std::min(kBoxSide, band.width - left));
        }
    }

    int changed = 0;
    for (int column = 0; column < columns; ++column) {
        boxes[column] = m_differences[static_cast<std::size_t>(column)] != 0 ? 1 : 0;
        changed += boxes[column];
    }
    return changed;
}

void ScreenMap::forgetBox(int x, int y, int width, int height)
{
    for (int row = 0; row < height; ++row)
        std::fill_n(at(x, y + row), width, kNeverSent);
}
