#pragma once

#include "session/codec/PixelSpan.h"

#include <cstdint>
#include <vector>

/// The screen as the viewers last received it, pixel for pixel, which the box encoder compares each frame with.
///
/// Captured pixels have a top byte of 0, so a colour with a set top byte marks what has never been sent: it differs
/// from every pixel and makes the next stream carry the box. The map holds width × height pixels in raster order
/// without the boxes' padding, which follows from the visible pixels.
///
/// Not thread-safe as a whole; `forgetBox` on different boxes may run on several threads at once.
class ScreenMap {
public:
    /// What a new size leaves in the map.
    static constexpr std::uint32_t kNeverSent = 0xCC000000;
    /// What the presenter clears the map with when a viewer needs the whole screen.
    static constexpr std::uint32_t kCleared = 0xFF000000;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }

    /// Takes a size; every box counts as never sent. The storage only grows.
    void setSize(int width, int height);
    /// Forgets the size; the storage stays.
    void reset();
    /// Fills the whole map with `colour`.
    void clear(std::uint32_t colour);

    /// Whether the pixels of `area`, whose top-left pixel lies at (x, y) of the screen, equal what was sent.
    bool equals(ConstPixelSpan area, int x, int y) const;
    /// Compares a band of boxes, at most 16 rows of `band` whose top-left pixel lies at (x, y) of the screen, with
    /// what was sent. `boxes` holds a byte per box of the band: on entry, whether to look at the box; on return,
    /// whether it changed, in which case its pixels have been taken in. Answers how many changed.
    int takeBand(ConstPixelSpan band, int x, int y, std::uint8_t* boxes);
    /// Marks the pixels of a box that did not reach the viewers, so that the next stream carries it again.
    void forgetBox(int x, int y, int width, int height);

private:
    std::uint32_t* at(int x, int y) { return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width + x; }
    const std::uint32_t* at(int x, int y) const
    {
        return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width + x;
    }

    std::vector<std::uint32_t> m_pixels;
    /// The differences found per box of a band.
    std::vector<std::uint32_t> m_differences;
    int m_width = 0;
    int m_height = 0;
};
