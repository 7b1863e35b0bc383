#pragma once

#include "session/codec/GridDecoder.h"
#include "session/codec/GridEncoder.h"
#include "session/codec/IDecoderListener.h"
#include "session/codec/ScreenHeader.h"
#include "session/codec/VideoFrame.h"

#include <cstdint>
#include <vector>

/// The two ends of a screen stream in tests: an encoder whose chunks are collected, and a viewer's picture that a
/// decoder paints.
namespace test::boxes {

using Bytes = std::vector<std::uint8_t>;

/// A frame of the given size whose pixels come from `colour(x, y)`.
template <typename Colour>
VideoFrame frameOf(int width, int height, Colour colour)
{
    VideoFrame frame;
    frame.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.pixels()[y * width + x] = colour(x, y);
    return frame;
}

inline VideoFrame uniformFrame(int width, int height, std::uint32_t colour)
{
    VideoFrame frame;
    frame.setSize(width, height);
    frame.clear(colour);
    return frame;
}

/// The chunks of each stream an encoder emits; `streams.back()` is the last stream, whose last chunk came with
/// `encodingEnd`.
class EncodedStreams {
public:
    explicit EncodedStreams(session::view::encoder::GridEncoder& encoder)
    {
        using session::view::encoder::IEncoder;
        QObject::connect(&encoder, &IEncoder::encodingStart, [this] { ++starts; });
        QObject::connect(&encoder, &IEncoder::dataEncoded,
                         [this](const unsigned char* data, int length) { take(data, length); });
        QObject::connect(&encoder, &IEncoder::encodingEnd, [this](const unsigned char* data, int length) {
            take(data, length);
            streams.emplace_back(std::move(m_chunks));
            m_chunks.clear();
        });
    }

    /// The last stream, its chunks joined.
    Bytes last() const
    {
        Bytes all;
        for (const Bytes& chunk : streams.back())
            all.insert(all.end(), chunk.begin(), chunk.end());
        return all;
    }

    int starts = 0;
    std::vector<std::vector<Bytes>> streams;

private:
    void take(const unsigned char* data, int length) { m_chunks.emplace_back(data, data + length); }

    std::vector<Bytes> m_chunks;
};

/// The viewer's picture: every decoded box copied in, clipped.
class DecodedScreen : public session::view::decoder::IDecoderListener {
public:
    explicit DecodedScreen(session::view::decoder::GridDecoder& decoder) { decoder.connectListener(this); }

    void onScreenDimension(int width, int height) override
    {
        picture.setSize(width, height);
        picture.clear(kUnpainted);
        ++dimensions;
    }
    void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) override
    {
        VideoFrame::copy(picture.pixels(), picture.width(), picture.height(), box.pixels(), box.width(), box.height(),
                         x, y, width, height, 0, 0);
        ++boxes;
    }
    void onDecodePassCompleted() override { ++passes; }
    void onDecodeCompleted() override {}

    /// The picture's pixels without their top bytes.
    std::vector<std::uint32_t> colours() const
    {
        std::vector<std::uint32_t> out(picture.pixels(), picture.pixels() + picture.pixelCount());
        for (std::uint32_t& pixel : out)
            pixel &= 0xFFFFFF;
        return out;
    }

    /// What the picture shows where no box arrived; the tests' frames never hold this colour.
    static constexpr std::uint32_t kUnpainted = 0x00FE01FE;

    VideoFrame picture;
    int dimensions = 0;
    int boxes = 0;
    int passes = 0;
};

/// The frame's pixels without their top bytes.
inline std::vector<std::uint32_t> coloursOf(const VideoFrame& frame)
{
    std::vector<std::uint32_t> out(frame.pixels(), frame.pixels() + frame.pixelCount());
    for (std::uint32_t& pixel : out)
        pixel &= 0xFFFFFF;
    return out;
}

inline void decodeHeader(session::view::decoder::GridDecoder& decoder, int width, int height,
                         std::uint8_t scale = ScreenHeader::kDefaultScaleFactor)
{
    const QByteArray header = ScreenHeader{width, height, scale, 100}.toBytes();
    decoder.decodeScreen(reinterpret_cast<const unsigned char*>(header.constData()), ScreenHeader::kSize);
}

inline void decodeBytes(session::view::decoder::GridDecoder& decoder, const Bytes& bytes)
{
    decoder.decode(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace test::boxes
