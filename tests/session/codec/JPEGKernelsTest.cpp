/*
 * Checks the building blocks of the codec without the encoder or decoder around them. The
 * transform and colour kernels are held against slow reference formulas within small tolerances,
 * and the AVX2 forms against the plain ones bit for bit, so the plain form is the yardstick for
 * the vector code. Bit writer and reader are tested by hand-made bytes and by a round trip, and
 * the Huffman tables by coding each standard symbol and decoding it again. Index order matters
 * throughout: samples are in natural row order, kernel coefficients in column-major order, and
 * `nonZero` bits in zigzag order.
 */
#include "session/codec/BitReader.h"
#include "session/codec/BitWriter.h"
#include "session/codec/HuffmanDecodingTable.h"
#include "session/codec/HuffmanEncodingTable.h"
#include "session/codec/JPEGTables.h"
#include "session/codec/TestPictures.h"
#include "session/codec/TransformKernels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

using jpeg::TransformKernels;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr int kBlock = jpeg::kBlockLength;

// One sample of a one-dimensional cosine function. The factor √(1/8) for frequency 0 and 1/2 for
// the others makes the eight functions orthonormal, which is why forward and inverse can share
// them unchanged.
double basis(int frequency, int position)
{
    const double scale = frequency == 0 ? std::sqrt(0.125) : 0.5;
    return scale * std::cos((2 * position + 1) * frequency * std::numbers::pi / 16);
}

/// The orthonormal two-dimensional DCT of ITU-T T.81 A.3.3, straight from its definition; natural order.
std::vector<double> referenceForward(const float* samples)
{
    // The vector starts at zeros, which the sums rely on. A block of ones gives 64 × 1/8 = 8 at
    // position 0 and, but for rounding, 0 elsewhere.
    std::vector<double> out(kBlock);
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    out[v * 8 + u] += samples[y * 8 + x] * basis(u, x) * basis(v, y);
    return out;
}

// The same products as in the forward direction, summed over frequencies instead of positions. The
// result is still centred on 0, so the caller adds 128 and clamps.
std::vector<double> referenceInverse(const std::vector<double>& coefficients)
{
    std::vector<double> out(kBlock);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u)
                    out[y * 8 + x] += coefficients[v * 8 + u] * basis(u, x) * basis(v, y);
    return out;
}

/// Divisors that quantise with a table of ones: c = round(F(u, v)), in the kernels' column-major order.
std::vector<float> unitDivisors()
{
    // The forward kernels leave each coefficient too large by the scale of its row, the scale of
    // its column and 8. The reciprocal of that product is stored, so one multiplication both
    // removes the factor and quantises. A real table entry would be one more factor in the
    // denominator.
    std::vector<float> divisors(kBlock);
    for (int i = 0; i < kBlock; ++i)
        divisors[jpeg::columnMajor(i)] =
            static_cast<float>(1.0 / (jpeg::kTransformScale[i / 8] * jpeg::kTransformScale[i % 8] * 8.0));
    return divisors;
}

// 32 bytes is the width of an AVX2 register, and aligned 256-bit loads and stores fault on
// addresses that are not multiples of it. The values start out indeterminate, so a test fills the
// whole block before reading it.
struct AlignedBlock {
    alignas(32) float values[kBlock];
};

struct AlignedCoefficients {
    alignas(32) std::int16_t values[kBlock];
};

struct AlignedSamples {
    alignas(32) std::uint8_t values[kBlock];
};

// The plain form is in the list on every machine. Without AVX2 the pointer is null and the loops
// over this list just have one form fewer to test.
std::vector<const TransformKernels*> allKernels()
{
    std::vector<const TransformKernels*> kernels = {&TransformKernels::plain()};
    if (TransformKernels::avx2() != nullptr)
        kernels.push_back(TransformKernels::avx2());
    return kernels;
}

} // namespace

