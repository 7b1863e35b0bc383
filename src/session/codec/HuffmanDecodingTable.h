#pragma once

#include "session/codec/BitReader.h"

#include <array>
#include <cstdint>

namespace jpeg {

/// One Huffman table of the decoder: codes of up to 10 bits are found with one look-up, longer ones by comparing the
/// next 16 bits with the largest code of each length (ITU-T T.81 F.2.2). A table that was never assigned matches
/// nothing.
class HuffmanDecodingTable {
public:
    static constexpr int kLookupBits = 10;
    /// Marks a `decodeValue` answer that holds a symbol and no value.
    static constexpr std::int32_t kSymbolOnly = 0x80;
    static constexpr std::int32_t kLengthMask = 0x7F;

    HuffmanDecodingTable() { clear(); }

    void clear();
    /// Takes the 16 code counts and the symbols of a DHT entry; false, leaving the table empty, when the counts do not
    /// describe a prefix code (more than 256 codes, or more codes of a length than the length allows).
    bool assign(const std::uint8_t* counts, const std::uint8_t* symbols);

    /// The code in the next 10 bits, taken, with the extra bits of its value when they fit in as well. Answers the
    /// value << 16 | the run of zeros << 8 | the bits taken, which `holdsValue`; or, for a code whose extra bits do
    /// not fit or that has none, its symbol << 8 | `kSymbolOnly` | the code's length, whose symbol `symbolOf` gives;
    /// or 0 when no code of at most 10 bits matches, and the reader has not moved. One look-up either way: most
    /// coefficients of real pictures take the first form, and the large ones of sharp edges the second.
    std::int32_t decodeValue(BitReader& reader) const
    {
        const std::int32_t entry = m_values[reader.peek(kLookupBits)];
        reader.skip(entry & kLengthMask);
        return entry;
    }
    static bool holdsValue(std::int32_t entry) { return entry != 0 && (entry & kSymbolOnly) == 0; }
    static int symbolOf(std::int32_t entry) { return entry >> 8 & 0xFF; }

    /// The next symbol, or -1 when no code of at most 16 bits matches. The reader must hold at least 16 bits.
    int decode(BitReader& reader) const
    {
        std::uint32_t entry = m_lookup[reader.peek(kLookupBits)];
        if (entry == 0) {
            entry = decodeLong(reader.peek(16));
            if (entry == 0)
                return -1;
        }
        reader.skip(static_cast<int>(entry >> 8));
        return static_cast<int>(entry & 0xFF);
    }

private:
    /// The code of 11 … 16 bits that `next` (16 bits) begins with, as its length << 8 | its symbol; 0 when none
    /// matches. It takes the bits rather than the reader so that the reader never leaves the decoder's registers.
    std::uint32_t decodeLong(std::uint32_t next) const;
    void fillValues();

    /// Indexed by the next 10 bits: the code's length << 8 | its symbol, or 0 when the code is longer.
    std::array<std::uint16_t, 1 << kLookupBits> m_lookup{};
    /// Indexed by the next 10 bits: what `decodeValue` answers.
    std::array<std::int32_t, 1 << kLookupBits> m_values{};
    /// The largest code of each length, -1 for lengths without codes.
    std::array<std::int32_t, 17> m_largest{};
    /// Where the symbols of each length begin in `m_symbols`, less that length's smallest code.
    std::array<std::int32_t, 17> m_offset{};
    std::array<std::uint8_t, 256> m_symbols{};
};

} // namespace jpeg
