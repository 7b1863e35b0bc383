#include "session/codec/AanTransform.h"
#include "session/codec/JPEGTables.h"
#include "session/codec/TransformKernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <algorithm>
#include <array>

#include <immintrin.h>

// Everything below is compiled for AVX2 and only reached through `TransformKernels::avx2()`, which first asks the
// processor. The code has internal linkage, so no AVX2 instruction can leak into a function that the rest of the
// program shares.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace jpeg {

namespace {

/// Byte shuffles that gather the zigzag positions 16 × out … 16 × out + 15 from column-major group `in` (bytes
/// 16 × in … 16 × in + 15); 0x80 yields 0 for positions that lie in another group.
struct alignas(16) ShuffleControl : std::array<std::uint8_t, 16> {};
constexpr auto kZigzagShuffles = [] {
    std::array<std::array<ShuffleControl, 4>, 4> shuffles{};
    for (int k = 0; k < kBlockLength; ++k)
        for (int in = 0; in < 4; ++in) {
            const int source = kZigzagToColumnMajor[k];
            shuffles[k / 16][in][k % 16] = static_cast<std::uint8_t>(source / 16 == in ? source % 16 : 0x80);
        }
    return shuffles;
}();

[[gnu::always_inline]] inline void transpose(__m256 (&r)[8])
{
    const __m256 t0 = _mm256_unpacklo_ps(r[0], r[1]);
    const __m256 t1 = _mm256_unpackhi_ps(r[0], r[1]);
    const __m256 t2 = _mm256_unpacklo_ps(r[2], r[3]);
    const __m256 t3 = _mm256_unpackhi_ps(r[2], r[3]);
    const __m256 t4 = _mm256_unpacklo_ps(r[4], r[5]);
    const __m256 t5 = _mm256_unpackhi_ps(r[4], r[5]);
    const __m256 t6 = _mm256_unpacklo_ps(r[6], r[7]);
    const __m256 t7 = _mm256_unpackhi_ps(r[6], r[7]);
    const __m256 u0 = _mm256_shuffle_ps(t0, t2, 0x44);
    const __m256 u1 = _mm256_shuffle_ps(t0, t2, 0xEE);
    const __m256 u2 = _mm256_shuffle_ps(t1, t3, 0x44);
    const __m256 u3 = _mm256_shuffle_ps(t1, t3, 0xEE);
    const __m256 u4 = _mm256_shuffle_ps(t4, t6, 0x44);
    const __m256 u5 = _mm256_shuffle_ps(t4, t6, 0xEE);
    const __m256 u6 = _mm256_shuffle_ps(t5, t7, 0x44);
    const __m256 u7 = _mm256_shuffle_ps(t5, t7, 0xEE);
    r[0] = _mm256_permute2f128_ps(u0, u4, 0x20);
    r[1] = _mm256_permute2f128_ps(u1, u5, 0x20);
    r[2] = _mm256_permute2f128_ps(u2, u6, 0x20);
    r[3] = _mm256_permute2f128_ps(u3, u7, 0x20);
    r[4] = _mm256_permute2f128_ps(u0, u4, 0x31);
    r[5] = _mm256_permute2f128_ps(u1, u5, 0x31);
    r[6] = _mm256_permute2f128_ps(u2, u6, 0x31);
    r[7] = _mm256_permute2f128_ps(u3, u7, 0x31);
}

/// Eight 32-bit values to 16 bits, in order (the pack instructions interleave the two 128-bit halves).
[[gnu::always_inline]] inline __m256i packInOrder(__m256i low, __m256i high)
{
    return _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0xD8);
}

/// (wr × r + wg × g + wb × b) >> 16, arithmetic.
[[gnu::always_inline]] inline __m256i weigh(__m256i r, __m256i g, __m256i b, int wr, int wg, int wb)
{
    const __m256i red = _mm256_mullo_epi32(r, _mm256_set1_epi32(wr));
    const __m256i green = _mm256_mullo_epi32(g, _mm256_set1_epi32(wg));
    const __m256i blue = _mm256_mullo_epi32(b, _mm256_set1_epi32(wb));
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(red, green), blue), 16);
}

