#pragma once

#include "base/Array.h"

class VideoFrame;

/// Byte forms of frames, import of device-independent bitmaps, and conversion between pixels and YUY2 video.
///
/// The byte form of a frame is width x height x 3 bytes in pixel order, red, green, blue per pixel (or blue, green,
/// red), without a header. Bitmaps and YUY2 pictures are stored bottom row first. Input buffers are trusted to hold
/// the sizes given. Nothing throws, nothing keeps state.
class PixelFormats {
public:
    PixelFormats() = delete;

    /// The compression code of YUY2 bitmaps: "YUY2" read as a little-endian 32-bit value.
    static constexpr int YUY2_COMPRESSION = 0x32595559;

    /// `out` becomes the R, G, B bytes of every pixel. Nothing for a null buffer, an empty size, or a byte count
    /// that would not fit an int.
    static void compactFrame(const unsigned int* buffer, int width, int height, ByteArray& out);
    static void compactFrame(const VideoFrame& frame, ByteArray& out);
    /// The same with the bytes of each pixel in the order B, G, R.
    static void compactFrameBGR(const unsigned int* buffer, int width, int height, ByteArray& out);
    static void compactFrameBGR(const VideoFrame& frame, ByteArray& out);
    /// `out` becomes width x height pixels read from R, G, B byte triples.
    static void uncompactFrame(const unsigned char* data, int width, int height, Array<unsigned int, int>& out);
    /// The frame takes the size (`VideoFrame::setSize`) and the pixels of the R, G, B byte form.
    static void uncompactFrame(VideoFrame& frame, const unsigned char* data, int width, int height);

    /// `out` becomes the width x height pixels of a bitmap, top row first: 16 bits per pixel as YUY2 (with
    /// `YUY2_COMPRESSION`) or as little-endian 5-6-5 words, 24 bits as blue, green, red, 32 bits as words; rows of
    /// 16 and 24 bits are padded to a multiple of 4 bytes. Other depths convert nothing.
    static void setBitmapPixels(const unsigned char* bits, int width, int height, unsigned char bitsPerPixel,
                                int compression, Array<unsigned int, int>& out);

    /// YUY2 (groups Y0, U, Y1, V for two pixels, rows of width x 2 bytes from the bottom) to pixels from the top. The
    /// first pixel of each later group takes the mean of its group's and the previous group's U and V. The width
    /// should be even; the last column of an odd width comes out black.
    static void convertYUY2toRGB(const unsigned char* yuy2, unsigned int* out, int width, int height);
    /// Pixels from the top to YUY2 from the bottom, the reverse of `convertYUY2toRGB`. The width should be even; the
    /// last column of an odd width is written as black.
    static void convertRGBtoYUY2(const unsigned int* pixels, unsigned char* yuy2, int width, int height);
};
