#include "session/wire/DeflateBlocks.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kMaxCodeLength = 15;
constexpr int kLiteralLengthSymbols = 288;
constexpr int kDistanceSymbols = 32;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kLengthSymbols = 29;
constexpr int kUsedDistanceSymbols = 30;
constexpr int kWindowSize = 32768;

/// Codes up to this long are looked up at once; longer ones, rare by their nature, are decoded bit by bit.
constexpr int kTableBits = 10;
constexpr std::uint32_t kLongCode = 0;

constexpr std::array<std::uint16_t, kLengthSymbols> kLengthBase = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, kLengthSymbols> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, kUsedDistanceSymbols> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, kUsedDistanceSymbols> kDistanceExtra = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
/// The order in which a dynamic block lists the lengths of its code length code.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

/// Deflate's bits, from each byte's lowest bit on, through a 64-bit window. Past the input's end the window fills
/// with zeros; `position` then passes the end, which the walk checks.
class BitSource {
public:
    BitSource(const unsigned char* data, std::int64_t length)
        : m_data(data)
        , m_length(length)
    {
    }

    /// At least 56 bits in the window.
    void refill()
    {
        if (m_next + 8 <= m_length) {
            std::uint64_t word;
            std::memcpy(&word, m_data + m_next, sizeof word);
            // The bytes that do not fit come again with the next refill, to the same places.
            m_window |= qFromLittleEndian(word) << m_count;
            m_next += (63 - m_count) >> 3;
            m_count |= 56;
            return;
        }
        while (m_count <= 56) {
            m_window |= std::uint64_t{m_next < m_length ? m_data[m_next] : 0u} << m_count;
            ++m_next;
            m_count += 8;
        }
    }

    std::uint64_t window() const { return m_window; }
    /// Takes `count` bits (0 … 32), which the window holds.
    std::uint32_t take(int count)
    {
        const auto bits = static_cast<std::uint32_t>(m_window & ((std::uint64_t{1} << count) - 1));
        drop(count);
        return bits;
    }
    void drop(int count)
    {
        m_window >>= count;
        m_count -= count;
    }

    std::int64_t position() const { return m_next * 8 - m_count; }
    bool overran() const { return position() > m_length * 8; }
    /// Goes on at a byte; the window is emptied.
    void seek(std::int64_t byte)
    {
        m_next = byte;
        m_window = 0;
        m_count = 0;
    }

private:
    const unsigned char* m_data;
    std::int64_t m_length;
    std::int64_t m_next = 0;
    std::uint64_t m_window = 0;
    int m_count = 0;
};

/// A canonical Huffman code, for decoding: a table of the first `kTableBits` bits for the short codes, and the
/// counts and symbols by length for the long ones.
class Code {
public:
    /// False for lengths that give more codes than there are bit patterns; an incomplete code is taken, and a
    /// pattern that it leaves out fails when it comes.
    bool build(const std::uint8_t* lengths, int symbols)
    {
        m_counts.fill(0);
        for (int symbol = 0; symbol < symbols; ++symbol)
            ++m_counts[lengths[symbol]];
        m_counts[0] = 0;
        int left = 1;
        for (int length = 1; length <= kMaxCodeLength; ++length) {
            left = 2 * left - m_counts[length];
            if (left < 0)
                return false;
        }
        std::array<std::uint16_t, kMaxCodeLength + 2> offsets{};
        for (int length = 1; length <= kMaxCodeLength; ++length)
            offsets[length + 1] = static_cast<std::uint16_t>(offsets[length] + m_counts[length]);
        for (int symbol = 0; symbol < symbols; ++symbol)
            if (lengths[symbol] != 0)
                m_sorted[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);

        m_table.fill(kLongCode);
        unsigned code = 0;
        int index = 0;
        for (int length = 1; length <= kTableBits; ++length) {
            for (int n = 0; n < m_counts[length]; ++n, ++code, ++index) {
                // Codes travel from their first bit on, the window from its lowest: the table is indexed reversed.
                unsigned reversed = 0;
                for (int bit = 0; bit < length; ++bit)
                    reversed |= ((code >> bit) & 1u) << (length - 1 - bit);
                const std::uint32_t entry = std::uint32_t{m_sorted[index]} << 8 | static_cast<std::uint32_t>(length);
                for (unsigned slot = reversed; slot < m_table.size(); slot += 1u << length)
                    m_table[slot] = entry;
            }
            code <<= 1;
        }
        return true;
    }

