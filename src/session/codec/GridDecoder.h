#pragma once

#include "session/codec/BoxCache.h"
#include "session/codec/IDecoder.h"
#include "session/codec/JPEGDecoder.h"
#include "session/codec/VideoFrame.h"

#include <array>
#include <cstdint>

struct BoxOperation;

namespace session::view::decoder {

/// Reads the screen header and the box streams (see `BoxStream.h`) and emits every box with its place on the screen.
///
/// Each piece of a stream is decoded on its own, in arrival order. Damaged data never makes the decoder read past a
/// piece or place a box outside the screen announced: it stops at the end of the piece, at a cut-off opcode or at the
/// end of the grid, and the next screen header and full stream decode as if nothing had happened. Headers of absurd
/// sizes are refused; until a valid header arrives, pieces are ignored.
///
/// Used on one thread, the viewer's screen thread; its signals are emitted on it.
class GridDecoder : public IDecoder {
    Q_OBJECT

public:
    /// The largest screens accepted: sides up to 16384 pixels and 2^27 pixels in all.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 1LL << 27;

    explicit GridDecoder(QObject* parent = nullptr);
    ~GridDecoder() override;

    /// Reads the 6-byte screen header: the palette becomes black, the JPEG boxes take its scale factor, and
    /// `screenDimension()` follows when the size differs from the one before.
    void decodeScreen(const unsigned char* data, int length) override;
    /// Decodes a piece of a stream; in build-up mode, `decodePassCompleted()` follows.
    void decode(const unsigned char* data, int length) override;

    /// Forgets the screen: until the next header, decode does nothing.
    void reset();
    /// All 16 palette entries become black.
    void clearColors();

    /// Whether the stream being decoded travels in chunks. The screen channel clears it after the last piece.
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

private:
    enum Kind { OneColourKind, TwoColoursKind, FourColoursKind, EightColoursKind, SixteenColoursKind, KindCount };

    void decodeChunk(const unsigned char* data, int length);
    /// The frame of a box opcode, from the cache or in the work box.
    const VideoFrame& decodeBox(const BoxOperation& operation);
    const VideoFrame& oneColourBox(std::uint8_t opcode);
    void readPalette(const BoxOperation& operation, Kind kind);
    void tintJpegBox();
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
};

} // namespace session::view::decoder
