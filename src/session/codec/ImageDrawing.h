#pragma once

class VideoFrame;

/// Drawing and geometry on pixel buffers beyond what `VideoFrame` itself offers: lines, rectangles, a flood fill,
/// circles by other algorithms, an ellipse, characters, outlined text and numbers, and rotations.
///
/// Buffers follow the layout of `VideoFrame`, given with their width and height. Points and spans outside the buffer
/// are skipped as stated per operation; where an outline "stops", the whole drawing ends at its first point outside
/// and what it plotted before stays. Nothing throws, nothing keeps state: calls may run on several threads at once on
/// different buffers.
class ImageDrawing {
public:
    ImageDrawing() = delete;

    /// Row y from min(x1, x2) to max(x1, x2), clipped.
    static void hLine(unsigned int* buffer, int width, int height, int x1, int x2, int y, unsigned int colour);
    /// Column x from min(y1, y2) to max(y1, y2), clipped.
    static void vLine(unsigned int* buffer, int width, int height, int y1, int y2, int x, unsigned int colour);
    /// Bresenham line, both ends included; pixels outside are skipped and the line goes on.
    static void line(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2, unsigned int colour);
    /// Outline of the rectangle between two corners.
    static void rectangle(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2,
                          unsigned int colour);

    /// Most seeds a fill keeps pending; a fill that needs more stops part-way and keeps what it painted.
    static constexpr int FILL_SEED_LIMIT = 69999;
    /// Flood fill of the 4-connected area that has the colour of the seed (x, y), column by column.
    static void fill(unsigned int* buffer, int width, int height, int x, int y, unsigned int colour);

    /// Circle from square roots. Radius 0 sets only the centre; the filled form leaves the rows cy - radius and
    /// cy + radius empty.
    static void _circle(unsigned int* buffer, int width, int height, int cx, int cy, int radius, unsigned int colour,
                        bool filled);
    /// Midpoint circle with the decision value 1 - radius. Both forms first plot the four axis points and stop at
    /// the first of them outside.
    static void rasterCircle(unsigned int* buffer, int width, int height, int cx, int cy, int radius,
                             unsigned int colour, bool filled);
    /// Midpoint circle with the error -radius.
    static void rasterCircle2(unsigned int* buffer, int width, int height, int cx, int cy, int radius,
                              unsigned int colour, bool filled);
    /// Ellipse inscribed in the box of two corners, with half axes of half the box's sides (integer halves). A box
    /// with a side of 0 or 1 gives a line, or one point.
    static void ellipse(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2,
                        unsigned int colour, bool filled);

    /// One glyph of the built-in font at (x, y), painted as `VideoFrame::drawText` paints it. Nothing for bytes below
    /// 32 or from 128 up, or a size below 1.
    static void drawChar(VideoFrame& frame, int x, int y, char c, unsigned int colour, int size);
    /// Text with a one-pixel outline: the text in the outline colour shifted in all eight directions, then the text.
    static void drawTextOutline(VideoFrame& frame, int x, int y, const char* text, unsigned int colour,
                                unsigned int outlineColour, int size);

    /// A decimal number in the digit font, 6 x size pixels per character. Characters other than digits (the minus
    /// sign) draw nothing but keep their place.
    static void drawNumber(VideoFrame& frame, int x, int y, int number, unsigned int colour, int size);
    /// A number with a one-pixel outline in the outline colour.
    static void drawNumberOutline(VideoFrame& frame, int x, int y, int number, unsigned int colour,
                                  unsigned int outlineColour, int size);
    /// One digit (0 to 9), one pixel per cell, clipped.
    static void drawSingleNumber(VideoFrame& frame, int x, int y, unsigned char digit, unsigned int colour);
    /// One digit, size x size pixels per cell, placed with the clamping of `VideoFrame::bar`.
    static void drawSingleNumber2(VideoFrame& frame, int x, int y, unsigned char digit, unsigned int colour, int size);

    /// Reverses the order of the words: a half turn in place.
    static void rotate180(unsigned int* buffer, int width, int height);
    /// A clockwise quarter turn in place. The buffer then holds a picture `height` wide and `width` tall; the
    /// caller keeps track of the new size.
    static void rotate90(unsigned int* buffer, int width, int height);
    /// The counter-clockwise quarter turn, like `rotate90`.
    static void rotate270(unsigned int* buffer, int width, int height);

    /// The size of a width x height picture turned by `angle` radians: each side twice the largest corner distance
    /// from the centre along it, plus 2. Leaves the outputs alone for an empty size.
    static void calcRotationDestSize(int width, int height, float angle, int& outWidth, int& outHeight);
    static float max4(float a, float b, float c, float d);
    /// Turns `source` by `angle` radians into `target`, which takes the size of `calcRotationDestSize`. Corners
    /// that no source pixel reaches get the background; smooth interpolates between neighbours.
    static void rotate(const unsigned int* source, int width, int height, VideoFrame& target, float angle,
                       unsigned int background, bool smooth);
    /// Turns the frame itself.
    static void rotate(VideoFrame& frame, float angle, unsigned int background, bool smooth);
};
