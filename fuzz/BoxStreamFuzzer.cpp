// The viewer's screen stream: a screen header, then box-stream chunks with palettes, runs and JPEG boxes.
#include "FuzzInput.h"
#include "session/codec/GridDecoder.h"
#include "session/codec/ScreenHeader.h"

using session::view::decoder::GridDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Choices choices(data, size);
    // Screens of up to 255 × 255 boxes keep a run fast; the header reader's own limits have their tests.
    ScreenHeader header;
    header.width = 1 + choices.byte() * 16 + choices.byte() % 16;
    header.height = 1 + choices.byte() * 16 + choices.byte() % 16;
    header.scaleFactor = choices.byte();
    const std::size_t chunk = 1 + choices.byte() * 64;

    GridDecoder decoder;
    decoder.setDecodingThreads(1);
    const QByteArray headerBytes = header.toBytes();
    decoder.decodeScreen(reinterpret_cast<const unsigned char*>(headerBytes.data()),
                         static_cast<int>(headerBytes.size()));
    for (std::size_t at = 0; at < size; at += chunk)
        decoder.decode(data + at, static_cast<int>(std::min(chunk, size - at)));
    return 0;
}
