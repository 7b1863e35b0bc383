/*
 * Turns entropy-coded JPEG data into 32-bit pixels, one MCU at a time. Raw data is read with the
 * parameters kept in m_raw, files with those that parseJFIF puts in m_file; both paths end in
 * decodeScan. There decodeBlock delivers coefficients, and the transform kernels turn them into
 * samples and these into colours, straight into the target or through a scratch buffer at the
 * edges of the visible area.
 */
#include "session/codec/JPEGDecoder.h"

#include "session/codec/BitReader.h"
#include "session/codec/JFIFParser.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using jpeg::BitReader;
using jpeg::FrameParameters;
using jpeg::HuffmanDecodingTable;

namespace {

constexpr int kMaxSide = 65535;
/// Sample buffers of one MCU: up to four Y blocks, then Cb and Cr.
constexpr int kBlueSamples = 4;
// Must directly follow kBlueSamples: decodeScan computes a chrominance buffer as kBlueSamples +
// (index − 1), with Cb at index 1 and Cr at 2.
constexpr int kRedSamples = 5;

/// The value of `size` extra bits (ITU-T T.81 F.2.2.1): a leading 0 marks a negative value.
[[gnu::always_inline]] inline int extend(std::uint32_t bits, int size)
{
    const auto value = static_cast<int>(bits);
    // With 3 bits, 101 stays 5, while 010 is below 4 and becomes 2 − 8 + 1 = −5. Size 0 gives 0
    // and must not reach the shift by −1.
    return size > 0 && value < (1 << (size - 1)) ? value - (1 << size) + 1 : value;
}

/// Zeroes the 64 coefficients of a 16-byte aligned block. Compilers turn a plain clear of this size into a string
/// instruction, whose start-up costs more than the stores.
[[gnu::always_inline]] inline void clearBlock(std::int16_t* coefficients)
{
#if defined(__SSE2__)
    __m128i zero = _mm_setzero_si128();
    // Hides that the value is 0, or the compiler would turn the stores back into the clear it recognises.
    asm("" : "+x"(zero));
    auto* out = reinterpret_cast<__m128i*>(coefficients);
    for (int i = 0; i < 8; ++i)
        _mm_store_si128(out + i, zero);
#else
    std::memset(coefficients, 0, jpeg::kBlockLength * sizeof *coefficients);
#endif
}

/// Decodes one block into coefficients in column-major order. A code that matches nothing, a size that baseline data
/// cannot have, or a run past coefficient 63 ends the block where it stands. Answers whether the block holds any AC
/// coefficient; without one, all its samples are equal.
[[gnu::always_inline]] inline bool decodeBlock(BitReader& reader, const HuffmanDecodingTable& dc,
                                               const HuffmanDecodingTable& ac, int& predictor,
                                               std::int16_t* coefficients)
{
    constexpr int kSixteenZeros = 0xF0;

    clearBlock(coefficients);
    reader.fill();
    // The table answers in one of three ways: a whole value, with the difference in the upper 16
    // bits and no extra bits left to take; a symbol, whose extra bits are still to be taken; or 0,
    // when decode has to find the symbol.
    if (const std::int32_t entry = dc.decodeValue(reader); HuffmanDecodingTable::holdsValue(entry)) {
        // The sum is cut to 16 bits, so damaged data can make it wrap but not grow without bound:
        // 32767 + 1 becomes −32768.
        predictor = static_cast<std::int16_t>(predictor + (entry >> 16));
    } else {
        const int size = entry != 0 ? HuffmanDecodingTable::symbolOf(entry) : dc.decode(reader);
        if (size < 0 || size > 16) {
            // The predictor stays as it was, so the block repeats the previous DC value of its
            // component.
            coefficients[0] = static_cast<std::int16_t>(predictor);
            return false;
        }
        predictor = static_cast<std::int16_t>(predictor + extend(reader.take(size), size));
    }
    coefficients[0] = static_cast<std::int16_t>(predictor);

    bool anyAc = false;
    // k is the zigzag position the next coefficient would take. Symbol 0x32 at k = 1 skips three
    // zeros to 4, takes 2 extra bits, stores at 4 and goes on at 5. Reaching 64 ends the block
    // without an end-of-block code.
    for (int k = 1; k < jpeg::kBlockLength;) {
        reader.fill();
        int value;
        if (const std::int32_t entry = ac.decodeValue(reader); HuffmanDecodingTable::holdsValue(entry)) {
            k += entry >> 8 & 0x0F;
            value = entry >> 16;
        } else {
            const int symbol = entry != 0 ? HuffmanDecodingTable::symbolOf(entry) : ac.decode(reader);
            if (symbol < 0)
                break;
            const int bits = symbol & 0x0F;
            if (bits == 0) {
                // Of the symbols without extra bits only 0xF0 goes on, past sixteen zeros; any
                // other ends the block.
                if (symbol != kSixteenZeros)
                    break; // end of block
                k += 16;
                continue;
            }
            k += symbol >> 4;
            value = extend(reader.take(bits), bits);
        }
        if (k >= jpeg::kBlockLength)
            break;
        coefficients[jpeg::kZigzagToColumnMajor[k++]] = static_cast<std::int16_t>(value);
        anyAc = true;
    }
    return anyAc;
}

/// Repeats the chrominance samples over the pixels of Y block (column, row) of an MCU sampled h × v.
void upsample(const std::uint8_t* samples, int h, int v, int column, int row, std::uint8_t* out)
{
    for (int y = 0; y < 8; ++y) {
        // Dividing before the last × 8 makes the offset a whole row: with v = 2, row 1 and y = 5,
        // (8 + 5) / 2 = 6 selects the samples from 48 on.
        const std::uint8_t* source = samples + (row * 8 + y) / v * 8;
        for (int x = 0; x < 8; ++x)
            out[y * 8 + x] = source[(column * 8 + x) / h];
    }
}

[[noreturn]] void fail(const char* message)
{
    throw JPEGDecoder::DecoderException(QString::fromLatin1(message));
}

} // namespace