    /// The next symbol, or -1 for a pattern without a code; the window holds at least 15 bits.
    [[gnu::always_inline]] int decode(BitSource& bits) const
    {
        std::uint32_t entry = m_table[bits.window() & (m_table.size() - 1)];
        if (entry == kLongCode) [[unlikely]] {
            entry = decodeLong(bits.window());
            if (entry == kLongCode)
                return -1;
        }
        bits.drop(static_cast<int>(entry & 0xFF));
        return static_cast<int>(entry >> 8);
    }

private:
    /// Bit by bit, the codes of each length in turn: the entry of the code that the window starts with.
    [[gnu::noinline]] std::uint32_t decodeLong(std::uint64_t window) const
    {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kMaxCodeLength; ++length) {
            code |= static_cast<int>((window >> (length - 1)) & 1u);
            const int count = m_counts[length];
            if (code - first < count)
                return std::uint32_t{m_sorted[index + code - first]} << 8 | static_cast<std::uint32_t>(length);
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return kLongCode;
    }

    std::array<std::uint32_t, std::size_t{1} << kTableBits> m_table{};
    std::array<std::uint16_t, kMaxCodeLength + 1> m_counts{};
    std::array<std::uint16_t, kLiteralLengthSymbols> m_sorted{};
};

/// The codes of a block with fixed codes, made once.
struct FixedCodes {
    Code literals;
    Code distances;

    FixedCodes()
    {
        std::array<std::uint8_t, kLiteralLengthSymbols> lengths{};
        std::fill(lengths.begin(), lengths.begin() + 144, 8);
        std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
        std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
        std::fill(lengths.begin() + 280, lengths.end(), 8);
        literals.build(lengths.data(), kLiteralLengthSymbols);
        std::array<std::uint8_t, kDistanceSymbols> distanceLengths{};
        distanceLengths.fill(5);
        distances.build(distanceLengths.data(), kDistanceSymbols);
    }
};

