/*
 * Walks the segments of a JPEG byte stream from its first bytes to the first scan header and
 * collects size, tables and component settings in a FrameParameters. parseJFIF owns the position
 * in the data: it finds each marker, checks the segment's length and hands the body as a Cursor to
 * the matching read function. The Cursor refuses reads past its end, so the readers need no bounds
 * checks of their own. A refusal throws and may leave the frame half filled. Checks that need both
 * frame and scan header wait for readScan, which ends the walk.
 */
#include "session/codec/JFIFParser.h"

#include "session/codec/JPEGDecoder.h"
#include "session/codec/JPEGTables.h"

#include <QString>

#include <cstring>

namespace jpeg {

namespace {

constexpr const char* kNoScan = "Invalid JPEG file. No SOS marker found.";
constexpr const char* kBadSegment = "Invalid segment length";
constexpr const char* kBadTableId = "Invalid table id";
constexpr const char* kNotYCbCr = "Only YCbCr format supported";

[[noreturn]] void fail(const char* message)
{
    throw JPEGDecoder::DecoderException(QString::fromLatin1(message));
}

/// The bytes of one segment; reading past them is an error of the file.
class Cursor {
public:
    Cursor(const std::uint8_t* data, std::size_t length)
        : m_data(data)
        , m_length(length)
    {
    }

