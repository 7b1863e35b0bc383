#pragma once

#include "base/Array.h"

/// The program's one picture type: width x height pixels, one 32-bit word per pixel, rows top to bottom without
/// padding, so pixel (x, y) is word y x width + x.
///
/// A pixel word is 0x00RRGGBB. Bits 24 to 31 carry no meaning: operations that only move words keep them, drawing
/// writes the caller's colour as it stands, and operations that compute a colour from channels write 0 there. Captured
/// frames and encoder input must hold 0 in the top byte (see `importRgb32`), since the box encoder marks boxes it has
/// never sent with a set top byte.
///
/// The frame owns a pixel buffer and a scratch buffer for resampling. Both only grow, so a frame that keeps or
/// revisits its sizes allocates nothing after the first time. Copies are deep.
///
/// The static helpers work on a bare buffer given with its width and height, so the same code serves whole frames,
/// single boxes and buffers that belong to someone else. They clip what lies outside the buffer (`bar` clamps instead)
/// and do nothing for null buffers and empty sizes. Frames have no lock: a frame belongs to one thread at a time; the
/// static helpers keep no state and may run on several threads at once on different buffers.
class VideoFrame {
public:
    VideoFrame() = default;
    VideoFrame(const VideoFrame&) = default;
    VideoFrame& operator=(const VideoFrame&) = default;
    /// Leaves the source an empty 0 x 0 frame.
    VideoFrame(VideoFrame&& other) noexcept;
    VideoFrame& operator=(VideoFrame&& other) noexcept;
    ~VideoFrame() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Always width x height.
    int pixelCount() const { return m_pixels.count(); }
    unsigned int* pixels() { return m_pixels.items(); }
    const unsigned int* pixels() const { return m_pixels.items(); }

    /// Takes the size and sets every pixel to 0 when the size differs from the current one; nothing for the current
    /// size or a negative value. Throws `VideoFrameException` when width x height does not fit an int.
    void setSize(int width, int height);
    /// Takes the size and copies width x height words from `source`, which may lie in this frame's own buffer.
    /// Nothing for a null source or a negative value; throws `VideoFrameException` when the pixel count overflows.
    void setPixels(const unsigned int* source, int width, int height);
    /// `setPixels` from a border that sets the top byte, such as an X11 grab or a `QImage::Format_RGB32`: the copy
    /// has bits 24 to 31 cleared, so black is not taken for the encoder's mark of a box never sent.
    void importRgb32(const unsigned int* source, int width, int height);
    /// Writes the pixels with bits 24 to 31 set, as `QImage::Format_RGB32` wants them; `target` holds pixelCount().
    void exportRgb32(unsigned int* target) const;

    /// Writes the colour into every pixel.
    void clear(unsigned int colour);

    /// Resamples the picture to width x height with the static `stretchPixels` and takes that size; nothing for the
    /// current size or a negative value. A size of 0 leaves an empty frame of that size; an empty picture stretched
    /// to a larger size comes out black. Throws `VideoFrameException` when the pixel count overflows.
    void stretchPixels(int width, int height);
    /// Resamples `source` into the frame's pixels at the frame's current size.
    void stretchPixels(const unsigned int* source, int sourceWidth, int sourceHeight);
    /// Halves the frame in both directions (see the static `shrinkHalf`).
    void shrinkHalf();

    /// Draws text with the built-in font (see the static `drawText`).
    void drawText(int x, int y, const char* text, unsigned int colour, int size);

    /// Grows the scratch buffer to `count` words and returns it. Its contents mean nothing between operations.
    unsigned int* scratch(int count);
    /// Makes the first width x height words of the scratch buffer the picture and takes that size. The old pixels
    /// become the scratch buffer, so nothing is copied.
    void adoptScratch(int width, int height);

    /// width x height, or `VideoFrameException` when either is negative or the product does not fit an int.
    static int checkedPixelCount(int width, int height);

    /// Copies a width x height rectangle from (sourceX, sourceY) of `source` to (targetX, targetY) of `target`,
    /// clipped on both sides. Throws `VideoFrameException` when the clipped width comes out negative: a negative
    /// width, or a rectangle wholly left of the first column of either buffer (unless clipping ended the copy before).
    /// The buffers may be the same.
    static void copy(unsigned int* target, int targetWidth, int targetHeight, const unsigned int* source,
                     int sourceWidth, int sourceHeight, int targetX, int targetY, int width, int height, int sourceX,
                     int sourceY);
    /// Reverses the row order in place.
    static void flipYAxis(unsigned int* buffer, int width, int height);
    /// Mirrors every row in place.
    static void flipXAxis(unsigned int* buffer, int width, int height);
    /// The word at (x, y), or 0 outside the buffer.
    static unsigned int getPixel(const unsigned int* buffer, int width, int height, int x, int y);
    static void setPixel(unsigned int* buffer, int width, int height, int x, int y, unsigned int colour);
    /// Fills the rectangle between two corners, both included, after clamping every coordinate into the buffer: a bar
    /// wholly outside paints the nearest edge row or column.
    static void bar(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2, unsigned int colour);
    /// Midpoint circle, outline or filled. An outline ends for good at its first point outside the buffer; filled
    /// spans are clipped.
    static void circle(unsigned int* buffer, int width, int height, int cx, int cy, int radius, unsigned int colour,
                       bool filled);

    /// Resamples one buffer into another: a copy at equal sizes, bilinear `zoom` when the target is wider or at least
    /// 60 % of the source width, the exact `shrinkHalf` at 50 % with both sizes halved, and the box average
    /// `shrinkPixels` below 60 %. Only the widths choose; the height follows.
    static void stretchPixels(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                              int targetWidth, int targetHeight);
    /// Fixed-point bilinear (smooth) or nearest-neighbour resampling.
    static void zoom(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                     int targetWidth, int targetHeight, bool smooth);
    /// Box-average reduction: each target pixel is the truncated mean of the source block it stands for.
    static void shrinkPixels(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                             int targetWidth, int targetHeight);
    /// Writes the (width / 2) x (height / 2) picture of `source` into `target`: each pixel the floor average of a
    /// 2 x 2 block, per channel. An odd last row or column is dropped.
    static void shrinkHalf(unsigned int* target, const unsigned int* source, int width, int height);

    /// 16 grey levels 0x000000, 0x111111, ..., 0xFFFFFF.
    static void makeGray16Levels(unsigned int* buffer, int width, int height);
    // Keep 5, 4 or 3 bits per channel. The dropped bits are filled with ones, so each kept level stands for the top
    // of its range and black becomes 0x070707, 0x0F0F0F or 0x1F1F1F.
    static void decreaseColors15bit(unsigned int* buffer, int width, int height);
    static void decreaseColors12bit(unsigned int* buffer, int width, int height);
    static void decreaseColors9bit(unsigned int* buffer, int width, int height);

    /// Draws text with the built-in font from (x, y). A line feed starts a new line 9 x size lower at x; other bytes
    /// below 32 and from 128 up are skipped without a gap; every other character advances 8 x size. Ink cells are
    /// size x size blocks drawn with `bar`, so ink beyond the edge is clamped onto it.
    static void drawText(unsigned int* buffer, int width, int height, int x, int y, const char* text,
                         unsigned int colour, int size);

private:
    Array<unsigned int, int> m_pixels;
    Array<unsigned int, int> m_work;
    int m_width = 0;
    int m_height = 0;
};
