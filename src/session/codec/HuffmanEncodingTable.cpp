#include "session/codec/HuffmanEncodingTable.h"

namespace jpeg {

HuffmanEncodingTable::HuffmanEncodingTable(const HuffmanSpecification& specification)
{
    unsigned code = 0;
    std::size_t next = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < specification.counts[length - 1] && next < specification.symbols.size(); ++i)
            m_codes[specification.symbols[next++]] = {static_cast<std::uint16_t>(code++),
                                                      static_cast<std::uint8_t>(length)};
        code <<= 1;
    }
}

} // namespace jpeg
