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

    HuffmanDecodingTable() { clear(); }

    void clear();
    /// Takes the 16 code counts and the symbols of a DHT entry; false, leaving the table empty, when the counts do not
    /// describe a prefix code (more than 256 codes, or more codes of a length than the length allows).
    bool assign(const std::uint8_t* counts, const std::uint8_t* symbols);

    /// A code and the extra bits of its value found together: the value << 16 | the run of zeros << 8 | the bits
    /// taken. 0 when the next 10 bits hold no complete code with a value of one bit or more; the reader then has not
    /// moved. Most coefficients of real pictures take this path.
    std::int32_t decodeValue(BitReader& reader) const
    {
        const std::int32_t entry = m_values[reader.peek(kLookupBits)];
        reader.skip(entry & 0xFF);
        return entry;
    }

    /// The next symbol, or -1 when no code of at most 16 bits matches. The reader must hold at least 16 bits.
    int decode(BitReader& reader) const
    {
        const std::uint16_t entry = m_lookup[reader.peek(kLookupBits)];
        if (entry != 0) {
            reader.skip(entry >> 8);
            return entry & 0xFF;
        }
        return decodeLong(reader);
    }

private:
    int decodeLong(BitReader& reader) const;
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
