#include "session/codec/ScreenMap.h"

#include <algorithm>
#include <cstring>

namespace {

std::size_t rowBytes(int width)
{
    return static_cast<std::size_t>(width) * sizeof(std::uint32_t);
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

bool ScreenMap::takeBox(ConstPixelSpan box, int x, int y)
{
    const std::size_t bytes = rowBytes(box.width);
    int row = 0;
    while (row < box.height && std::memcmp(box.row(row), at(x, y + row), bytes) == 0)
        ++row;
    if (row == box.height)
        return false;
    for (; row < box.height; ++row)
        std::memcpy(at(x, y + row), box.row(row), bytes);
    return true;
}

void ScreenMap::forgetBox(int x, int y, int width, int height)
{
    for (int row = 0; row < height; ++row)
        std::fill_n(at(x, y + row), width, kNeverSent);
}
