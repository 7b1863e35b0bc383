#include "session/codec/BoxPalette.h"

#include <algorithm>
#include <bit>

namespace {

/// Whether every visible pixel equals the first.
bool isUniform(ConstPixelSpan visible)
{
    const std::uint32_t first = visible.pixels[0];
    for (int y = 0; y < visible.height; ++y) {
        const std::uint32_t* row = visible.row(y);
        std::uint32_t differences = 0;
        for (int x = 0; x < visible.width; ++x)
            differences |= row[x] ^ first;
        if (differences != 0)
            return false;
    }
    return true;
}

} // namespace

int BoxPalette::scan(ConstPixelSpan visible)
{
    colours.fill(kFreeSlot);
    colours[0] = visible.pixels[0];
    count = 1;
    if (isUniform(visible))
        return count;

    // Neighbouring pixels mostly repeat, so the search runs only where the colour changes. It compares all sixteen
    // slots at once and keeps the filled ones, which vectorises, instead of stopping at the first match.
    std::uint32_t previous = colours[0];
    std::uint8_t previousIndex = 0;
    std::fill(indices.begin(), indices.end(), std::uint8_t{0});
    for (int y = 0; y < visible.height; ++y) {
        const std::uint32_t* row = visible.row(y);
        std::uint8_t* out = indices.data() + y * boxstream::kBoxSide;
        for (int x = 0; x < visible.width; ++x) {
            const std::uint32_t pixel = row[x];
            if (pixel != previous) {
                unsigned matches = 0;
                for (int slot = 0; slot < boxstream::kPaletteSize; ++slot)
                    matches |= unsigned{colours[slot] == pixel} << slot;
                matches &= (1u << count) - 1;
                if (matches == 0) {
                    if (count == boxstream::kPaletteSize) {
                        count = kTooMany;
                        return count;
                    }
                    matches = 1u << count;
                    colours[count++] = pixel;
                }
                previous = pixel;
                previousIndex = static_cast<std::uint8_t>(std::countr_zero(matches));
            }
            out[x] = previousIndex;
        }
    }
    return count;
}