TEST(JPEGKernels, ZigzagOrderWalksTheDiagonals)
{
    EXPECT_THAT(std::vector<int>(jpeg::kZigzagToNatural.begin(), jpeg::kZigzagToNatural.begin() + 16),
                ElementsAre(0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5));
    EXPECT_EQ(jpeg::kZigzagToNatural[62], 62);
    EXPECT_EQ(jpeg::kZigzagToNatural[63], 63);
    EXPECT_EQ(jpeg::kZigzagToColumnMajor[2], 1); // natural 8 is row 1, column 0
}

TEST(JPEGKernels, ForwardTransformQuantisesLikeTheDefinition)
{
    const auto divisors = unitDivisors();
    test::Random random(7);
    for (const TransformKernels* kernels : allKernels()) {
        for (int round = 0; round < 50; ++round) {
            AlignedBlock samples;
            // Whole numbers from -128 to 127, the range of byte samples once 128 is taken off.
            for (float& sample : samples.values)
                sample = static_cast<float>(random.below(256) - 128);
            jpeg::QuantisedBlock block{};
            kernels->forwardDct(samples.values, divisors.data(), block);
            const auto expected = referenceForward(samples.values);
            for (int k = 0; k < kBlock; ++k) {
                // Reference and kernel output are in different orders, so both are reached from
                // the zigzag position. For k = 2 the reference is at natural index 8 and the
                // coefficient at column-major index 1.
                const double reference = expected[jpeg::kZigzagToNatural[k]];
                const int coefficient = block.coefficients[jpeg::kZigzagToColumnMajor[k]];
                // Rounding to a whole number accounts for up to 0.5 of the difference. The other
                // 0.01 is room for float error, also when a value near a half rounds the other
                // way.
                EXPECT_NEAR(coefficient, reference, 0.51) << kernels->name << " zigzag position " << k;
                EXPECT_EQ((block.nonZero >> k & 1) != 0, coefficient != 0) << kernels->name << " position " << k;
            }
        }
    }
}

TEST(JPEGKernels, InverseTransformMatchesTheDefinition)
{
    test::Random random(8);
    for (const TransformKernels* kernels : allKernels()) {
        for (int round = 0; round < 50; ++round) {
            // Coefficients that stay inside the sample range, prescaled as the decoder's tables do.
            std::vector<double> natural(kBlock);
            // A DC of 800 is a level of 100, as the DC is 8 times the mean. About one in five of
            // the other coefficients is set, none beyond 40 either way.
            natural[0] = random.below(1600) - 800;
            for (int i = 1; i < kBlock; ++i)
                natural[i] = random.below(5) == 0 ? random.below(81) - 40 : 0;
            // The decoder's multipliers for a table of ones.
            AlignedCoefficients coefficients;
            AlignedBlock multipliers;
            for (int i = 0; i < kBlock; ++i) {
                coefficients.values[jpeg::columnMajor(i)] = static_cast<std::int16_t>(natural[i]);
                // Unlike in `unitDivisors`, the scales are multiplied in rather than divided out,
                // and the factor 8 is absent.
                multipliers.values[jpeg::columnMajor(i)] =
                    static_cast<float>(jpeg::kTransformScale[i / 8] * jpeg::kTransformScale[i % 8]);
            }
            AlignedSamples samples;
            kernels->inverseDct(coefficients.values, multipliers.values, samples.values);
            const auto expected = referenceInverse(natural);
            for (int i = 0; i < kBlock; ++i) {
                // The kernel itself adds the 128 and clamps, since it delivers unsigned bytes. The
                // reference has to do both before the two can be compared.
                const double reference = std::clamp(expected[i] + 128, 0.0, 255.0);
                EXPECT_NEAR(samples.values[i], reference, 1.0) << kernels->name << " sample " << i;
            }
        }
    }
}

