// Session packets as they come off a channel: the header, the filters (zlib, LZO, AES) and the web envelope.
#include "FuzzInput.h"
#include "session/wire/WebEnvelope.h"
#include "session/wire/XPacketZipAes.h"

namespace {

const ByteArray& channelKey()
{
    static const unsigned char material[] = "fuzzing key material";
    static const ByteArray key = XPacketFilterZipAes::makeChannelKey(ByteArray(material, sizeof material), "channel");
    return key;
}

void readPackets(const std::uint8_t* data, std::size_t size, int block, bool keyed)
{
    fuzz::BytesInput input(data, size, block);
    XPacketZipAes packet;
    packet.setInput(&input);
    packet.setTimeout(-1);
    if (keyed)
        packet.zipAes().setKey(channelKey());
    ByteArray message;
    // A malformed packet leaves the reader ready for the next one; the stream's end ends the loop.
    for (int packets = 0; packets < 64; ++packets) {
        try {
            packet.read(message);
        } catch (const XPacket::FormatException&) {
        } catch (const Exception&) {
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Choices choices(data, size);
    const int block = 1 + choices.byte();
    readPackets(data, size, block, false);
    readPackets(data, size, block, true);
    WebEnvelope::open(channelKey(), data, static_cast<int>(size));
    return 0;
}