/// Reads a dynamic block's header into its two codes.
bool readDynamicCodes(BitSource& bits, Code& literals, Code& distances)
{
    bits.refill();
    const int literalCount = static_cast<int>(bits.take(5)) + kFirstLengthSymbol;
    const int distanceCount = static_cast<int>(bits.take(5)) + 1;
    const int lengthCodeCount = static_cast<int>(bits.take(4)) + 4;
    if (literalCount > kFirstLengthSymbol + kLengthSymbols || distanceCount > kUsedDistanceSymbols)
        return false;
    std::array<std::uint8_t, kCodeLengthSymbols> lengthCodeLengths{};
    for (int n = 0; n < lengthCodeCount; ++n) {
        bits.refill();
        lengthCodeLengths[kCodeLengthOrder[static_cast<std::size_t>(n)]] = static_cast<std::uint8_t>(bits.take(3));
    }
    Code lengthCode;
    if (!lengthCode.build(lengthCodeLengths.data(), kCodeLengthSymbols))
        return false;

    // The two codes' lengths are one sequence, whose repeats may cross from the one into the other.
    std::array<std::uint8_t, kLiteralLengthSymbols + kDistanceSymbols> lengths{};
    const int total = literalCount + distanceCount;
    int filled = 0;
    while (filled < total) {
        bits.refill();
        const int symbol = lengthCode.decode(bits);
        if (symbol < 0)
            return false;
        if (symbol < 16) {
            lengths[static_cast<std::size_t>(filled++)] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        int repeat = 0;
        if (symbol == 16) {
            if (filled == 0)
                return false;
            value = lengths[static_cast<std::size_t>(filled - 1)];
            repeat = 3 + static_cast<int>(bits.take(2));
        } else if (symbol == 17) {
            repeat = 3 + static_cast<int>(bits.take(3));
        } else {
            repeat = 11 + static_cast<int>(bits.take(7));
        }
        if (filled + repeat > total)
            return false;
        std::fill_n(lengths.begin() + filled, repeat, value);
        filled += repeat;
    }
    if (lengths[kEndOfBlock] == 0)
        return false;
    return literals.build(lengths.data(), literalCount) &&
           distances.build(lengths.data() + literalCount, distanceCount);
}

/// Walks a block's symbols up to its end code, counting the bytes they stand for.
bool walkSymbols(BitSource& source, const Code& literals, const Code& distances, std::int64_t& total,
                 std::int64_t limit)
{
    // On copies, which stay in registers; what the calls would write through may alias the source.
    BitSource bits = source;
    std::int64_t produced = total;
    bool ok = false;
    for (;;) {
        // Enough for the longest length code, its extra bits, a distance code and its extra bits: 48 bits.
        bits.refill();
        if (bits.position() > limit)
            break;
        int symbol = literals.decode(bits);
        if (symbol >= 0 && symbol < kEndOfBlock) {
            // A literal took 15 bits at most, which leaves room for one more code before the next refill.
            ++produced;
            symbol = literals.decode(bits);
            if (symbol >= 0 && symbol < kEndOfBlock) {
                ++produced;
                continue;
            }
            bits.refill();
        }
        if (symbol < 0)
            break;
        if (symbol == kEndOfBlock) {
            ok = true;
            break;
        }
        const int lengthIndex = symbol - kFirstLengthSymbol;
        if (lengthIndex >= kLengthSymbols)
            break;
        const int length = kLengthBase[static_cast<std::size_t>(lengthIndex)] +
                           static_cast<int>(bits.take(kLengthExtra[static_cast<std::size_t>(lengthIndex)]));
        const int distanceSymbol = distances.decode(bits);
        if (distanceSymbol < 0 || distanceSymbol >= kUsedDistanceSymbols)
            break;
        const int distance = kDistanceBase[static_cast<std::size_t>(distanceSymbol)] +
                             static_cast<int>(bits.take(kDistanceExtra[static_cast<std::size_t>(distanceSymbol)]));
        if (distance > produced || distance > kWindowSize)
            break;
        produced += length;
    }
    source = bits;
    total = produced;
    return ok;
}

} // namespace

std::optional<DeflateBlocks::Walk> DeflateBlocks::walk(const unsigned char* data, std::int64_t length)
{
    if (data == nullptr || length <= 0)
        return std::nullopt;
    static const FixedCodes fixed;
    thread_local Code literals;
    thread_local Code distances;

    BitSource bits(data, length);
    const std::int64_t limit = length * 8;
    Walk walk;
    for (;;) {
        const std::int64_t start = bits.position();
        bits.refill();
        const bool final = bits.take(1) != 0;
        const int type = static_cast<int>(bits.take(2));
        bool ok = false;
        if (type == 0) {
            // Stored: from the next byte on, the length, its complement and the bytes themselves.
            const std::int64_t byte = (bits.position() + 7) / 8;
            if (byte + 4 > length)
                return std::nullopt;
            const unsigned stored = data[byte] | unsigned{data[byte + 1]} << 8;
            const unsigned complement = data[byte + 2] | unsigned{data[byte + 3]} << 8;
            if ((stored ^ 0xFFFFu) != complement || byte + 4 + stored > length)
                return std::nullopt;
            walk.produced += stored;
            bits.seek(byte + 4 + stored);
            ok = true;
        } else if (type == 1) {
            ok = walkSymbols(bits, fixed.literals, fixed.distances, walk.produced, limit);
        } else if (type == 2) {
            ok = readDynamicCodes(bits, literals, distances) &&
                 walkSymbols(bits, literals, distances, walk.produced, limit);
        }
        if (!ok || bits.overran())
            return std::nullopt;
        if (final) {
            walk.finalBlock = start;
            walk.end = bits.position();
            break;
        }
    }
    // The stream must fill its bytes, and no more.
    if ((walk.end + 7) / 8 != length)
        return std::nullopt;
    return walk;
}
