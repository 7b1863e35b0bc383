#pragma once

#include "base/Array.h"
#include "base/Exception.h"
#include "session/codec/FrameParameters.h"
#include "session/codec/PixelSpan.h"
#include "session/codec/TransformKernels.h"

#include <cstdint>

class QString;

/// A baseline JPEG decoder (ITU-T T.81: Huffman coding, 8-bit samples, the three components Y, Cb and Cr) that gives
/// opaque pixels 0xFFRRGGBB.
///
/// It decodes either a JFIF file (version 1.1, no units, density 1 × 1, no thumbnail; Y sampled 1 or 2 in each
/// direction, Cb and Cr 1 × 1; restart markers allowed), or raw entropy-coded data as `JPEGEncoder::encodeRaw` writes
/// it, whose parameters the caller sets first. Damaged entropy-coded data raises nothing and never reads past the
/// length given: a code that matches nothing ends its block, and the picture simply comes out wrong.
///
/// The decoder has no lock: give each thread its own.
class JPEGDecoder {
public:
    class DecoderException : public Exception {
    public:
        explicit DecoderException(const QString& message) { m_message = message; }
        QString getErrorSender() const override { return sender; }
        static constexpr QLatin1StringView sender{"DecoderException"};
    };

    /// The most pixels an image may have; larger ones are refused as too big for memory.
    static constexpr long long kMaxPixels = 1LL << 28;

    /// Ready for raw 16 × 16 boxes at the screen stream's scale factor 26.
    JPEGDecoder();

    /// Sets the parameters of raw data: the scale factor of the standard quantisation tables (the encoder's rule) and
    /// the size. Nothing happens when all three equal the last ones. Throws `DecoderException` for a side outside
    /// 1 … 65535 or too many pixels; raw decoding then refuses until a valid call.
    void setDecoderParams(unsigned char scale, int width, int height);
    /// `setDecoderParams((⌊quality × 255 / 100⌋) XOR 255, width, height)`: quality 70 gives 77.
    void setRawImageFormat(int quality, int width, int height);
    unsigned char scaleFactor() const { return m_rawScale; }

    /// Decodes raw data with the parameters set; `out` becomes width × height pixels.
    void decodeRaw(const unsigned char* data, int length, Array<std::uint32_t>& out);
    /// Decodes raw data into `target`, as far as the target and the image overlap.
    void decodeRaw(const unsigned char* data, int length, PixelSpan target);

    /// Decodes a JFIF file; `out` becomes its pixels, `width()` × `height()` of them. A `DecoderException` (a file this
    /// decoder does not read, or a damaged header) leaves `out` untouched. Raw parameters are not affected.
    void decode(const unsigned char* data, int length, Array<std::uint32_t>& out);
    /// The same for a file on disk; a file that cannot be read is not a JPEG file.
    void decodeFile(const QString& path, Array<std::uint32_t>& out);

    /// The size of the image last decoded from a file, or else the raw size.
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    void decodeScan(const jpeg::FrameParameters& frame, const std::uint8_t* data, std::size_t length,
                    PixelSpan target) const;

    const jpeg::TransformKernels* m_kernels;
    jpeg::FrameParameters m_raw;
    jpeg::FrameParameters m_file;
    bool m_rawReady = false;
    unsigned char m_rawScale = 0;
    int m_width = 0;
    int m_height = 0;
};
