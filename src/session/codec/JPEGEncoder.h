#pragma once

#include "base/Array.h"
#include "base/Exception.h"
#include "session/codec/HuffmanEncodingTable.h"
#include "session/codec/JPEGTables.h"
#include "session/codec/PixelSpan.h"
#include "session/codec/TransformKernels.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace jpeg {
class BitWriter;
}

/// A baseline JPEG encoder (ITU-T T.81: Huffman coding, 8-bit samples, Y, Cb and Cr each sampled 1 × 1) for pixels
/// 0x00RRGGBB; the top byte is ignored.
///
/// It writes either a whole JFIF file or, in raw mode, only the entropy-coded data. Raw mode is how screen boxes of
/// many colours travel: the reader knows every other parameter (the size, the standard Huffman tables of Annex K and
/// the scale factor of the Annex K quantisation tables), so a box carries nothing else. Raw data ends with its fill
/// bits and 0xFF 0xD9, and a scan that ends on a byte boundary still gets a whole fill byte: FF 00 FF D9.
///
/// An encoder keeps nothing from one image to the next but its tables and its raw size, so it codes each box on its
/// own. It has no lock: give each thread its own encoder.
class JPEGEncoder {
public:
    class EncoderException : public Exception {
    public:
        explicit EncoderException(const QString& message) { m_message = message; }
        QString getErrorSender() const override { return sender; }
        static constexpr QLatin1StringView sender{"EncoderException"};
    };

    /// The factor of the screen stream, which its header calls quality 90.
    static constexpr unsigned char kDefaultScaleFactor = 26;
    /// The largest width and height that a JFIF file can hold.
    static constexpr int kMaxDimension = 65535;

    JPEGEncoder();

    /// Scales the standard quantisation tables linearly: entry q becomes ⌊(q × scale + 50) / 100⌋, kept within
    /// 1 … 255, so 100 keeps them and 0 turns every entry into 1. Nothing happens for the current factor.
    void setScaleFactor(unsigned char scale);
    unsigned char scaleFactor() const { return m_scale; }

    /// Sets the size for `encodeRaw(pixels, out)` and makes room in `out` for such an image.
    void prepare(int width, int height, ByteArray& out);

    /// `out` becomes a JFIF file of the image; a comment that is not empty goes into a COM segment (cut to the 65533
    /// bytes that one segment holds). Throws `EncoderException` when a side is not within 1 … `kMaxDimension`.
    void encode(ConstPixelSpan image, ByteArray& out, std::string_view comment = {});
    void encode(const std::uint32_t* pixels, int width, int height, ByteArray& out, std::string_view comment = {});

    /// `out` becomes the entropy-coded data of the image alone. An empty image gives only the ending.
    void encodeRaw(ConstPixelSpan image, ByteArray& out);
    void encodeRaw(const std::uint32_t* pixels, int width, int height, ByteArray& out);
    /// With the size last set, which screen boxes keep at 16 × 16; `pixels` holds width × height words.
    void encodeRaw(const std::uint32_t* pixels, ByteArray& out);

private:
    void encodeImage(ConstPixelSpan image, ByteArray& out, bool withHeaders, std::string_view comment);
    void writeHeaders(jpeg::BitWriter& writer, int width, int height, std::string_view comment) const;
    void writeScan(jpeg::BitWriter& writer, ConstPixelSpan image) const;

    const jpeg::TransformKernels* m_kernels;
    unsigned char m_scale = 255;
    int m_width = 0;
    int m_height = 0;
    /// Luminance (0) and chrominance (1): the table entries in zigzag order as the DQT segment holds them, and the
    /// reciprocals that quantise, in column-major order with the transform's scale folded in.
    std::array<std::array<std::uint8_t, jpeg::kBlockLength>, 2> m_quantisation{};
    alignas(32) std::array<std::array<float, jpeg::kBlockLength>, 2> m_divisors{};
    std::array<jpeg::HuffmanEncodingTable, 2> m_dc;
    std::array<jpeg::HuffmanEncodingTable, 2> m_ac;
};
