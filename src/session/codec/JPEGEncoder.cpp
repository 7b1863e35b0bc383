#include "session/codec/JPEGEncoder.h"

#include "session/codec/BitWriter.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <limits>
#include <new>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

using jpeg::BitWriter;
using jpeg::HuffmanEncodingTable;
using jpeg::Marker;

namespace {

constexpr int kMaxSegmentPayload = 65535 - 2;

/// A symbol's Huffman code together with the extra bits of `value`: its magnitude category is the symbol's low
/// nibble, and a negative value travels as value − 1 in that many bits.
[[gnu::always_inline]] inline void writeSymbol(BitWriter& writer, const HuffmanEncodingTable& table, int run, int value)
{
    const int sign = value >> 31;
    const auto magnitude = static_cast<unsigned>((value ^ sign) - sign);
    const int size = std::bit_width(magnitude);
    const HuffmanEncodingTable::Code code = table[run << 4 | size];
    const unsigned extra = static_cast<unsigned>(value + sign) & ((1u << size) - 1);
    writer.writeBits(unsigned{code.bits} << size | extra, code.length + size);
}

/// Codes one block (ITU-T T.81 F.1.2): the DC difference, then every non-zero AC coefficient with the run of zeros
/// before it, sixteen zeros at a time as ZRL, and EOB unless coefficient 63 is the last one.
[[gnu::always_inline]] [[nodiscard]] inline BitWriter writeBlock(BitWriter writer, const jpeg::QuantisedBlock& block,
                                                                 int& predictor, const HuffmanEncodingTable& dc,
                                                                 const HuffmanEncodingTable& ac)
{
    constexpr int kEndOfBlock = 0x00;
    constexpr int kSixteenZeros = 0xF0;

    const int value = block.coefficients[0];
    writeSymbol(writer, dc, 0, value - predictor);
    predictor = value;

    std::uint64_t pending = block.nonZero & ~std::uint64_t{1};
    int last = 0;
    while (pending != 0) {
        const int k = std::countr_zero(pending);
        int run = k - last - 1;
        for (; run >= 16; run -= 16)
            writer.writeBits(ac[kSixteenZeros].bits, ac[kSixteenZeros].length);
        writeSymbol(writer, ac, run, block.coefficients[jpeg::kZigzagToColumnMajor[k]]);
        last = k;
        pending &= pending - 1;
    }
    if (last != jpeg::kBlockLength - 1)
        writer.writeBits(ac[kEndOfBlock].bits, ac[kEndOfBlock].length);
    return writer;
}

/// The block at (x, y) that reaches past the image, with the image's last column and row repeated into it.
void copyEdgeBlock(ConstPixelSpan image, int x, int y, std::uint32_t* block)
{
    for (int row = 0; row < 8; ++row) {
        const std::uint32_t* source = image.row(std::min(y + row, image.height - 1));
        for (int column = 0; column < 8; ++column)
            block[row * 8 + column] = source[std::min(x + column, image.width - 1)];
    }
}

/// What coding the scan's blocks takes from the coder.
struct ScanTables {
    const jpeg::TransformKernels& kernels;
    const float* luminanceDivisors;
    const float* chrominanceDivisors;
    const std::array<HuffmanEncodingTable, 2>& dc;
    const std::array<HuffmanEncodingTable, 2>& ac;
};

/// The blocks of the scan, left to right and top to bottom, each as Y, Cb and Cr.
[[gnu::always_inline]] inline void writeBlocks(BitWriter& writer, ConstPixelSpan image, const ScanTables& tables)
{
    alignas(32) std::uint32_t edge[jpeg::kBlockLength];
    jpeg::QuantisedBlock blocks[3];
    int predictors[3] = {};

    for (int top = 0; top < image.height; top += 8) {
        for (int left = 0; left < image.width; left += 8) {
            writer.reserve(3 * BitWriter::kMaxBlockBytes);
            const std::uint32_t* pixels = image.row(top) + left;
            std::ptrdiff_t stride = image.stride;
            if (left + 8 > image.width || top + 8 > image.height) {
                copyEdgeBlock(image, left, top, edge);
                pixels = edge;
                stride = 8;
            }
            tables.kernels.encodeBlock(pixels, stride, tables.luminanceDivisors, tables.chrominanceDivisors, blocks);
            writer = writeBlock(writer, blocks[0], predictors[0], tables.dc[0], tables.ac[0]);
            writer = writeBlock(writer, blocks[1], predictors[1], tables.dc[1], tables.ac[1]);
            writer = writeBlock(writer, blocks[2], predictors[2], tables.dc[1], tables.ac[1]);
        }
    }
}

void writeBlocksPlain(BitWriter& writer, ConstPixelSpan image, const ScanTables& tables)
{
    writeBlocks(writer, image, tables);
}

#if defined(__x86_64__) || defined(__i386__)
// The entropy coder counts bits and shifts by variable amounts at every coefficient. The program is built for the
// processors' common base, where a bit count takes a branch and a shift must go through one register; the same
// loop compiled for the instructions that do both directly, taken only where the processor has them. The bytes
// are the same either way.
[[gnu::target("bmi,bmi2,lzcnt")]] void writeBlocksWithBitInstructions(BitWriter& writer, ConstPixelSpan image,
                                                                      const ScanTables& tables)
{
    writeBlocks(writer, image, tables);
}
#endif

} // namespace