TEST(JPEGKernels, ColourConversionsFollowTheirFormulas)
{
    test::Random random(9);
    for (const TransformKernels* kernels : allKernels()) {
        std::vector<std::uint32_t> pixels(kBlock);
        for (auto& pixel : pixels)
            pixel = random.next() | 0xAB000000; // the top byte must not matter
        AlignedBlock y;
        AlignedBlock cb;
        AlignedBlock cr;
        kernels->rgbToYcc(pixels.data(), 8, y.values, cb.values, cr.values);
        for (int i = 0; i < kBlock; ++i) {
            const int r = pixels[i] >> 16 & 0xFF;
            const int g = pixels[i] >> 8 & 0xFF;
            const int b = pixels[i] & 0xFF;
            // The weights add up to 65536, so white gives exactly 255 and, less 128, 127. The
            // kernels must hit these values exactly, with rounding down also below 0.
            EXPECT_EQ(y.values[i], std::floor((19595 * r + 38470 * g + 7471 * b) / 65536.0) - 128);
            // These weights add up to 2, as do those for Cr. A grey thus gives at most 510 /
            // 65536, which rounds down to 0; with a sum below 0 it would come out as -1. Both are
            // centred on 0 already, so no 128 is taken off.
            EXPECT_EQ(cb.values[i], std::floor((-11058 * r - 21708 * g + 32768 * b) / 65536.0));
            EXPECT_EQ(cr.values[i], std::floor((32768 * r - 27438 * g - 5328 * b) / 65536.0));
        }

        AlignedSamples luma;
        AlignedSamples blue;
        AlignedSamples red;
        for (int i = 0; i < kBlock; ++i) {
            luma.values[i] = static_cast<std::uint8_t>(random.below(256));
            blue.values[i] = static_cast<std::uint8_t>(random.below(256));
            red.values[i] = static_cast<std::uint8_t>(random.below(256));
        }
        std::vector<std::uint32_t> decoded(8 * 12, 0x12345678); // a wider target: stride 12
        kernels->yccToRgb(luma.values, blue.values, red.values, decoded.data(), 12);
        for (int i = 0; i < kBlock; ++i) {
            const double yValue = luma.values[i];
            const double cbValue = blue.values[i] - 128;
            const double crValue = red.values[i] - 128;
            const auto clamp = [](double value) { return std::clamp(value, 0.0, 255.0); };
            const std::uint32_t pixel = decoded[i / 8 * 12 + i % 8];
            EXPECT_EQ(pixel >> 24, 0xFFu);
            // The chrominance part is cut towards 0 before luma is added, and only the sum is
            // clamped. The top byte is always 0xFF.
            EXPECT_NEAR(pixel >> 16 & 0xFF, clamp(yValue + std::trunc(crValue * 1.402)), 1.0);
            EXPECT_NEAR(pixel >> 8 & 0xFF, clamp(yValue + std::trunc(-0.34414 * cbValue - 0.71414 * crValue)), 1.0);
            EXPECT_NEAR(pixel & 0xFF, clamp(yValue + std::trunc(cbValue * 1.772)), 1.0);
        }
        EXPECT_EQ(decoded[8], 0x12345678u) << "the kernel writes only eight pixels per row";
    }
}

TEST(JPEGKernels, FlatChromaGivesThePixelsOfConstantChromaSamples)
{
    // Luma from 0 to 255 and every chrominance pair, so that every clamp at both ends is met.
    AlignedSamples luma;
    // Both extremes are set by hand. The factor 37 is odd, so the other 62 values are distinct and
    // spread over the whole range.
    for (int i = 0; i < kBlock; ++i)
        luma.values[i] = static_cast<std::uint8_t>(i == 0 ? 0 : i == 1 ? 255 : i * 37 % 256);
    for (const TransformKernels* kernels : allKernels()) {
        for (int cb = 0; cb < 256; ++cb) {
            for (int cr = 0; cr < 256; ++cr) {
                AlignedSamples blue;
                AlignedSamples red;
                std::fill_n(blue.values, kBlock, static_cast<std::uint8_t>(cb));
                std::fill_n(red.values, kBlock, static_cast<std::uint8_t>(cr));
                std::vector<std::uint32_t> expected(8 * 12, 0x12345678);
                std::vector<std::uint32_t> flat(8 * 12, 0x12345678);
                TransformKernels::plain().yccToRgb(luma.values, blue.values, red.values, expected.data(), 12);
                kernels->yccToRgbFlat(luma.values, static_cast<std::uint8_t>(cb), static_cast<std::uint8_t>(cr),
                                      flat.data(), 12);
                // Whole buffers are compared, so the four columns per row that lie beyond the
                // block must keep their filling too. ASSERT stops at the first bad pair instead of
                // reporting up to 65536 of them.
                ASSERT_EQ(flat, expected) << kernels->name << ", Cb " << cb << ", Cr " << cr;
            }
        }
    }
}

