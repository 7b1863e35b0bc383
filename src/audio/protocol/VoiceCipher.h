#pragma once

#include "session/wire/XPacketFilterZipAes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace voice {

/// Voice packets as they travel: one flag byte (0x80 and the count of zero bytes that filled the last block) and
/// the packet enciphered with AES-256 under a key made from the voice server's password.
///
/// One object serves one thread at a time; its filters keep working buffers.
class VoiceCipher {
public:
    /// The key: `makeChannelKey` over the password's bytes and their lower-case hexadecimal text.
    explicit VoiceCipher(std::string_view password);

    std::vector<std::uint8_t> encipher(std::span<const std::uint8_t> plain);
    /// Nothing for a packet that was not enciphered, whose length is not one flag byte and whole blocks, or whose
    /// padding count does not fit in a block. A wrong key is not seen here: it gives a plain packet that fails its
    /// checksum.
    std::optional<std::vector<std::uint8_t>> decipher(std::span<const std::uint8_t> packet);

    static ByteArray keyFor(std::string_view password);

private:
    XPacketFilterZipAes m_outgoing;
    XPacketFilterZipAes m_incoming;
};

} // namespace voice