JPEGEncoder::JPEGEncoder()
    : m_kernels(&jpeg::TransformKernels::best())
    , m_dc{HuffmanEncodingTable(jpeg::kDcLuminance), HuffmanEncodingTable(jpeg::kDcChrominance)}
    , m_ac{HuffmanEncodingTable(jpeg::kAcLuminance), HuffmanEncodingTable(jpeg::kAcChrominance)}
{
    setScaleFactor(kDefaultScaleFactor);
}

void JPEGEncoder::setScaleFactor(unsigned char scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    const std::array<const std::array<std::uint8_t, jpeg::kBlockLength>*, 2> standard = {
        &jpeg::kLuminanceQuantisation, &jpeg::kChrominanceQuantisation};
    for (int table = 0; table < 2; ++table) {
        const auto scaled = jpeg::scaledQuantisation(*standard[table], scale);
        for (int k = 0; k < jpeg::kBlockLength; ++k)
            m_quantisation[table][k] = scaled[jpeg::kZigzagToNatural[k]];
        for (int i = 0; i < jpeg::kBlockLength; ++i) {
            const double divisor = scaled[i] * jpeg::kTransformScale[i / 8] * jpeg::kTransformScale[i % 8] * 8.0;
            m_divisors[table][jpeg::columnMajor(i)] = static_cast<float>(1.0 / divisor);
        }
    }
}

void JPEGEncoder::prepare(int width, int height, ByteArray& out)
{
    m_width = width;
    m_height = height;
    if (width <= 0 || height <= 0)
        return;
    const long long bytes = static_cast<long long>(width) * height * 3 + 4 * BitWriter::kMaxBlockBytes;
    try {
        out.ensureCapacity(static_cast<int>(std::min<long long>(bytes, std::numeric_limits<int>::max() / 2)));
    } catch (const std::bad_alloc&) {
        throw EncoderException(QStringLiteral("Not enough memory."));
    }
}

void JPEGEncoder::encode(ConstPixelSpan image, ByteArray& out, std::string_view comment)
{
    encodeImage(image, out, true, comment);
}

void JPEGEncoder::encode(const std::uint32_t* pixels, int width, int height, ByteArray& out, std::string_view comment)
{
    encodeImage({pixels, width, height, width}, out, true, comment);
}

void JPEGEncoder::encodeRaw(ConstPixelSpan image, ByteArray& out)
{
    encodeImage(image, out, false, {});
}

void JPEGEncoder::encodeRaw(const std::uint32_t* pixels, int width, int height, ByteArray& out)
{
    encodeImage({pixels, width, height, width}, out, false, {});
}

