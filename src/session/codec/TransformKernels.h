#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace jpeg {

/// A sample from the inverse transform's output, which carries 8 times the sample's scale: rounded, divided by 8,
/// level-shifted by 128 and kept within 0 … 255. Outputs far beyond any real picture's are cut short first.
inline std::uint8_t sampleOf(float output)
{
    const int truncated = static_cast<int>(std::clamp(output, -4096.0f, 4096.0f));
    return static_cast<std::uint8_t>(std::clamp(((truncated + 4) >> 3) + 128, 0, 255));
}

/// What colour conversion adds to Y for red, green and blue at chrominance `cb` and `cr`; the pixel is Y plus each,
/// kept within 0 … 255.
struct ChromaOffsets {
    int red;
    int green;
    int blue;
};
inline ChromaOffsets chromaOffsets(int cb, int cr)
{
    const auto blue = static_cast<float>(cb - 128);
    const auto red = static_cast<float>(cr - 128);
    return {static_cast<int>(red * 1.402f), static_cast<int>(blue * -0.34414f - red * 0.71414f),
            static_cast<int>(blue * 1.772f)};
}

/// One 8 × 8 block of quantised coefficients.
struct QuantisedBlock {
    /// In column-major order.
    alignas(32) std::array<std::int16_t, 64> coefficients;
    /// Bit k is set when the coefficient at zigzag position k is not 0, so a coder finds the next one at once.
    std::uint64_t nonZero;
};

/// The arithmetic that the coders spend their time in, per 8 × 8 block: colour conversion, transform and
/// quantisation. There is a plain form and one for processors with AVX2; all forms give bit-identical results, so
/// what a stream holds does not depend on the machine that coded it.
///
/// Coefficients travel in column-major order (column × 8 + row, see `columnMajor`). Sample, coefficient and multiplier
/// buffers are 32-byte aligned; divisors need not be, and pixel rows lie `stride` words apart with no alignment. The
/// functions keep no state, so any thread may call them.
struct TransformKernels {
    const char* name;
    /// 8 × 8 pixels 0x00RRGGBB (the top byte is ignored) to Y − 128, Cb and Cr, each 64 samples in row order.
    void (*rgbToYcc)(const std::uint32_t* pixels, std::ptrdiff_t stride, float* y, float* cb, float* cr);
    /// Forward transform of 64 samples in row order, then quantisation: c = ⌊dct × divisor + 16384.5⌋ − 16384.
    void (*forwardDct)(const float* samples, const float* divisors, QuantisedBlock& block);
    /// 8 × 8 pixels straight to the quantised coefficients of Y, Cb and Cr (`blocks[0]` … `blocks[2]`), with
    /// `lumaDivisors` for Y and `chromaDivisors` for the others: the bits of `rgbToYcc` and then `forwardDct`, without
    /// the samples going through memory.
    void (*encodeBlock)(const std::uint32_t* pixels, std::ptrdiff_t stride, const float* lumaDivisors,
                        const float* chromaDivisors, QuantisedBlock* blocks);
    /// Dequantisation (coefficient × multiplier) and inverse transform of 64 coefficients into samples 0 … 255 in row
    /// order; each sample is `sampleOf` its transform output.
    void (*inverseDct)(const std::int16_t* coefficients, const float* multipliers, std::uint8_t* samples);
    /// 8 × 8 samples of Y, Cb and Cr, each in row order, to opaque pixels 0xFFRRGGBB.
    void (*yccToRgb)(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, std::uint32_t* pixels,
                     std::ptrdiff_t stride);
    /// `yccToRgb` for a block whose Cb and Cr samples all equal `cb` and `cr`, as after blocks of chrominance without
    /// AC coefficients: grey text and flat colours. Same pixels, without reading chrominance samples.
    void (*yccToRgbFlat)(const std::uint8_t* y, std::uint8_t cb, std::uint8_t cr, std::uint32_t* pixels,
                         std::ptrdiff_t stride);

    static const TransformKernels& plain();
    /// Null when this processor, or this build, has no AVX2.
    static const TransformKernels* avx2();
    /// The fastest form that this processor runs.
    static const TransformKernels& best();
};

} // namespace jpeg
