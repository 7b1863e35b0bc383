#pragma once

class VideoFrame;

/// Scaling families beside the resampling of `VideoFrame`: nearest-neighbour reduction and enlargement by Bresenham
/// maps, four block reductions that average or sample in different ways, and a line-by-line integer scaler with an
/// averaging variant.
///
/// Source and target buffers follow the layout of `VideoFrame`; the target must hold targetWidth x targetHeight words
/// and is never allocated here. Nothing happens for a null buffer or an empty size. Nothing keeps state: calls may
/// run on several threads at once on different buffers.
class ImageScaling {
public:
    ImageScaling() = delete;

    /// Nearest reduction: each target pixel is the first source pixel of its block.
    static void shrinkPixelsF(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                              int targetWidth, int targetHeight);
    /// The frame reduced with `shrinkPixelsF`; it takes the new size, also when that is its current one. Nothing for
    /// a negative size; throws `VideoFrameException` when the pixel count overflows.
    static void shrinkFast(VideoFrame& frame, int width, int height);
    /// Nearest enlargement: each source pixel covers a block of target pixels.
    static void enlargePixels(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                              int targetWidth, int targetHeight);

    /// Running average over the blocks of `VideoFrame::shrinkPixels`: each later pixel of a block weighs as much as
    /// everything before it together.
    static void shrinkPixelsMediumQ(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                    int targetWidth, int targetHeight);
    /// Running average over blocks found by floating-point steps.
    static void shrinkPixelsM(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                              int targetWidth, int targetHeight);
    /// The truncated mean of each block, with the width ratio as the scale in both directions. Only reduces: nothing
    /// when the target is as wide as the source or wider.
    static void shrinkPixelsQ(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                              int targetWidth, int targetHeight);
    /// The top-left source pixel of each block found by floating-point steps.
    static void shrinkPixelsQF(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                               int targetWidth, int targetHeight);

    /// One row by integer Bresenham stepping.
    static void ScaleLine(unsigned int* target, const unsigned int* source, int sourceWidth, int targetWidth);
    /// A picture row by row with `ScaleLine`; a repeated source row copies the target row before it.
    static void ScaleRect(unsigned int* target, const unsigned int* source, int sourceWidth, int sourceHeight,
                          int targetWidth, int targetHeight);
    /// One row, averaging a pixel with its right neighbour where the step falls between them.
    static void ScaleLineAvg(const unsigned int* source, int sourceWidth, unsigned int* target, int targetWidth);
    /// A picture with the averaging of `ScaleLineAvg` along rows and between rows.
    static void ScaleRectAvg(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                             int targetWidth, int targetHeight);
};