/// Eight samples, widened to 32 bits.
[[gnu::always_inline]] inline __m256i loadSamples(const std::uint8_t* samples)
{
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(samples)));
}

[[gnu::always_inline]] inline __m256i clampToByte(__m256i value)
{
    return _mm256_min_epi32(_mm256_max_epi32(value, _mm256_setzero_si256()), _mm256_set1_epi32(255));
}

/// 0xFF for each of 32 16-bit values that is 0, else 0x00; in order.
[[gnu::always_inline]] inline __m256i zeroBytes(__m256i first, __m256i second)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i words = _mm256_packs_epi16(_mm256_cmpeq_epi16(first, zero), _mm256_cmpeq_epi16(second, zero));
    return _mm256_permute4x64_epi64(words, 0xD8);
}

void rgbToYccAvx2(const std::uint32_t* pixels, std::ptrdiff_t stride, float* y, float* cb, float* cr)
{
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    const __m256i levelShift = _mm256_set1_epi32(128);
    for (int row = 0; row < 8; ++row) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + row * stride));
        const __m256i r = _mm256_and_si256(_mm256_srli_epi32(p, 16), byteMask);
        const __m256i g = _mm256_and_si256(_mm256_srli_epi32(p, 8), byteMask);
        const __m256i b = _mm256_and_si256(p, byteMask);
        const __m256i luma = _mm256_sub_epi32(weigh(r, g, b, 19595, 38470, 7471), levelShift);
        _mm256_store_ps(y + row * 8, _mm256_cvtepi32_ps(luma));
        _mm256_store_ps(cb + row * 8, _mm256_cvtepi32_ps(weigh(r, g, b, -11058, -21708, 32768)));
        _mm256_store_ps(cr + row * 8, _mm256_cvtepi32_ps(weigh(r, g, b, 32768, -27438, -5328)));
    }
}

/// The forward transform of the samples in `d` (row y in d[y]) and their quantisation into the block.
[[gnu::always_inline]] inline void transformAndQuantise(__m256 (&d)[8], const float* divisors, QuantisedBlock& block)
{
    forwardTransform(d); // columns: one lane per column
    transpose(d);
    forwardTransform(d); // rows: d[u] holds column u of the coefficients

    const __m256 rounding = _mm256_set1_ps(16384.5f);
    const __m256i offset = _mm256_set1_epi32(16384);
    __m256i quantised[8];
    for (int u = 0; u < 8; ++u) {
        const __m256 scaled = _mm256_add_ps(_mm256_mul_ps(d[u], _mm256_loadu_ps(divisors + u * 8)), rounding);
        quantised[u] = _mm256_sub_epi32(_mm256_cvttps_epi32(scaled), offset);
    }
    __m256i coefficients[4];
    for (int pair = 0; pair < 4; ++pair) {
        coefficients[pair] = packInOrder(quantised[2 * pair], quantised[2 * pair + 1]);
        _mm256_store_si256(reinterpret_cast<__m256i*>(block.coefficients.data() + pair * 16), coefficients[pair]);
    }

    // One byte per coefficient, 0xFF where it is 0, in column-major order; then shuffled into zigzag order, so that
    // each bit of the byte masks stands for one zigzag position.
    const __m256i low = zeroBytes(coefficients[0], coefficients[1]);
    const __m256i high = zeroBytes(coefficients[2], coefficients[3]);
    const __m128i groups[4] = {_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1),
                               _mm256_castsi256_si128(high), _mm256_extracti128_si256(high, 1)};
    std::uint64_t zeros = 0;
#pragma GCC unroll 4
    for (int out = 0; out < 4; ++out) {
        __m128i bytes = _mm_setzero_si128();
#pragma GCC unroll 4
        for (int in = 0; in < 4; ++in) {
            const auto* control = reinterpret_cast<const __m128i*>(kZigzagShuffles[out][in].data());
            bytes = _mm_or_si128(bytes, _mm_shuffle_epi8(groups[in], _mm_load_si128(control)));
        }
        zeros |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(bytes))} << (16 * out);
    }
    block.nonZero = ~zeros;
}

