// JPEG pictures: JFIF files (the presenter's pictures and the server's branding) and raw boxes of the screen stream.
#include "FuzzInput.h"
#include "session/codec/JPEGDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    JPEGDecoder decoder;
    Array<std::uint32_t> pixels;
    try {
        decoder.decode(data, static_cast<int>(size), pixels);
    } catch (const JPEGDecoder::DecoderException&) {
    }

    fuzz::Choices choices(data, size);
    const unsigned char scale = choices.byte();
    const int width = 1 + choices.byte();
    const int height = 1 + choices.byte();
    try {
        decoder.setDecoderParams(scale, width, height);
        decoder.decodeRaw(data, static_cast<int>(size), pixels);
    } catch (const JPEGDecoder::DecoderException&) {
    }
    return 0;
}
