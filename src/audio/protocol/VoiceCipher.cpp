/*
 * Turns a password into an AES key and wraps each plain packet as one flag byte followed by whole
 * cipher blocks. Both directions use the same key but separate filters, so enciphering and
 * deciphering don't share a filter's state. The flag that encipher() puts in front is what
 * decipher() needs to know how much filler the last block holds.
 */
#include "audio/protocol/VoiceCipher.h"

#include "base/AES.h"
#include "session/wire/XPacket.h"

namespace voice {
namespace {

constexpr int kBlockLength = AES::StandardBlockLength;
constexpr unsigned char kPaddingMask = XPacket::PaddingMask;

void prepare(XPacketFilterZipAes& filter, const ByteArray& key)
{
    // Compression stays off: decipher() accepts a flag only if it holds the AES bit and a padding
    // count, nothing else.
    filter.setCompressionMethod(XPacketFilterZipAes::ZipNone);
    filter.setKey(key);
    filter.setAesEnabled(true);
}

} // namespace

ByteArray VoiceCipher::keyFor(std::string_view password)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(password.size() * 2);
    for (const char c : password) {
        // A plain char may be negative, and shifting it would index before the digits. As
        // unsigned, 0xC3 gives "c3".
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    const ByteArray material(reinterpret_cast<const unsigned char*>(password.data()),
                             static_cast<int>(password.size()));
    return XPacketFilterZipAes::makeChannelKey(material, String(std::string_view(hex)));
}

VoiceCipher::VoiceCipher(std::string_view password)
{
    const ByteArray key = keyFor(password);
    prepare(m_outgoing, key);
    prepare(m_incoming, key);
}

std::vector<std::uint8_t> VoiceCipher::encipher(std::span<const std::uint8_t> plain)
{
    ByteArray out;
    const unsigned char flag = m_outgoing.encode(plain.data(), static_cast<int>(plain.size()), out);
    std::vector<std::uint8_t> packet;
    packet.reserve(static_cast<std::size_t>(out.count()) + 1);
    packet.push_back(flag);
    packet.insert(packet.end(), out.items(), out.items() + out.count());
    return packet;
}

std::optional<std::vector<std::uint8_t>> VoiceCipher::decipher(std::span<const std::uint8_t> packet)
{
    // With 16-byte blocks the shortest packet accepted is 17 bytes, and 33 is the next length.
    if (packet.size() < 1 + kBlockLength || (packet.size() - 1) % kBlockLength != 0)
        return std::nullopt;
    const unsigned char flag = packet[0];
    // A flag of 0x85 means enciphered with 5 filler bytes. A count of a whole block or more is
    // refused before decoding.
    if ((flag & ~kPaddingMask) != XPacket::FlagAes || (flag & kPaddingMask) >= kBlockLength)
        return std::nullopt;
    ByteArray out;
    if (!m_incoming.decode(packet.data() + 1, static_cast<int>(packet.size() - 1), out, flag))
        return std::nullopt;
    return std::vector<std::uint8_t>(out.items(), out.items() + out.count());
}

} // namespace voice