void forwardDctAvx2(const float* samples, const float* divisors, QuantisedBlock& block)
{
    // Each row loaded on its own: a loop here becomes a copy to the stack in halves, and every 32-byte load of the
    // copy then waits for two stores to retire.
    __m256 d[8] = {_mm256_load_ps(samples),      _mm256_load_ps(samples + 8),  _mm256_load_ps(samples + 16),
                   _mm256_load_ps(samples + 24), _mm256_load_ps(samples + 32), _mm256_load_ps(samples + 40),
                   _mm256_load_ps(samples + 48), _mm256_load_ps(samples + 56)};
    transformAndQuantise(d, divisors, block);
}

/// One component of eight rows of pixels, as `rgbToYccAvx2` gives it, straight into the transform's registers. The
/// pixels are read again for each component: three sets of eight rows would not fit the registers.
template <int wr, int wg, int wb, int shift>
[[gnu::always_inline]] inline void encodeComponent(const std::uint32_t* pixels, std::ptrdiff_t stride,
                                                   const float* divisors, QuantisedBlock& block)
{
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    __m256 d[8];
#pragma GCC unroll 8
    for (int row = 0; row < 8; ++row) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + row * stride));
        const __m256i r = _mm256_and_si256(_mm256_srli_epi32(p, 16), byteMask);
        const __m256i g = _mm256_and_si256(_mm256_srli_epi32(p, 8), byteMask);
        const __m256i b = _mm256_and_si256(p, byteMask);
        d[row] = _mm256_cvtepi32_ps(_mm256_sub_epi32(weigh(r, g, b, wr, wg, wb), _mm256_set1_epi32(shift)));
    }
    transformAndQuantise(d, divisors, block);
}

void encodeBlockAvx2(const std::uint32_t* pixels, std::ptrdiff_t stride, const float* lumaDivisors,
                     const float* chromaDivisors, QuantisedBlock* blocks)
{
    encodeComponent<19595, 38470, 7471, 128>(pixels, stride, lumaDivisors, blocks[0]);
    encodeComponent<-11058, -21708, 32768, 0>(pixels, stride, chromaDivisors, blocks[1]);
    encodeComponent<32768, -27438, -5328, 0>(pixels, stride, chromaDivisors, blocks[2]);
}

void inverseDctAvx2(const std::int16_t* coefficients, const float* multipliers, std::uint8_t* samples)
{
    __m256 d[8];
    for (int u = 0; u < 8; ++u) {
        const __m128i column = _mm_load_si128(reinterpret_cast<const __m128i*>(coefficients + u * 8));
        const __m256 values = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(column));
        d[u] = _mm256_mul_ps(values, _mm256_load_ps(multipliers + u * 8));
    }
    inverseTransform(d); // rows: one lane per row
    transpose(d);
    inverseTransform(d); // columns: d[y] holds row y of the samples

    const __m256 low = _mm256_set1_ps(-4096.0f);
    const __m256 high = _mm256_set1_ps(4096.0f);
    const __m256i four = _mm256_set1_epi32(4);
    const __m256i levelShift = _mm256_set1_epi32(128);
    __m256i rows[8];
    for (int y = 0; y < 8; ++y) {
        const __m256i truncated = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(d[y], low), high));
        rows[y] = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(truncated, four), 3), levelShift);
    }
    // Saturating packs clamp to 0 … 255; the permutation undoes their interleaving of 4-byte groups.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (int y = 0; y < 8; y += 4) {
        const __m256i words01 = _mm256_packs_epi32(rows[y], rows[y + 1]);
        const __m256i words23 = _mm256_packs_epi32(rows[y + 2], rows[y + 3]);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words01, words23), order);
        _mm256_store_si256(reinterpret_cast<__m256i*>(samples + y * 8), bytes);
    }
}

