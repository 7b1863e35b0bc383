#include "session/codec/HuffmanDecodingTable.h"

namespace jpeg {

void HuffmanDecodingTable::clear()
{
    m_lookup.fill(0);
    m_values.fill(0);
    m_largest.fill(-1);
    m_offset.fill(0);
}

bool HuffmanDecodingTable::assign(const std::uint8_t* counts, const std::uint8_t* symbols)
{
    clear();
    int total = 0;
    int code = 0;
    for (int length = 1; length <= 16; ++length) {
        code += counts[length - 1];
        total += counts[length - 1];
        if (code > (1 << length) || total > static_cast<int>(m_symbols.size()))
            return false;
        code <<= 1;
    }

    code = 0;
    int next = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        m_offset[length] = next - code;
        for (int i = 0; i < count; ++i, ++code, ++next) {
            m_symbols[next] = symbols[next];
            if (length <= kLookupBits) {
                const int shift = kLookupBits - length;
                const auto entry = static_cast<std::uint16_t>(length << 8 | symbols[next]);
                for (int fill = 0; fill < 1 << shift; ++fill)
                    m_lookup[(code << shift) | fill] = entry;
            }
        }
        if (count > 0)
            m_largest[length] = code - 1;
        code <<= 1;
    }
    fillValues();
    return true;
}

void HuffmanDecodingTable::fillValues()
{
    for (std::size_t bits = 0; bits < m_lookup.size(); ++bits) {
        const int entry = m_lookup[bits];
        const int length = entry >> 8;
        const int symbol = entry & 0xFF;
        const int size = symbol & 0x0F;
        if (entry == 0)
            continue;
        if (size == 0 || length + size > kLookupBits) {
            m_values[bits] = symbol << 8 | kSymbolOnly | length;
            continue;
        }
        const int extra = static_cast<int>(bits >> (kLookupBits - length - size)) & ((1 << size) - 1);
        const int value = extra < (1 << (size - 1)) ? extra - (1 << size) + 1 : extra;
        m_values[bits] =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << 16) | (symbol >> 4) << 8 | (length + size);
    }
}

std::uint32_t HuffmanDecodingTable::decodeLong(std::uint32_t next) const
{
    for (int length = kLookupBits + 1; length <= 16; ++length) {
        const auto code = static_cast<std::int32_t>(next >> (16 - length));
        if (code <= m_largest[length])
            return static_cast<std::uint32_t>(length) << 8 | m_symbols[code + m_offset[length]];
    }
    return 0;
}

} // namespace jpeg
