#include "session/codec/BoxPalette.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using boxstream::kBoxSide;
using boxstream::kPaletteSize;

namespace {

/// Whether any of the first `width` pixels of the row differs from `colour`. A whole box row has a fixed length,
/// which the compiler turns into a few vector operations.
[[gnu::always_inline]] inline bool rowDiffers(const std::uint32_t* row, int width, std::uint32_t colour)
{
    std::uint32_t differences = 0;
    if (width == kBoxSide) {
        for (int x = 0; x < kBoxSide; ++x)
            differences |= row[x] ^ colour;
    } else {
        for (int x = 0; x < width; ++x)
            differences |= row[x] ^ colour;
    }
    return differences != 0;
}

bool isUniform(ConstPixelSpan visible)
{
    const std::uint32_t first = visible.pixels[0];
    for (int y = 0; y < visible.height; ++y)
        if (rowDiffers(visible.row(y), visible.width, first))
            return false;
    return true;
}

/// Sixteen colour slots that a pixel is compared with, all at once: text and pictures change colour from pixel to
/// pixel, so a branch per slot or per colour change would mostly be mispredicted.
#if defined(__SSE2__)
class Slots {
public:
    explicit Slots(const std::uint32_t* colours)
        : m_colours(colours)
    {
        reload();
    }
    /// The bits of the slots that hold the pixel, slot 0 in bit 0.
    [[gnu::always_inline]] unsigned match(std::uint32_t pixel) const
    {
        // Each comparison gives 0 or −1 per slot; packing keeps that in one byte per slot.
        const __m128i wanted = _mm_set1_epi32(static_cast<int>(pixel));
        const __m128i low = _mm_packs_epi32(_mm_cmpeq_epi32(m_slots[0], wanted), _mm_cmpeq_epi32(m_slots[1], wanted));
        const __m128i high = _mm_packs_epi32(_mm_cmpeq_epi32(m_slots[2], wanted), _mm_cmpeq_epi32(m_slots[3], wanted));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
    }
    /// After a slot has changed.
    void reload()
    {
        for (int quarter = 0; quarter < 4; ++quarter)
            m_slots[quarter] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_colours + 4 * quarter));
    }

private:
    const std::uint32_t* m_colours;
    __m128i m_slots[4];
};
#else
class Slots {
public:
    explicit Slots(const std::uint32_t* colours)
        : m_colours(colours)
    {
    }
    unsigned match(std::uint32_t pixel) const
    {
        unsigned matches = 0;
        for (int slot = 0; slot < kPaletteSize; ++slot)
            matches |= unsigned{m_colours[slot] == pixel} << slot;
        return matches;
    }
    void reload() {}

private:
    const std::uint32_t* m_colours;
};
#endif

/// Whether the pixels surely hold more than 16 colours: each colour marks one of 64 buckets, so more than 16 marked
/// buckets take more than 16 colours. Cheaper by far than comparing colours, and enough for most boxes of text or
/// photographs, which show a few dozen colours; boxes it cannot settle go through the exact count.
[[gnu::always_inline]] inline bool markMoreThanAPalette(ConstPixelSpan visible)
{
    std::uint64_t buckets = 0;
    for (int y = 0; y < visible.height; ++y) {
        const std::uint32_t* row = visible.row(y);
        for (int x = 0; x < visible.width; ++x)
            buckets |= std::uint64_t{1} << ((row[x] * 0x9E3779B1u) >> 26);
        if (__builtin_popcountll(buckets) > kPaletteSize)
            return true;
    }
    return false;
}

bool surelyMoreThanAPalettePlain(ConstPixelSpan visible)
{
    return markMoreThanAPalette(visible);
}

#if defined(__x86_64__) || defined(__i386__)
// Without the population count instruction, a count of bits is a call into the compiler's library once a box row;
// the same loop compiled for that instruction, taken only where the processor has it.
[[gnu::target("popcnt")]] bool surelyMoreThanAPaletteCounted(ConstPixelSpan visible)
{
    return markMoreThanAPalette(visible);
}

bool surelyMoreThanAPalette(ConstPixelSpan visible)
{
    static const bool counted = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return counted ? surelyMoreThanAPaletteCounted(visible) : surelyMoreThanAPalettePlain(visible);
}
#else
bool surelyMoreThanAPalette(ConstPixelSpan visible)
{
    return surelyMoreThanAPalettePlain(visible);
}
#endif

} // namespace

int BoxPalette::scan(ConstPixelSpan visible)
{
    colours.fill(kFreeSlot);
    colours[0] = visible.pixels[0];
    count = 1;
    if (isUniform(visible))
        return count;
    if (surelyMoreThanAPalette(visible)) {
        count = kTooMany;
        return count;
    }

    // The colours in the order of their first appearance, and each pixel's entry.
    indices.fill(0);
    Slots compare(colours.data());
    unsigned filled = 1;
    for (int y = 0; y < visible.height; ++y) {
        const std::uint32_t* row = visible.row(y);
        std::uint8_t* out = indices.data() + y * kBoxSide;
        for (int x = 0; x < visible.width; ++x) {
            const std::uint32_t pixel = row[x];
            unsigned matches = compare.match(pixel) & filled;
            if (matches == 0) {
                if (count == kPaletteSize) {
                    count = kTooMany;
                    return count;
                }
                matches = 1u << count;
                filled |= matches;
                colours[static_cast<std::size_t>(count++)] = pixel;
                compare.reload();
            }
            out[x] = static_cast<std::uint8_t>(std::countr_zero(matches));
        }
    }
    return count;
}