void JPEGEncoder::encodeRaw(const std::uint32_t* pixels, ByteArray& out)
{
    encodeImage({pixels, m_width, m_height, m_width}, out, false, {});
}

void JPEGEncoder::encodeImage(ConstPixelSpan image, ByteArray& out, bool withHeaders, std::string_view comment)
{
    const auto fits = [](int side) { return side >= 1 && side <= kMaxDimension; };
    if (withHeaders && !(fits(image.width) && fits(image.height)))
        throw EncoderException(QStringLiteral("Image size not supported."));
    m_width = image.width;
    m_height = image.height;
    try {
        out.clear();
        BitWriter writer(out);
        if (withHeaders)
            writeHeaders(writer, image.width, image.height, comment);
        if (!image.isEmpty())
            writeScan(writer, image);
        writer.reserve(BitWriter::kMaxBlockBytes);
        writer.padWithOnes();
        const std::uint8_t ending[] = {0xFF, Marker::EndOfImage};
        writer.writeBytes(ending, sizeof ending);
        writer.finish();
    } catch (const std::bad_alloc&) {
        out.clear();
        throw EncoderException(QStringLiteral("Not enough memory."));
    }
}

void JPEGEncoder::writeHeaders(BitWriter& writer, int width, int height, std::string_view comment) const
{
    const auto put = [&](std::initializer_list<std::uint8_t> bytes) {
        writer.writeBytes(bytes.begin(), static_cast<int>(bytes.size()));
    };
    const auto put16 = [&](int value) {
        put({static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
    };
    const auto segment = [&](Marker marker, int payload) {
        put({0xFF, marker});
        put16(payload + 2);
    };

    put({0xFF, Marker::StartOfImage});
    // JFIF 1.1, no units, density 1 × 1, no thumbnail.
    segment(Marker::Application0, 14);
    put({'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});

    if (!comment.empty()) {
        const int length = static_cast<int>(std::min<std::size_t>(comment.size(), kMaxSegmentPayload));
        segment(Marker::Comment, length);
        writer.writeBytes(comment.data(), length);
    }

    segment(Marker::DefineQuantisationTables, 2 * (1 + jpeg::kBlockLength));
    for (int table = 0; table < 2; ++table) {
        put({static_cast<std::uint8_t>(table)});
        writer.writeBytes(m_quantisation[table].data(), jpeg::kBlockLength);
    }

    // Y uses tables 0, Cb and Cr tables 1, all sampled 1 × 1.
    segment(Marker::StartOfFrame, 15);
    put({8});
    put16(height);
    put16(width);
    put({3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});

    const std::array<std::pair<std::uint8_t, const jpeg::HuffmanSpecification*>, 4> huffman = {{
        {0x00, &jpeg::kDcLuminance},
        {0x10, &jpeg::kAcLuminance},
        {0x01, &jpeg::kDcChrominance},
        {0x11, &jpeg::kAcChrominance},
    }};
    int length = 0;
    for (const auto& [id, table] : huffman)
        length += 1 + 16 + static_cast<int>(table->symbols.size());
    segment(Marker::DefineHuffmanTables, length);
    for (const auto& [id, table] : huffman) {
        put({id});
        writer.writeBytes(table->counts.data(), 16);
        writer.writeBytes(table->symbols.data(), static_cast<int>(table->symbols.size()));
    }

    segment(Marker::StartOfScan, 10);
    put({3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0});
}

void JPEGEncoder::writeScan(BitWriter& writer, ConstPixelSpan image) const
{
    const ScanTables tables{*m_kernels, m_divisors[0].data(), m_divisors[1].data(), m_dc, m_ac};
#if defined(__x86_64__) || defined(__i386__)
    static const bool bitInstructions = [] {
        __builtin_cpu_init();
        // Not every compiler names the leading-zero count to __builtin_cpu_supports: its bit is read itself.
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        const bool lzcnt = __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_LZCNT) != 0;
        return lzcnt && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    }();
    if (bitInstructions) {
        writeBlocksWithBitInstructions(writer, image, tables);
        return;
    }
#endif
    writeBlocksPlain(writer, image, tables);
}