JPEGDecoder::JPEGDecoder()
    : m_kernels(&jpeg::TransformKernels::best())
{
    setDecoderParams(26, 16, 16);
}

void JPEGDecoder::setDecoderParams(unsigned char scale, int width, int height)
{
    // Spares laying out the tables again for data of the same format. m_width and m_height are
    // left alone too, so after a file was decoded they still give that file's size.
    if (m_rawReady && scale == m_rawScale && width == m_raw.width && height == m_raw.height)
        return;
    // Cleared first and set last, so that a throw in between leaves raw decoding switched off
    // instead of working with half-set parameters.
    m_rawReady = false;
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels)
        fail("Invalid image size");
    m_raw.setRawLayout(scale);
    m_raw.width = width;
    m_raw.height = height;
    m_rawScale = scale;
    m_width = width;
    m_height = height;
    m_rawReady = true;
}

void JPEGDecoder::setRawImageFormat(int quality, int width, int height)
{
    // The XOR turns the 0 … 255 range round: quality 100 gives factor 0, quality 0 gives 255.
    setDecoderParams(static_cast<unsigned char>((quality * 255 / 100) ^ 255), width, height);
}

void JPEGDecoder::decodeRaw(const unsigned char* data, int length, Array<std::uint32_t>& out)
{
    if (!m_rawReady)
        fail("No raw image format set");
    try {
        out.setCount(m_raw.width * m_raw.height);
    } catch (const std::bad_alloc&) {
        fail("Not enough memory for the decoded image");
    }
    decodeRaw(data, length, PixelSpan{out.items(), m_raw.width, m_raw.height, m_raw.width});
}

void JPEGDecoder::decodeRaw(const unsigned char* data, int length, PixelSpan target)
{
    if (!m_rawReady)
        fail("No raw image format set");
    decodeScan(m_raw, data, data == nullptr ? 0 : static_cast<std::size_t>(std::max(length, 0)), target);
}

void JPEGDecoder::decode(const unsigned char* data, int length, Array<std::uint32_t>& out)
{
    const std::size_t size = data == nullptr ? 0 : static_cast<std::size_t>(std::max(length, 0));
    // Parsing comes before the visible changes, so a refused file leaves m_width and m_height as
    // they were. The offset returned is at most size, so size - scan cannot wrap. Null data has
    // size 0 and is refused before it is read.
    const std::size_t scan = jpeg::parseJFIF(data, size, m_file);
    try {
        out.setCount(m_file.width * m_file.height);
    } catch (const std::bad_alloc&) {
        fail("Not enough memory for the raw decoded image");
    }
    m_width = m_file.width;
    m_height = m_file.height;
    decodeScan(m_file, data + scan, size - scan, PixelSpan{out.items(), m_width, m_height, m_width});
}

void JPEGDecoder::decodeFile(const QString& path, Array<std::uint32_t>& out)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    decode(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()), out);
}

