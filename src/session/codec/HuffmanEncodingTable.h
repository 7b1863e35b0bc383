#pragma once

#include "session/codec/JPEGTables.h"

#include <array>
#include <cstdint>

namespace jpeg {

/// The code of every symbol of one Huffman table, as the encoder writes them.
class HuffmanEncodingTable {
public:
    struct Code {
        std::uint16_t bits = 0;
        /// 0 for a symbol that the table does not hold.
        std::uint8_t length = 0;
    };

    /// Assigns the codes as ITU-T T.81 Annex C does: the codes of one length are consecutive, and the first code of
    /// the next length is twice the code after the last one.
    explicit HuffmanEncodingTable(const HuffmanSpecification& specification);

    Code operator[](int symbol) const { return m_codes[static_cast<std::uint8_t>(symbol)]; }

private:
    std::array<Code, 256> m_codes{};
};

} // namespace jpeg