TEST(JPEGKernels, VectorFormsGiveThePlainFormsBits)
{
    const TransformKernels* avx2 = TransformKernels::avx2();
    if (avx2 == nullptr)
        GTEST_SKIP() << "this processor has no AVX2";
    const TransformKernels& plain = TransformKernels::plain();
    const std::vector<float> divisors = unitDivisors();
    test::Random random(10);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::uint32_t> pixels(kBlock * 2);
        for (auto& pixel : pixels)
            pixel = random.next();
        AlignedBlock y[2];
        AlignedBlock cb[2];
        AlignedBlock cr[2];
        plain.rgbToYcc(pixels.data(), 16, y[0].values, cb[0].values, cr[0].values);
        avx2->rgbToYcc(pixels.data(), 16, y[1].values, cb[1].values, cr[1].values);
        // Comparing memory is stricter than comparing floats: 0.0 and -0.0 are equal as numbers
        // but differ here.
        ASSERT_EQ(std::memcmp(&y[0], &y[1], sizeof y[0]), 0);
        ASSERT_EQ(std::memcmp(&cb[0], &cb[1], sizeof cb[0]), 0);
        ASSERT_EQ(std::memcmp(&cr[0], &cr[1], sizeof cr[0]), 0);

        jpeg::QuantisedBlock quantised[2];
        // Both forms get the plain form's samples, so that a mismatch can only come from the
        // transform.
        plain.forwardDct(y[0].values, divisors.data(), quantised[0]);
        avx2->forwardDct(y[0].values, divisors.data(), quantised[1]);
        ASSERT_EQ(quantised[0].coefficients, quantised[1].coefficients);
        ASSERT_EQ(quantised[0].nonZero, quantised[1].nonZero);

        // Pixels straight to coefficients: both forms give what conversion and transform give one after the other,
        // with each component's own divisors.
        AlignedBlock chromaDivisors;
        // Steps from 8 to 20, unlike the luminance divisors, so a fused kernel that takes the
        // wrong set for a component gives other coefficients.
        for (int i = 0; i < kBlock; ++i)
            chromaDivisors.values[i] = 1.0f / static_cast<float>(8 + i % 13);
        const AlignedBlock* samplesOf[3] = {&y[0], &cb[0], &cr[0]};
        jpeg::QuantisedBlock expected[3];
        for (int component = 0; component < 3; ++component)
            plain.forwardDct(samplesOf[component]->values, component == 0 ? divisors.data() : chromaDivisors.values,
                             expected[component]);
        for (const TransformKernels* kernels : {&plain, avx2}) {
            jpeg::QuantisedBlock fused[3];
            kernels->encodeBlock(pixels.data(), 16, divisors.data(), chromaDivisors.values, fused);
            for (int component = 0; component < 3; ++component) {
                ASSERT_EQ(fused[component].coefficients, expected[component].coefficients)
                    << kernels->name << ", component " << component;
                ASSERT_EQ(fused[component].nonZero, expected[component].nonZero) << kernels->name;
            }
        }

        // Coefficients and multipliers far outside what real data holds, so the clamping is compared too.
        AlignedCoefficients coefficients;
        AlignedBlock multipliers;
        for (int i = 0; i < kBlock; ++i) {
            // Even rounds use the full 16-bit range, odd rounds stay below 2000 in the first three
            // positions and below 60 in the rest. Together with the multipliers, up to 125 in
            // every third round and up to 5 otherwise, all four pairings of large and small occur.
            coefficients.values[i] = static_cast<std::int16_t>(random.next());
            if (round % 2 == 1)
                coefficients.values[i] = static_cast<std::int16_t>(coefficients.values[i] % (i < 3 ? 2000 : 60));
            multipliers.values[i] = static_cast<float>(1 + random.below(round % 3 == 0 ? 2000 : 80)) / 16.0f;
        }
        AlignedSamples samples[2];
        plain.inverseDct(coefficients.values, multipliers.values, samples[0].values);
        avx2->inverseDct(coefficients.values, multipliers.values, samples[1].values);
        ASSERT_EQ(std::memcmp(&samples[0], &samples[1], sizeof samples[0]), 0);

        std::vector<std::uint32_t> decoded[2] = {std::vector<std::uint32_t>(kBlock),
                                                 std::vector<std::uint32_t>(kBlock)};
        // The random pixels serve as chrominance here: 16 of them are 64 bytes, one block, so Cb
        // starts at pixel 0 and Cr at pixel 16.
        plain.yccToRgb(samples[0].values, reinterpret_cast<const std::uint8_t*>(&pixels[0]),
                       reinterpret_cast<const std::uint8_t*>(&pixels[16]), decoded[0].data(), 8);
        avx2->yccToRgb(samples[0].values, reinterpret_cast<const std::uint8_t*>(&pixels[0]),
                       reinterpret_cast<const std::uint8_t*>(&pixels[16]), decoded[1].data(), 8);
        ASSERT_EQ(decoded[0], decoded[1]);
    }
}

