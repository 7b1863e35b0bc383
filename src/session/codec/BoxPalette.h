#pragma once

#include "session/codec/BoxStream.h"
#include "session/codec/PixelSpan.h"

#include <array>
#include <cstdint>

/// The colours of one 16 × 16 box, in the order in which they first occur in raster order, and each pixel's position
/// among them. Entry 0 is therefore the colour of the top-left pixel.
///
/// A box at the right or lower edge of the screen shows fewer pixels; the rest of its 16 × 16 is padding in the colour
/// of its top-left pixel, so padding adds no colour and its indices are 0.
struct BoxPalette {
    /// What unused colour slots hold: no pixel has a set top byte. The stream compares these slots too when it decides
    /// whether a box can reuse the palette, and sends them as black.
    static constexpr std::uint32_t kFreeSlot = 0xFF000000;
    /// The count of a box with more colours than a palette holds; its colours and indices are then incomplete.
    static constexpr int kTooMany = boxstream::kPaletteSize + 1;

    int count = 0;
    std::array<std::uint32_t, boxstream::kPaletteSize> colours{};
    std::array<std::uint8_t, boxstream::kBoxPixels> indices{};

    /// Finds the colours of the visible pixels (at most 16 × 16 of them) and answers their count, or `kTooMany` as soon
    /// as a 17th colour turns up. A box of one colour leaves the indices as they stand.
    int scan(ConstPixelSpan visible);

private:
    template <typename Slots>
    int scanColours(ConstPixelSpan visible);
};
