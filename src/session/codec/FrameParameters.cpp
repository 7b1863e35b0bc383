#include "session/codec/FrameParameters.h"

namespace jpeg {

void FrameParameters::setQuantisation(int id, const std::array<std::uint8_t, kBlockLength>& entries)
{
    for (int i = 0; i < kBlockLength; ++i) {
        const double prescaled = entries[i] * kTransformScale[i / 8] * kTransformScale[i % 8];
        quantisation[id][columnMajor(i)] = static_cast<float>(prescaled);
    }
}

void FrameParameters::setRawLayout(unsigned char scale)
{
    setQuantisation(0, scaledQuantisation(kLuminanceQuantisation, scale));
    setQuantisation(1, scaledQuantisation(kChrominanceQuantisation, scale));
    const std::array<std::pair<HuffmanDecodingTable*, const HuffmanSpecification*>, 4> standard = {{
        {&dc[0], &kDcLuminance},
        {&ac[0], &kAcLuminance},
        {&dc[1], &kDcChrominance},
        {&ac[1], &kAcChrominance},
    }};
    for (const auto& [table, specification] : standard)
        table->assign(specification->counts.data(), specification->symbols.data());
    components = {{{1, 1, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}};
    scanOrder = {Luma, BlueChroma, RedChroma};
    restartInterval = 0;
}

void FrameParameters::clear()
{
    for (auto& table : quantisation)
        table.fill(0.0f);
    for (auto& table : dc)
        table.clear();
    for (auto& table : ac)
        table.clear();
    components = {};
    scanOrder = {Luma, BlueChroma, RedChroma};
    width = 0;
    height = 0;
    restartInterval = 0;
}

} // namespace jpeg