TEST(JPEGBits, WriterPutsTheFirstBitOnTopAndStuffsEveryFF)
{
    ByteArray out;
    {
        jpeg::BitWriter writer(out);
        // Space is reserved before bits are written, and `out` is read only after `finish`. The
        // fill bits need room as well, along with a possible stuffed 0.
        writer.reserve(64);
        writer.writeBits(0b101, 3);
        writer.writeBits(0xFF, 8);
        writer.padWithOnes();
        writer.finish();
    }
    // 101 11111 | 111 and five fill bits.
    EXPECT_THAT(out, ElementsAre(0xBF, 0xFF, 0x00));

    out.clear();
    {
        jpeg::BitWriter writer(out);
        writer.reserve(64);
        writer.writeBits(0x5A, 8);
        writer.padWithOnes(); // aligned already: a whole fill byte
        writer.finish();
    }
    EXPECT_THAT(out, ElementsAre(0x5A, 0xFF, 0x00));
}

TEST(JPEGBits, WhatTheWriterWritesTheReaderReads)
{
    test::Random random(11);
    std::vector<std::pair<std::uint32_t, int>> written;
    ByteArray out;
    {
        jpeg::BitWriter writer(out);
        for (int i = 0; i < 20000; ++i) {
            const int count = 1 + random.below(32);
            // Many runs of ones, so that 0xFF bytes and their stuffing are frequent.
            std::uint32_t bits = random.below(3) == 0 ? 0xFFFFFFFFu : random.next() ^ (random.next() << 16);
            // Shifting a 32-bit value by 32 is undefined, and 32 bits need no mask. The unused
            // high bits are cleared because `take` is compared with the whole value.
            if (count < 32)
                bits &= (1u << count) - 1;
            written.emplace_back(bits, count);
            writer.reserve(16);
            writer.writeBits(bits, count);
        }
        writer.reserve(16);
        writer.padWithOnes();
        writer.finish();
    }
    for (int i = 0; i + 1 < out.count(); ++i)
        if (out[i] == 0xFF) {
            ASSERT_EQ(out[++i], 0x00) << "at byte " << i;
        }

    std::vector<std::uint8_t> exact(out.begin(), out.end()); // no spare byte behind the data
    jpeg::BitReader reader(exact.data(), exact.size());
    for (const auto& [bits, count] : written) {
        reader.fill();
        ASSERT_EQ(reader.take(count), bits);
    }
    // What is left of the data is one to eight fill bits, all ones, and the reader has to make up
    // the rest of the 32.
    reader.fill();
    EXPECT_EQ(reader.take(32), 0xFFFFFFFFu) << "past the end the reader supplies ones";
}

