#pragma once

#include "session/codec/BoxCache.h"
#include "session/codec/IDecoder.h"
#include "session/codec/JPEGDecoder.h"
#include "session/codec/VideoFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct BoxOperation;
class WorkerPool;

namespace session::view::decoder {

/// Reads the screen header and the box streams (see `BoxStream.h`) and emits every box with its place on the screen.
///
/// Each chunk of a stream is decoded on its own, in arrival order. Damaged data never makes the decoder read past a
/// chunk or place a box outside the screen announced: it stops at the end of the chunk, at a cut-off opcode or at the
/// end of the grid, and the next screen header and full stream decode as if nothing had happened. Headers of absurd
/// sizes are refused; until a valid header arrives, chunks are ignored.
///
/// Chunks with many JPEG boxes have them decoded on several threads; the boxes still come out in stream order, and
/// every signal is emitted on the calling thread. The decoder itself belongs to one thread, the viewer's screen
/// thread.
class GridDecoder : public IDecoder {
    Q_OBJECT

public:
    /// The largest screens accepted: sides up to 32768 pixels and 2^27 pixels in all, as four monitors of 8K make.
    static constexpr int kMaxSide = 32768;
    static constexpr long long kMaxPixels = 1LL << 27;

    explicit GridDecoder(QObject* parent = nullptr);
    ~GridDecoder() override;

    /// Reads the 6-byte screen header: the palette becomes black, the JPEG boxes take its scale factor, and
    /// `screenDimension()` follows when the size differs from the one before.
    void decodeScreen(const unsigned char* data, int length) override;
    /// Decodes a chunk of a stream; in build-up mode, `decodePassCompleted()` follows.
    void decode(const unsigned char* data, int length) override;

    /// Forgets the screen: until the next header, decode does nothing.
    void reset();
    /// All 16 palette entries become black.
    void clearColors();

    /// Whether the stream being decoded travels in chunks. The screen channel clears it after the last chunk.
    bool isBuildUp() const { return m_buildUp; }
    void setBuildUp(bool on) { m_buildUp = on; }

    int screenWidth() const { return m_width; }
    int screenHeight() const { return m_height; }
    /// The presenter's zoom from the last header, in percent.
    int zoomPercent() const { return m_zoom; }

    /// Debugging aids, off unless switched on: tints every box by its kind, or marks the corners of palette and
    /// one-colour boxes in the colour of their opcode.
    void enableDebugBoxColorization(bool on);
    bool isEnabledDebugBoxColorization() const { return m_colourise; }
    void enableDebugBoxOutline(bool on) { m_outline = on; }

    /// Gives back the decoded JPEG boxes that the largest chunk left, up to a screen's worth. Between chunks.
    void releaseBuffers();

    /// Below this many JPEG boxes in a chunk (about 5 ms of decoding on one core), the calling thread decodes alone.
    /// Spreading them over the pool saves wall time but costs processor time: the threads wake and wait, and every
    /// box decoded elsewhere reaches the calling thread's cache from another core's. One thread keeps up with a
    /// 1280 × 720 area of real text changing 60 times a second; a whole screen of it goes to the pool.
    static constexpr int kParallelJpegBoxes = 4096;

    /// The most threads that decode JPEG boxes, the calling one included (1 decodes everything on the calling
    /// thread), and from how many JPEG boxes in a chunk they share the work.
    void setDecodingThreads(int threads, int parallelFrom = kParallelJpegBoxes);
    int decodingThreads() const { return m_threadLimit; }

private:
    /// A JPEG box of the chunk being decoded, decoded ahead of its place in the stream.
    struct JpegBox {
        const std::uint8_t* data = nullptr;
        int length = 0;
        bool failed = false;
    };

    enum Kind { OneColourKind, TwoColoursKind, FourColoursKind, EightColoursKind, SixteenColoursKind, KindCount };

    void decodeChunk(const unsigned char* data, int length);
    /// Finds the chunk's JPEG boxes and, when there are enough, starts decoding them on the pool.
    WorkerPool* startJpegBoxes(const unsigned char* data, int length);
    void decodeJpeg(JPEGDecoder& decoder, const std::uint8_t* data, int length, VideoFrame& box) const;
    WorkerPool* pool();
    /// The frame of a box opcode, from the cache or in the work box.
    const VideoFrame& decodeBox(const BoxOperation& operation);
    const VideoFrame& oneColourBox(std::uint8_t opcode);
    void readPalette(const BoxOperation& operation, Kind kind);
    void place(const VideoFrame& box, int index);

    std::array<std::uint32_t, 16> m_palette{};
    std::array<std::uint32_t, KindCount> m_masks{};
    VideoFrame m_work;
    BoxCache m_cache;
    JPEGDecoder m_jpeg;
    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_zoom = 0;
    bool m_buildUp = false;
    bool m_colourise = false;
    bool m_outline = false;

    int m_threadLimit;
    int m_parallelFrom = kParallelJpegBoxes;
    std::unique_ptr<WorkerPool> m_pool;
    /// One decoder for each thread of the pool; the calling thread uses m_jpeg.
    std::vector<std::unique_ptr<JPEGDecoder>> m_jpegDecoders;
    std::vector<JpegBox> m_jpegBoxes;
    /// The decoded JPEG boxes of the chunk, in order; the frames stay for the next chunk.
    std::vector<VideoFrame> m_jpegFrames;
    /// Decodes item n of m_jpegBoxes into m_jpegFrames[n], on any thread of the pool.
    std::function<void(int worker, int item)> m_jpegJob;
};

} // namespace session::view::decoder