    std::size_t remaining() const { return m_length - m_position; }
    int byte() { return *take(1); }
    int word()
    {
        const std::uint8_t* bytes = take(2);
        return bytes[0] << 8 | bytes[1];
    }
    const std::uint8_t* take(std::size_t count)
    {
        // Comparing with what remains cannot overflow, and it keeps m_position at or below
        // m_length, which the unsigned subtraction in remaining() relies on.
        if (remaining() < count)
            fail(kBadSegment);
        const std::uint8_t* bytes = m_data + m_position;
        m_position += count;
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_length;
    std::size_t m_position = 0;
};

// Tells the markers that carry no length field; parseJFIF would otherwise take the two bytes after
// them for a length and jump to a wrong place.
bool isStandalone(int marker)
{
    return marker == Temporary || marker == StartOfImage || marker == EndOfImage ||
           (marker >= FirstRestart && marker <= LastRestart);
}

/// The APP0 segment, which must directly follow SOI; answers its length.
int readApplication0(Cursor segment)
{
    const int length = segment.word();
    // The 16 bytes are the length field (2), identifier (5), version (2), units (1), densities (4)
    // and thumbnail size (2). This cursor spans the rest of the file, not one segment, so the
    // declared length is checked here; testing for 16 first keeps length - 2 positive.
    if (length < 16 || static_cast<std::size_t>(length - 2) > segment.remaining())
        fail("Invalid JPEG format");
    if (std::memcmp(segment.take(5), "JFIF", 5) != 0)
        fail("Invalid JPEG format. Not a JFIF.");
    const int major = segment.byte();
    if (major != 1 || segment.byte() != 1)
        fail("JFIF version not supported.");
    if (segment.byte() != 0)
        fail("JPEG format not supported. Units found.");
    const int xDensity = segment.word();
    if (xDensity != 1 || segment.word() != 1)
        fail("JPEG format not supported. X and/or m_Y density != 1.");
    const int thumbnailWidth = segment.byte();
    if (thumbnailWidth != 0 || segment.byte() != 0)
        fail(" Cannot process JFIF thumbnailed files.");
    return length;
}

void readFrame(int length, Cursor segment, FrameParameters& frame)
{
    // 2 bytes for the length, 1 precision, 2 height, 2 width, 1 component count and 3 × 3
    // component bytes.
    if (length != 17)
        fail("Invalid SOF header size");
    if (segment.byte() != 8)
        fail("Only 8 bit precision supported");
    frame.height = segment.word();
    frame.width = segment.word();
    if (segment.byte() != 3)
        fail("Only truecolor (24 bpp) JPEG supported");
    bool seen[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int id = segment.byte();
        // The range test guards the index into seen. With repeats refused, three accepted ids mean
        // that all three components get set, whatever their order in the file.
        if (id < 1 || id > 3 || seen[id - 1])
            fail(kNotYCbCr);
        seen[id - 1] = true;
        const int sampling = segment.byte();
        const int table = segment.byte();
        if (table >= FrameParameters::kTables)
            fail(kBadTableId);
        auto& component = frame.components[id - 1];
        component.horizontal = sampling >> 4;
        component.vertical = sampling & 0x0F;
        component.quantisation = table;
    }
    if (frame.width == 0 || frame.height == 0)
        fail("Invalid image size");
}

void readHuffmanTables(Cursor segment, FrameParameters& frame)
{
    // One segment may define several tables back to back, so reading goes on until the body is
    // used up.
    while (segment.remaining() > 0) {
        const int classAndId = segment.byte();
        const int tableClass = classAndId >> 4;
        const int id = classAndId & 0x0F;
        if (tableClass > 1 || id >= FrameParameters::kTables)
            fail(kBadTableId);
        const std::uint8_t* counts = segment.take(16);
        std::size_t total = 0;
        for (int length = 0; length < 16; ++length)
            total += counts[length];
        const std::uint8_t* symbols = segment.take(total);
        HuffmanDecodingTable& table = tableClass == 0 ? frame.dc[id] : frame.ac[id];
        if (!table.assign(counts, symbols))
            fail("Invalid Huffman table");
    }
}

void readQuantisationTables(Cursor segment, FrameParameters& frame)
{
    while (segment.remaining() > 0) {
        const int precisionAndId = segment.byte();
        // The high nibble is the precision, 0 for 8 bits. Past this test it is 0, so the whole
        // byte is the table id.
        if (precisionAndId > 0x0F)
            fail("16 bit quantization table not supported.");
        if (precisionAndId >= FrameParameters::kTables)
            fail(kBadTableId);
        const std::uint8_t* zigzag = segment.take(kBlockLength);
        std::array<std::uint8_t, kBlockLength> natural{};
        for (int k = 0; k < kBlockLength; ++k)
            natural[kZigzagToNatural[k]] = zigzag[k];
        frame.setQuantisation(precisionAndId, natural);
    }
}

void readScan(int length, Cursor segment, FrameParameters& frame, bool haveFrame)
{
    // 2 bytes for the length, 1 component count, 3 × 2 component bytes and 3 closing bytes, which
    // are not read.
    if (length != 12)
        fail("Invalid SOS header size");
    if (segment.byte() != 3)
        fail("Invalid SOS marker");
    bool seen[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int id = segment.byte();
        if (id < 1 || id > 3)
            fail(kNotYCbCr);
        if (seen[id - 1])
            fail("Invalid SOS marker");
        seen[id - 1] = true;
        const int tables = segment.byte();
        auto& component = frame.components[id - 1];
        component.dc = tables >> 4;
        component.ac = tables & 0x0F;
        if (component.dc >= FrameParameters::kTables || component.ac >= FrameParameters::kTables)
            fail(kBadTableId);
        // The decoder meets the components' blocks in the order the scan header names them, which
        // need not be Y, Cb, Cr.
        frame.scanOrder[i] = id - 1;
    }
    // Only a StartOfFrame segment sets haveFrame; other frame headers are stepped over like
    // unknown segments, so their files are refused here.
    if (!haveFrame)
        fail("Progressive JPEGs not supported");

    const auto& luma = frame.components[FrameParameters::Luma];
    // decodeScan has room for four Y blocks and 16 × 16 pixels per MCU, so 2 × 2 is the limit. A
    // factor of 0 would make its loops step by 0 and never end.
    const auto inRange = [](int factor) { return factor == 1 || factor == 2; };
    if (!inRange(luma.horizontal) || !inRange(luma.vertical))
        fail("Invalid sampling factors");
    const auto& blue = frame.components[FrameParameters::BlueChroma];
    if (blue.horizontal != 1 || blue.vertical != 1)
        fail("m_Cb sampling factors should be = 1");
    const auto& red = frame.components[FrameParameters::RedChroma];
    if (red.horizontal != 1 || red.vertical != 1)
        fail("m_Cr sampling factors should be = 1");
    if (static_cast<long long>(frame.width) * frame.height > JPEGDecoder::kMaxPixels)
        fail("Not enough memory for the raw decoded image");
}

} // namespace

std::size_t parseJFIF(const std::uint8_t* data, std::size_t length, FrameParameters& frame)
{
    frame.clear();
    if (length < 2 || data[0] != 0xFF || data[1] != StartOfImage)
        fail("Not a JPEG format");
    if (length < 4 || data[2] != 0xFF || data[3] != Application0)
        fail("Invalid JPEG format");
    // 4 bytes precede the segment, whose length counts its own field: a length of 16 puts the next
    // segment at 20.
    std::size_t position = 4 + static_cast<std::size_t>(readApplication0(Cursor(data + 4, length - 4)));

    bool haveFrame = false;
    for (;;) {
        // Skips stray bytes up to the next 0xFF, then the whole run of 0xFF, since fill bytes may
        // precede a marker: FF FF DB yields DB.
        while (position < length && data[position] != 0xFF)
            ++position;
        while (position < length && data[position] == 0xFF)
            ++position;
        if (position >= length)
            fail(kNoScan);
        const int marker = data[position++];
        if (marker == EndOfImage)
            fail(kNoScan);
        if (isStandalone(marker))
            continue;

        if (length - position < 2)
            fail(kBadSegment);
        const std::size_t segmentLength = static_cast<std::size_t>(data[position] << 8 | data[position + 1]);
        // The length includes its own two bytes; less than 2 would make the body's size wrap.
        // 0x0043 = 67 leaves a body of 65 bytes, one 8-bit quantisation table.
        if (segmentLength < 2 || segmentLength > length - position)
            fail(kBadSegment);
        const Cursor body(data + position + 2, segmentLength - 2);
        const int declared = static_cast<int>(segmentLength);
        switch (marker) {
        case StartOfFrame:
            readFrame(declared, body, frame);
            haveFrame = true;
            break;
        case DefineHuffmanTables:
            readHuffmanTables(body, frame);
            break;
        case DefineQuantisationTables:
            readQuantisationTables(body, frame);
            break;
        case DefineRestartInterval:
            if (declared != 4)
                fail("Invalid DRI header size");
            frame.restartInterval = data[position + 2] << 8 | data[position + 3];
            break;
        case StartOfScan:
            readScan(declared, body, frame, haveFrame);
            return position + segmentLength;
        default:
            break;
        }
        // Segments without a case above, such as comments, are stepped over by their length.
        position += segmentLength;
    }
}

} // namespace jpeg