TEST(JPEGBits, ReaderStopsAtMarkersAndRestartsBehindThem)
{
    const std::vector<std::uint8_t> data = {0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56, 0xFF, 0xD9, 0x78};
    jpeg::BitReader reader(data.data(), data.size());
    reader.fill();
    // The stuffed 0 after 0xFF is dropped, so four bytes of input give 24 bits. One `fill` has to
    // cover these and the 16 bits after them, which already lie past the 0xFF 0xD3.
    EXPECT_EQ(reader.take(24), 0x12FF34u);
    EXPECT_EQ(reader.take(16), 0xFFFFu) << "the marker is not data";
    reader.restart();
    reader.fill();
    EXPECT_EQ(reader.take(8), 0x56u);
    EXPECT_EQ(reader.take(8), 0xFFu) << "EOI stops the reader too";

    // After damaged data the restart marker lies further on than the reader has read.
    std::vector<std::uint8_t> damaged(12, 0x99);
    damaged.insert(damaged.end(), {0xFF, 0x00, 0x77, 0xFF, 0xD0, 0x42});
    jpeg::BitReader resync(damaged.data(), damaged.size());
    resync.fill();
    // Leaves half a byte unread. `restart` must drop it with everything up to 0xFF 0xD0, without
    // taking the stuffed 0xFF 0x00 for a marker.
    resync.take(4);
    resync.restart();
    resync.fill();
    EXPECT_EQ(resync.take(8), 0x42u);
}

TEST(JPEGHuffman, EveryStandardCodeDecodesToItsSymbol)
{
    for (const jpeg::HuffmanSpecification* specification :
         {&jpeg::kDcLuminance, &jpeg::kDcChrominance, &jpeg::kAcLuminance, &jpeg::kAcChrominance}) {
        // Codes and decoding table are built separately from the same counts and symbols, so the
        // round trip shows that both assign the codes alike.
        const jpeg::HuffmanEncodingTable codes(*specification);
        jpeg::HuffmanDecodingTable table;
        ASSERT_TRUE(table.assign(specification->counts.data(), specification->symbols.data()));

        ByteArray out;
        {
            jpeg::BitWriter writer(out);
            for (const std::uint8_t symbol : specification->symbols) {
                writer.reserve(16);
                writer.writeBits(codes[symbol].bits, codes[symbol].length);
            }
            writer.reserve(16);
            writer.padWithOnes();
            writer.finish();
        }
        jpeg::BitReader reader(out.items(), static_cast<std::size_t>(out.count()));
        for (const std::uint8_t symbol : specification->symbols) {
            reader.fill();
            ASSERT_EQ(table.decode(reader), symbol);
        }
        reader.fill();
        // After the last symbol there are only fill bits and the ones supplied past the end. A
        // JPEG table never uses a code made up of ones alone, so no length up to 16 may match.
        EXPECT_EQ(table.decode(reader), -1) << "sixteen ones are no code";
    }

    // Table K.3 by hand: category 0 is 00, category 7 is 11110, category 11 is 111111110.
    const jpeg::HuffmanEncodingTable dc(jpeg::kDcLuminance);
    EXPECT_EQ(dc[0].bits, 0b00);
    EXPECT_EQ(dc[0].length, 2);
    EXPECT_EQ(dc[7].bits, 0b11110);
    EXPECT_EQ(dc[11].bits, 0b111111110);
    EXPECT_EQ(dc[11].length, 9);
}

TEST(JPEGHuffman, CountsThatDescribeNoCodeAreRefused)
{
    jpeg::HuffmanDecodingTable table;
    std::uint8_t symbols[256] = {};
    // One bit gives only two codes, so three of length 1 cannot exist.
    std::uint8_t threeOfLengthOne[16] = {3};
    EXPECT_FALSE(table.assign(threeOfLengthOne, symbols));
    std::uint8_t tooMany[16] = {};
    // Index 15 counts the codes of 16 bits and index 14 those of 15. The code space has ample room
    // for them, but 255 + 2 = 257 symbols are more than the 256 a byte can name.
    tooMany[15] = 255;
    tooMany[14] = 2;
    EXPECT_FALSE(table.assign(tooMany, symbols));

    std::vector<std::uint8_t> ones = {0xFF, 0x00, 0xFF, 0x00};
    jpeg::BitReader reader(ones.data(), ones.size());
    reader.fill();
    EXPECT_EQ(table.decode(reader), -1) << "a refused table matches nothing";
}