void JPEGDecoder::decodeScan(const FrameParameters& frame, const std::uint8_t* data, std::size_t length,
                             PixelSpan target) const
{
    const auto& luma = frame.components[FrameParameters::Luma];
    const int h = luma.horizontal;
    const int v = luma.vertical;
    const int mcuWidth = 8 * h;
    const int mcuHeight = 8 * v;
    const int visibleWidth = std::min(target.width, frame.width);
    const int visibleHeight = std::min(target.height, frame.height);

    BitReader reader(data, length);
    int predictors[3] = {};
    int untilRestart = frame.restartInterval;
    alignas(32) std::int16_t coefficients[jpeg::kBlockLength];
    alignas(32) std::uint8_t samples[6][jpeg::kBlockLength];
    alignas(32) std::uint8_t blue[jpeg::kBlockLength];
    alignas(32) std::uint8_t red[jpeg::kBlockLength];
    alignas(32) std::uint32_t scratch[16 * 16];

    for (int top = 0; top < frame.height; top += mcuHeight) {
        for (int left = 0; left < frame.width; left += mcuWidth) {
            if (frame.restartInterval > 0) {
                // Tested before an MCU, not after one, so no restart is looked for behind the
                // last. An interval of 4 restarts before MCUs 4, 8 and so on, and the DC
                // predictions begin again from 0.
                if (untilRestart == 0) {
                    reader.restart();
                    std::fill_n(predictors, 3, 0);
                    untilRestart = frame.restartInterval;
                }
                --untilRestart;
            }

            // A chrominance block without AC coefficients has one sample throughout; it is filled in only when the
            // other one has more, since the colour conversion takes two such blocks as two values.
            int flatChroma[3] = {-1, -1, -1};
            for (const int index : frame.scanOrder) {
                const auto& component = frame.components[index];
                const int blocks = component.horizontal * component.vertical;
                std::uint8_t(*destination)[jpeg::kBlockLength] =
                    index == FrameParameters::Luma ? samples : samples + kBlueSamples + (index - 1);
                const float* multipliers = frame.quantisation[component.quantisation].data();
                // Y blocks come row by row, so the one at (column, row) lands in samples[row * h +
                // column], where the colour conversion picks it up.
                for (int block = 0; block < blocks; ++block) {
                    if (decodeBlock(reader, frame.dc[component.dc], frame.ac[component.ac], predictors[index],
                                    coefficients)) {
                        m_kernels->inverseDct(coefficients, multipliers, destination[block]);
                        continue;
                    }
                    // what the transform gives for a lone DC value, without the work
                    const std::uint8_t sample = jpeg::sampleOf(static_cast<float>(coefficients[0]) * multipliers[0]);
                    // Kept as a value outside the buffer; the initial −1 marks a block that is not
                    // flat, as no sample of 0 … 255 can equal it. Flat Y blocks are filled in,
                    // since both conversions take Y as a buffer.
                    if (index != FrameParameters::Luma && blocks == 1)
                        flatChroma[index] = sample;
                    else
                        std::fill_n(destination[block], jpeg::kBlockLength, sample);
                }
            }
            const bool flat =
                flatChroma[FrameParameters::BlueChroma] >= 0 && flatChroma[FrameParameters::RedChroma] >= 0;
            if (!flat)
                for (const int index : {FrameParameters::BlueChroma, FrameParameters::RedChroma})
                    if (flatChroma[index] >= 0)
                        std::fill_n(samples[kBlueSamples + (index - 1)], jpeg::kBlockLength,
                                    static_cast<std::uint8_t>(flatChroma[index]));

            // An MCU that lies wholly in the visible area is written in place; one that crosses
            // its edge goes through scratch, so that whole 8 × 8 blocks can be converted without
            // writing past the target.
            const bool inside = left + mcuWidth <= visibleWidth && top + mcuHeight <= visibleHeight;
            // Skipped only after decoding: its bits had to be consumed and its DC differences
            // added for later MCUs to come out right.
            if (!inside && (left >= visibleWidth || top >= visibleHeight))
                continue;
            std::uint32_t* pixels = inside ? target.row(top) + left : scratch;
            const std::ptrdiff_t stride = inside ? target.stride : 16;
            for (int row = 0; row < v; ++row) {
                for (int column = 0; column < h; ++column) {
                    if (flat) {
                        m_kernels->yccToRgbFlat(samples[row * h + column],
                                                static_cast<std::uint8_t>(flatChroma[FrameParameters::BlueChroma]),
                                                static_cast<std::uint8_t>(flatChroma[FrameParameters::RedChroma]),
                                                pixels + row * 8 * stride + column * 8, stride);
                        continue;
                    }
                    const std::uint8_t* cb = samples[kBlueSamples];
                    const std::uint8_t* cr = samples[kRedSamples];
                    // At 1 × 1 the chrominance buffers match the single Y block as they are;
                    // otherwise each Y block gets its own part of them, spread to 8 × 8.
                    if (h * v > 1) {
                        upsample(cb, h, v, column, row, blue);
                        upsample(cr, h, v, column, row, red);
                        cb = blue;
                        cr = red;
                    }
                    m_kernels->yccToRgb(samples[row * h + column], cb, cr, pixels + row * 8 * stride + column * 8,
                                        stride);
                }
            }
            if (!inside) {
                // With 20 visible columns, the MCU at 16 copies min(16, 4) = 4 of them.
                const int width = std::min(mcuWidth, visibleWidth - left);
                for (int y = 0; y < mcuHeight && top + y < visibleHeight; ++y)
                    std::copy_n(scratch + y * 16, width, target.row(top + y) + left);
            }
        }
    }
}