void yccToRgbAvx2(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, std::uint32_t* pixels,
                  std::ptrdiff_t stride)
{
    const __m256i centre = _mm256_set1_epi32(128);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int row = 0; row < 8; ++row) {
        const __m256i luma = loadSamples(y + row * 8);
        const __m256 blue = _mm256_cvtepi32_ps(_mm256_sub_epi32(loadSamples(cb + row * 8), centre));
        const __m256 red = _mm256_cvtepi32_ps(_mm256_sub_epi32(loadSamples(cr + row * 8), centre));
        const __m256i r =
            clampToByte(_mm256_add_epi32(luma, _mm256_cvttps_epi32(_mm256_mul_ps(red, _mm256_set1_ps(1.402f)))));
        const __m256 greenOffset =
            _mm256_sub_ps(_mm256_mul_ps(blue, _mm256_set1_ps(-0.34414f)), _mm256_mul_ps(red, _mm256_set1_ps(0.71414f)));
        const __m256i g = clampToByte(_mm256_add_epi32(luma, _mm256_cvttps_epi32(greenOffset)));
        const __m256i b =
            clampToByte(_mm256_add_epi32(luma, _mm256_cvttps_epi32(_mm256_mul_ps(blue, _mm256_set1_ps(1.772f)))));
        const __m256i pixel = _mm256_or_si256(_mm256_or_si256(opaque, _mm256_slli_epi32(r, 16)),
                                              _mm256_or_si256(_mm256_slli_epi32(g, 8), b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + row * stride), pixel);
    }
}

/// `luma` + `offset` for each of 32 samples, kept within 0 … 255, for an offset within ±255.
[[gnu::always_inline]] inline __m256i addClamped(__m256i luma, int offset)
{
    const __m256i up = _mm256_set1_epi8(static_cast<char>(std::max(offset, 0)));
    const __m256i down = _mm256_set1_epi8(static_cast<char>(std::max(-offset, 0)));
    return _mm256_subs_epu8(_mm256_adds_epu8(luma, up), down);
}

/// With one offset for all pixels, the clamped sums are saturating byte additions and subtractions, 32 samples at a
/// time; the offsets lie within ±255.
void yccToRgbFlatAvx2(const std::uint8_t* y, std::uint8_t cb, std::uint8_t cr, std::uint32_t* pixels,
                      std::ptrdiff_t stride)
{
    const ChromaOffsets offsets = chromaOffsets(cb, cr);
    const __m256i opaque = _mm256_set1_epi8(static_cast<char>(0xFF));
    for (int half = 0; half < 2; ++half) {
        // Rows 4 × half … 4 × half + 3; each 128-bit lane holds two rows.
        const __m256i luma = _mm256_load_si256(reinterpret_cast<const __m256i*>(y + half * 32));
        const __m256i r = addClamped(luma, offsets.red);
        const __m256i g = addClamped(luma, offsets.green);
        const __m256i b = addClamped(luma, offsets.blue);
        const __m256i lowGb = _mm256_unpacklo_epi8(b, g); // lane: the first row of the lane's two
        const __m256i highGb = _mm256_unpackhi_epi8(b, g);
        const __m256i lowAr = _mm256_unpacklo_epi8(r, opaque);
        const __m256i highAr = _mm256_unpackhi_epi8(r, opaque);
        const __m256i rows[4] = {
            _mm256_unpacklo_epi16(lowGb, lowAr), _mm256_unpackhi_epi16(lowGb, lowAr), // pixels 0-3, 4-7 of rows 0, 2
            _mm256_unpacklo_epi16(highGb, highAr), _mm256_unpackhi_epi16(highGb, highAr), // of rows 1, 3
        };
        std::uint32_t* out = pixels + half * 4 * stride;
        for (int lane = 0; lane < 2; ++lane) {
            for (int row = 0; row < 2; ++row) {
                const __m128i left =
                    lane == 0 ? _mm256_castsi256_si128(rows[row * 2]) : _mm256_extracti128_si256(rows[row * 2], 1);
                const __m128i right = lane == 0 ? _mm256_castsi256_si128(rows[row * 2 + 1])
                                                : _mm256_extracti128_si256(rows[row * 2 + 1], 1);
                std::uint32_t* line = out + (lane * 2 + row) * stride;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(line), left);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 4), right);
            }
        }
    }
}

constexpr TransformKernels kAvx2 = {"avx2",         rgbToYccAvx2, forwardDctAvx2,  encodeBlockAvx2,
                                    inverseDctAvx2, yccToRgbAvx2, yccToRgbFlatAvx2};

} // namespace

} // namespace jpeg

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

const jpeg::TransformKernels* jpeg::TransformKernels::avx2()
{
    return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr;
}

#else

const jpeg::TransformKernels* jpeg::TransformKernels::avx2()
{
    return nullptr;
}

#endif
