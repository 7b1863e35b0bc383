/*
 * Converts, transforms and quantises 8 × 8 blocks one value at a time, and chooses between this
 * form and the AVX2 one. Encoding turns pixels into three planes of float samples and each plane
 * into a quantised block; decoding turns coefficients into byte samples and those into pixels.
 * Both forms must agree bit for bit, so a change to a weight, a rounding step or the order of
 * passes here needs the same change there.
 */
#include "session/codec/TransformKernels.h"

#include "session/codec/AanTransform.h"
#include "session/codec/JPEGTables.h"

#include <algorithm>

namespace jpeg {

namespace {

void rgbToYccPlain(const std::uint32_t* pixels, std::ptrdiff_t stride, float* y, float* cb, float* cr)
{
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const std::uint32_t pixel = pixels[row * stride + column];
            const int r = static_cast<int>(pixel >> 16 & 0xFF);
            const int g = static_cast<int>(pixel >> 8 & 0xFF);
            const int b = static_cast<int>(pixel & 0xFF);
            const int i = row * 8 + column;
            // The weights are 16-bit fractions that add up to 65536, so a grey pixel keeps its
            // value: white gives 255 − 128 = 127, black −128.
            y[i] = static_cast<float>(((19595 * r + 38470 * g + 7471 * b) >> 16) - 128);
            // Chrominance is centred on 0 already and needs no level shift. The weights add up to
            // 2, too little to reach 1 after the shift, so greys give exactly 0.
            cb[i] = static_cast<float>((-11058 * r - 21708 * g + 32768 * b) >> 16);
            cr[i] = static_cast<float>((32768 * r - 27438 * g - 5328 * b) >> 16);
        }
    }
}

void forwardDctPlain(const float* samples, const float* divisors, QuantisedBlock& block)
{
    // Columns first, then rows: the order in which the vector form needs a single transposition.
    float work[64];
    for (int x = 0; x < 8; ++x) {
        float d[8];
        for (int y = 0; y < 8; ++y)
            d[y] = samples[y * 8 + x];
        forwardTransform(d);
        for (int v = 0; v < 8; ++v)
            work[v * 8 + x] = d[v];
    }
    for (int v = 0; v < 8; ++v) {
        float d[8];
        std::copy_n(work + v * 8, 8, d);
        forwardTransform(d);
        for (int u = 0; u < 8; ++u) {
            // Storing output u of row v at u × 8 + v transposes the result into column-major
            // order, which the divisors share.
            const int i = u * 8 + v;
            // The cast truncates towards 0, so the offset first makes the sum positive and
            // truncation rounds to nearest for either sign: −2.6 becomes 16381.9, then 16381, then
            // −3.
            const int quantised = static_cast<int>(d[u] * divisors[i] + 16384.5f) - 16384;
            block.coefficients[i] = static_cast<std::int16_t>(std::clamp(quantised, -32768, 32767));
        }
    }
    block.nonZero = 0;
    // The bit is widened to 64 bits before the shift because k reaches 63.
    for (int k = 0; k < kBlockLength; ++k)
        block.nonZero |= std::uint64_t{block.coefficients[kZigzagToColumnMajor[k]] != 0} << k;
}

void encodeBlockPlain(const std::uint32_t* pixels, std::ptrdiff_t stride, const float* lumaDivisors,
                      const float* chromaDivisors, QuantisedBlock* blocks)
{
    alignas(32) float y[kBlockLength];
    alignas(32) float cb[kBlockLength];
    alignas(32) float cr[kBlockLength];
    rgbToYccPlain(pixels, stride, y, cb, cr);
    forwardDctPlain(y, lumaDivisors, blocks[0]);
    forwardDctPlain(cb, chromaDivisors, blocks[1]);
    forwardDctPlain(cr, chromaDivisors, blocks[2]);
}

void inverseDctPlain(const std::int16_t* coefficients, const float* multipliers, std::uint8_t* samples)
{
    // Rows first, then columns: the order in which the vector form needs a single transposition.
    float work[64];
    for (int v = 0; v < 8; ++v) {
        float d[8];
        for (int u = 0; u < 8; ++u)
            d[u] = static_cast<float>(coefficients[u * 8 + v]) * multipliers[u * 8 + v];
        inverseTransform(d);
        std::copy_n(d, 8, work + v * 8);
    }
    for (int x = 0; x < 8; ++x) {
        float d[8];
        for (int v = 0; v < 8; ++v)
            d[v] = work[v * 8 + x];
        inverseTransform(d);
        // An output of 80 becomes (80 + 4) >> 3 = 10, plus 128, so 138.
        for (int y = 0; y < 8; ++y)
            samples[y * 8 + x] = sampleOf(d[y]);
    }
}

void yccToRgbPlain(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, std::uint32_t* pixels,
                   std::ptrdiff_t stride)
{
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int i = row * 8 + column;
            const ChromaOffsets offsets = chromaOffsets(cb[i], cr[i]);
            const int luma = y[i];
            // The sum can leave the byte range, as 200 + 178 = 378 does at a Cr of 255; unclamped,
            // it would spill into the neighbouring channels when packed.
            const int r = std::clamp(luma + offsets.red, 0, 255);
            const int g = std::clamp(luma + offsets.green, 0, 255);
            const int b = std::clamp(luma + offsets.blue, 0, 255);
            pixels[row * stride + column] = 0xFF000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b);
        }
    }
}

void yccToRgbFlatPlain(const std::uint8_t* y, std::uint8_t cb, std::uint8_t cr, std::uint32_t* pixels,
                       std::ptrdiff_t stride)
{
    // The offsets depend on chrominance alone, so one computation serves all 64 pixels.
    const ChromaOffsets offsets = chromaOffsets(cb, cr);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int luma = y[row * 8 + column];
            const int r = std::clamp(luma + offsets.red, 0, 255);
            const int g = std::clamp(luma + offsets.green, 0, 255);
            const int b = std::clamp(luma + offsets.blue, 0, 255);
            pixels[row * stride + column] = 0xFF000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b);
        }
    }
}

constexpr TransformKernels kPlain = {"plain",         rgbToYccPlain, forwardDctPlain,  encodeBlockPlain,
                                     inverseDctPlain, yccToRgbPlain, yccToRgbFlatPlain};

} // namespace

const TransformKernels& TransformKernels::plain()
{
    return kPlain;
}

const TransformKernels& TransformKernels::best()
{
    // The static is initialised once, even when several threads make the first call, so later
    // calls skip the processor check.
    static const TransformKernels& chosen = avx2() != nullptr ? *avx2() : plain();
    return chosen;
}

} // namespace jpeg
