// Voice packets as the voice library and the relay receive them: deciphered, then read.
#include "FuzzInput.h"
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static voice::VoiceCipher cipher(voice::kDefaultServerPassword);
    const std::span<const std::uint8_t> bytes(data, size);
    // The plain reader on its own, since a packet deciphered with the right key is whatever its sender made.
    if (const auto message = voice::Message::fromBytes(bytes))
        message->toBytes();
    if (const auto plain = cipher.decipher(bytes))
        voice::Message::fromBytes(*plain);
    return 0;
}
