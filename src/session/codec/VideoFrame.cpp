/*
 * Keeps a picture as rows of pixel words and works on it with static functions over bare buffers,
 * to which the members mostly pass the frame's own buffer and size. Resampling a frame to a new
 * size takes three steps: reserve scratch words, write the new picture there while the old one is
 * still read, then swap the two buffers and take the new size. The ratio of the widths decides
 * which resampler runs. An overflow check comes before the frame's picture or size changes, so a
 * refused size leaves both as they were.
 */
#include "session/codec/VideoFrame.h"

#include "session/codec/BitmapFont.h"
#include "session/codec/Pixel.h"
#include "session/codec/VideoFrameException.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

namespace {

/// Below this share of the source width, in percent, a reduction averages whole blocks; from it on it interpolates.
constexpr int BOX_AVERAGE_BELOW_PERCENT = 60;
// The truncated percentage alone does not prove a halving: 101 to 51 columns also gives 50, so
// `stretchPixels` compares the sizes as well.
constexpr int HALF_PERCENT = 50;
/// The 16.16 fixed point of `zoom`.
constexpr int FRACTION_BITS = 16;
// Keeps the part of a position that lies between two source pixels: 0x18000 is pixel 1 with
// fraction 0x8000, one half.
constexpr long long FRACTION_MASK = (1LL << FRACTION_BITS) - 1;

unsigned int* rowOf(unsigned int* buffer, int width, int y)
{
    return buffer + pixel::offset(width, 0, y);
}
const unsigned int* rowOf(const unsigned int* buffer, int width, int y)
{
    return buffer + pixel::offset(width, 0, y);
}

/// One step of the fixed-point interpolation: a + f x (b - a) / 65536, the shift rounding towards minus infinity.
int interpolate(int a, int b, int fraction)
{
    // With channels of 0 to 255 and a fraction below 65536 the product stays under 2^24, so int is
    // wide enough. From 10 to 5 at 32768 the shift turns -2.5 into -3, which gives 7.
    return a + ((fraction * (b - a)) >> FRACTION_BITS);
}

/// Interpolates each channel of two words: a + f x (b - a) / 65536 per channel, bits 24 to 31 cleared.
unsigned int interpolateWords(unsigned int a, unsigned int b, int fraction)
{
    const auto channel = [=](int shift) {
        const int from = static_cast<int>((a >> shift) & 0xFF);
        const int to = static_cast<int>((b >> shift) & 0xFF);
        return static_cast<unsigned int>(interpolate(from, to, fraction) & 0xFF) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

/// The horizontal pass of the smooth zoom over one source row: target column j lies between source columns
/// offsets[j] and offsets[j] + right, at fractions[j].
void interpolateRow(const unsigned int* row, const std::vector<int>& offsets, const std::vector<int>& fractions,
                    std::ptrdiff_t right, unsigned int* out)
{
    const std::size_t n = offsets.size();
    for (std::size_t j = 0; j < n; ++j) {
        const unsigned int* p = row + offsets[j];
        out[j] = interpolateWords(p[0], p[right], fractions[j]);
    }
}

/// The step of `zoom` in 16.16 fixed point. For sizes below 2^24 this is exactly the truncated quotient that single
/// precision sizes and a double precision division would give.
long long zoomStep(int sourceSize, int targetSize, bool smooth)
{
    // The smooth span is one less, so that the last position still has a right neighbour. From 4
    // to 8 pixels the step is 3 x 65536 / 8 = 24576 and the last position 7 x 24576 is 2.625,
    // between pixels 2 and 3. Without smoothing the step is 32768 and the last position 3.5 falls
    // on pixel 3.
    const long long span = smooth ? sourceSize - 1LL : sourceSize;
    return (span << FRACTION_BITS) / targetSize;
}

/// The channel sums of the source pixels that fall into one target pixel of `shrinkPixels`.
struct BlockSum {
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    long long count = 0;

    // Replaces the whole sum by this one pixel, which also discards what the previous target row
    // left behind.
    void restart(unsigned int p) { *this = {pixel::red(p), pixel::green(p), pixel::blue(p), 1}; }
    void add(unsigned int p)
    {
        red += pixel::red(p);
        green += pixel::green(p);
        blue += pixel::blue(p);
        ++count;
    }
    unsigned int mean() const
    {
        // One pixel is its own mean, and a sum that never received a pixel gives black here
        // instead of a division by zero.
        if (count <= 1)
            return pixel::rgb(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
        return pixel::rgb(static_cast<int>(red / count), static_cast<int>(green / count),
                          static_cast<int>(blue / count));
    }
};

} // namespace

// The size is exchanged for 0 because a plain move of an int is a copy: the source would keep a
// size that its emptied buffer no longer matches.
VideoFrame::VideoFrame(VideoFrame&& other) noexcept
    : m_pixels(std::move(other.m_pixels))
    , m_work(std::move(other.m_work))
    , m_width(std::exchange(other.m_width, 0))
    , m_height(std::exchange(other.m_height, 0))
{
}

VideoFrame& VideoFrame::operator=(VideoFrame&& other) noexcept
{
    m_pixels = std::move(other.m_pixels);
    m_work = std::move(other.m_work);
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    return *this;
}

int VideoFrame::checkedPixelCount(int width, int height)
{
    // The product is formed in 64 bits so that an overflow shows instead of wrapping: 46341 x
    // 46341 is 2147488281, just above INT_MAX. The signs are tested separately because two
    // negative values have a positive product.
    const long long n = static_cast<long long>(width) * height;
    if (width < 0 || height < 0 || n > INT_MAX) {
        VideoFrameException exception;
        exception.setReason(QStringLiteral("%1 x %2 pixels do not fit a frame").arg(width).arg(height));
        throw exception;
    }
    return static_cast<int>(n);
}

void VideoFrame::setSize(int width, int height)
{
    if (width < 0 || height < 0 || (width == m_width && height == m_height))
        return;
    const int n = checkedPixelCount(width, height);
    m_pixels.setCount(n);
    // Words left from the old picture would sit in the wrong rows at the new width, so all of them
    // are overwritten.
    std::fill_n(pixels(), n, 0u);
    m_width = width;
    m_height = height;
}

void VideoFrame::setPixels(const unsigned int* source, int width, int height)
{
    if (source == nullptr || width < 0 || height < 0)
        return;
    const int n = checkedPixelCount(width, height);
    m_pixels.setCount(n);
    // A count of 0 skips the call, since memmove requires valid pointers even for zero bytes.
    if (n > 0)
        std::memmove(pixels(), source, static_cast<std::size_t>(n) * sizeof(unsigned int));
    m_width = width;
    m_height = height;
}

void VideoFrame::importRgb32(const unsigned int* source, int width, int height)
{
    if (source == nullptr || width < 0 || height < 0)
        return;
    const int n = checkedPixelCount(width, height);
    m_pixels.setCount(n);
    std::transform(source, source + n, pixels(), [](unsigned int p) { return p & pixel::RGB_MASK; });
    m_width = width;
    m_height = height;
}

void VideoFrame::exportRgb32(unsigned int* target) const
{
    if (target != nullptr)
        std::transform(m_pixels.begin(), m_pixels.end(), target, [](unsigned int p) { return p | 0xFF000000u; });
}

void VideoFrame::clear(unsigned int colour)
{
    std::fill(m_pixels.begin(), m_pixels.end(), colour);
}

void VideoFrame::stretchPixels(int width, int height)
{
    if (width < 0 || height < 0 || (width == m_width && height == m_height))
        return;
    const int n = checkedPixelCount(width, height);
    // The resamplers read source pixels after they have written target pixels, so the result must
    // not go into the buffer that is being read.
    unsigned int* target = scratch(n);
    // The static function returns without writing when the source is empty, which would leave old
    // scratch words to become the picture.
    if (m_pixels.isEmpty())
        std::fill_n(target, n, 0u);
    else
        stretchPixels(pixels(), m_width, m_height, target, width, height);
    adoptScratch(width, height);
}

void VideoFrame::stretchPixels(const unsigned int* source, int sourceWidth, int sourceHeight)
{
    // The frame keeps its size and only its pixels change. An empty frame or an empty source
    // therefore leaves everything as it was.
    stretchPixels(source, sourceWidth, sourceHeight, pixels(), m_width, m_height);
}

void VideoFrame::shrinkHalf()
{
    // Truncating halves: 5 x 3 becomes 2 x 1, and a frame one pixel wide or high ends up empty.
    // The product below is at most a quarter of the current pixel count, so it cannot overflow.
    const int width = m_width / 2;
    const int height = m_height / 2;
    unsigned int* target = scratch(width * height);
    shrinkHalf(target, pixels(), m_width, m_height);
    adoptScratch(width, height);
}

void VideoFrame::drawText(int x, int y, const char* text, unsigned int colour, int size)
{
    drawText(pixels(), m_width, m_height, x, y, text, colour, size);
}

unsigned int* VideoFrame::scratch(int count)
{
    // A negative count is taken as 0. The returned pointer should not be kept across another
    // `scratch` or `adoptScratch`, which may resize the buffer or give it another role.
    m_work.setCount(std::max(count, 0));
    return m_work.items();
}

void VideoFrame::adoptScratch(int width, int height)
{
    // Checked before the swap, so that an exception leaves both buffers in their roles.
    const int n = checkedPixelCount(width, height);
    m_pixels.swap(m_work);
    // The buffer that arrives from the swap has the count last asked of `scratch`, which may
    // exceed the picture. Setting it here keeps `pixelCount()` equal to width x height.
    m_pixels.setCount(n);
    m_width = width;
    m_height = height;
}

void VideoFrame::copy(unsigned int* target, int targetWidth, int targetHeight, const unsigned int* source,
                      int sourceWidth, int sourceHeight, int targetX, int targetY, int width, int height, int sourceX,
                      int sourceY)
{
    if (target == nullptr || source == nullptr || sourceWidth <= 0 || sourceHeight <= 0 || targetX > targetWidth ||
        targetY > targetHeight)
        return;
    // Wide integers: clipping adds and subtracts coordinates that the caller may give at the ends of the int range.
    long long tx = targetX, ty = targetY, w = width, h = height, sx = sourceX, sy = sourceY;
    // What lies left of the target is cut from the source side too, so the remaining pixels keep
    // their places: targetX -3 with width 10 and sourceX 0 becomes column 0, width 7, source
    // column 3.
    if (tx < 0) {
        w += tx;
        sx -= tx;
        tx = 0;
    }
    if (ty < 0) {
        h += ty;
        sy -= ty;
        ty = 0;
    }
    // Limits the width to the room right of the target column. A column equal to the target width
    // leaves 0, which ends the copy quietly further down.
    w = std::min<long long>(w, targetWidth - tx);
    h = std::min<long long>(h, targetHeight - ty);
    if (sx >= sourceWidth || sy >= sourceHeight)
        return;
    // The mirror case: sourceX -4 with targetX 2 and width 10 becomes source column 0, target
    // column 6, width 6. The target limit set above still holds, because the width loses exactly
    // what the target column gains.
    if (sx < 0) {
        w += sx;
        tx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        ty -= sy;
        sy = 0;
    }
    w = std::min<long long>(w, sourceWidth - sx);
    // Tested before the height, so a negative width is reported even when there are no rows to
    // copy. A height of 0 or less is just nothing to do.
    if (w < 0)
        throw VideoFrameException();
    h = std::min<long long>(h, sourceHeight - sy);
    if (h <= 0 || w == 0)
        return;
    const auto bytes = static_cast<std::size_t>(w) * sizeof(unsigned int);
    for (long long r = 0; r < h; ++r) {
        unsigned int* to = target + (ty + r) * targetWidth + tx;
        const unsigned int* from = source + (sy + r) * sourceWidth + sx;
        std::memmove(to, from, bytes);
    }
}

void VideoFrame::flipYAxis(unsigned int* buffer, int width, int height)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    // The two rows move towards each other and stop when they meet. With height 5, rows 0 and 4
    // and rows 1 and 3 are exchanged, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rowOf(buffer, width, top), rowOf(buffer, width, top) + width, rowOf(buffer, width, bottom));
}

void VideoFrame::flipXAxis(unsigned int* buffer, int width, int height)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    for (int y = 0; y < height; ++y)
        std::reverse(rowOf(buffer, width, y), rowOf(buffer, width, y) + width);
}

unsigned int VideoFrame::getPixel(const unsigned int* buffer, int width, int height, int x, int y)
{
    // The 0 returned outside cannot be told from a black pixel inside.
    if (buffer == nullptr || !pixel::inside(width, height, x, y))
        return 0;
    return buffer[pixel::offset(width, x, y)];
}

void VideoFrame::setPixel(unsigned int* buffer, int width, int height, int x, int y, unsigned int colour)
{
    if (buffer != nullptr)
        pixel::plot(buffer, width, height, x, y, colour);
}

void VideoFrame::bar(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2, unsigned int colour)
{
    // This test must come before the clamping: `std::clamp` is undefined when its upper bound,
    // here width - 1 or height - 1, is below 0.
    if (pixel::isEmpty(buffer, width, height))
        return;
    x1 = std::clamp(x1, 0, width - 1);
    x2 = std::clamp(x2, 0, width - 1);
    y1 = std::clamp(y1, 0, height - 1);
    y2 = std::clamp(y2, 0, height - 1);
    // The corners may come in any order. In a buffer 10 wide, x1 = 15 and x2 = 12 both clamp to 9,
    // which gives left 9 and length 1.
    const int left = std::min(x1, x2);
    const int length = std::max(x1, x2) - left + 1;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        std::fill_n(buffer + pixel::offset(width, left, y), length, colour);
}

void VideoFrame::circle(unsigned int* buffer, int width, int height, int cx, int cy, int radius, unsigned int colour,
                        bool filled)
{
    if (pixel::isEmpty(buffer, width, height) || radius <= 0)
        return;
    int x = 0;
    int y = radius;
    // The sign of d tells whether y may stay for the next column. Radius 3 starts with d = -3 and
    // visits (0, 3), (1, 3) and (2, 2) with d = -3, 3 and 5, then stops because x has passed y.
    long long d = 3 - 2LL * radius;
    while (x <= y) {
        if (!pixel::circleStep(buffer, width, height, cx, cy, x, y, colour, filled))
            return;
        if (d < 0) {
            d += 4LL * x + 6;
        } else {
            // The update uses y as it was for the point just drawn, so y may only be lowered
            // afterwards.
            d += 4LL * (x - y) + 10;
            --y;
        }
        ++x;
    }
}

void VideoFrame::stretchPixels(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                               int targetWidth, int targetHeight)
{
    if (pixel::isEmpty(source, sourceWidth, sourceHeight) || pixel::isEmpty(target, targetWidth, targetHeight))
        return;
    // This path keeps bits 24 to 31 of the words, while the resampling paths below clear them.
    if (sourceWidth == targetWidth && sourceHeight == targetHeight) {
        std::memmove(target, source,
                     static_cast<std::size_t>(pixel::count(sourceWidth, sourceHeight)) * sizeof(unsigned int));
        return;
    }
    if (targetWidth > sourceWidth) {
        zoom(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, true);
        return;
    }
    // Truncated, so 1000 to 599 columns counts as 59 and is averaged, while 1000 to 600 is
    // interpolated. A change of height alone gives 100 and goes to `zoom`, however small the new
    // height is.
    const long long percent = targetWidth * 100LL / sourceWidth;
    // Both sizes must be halved: 200 x 100 to 100 x 80 is also 50 percent, but goes to
    // `shrinkPixels`.
    if (percent == HALF_PERCENT && sourceHeight >= 2 && targetWidth == sourceWidth / 2 &&
        targetHeight == sourceHeight / 2)
        shrinkHalf(target, source, sourceWidth, sourceHeight);
    else if (percent < BOX_AVERAGE_BELOW_PERCENT)
        shrinkPixels(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
    else
        zoom(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, true);
}

void VideoFrame::zoom(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                      int targetWidth, int targetHeight, bool smooth)
{
    if (pixel::isEmpty(source, sourceWidth, sourceHeight) || pixel::isEmpty(target, targetWidth, targetHeight))
        return;
    const long long stepX = zoomStep(sourceWidth, targetWidth, smooth);
    const long long stepY = zoomStep(sourceHeight, targetHeight, smooth);
    // The column positions are the same in every row, so they are worked out once.
    std::vector<int> offsets(static_cast<std::size_t>(targetWidth));
    std::vector<int> fractions(offsets.size());
    for (std::size_t j = 0; j < offsets.size(); ++j) {
        // 64 bits are needed because a position in 16.16 passes the int range from source column
        // 32768 on. From 4 to 8 pixels with smoothing, column 3 is at 3 x 24576 = 73728, which is
        // offset 1 and fraction 8192, one eighth.
        const long long position = static_cast<long long>(j) * stepX;
        offsets[j] = static_cast<int>(position >> FRACTION_BITS);
        fractions[j] = static_cast<int>(position & FRACTION_MASK);
    }
    // Takes the pixel at the truncated position and moves whole words, top byte included. From 4
    // to 8 columns the source columns are 0, 0, 1, 1, 2, 2, 3, 3.
    if (!smooth) {
        for (int i = 0; i < targetHeight; ++i) {
            const unsigned int* in = rowOf(source, sourceWidth, static_cast<int>((i * stepY) >> FRACTION_BITS));
            unsigned int* out = rowOf(target, targetWidth, i);
            for (int j = 0; j < targetWidth; ++j)
                out[j] = in[offsets[static_cast<std::size_t>(j)]];
        }
        return;
    }
    // The smooth steps keep every right and lower neighbour inside the source, except in a source one pixel wide or
    // high, whose only column or row is its own neighbour.
    const std::ptrdiff_t right = sourceWidth > 1 ? 1 : 0;
    const int below = sourceHeight > 1 ? 1 : 0;
    // Each source row is interpolated along x once and kept while the target rows still need it; the rows are then
    // interpolated against each other in a loop the compiler vectorises.
    std::vector<unsigned int> upper(offsets.size());
    std::vector<unsigned int> lower(offsets.size());
    // The source rows that the two buffers hold. -1 matches no row, so the first target row fills
    // them.
    int upperRow = -1;
    int lowerRow = -1;
    for (int i = 0; i < targetHeight; ++i) {
        const long long position = i * stepY;
        const int top = static_cast<int>(position >> FRACTION_BITS);
        const int fy = static_cast<int>(position & FRACTION_MASK);
        if (top != upperRow) {
            // When the position moves on by one source row, the old lower row becomes the upper
            // one and only a new lower row must be computed. The row numbers are swapped along
            // with the buffers, or a later comparison would trust the wrong contents.
            if (top == lowerRow) {
                upper.swap(lower);
                std::swap(upperRow, lowerRow);
            } else {
                interpolateRow(rowOf(source, sourceWidth, top), offsets, fractions, right, upper.data());
                upperRow = top;
            }
        }
        const int bottom = top + below;
        // The two rows are equal only in a source one row high. The upper buffer then serves as
        // both, and the lower one stays unused.
        if (bottom != top && bottom != lowerRow) {
            interpolateRow(rowOf(source, sourceWidth, bottom), offsets, fractions, right, lower.data());
            lowerRow = bottom;
        }
        const unsigned int* under = bottom == top ? upper.data() : lower.data();
        unsigned int* out = rowOf(target, targetWidth, i);
        for (int j = 0; j < targetWidth; ++j)
            out[j] = interpolateWords(upper[static_cast<std::size_t>(j)], under[j], fy);
    }
}

void VideoFrame::shrinkPixels(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                              int targetWidth, int targetHeight)
{
    if (pixel::isEmpty(source, sourceWidth, sourceHeight) || pixel::isEmpty(target, targetWidth, targetHeight))
        return;
    const std::vector<int> column = pixel::blockColumns(sourceWidth, targetWidth);
    // The sums are not cleared between target rows. `restart` does that at the first source pixel
    // of each block.
    std::vector<BlockSum> sums(static_cast<std::size_t>(targetWidth));
    int row = 0;
    const auto writeRow = [&] {
        // Rows beyond the target height are dropped instead of being written past the buffer.
        if (row >= targetHeight)
            return;
        unsigned int* out = rowOf(target, targetWidth, row);
        for (int j = 0; j < targetWidth; ++j)
            out[j] = sums[static_cast<std::size_t>(j)].mean();
    };
    // A source row that does not complete a target row is summed together with the next one.
    pixel::BlockRows rows(sourceHeight, targetHeight);
    bool sameRow = false;
    bool wroteRow = false;
    for (int y = 0; y < sourceHeight; ++y) {
        const unsigned int* in = rowOf(source, sourceWidth, y);
        for (int x = 0; x < sourceWidth; ++x) {
            const int j = column[static_cast<std::size_t>(x)];
            BlockSum& sum = sums[static_cast<std::size_t>(j)];
            // A pixel opens a block only in the first source row of a target row and only where
            // the target column changes. With columns 0, 0, 1, 1 the first row restarts at x = 0
            // and x = 2 and adds at 1 and 3; a second row of the same target row adds all four, so
            // each sum counts 4 pixels.
            if (sameRow || (x > 0 && column[static_cast<std::size_t>(x - 1)] == j))
                sum.add(in[x]);
            else
                sum.restart(in[x]);
        }
        wroteRow = rows.endsTargetRow();
        if (wroteRow) {
            writeRow();
            ++row;
        }
        sameRow = !wroteRow;
    }
    // Source rows after the last completed target row are still waiting in the sums. They are
    // written as a row of their own, and `mean` divides by the pixels actually counted.
    if (!wroteRow)
        writeRow();
}

void VideoFrame::shrinkHalf(unsigned int* target, const unsigned int* source, int width, int height)
{
    if (target == nullptr || pixel::isEmpty(source, width, height))
        return;
    const int targetWidth = width / 2;
    for (int y = 0; y < height / 2; ++y) {
        // Target row y reads source rows 2y and 2y + 1. With height 5, y ends at 1, so rows 0 to 3
        // are read and `bottom` stays inside the source.
        const unsigned int* top = rowOf(source, width, 2 * y);
        const unsigned int* bottom = top + width;
        unsigned int* out = rowOf(target, targetWidth, y);
        for (int x = 0; x < targetWidth; ++x) {
            const unsigned int upper = pixel::average(top[2 * x], top[2 * x + 1]);
            const unsigned int lower = pixel::average(bottom[2 * x], bottom[2 * x + 1]);
            out[x] = pixel::average(upper, lower) & pixel::RGB_MASK;
        }
    }
}

void VideoFrame::makeGray16Levels(unsigned int* buffer, int width, int height)
{
    // The channel sum of 0 to 765 divided by 48 gives a level of 0 to 15, and the factor repeats
    // that digit in all six places: 0x804020 sums to 224, level 4, and becomes 0x444444.
    pixel::transform(buffer, width, height,
                     [](unsigned int p) { return static_cast<unsigned int>(pixel::sum(p) / 48) * 0x111111u; });
}

void VideoFrame::decreaseColors15bit(unsigned int* buffer, int width, int height)
{
    // 0x123456 becomes 0x173757. Applying it again changes nothing, and the mask clears the top
    // byte.
    pixel::transform(buffer, width, height, [](unsigned int p) { return (p & 0xF8F8F8) | 0x070707; });
}

void VideoFrame::decreaseColors12bit(unsigned int* buffer, int width, int height)
{
    pixel::transform(buffer, width, height, [](unsigned int p) { return (p & 0xF0F0F0) | 0x0F0F0F; });
}

void VideoFrame::decreaseColors9bit(unsigned int* buffer, int width, int height)
{
    // Eight levels remain per channel, 0x1F, 0x3F and so on up to 0xFF: 0x123456 becomes 0x1F3F5F.
    pixel::transform(buffer, width, height, [](unsigned int p) { return (p & 0xE0E0E0) | 0x1F1F1F; });
}

void VideoFrame::drawText(unsigned int* buffer, int width, int height, int x, int y, const char* text,
                          unsigned int colour, int size)
{
    if (text == nullptr)
        return;
    constexpr char LINE_FEED = '\n';
    // The pen is kept in 64 bits and limited only when it is handed on. A wrapped coordinate would
    // change sign and move the text to the opposite side.
    const auto saturate = [](long long value) {
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    };
    long long penX = x;
    long long penY = y;
    for (const char* c = text; *c != 0; ++c) {
        if (*c == LINE_FEED) {
            penX = x;
            penY += static_cast<long long>(BitmapFont::ROWS) * size;
            continue;
        }
        // A character without a glyph is left before the pen moves, so it takes no room. The line
        // feed has to be handled ahead of this test.
        if (BitmapFont::glyph(*c) == nullptr)
            continue;
        BitmapFont::paint(buffer, width, height, saturate(penX), saturate(penY), *c, colour, size);
        penX += static_cast<long long>(BitmapFont::COLUMNS) * size;
    }
}
