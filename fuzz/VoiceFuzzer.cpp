// Voice packets as the voice library and the relay receive them: deciphered, then read.
#include "FuzzInput.h"
#include "VoicePacket.h"
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static voice::VoiceCipher cipher(voice::kDefaultServerPassword);
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto plain = cipher.decipher(bytes))
        voice::Message::fromBytes(*plain);
    // A packet deciphered with the right key is whatever its sender made, checksum included.
    for (const auto& packet : {std::vector<std::uint8_t>(bytes.begin(), bytes.end()), fuzz::withChecksum(bytes)}) {
        if (const auto message = voice::Message::fromBytes(packet)) {
            const auto written = message->toBytes();
            voice::Message::fromBytes(written);
        }
    }
    return 0;
}
