#include "session/codec/ImageScaling.h"

#include "session/codec/ImageEnlarger.h"
#include "session/codec/ImageShrinker.h"
#include "session/codec/Pixel.h"
#include "session/codec/VideoFrame.h"

#include <algorithm>
#include <vector>

namespace {

bool eitherEmpty(const unsigned int* source, int sourceWidth, int sourceHeight, const unsigned int* target,
                 int targetWidth, int targetHeight)
{
    return pixel::isEmpty(source, sourceWidth, sourceHeight) || pixel::isEmpty(target, targetWidth, targetHeight);
}

/// The per-channel floor average that the running-average reductions blend with; bits 24 to 31 are 0.
unsigned int blend(unsigned int old, unsigned int next)
{
    return pixel::average(old, next) & pixel::RGB_MASK;
}

/// Positions found by adding a floating-point step: source position k lies at trunc(k x step), within 0 to limit - 1.
class FloatSteps {
public:
    FloatSteps(int target, int source, int limit)
        : m_step(static_cast<double>(target) / source)
        , m_limit(limit - 1)
    {
    }

    /// The position of the current source position; then moves to the next one.
    int next()
    {
        const int position = std::min(static_cast<int>(m_sum), m_limit);
        m_sum += m_step;
        return position;
    }

private:
    double m_step;
    int m_limit;
    double m_sum = 0;
};

/// Walks the source in rows, telling for each pixel its target position and whether it opens its block: the first
/// pixel of a target column in the first source row of a target row.
template <typename Visit>
void walkFloatBlocks(const unsigned int* source, int sourceWidth, int sourceHeight, int targetWidth, int targetHeight,
                     Visit visit)
{
    FloatSteps rows(targetHeight, sourceHeight, targetHeight);
    int previousRow = -1;
    for (int y = 0; y < sourceHeight; ++y) {
        const int row = rows.next();
        const bool newRow = row != previousRow;
        FloatSteps columns(targetWidth, sourceWidth, targetWidth);
        int previousColumn = -1;
        const unsigned int* in = source + pixel::offset(sourceWidth, 0, y);
        for (int x = 0; x < sourceWidth; ++x) {
            const int column = columns.next();
            visit(pixel::offset(targetWidth, column, row), in[x], newRow && column != previousColumn);
            previousColumn = column;
        }
        previousRow = row;
    }
}

/// The source blocks of `shrinkPixelsQ` along one direction: block i runs from `first[i]` to `last[i]`.
struct AreaBlocks {
    std::vector<int> first;
    std::vector<int> last;

    AreaBlocks(int count, int limit, double ratio)
    {
        first.resize(static_cast<std::size_t>(count));
        last.resize(static_cast<std::size_t>(count));
        double f = -0.5 / ratio;
        int previousLast = -1;
        for (std::size_t i = 0; i < first.size(); ++i) {
            f += 1 / ratio;
            const int end = std::min(static_cast<int>(f) + 1, limit - 1);
            first[i] = previousLast + 1;
            last[i] = end;
            previousLast = std::max(previousLast, end);
        }
    }
};

} // namespace

void ImageScaling::shrinkPixelsF(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                 int targetWidth, int targetHeight)
{
    ImageShrinker().shrink(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
}

void ImageScaling::shrinkFast(VideoFrame& frame, int width, int height)
{
    if (width < 0 || height < 0)
        return;
    const int n = VideoFrame::checkedPixelCount(width, height);
    unsigned int* target = frame.scratch(n);
    if (frame.pixelCount() == 0)
        std::fill_n(target, n, 0u);
    else
        shrinkPixelsF(frame.pixels(), frame.width(), frame.height(), target, width, height);
    frame.adoptScratch(width, height);
}

void ImageScaling::enlargePixels(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                 int targetWidth, int targetHeight)
{
    ImageEnlarger().enlarge(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
}

void ImageScaling::shrinkPixelsMediumQ(const unsigned int* source, int sourceWidth, int sourceHeight,
                                       unsigned int* target, int targetWidth, int targetHeight)
{
    if (eitherEmpty(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight))
        return;
    const std::vector<int> column = pixel::blockColumns(sourceWidth, targetWidth);
    pixel::BlockRows rows(sourceHeight, targetHeight);
    int row = 0;
    bool sameRow = false;
    for (int y = 0; y < sourceHeight; ++y) {
        const unsigned int* in = source + pixel::offset(sourceWidth, 0, y);
        unsigned int* out = target + pixel::offset(targetWidth, 0, std::min(row, targetHeight - 1));
        for (int x = 0; x < sourceWidth; ++x) {
            const int j = column[static_cast<std::size_t>(x)];
            const bool sameBlock = sameRow || (x > 0 && column[static_cast<std::size_t>(x - 1)] == j);
            out[j] = sameBlock ? blend(out[j], in[x]) : in[x];
        }
        sameRow = !rows.endsTargetRow();
        if (!sameRow)
            ++row;
    }
}

void ImageScaling::shrinkPixelsM(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                 int targetWidth, int targetHeight)
{
    if (eitherEmpty(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight))
        return;
    walkFloatBlocks(source, sourceWidth, sourceHeight, targetWidth, targetHeight,
                    [target](std::ptrdiff_t to, unsigned int p, bool opensBlock) {
                        target[to] = opensBlock ? p : blend(target[to], p);
                    });
}

void ImageScaling::shrinkPixelsQ(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                 int targetWidth, int targetHeight)
{
    if (eitherEmpty(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight))
        return;
    const double ratio = static_cast<double>(targetWidth) / sourceWidth;
    if (ratio >= 1 || ratio <= 0)
        return;
    const AreaBlocks columns(targetWidth, sourceWidth, ratio);
    const AreaBlocks rows(targetHeight, sourceHeight, ratio);
    for (int j = 0; j < targetHeight; ++j) {
        const int top = rows.first[static_cast<std::size_t>(j)];
        const int bottom = rows.last[static_cast<std::size_t>(j)];
        for (int i = 0; i < targetWidth; ++i) {
            const int left = columns.first[static_cast<std::size_t>(i)];
            const int right = columns.last[static_cast<std::size_t>(i)];
            if (top > bottom || left > right)
                continue;
            long long red = 0, green = 0, blue = 0;
            for (int y = top; y <= bottom; ++y) {
                const unsigned int* in = source + pixel::offset(sourceWidth, 0, y);
                for (int x = left; x <= right; ++x) {
                    red += pixel::red(in[x]);
                    green += pixel::green(in[x]);
                    blue += pixel::blue(in[x]);
                }
            }
            const long long count = static_cast<long long>(bottom - top + 1) * (right - left + 1);
            target[pixel::offset(targetWidth, i, j)] = pixel::rgb(
                static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
        }
    }
}

void ImageScaling::shrinkPixelsQF(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                  int targetWidth, int targetHeight)
{
    if (eitherEmpty(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight))
        return;
    walkFloatBlocks(source, sourceWidth, sourceHeight, targetWidth, targetHeight,
                    [target](std::ptrdiff_t to, unsigned int p, bool opensBlock) {
                        if (opensBlock)
                            target[to] = p;
                    });
}

void ImageScaling::ScaleLine(unsigned int* target, const unsigned int* source, int sourceWidth, int targetWidth)
{
    if (target == nullptr || source == nullptr || sourceWidth <= 0 || targetWidth <= 0)
        return;
    const int step = sourceWidth / targetWidth;
    const int fraction = sourceWidth % targetWidth;
    int error = 0;
    for (int k = 0; k < targetWidth; ++k) {
        target[k] = *source;
        source += step;
        error += fraction;
        if (error >= targetWidth) {
            error -= targetWidth;
            ++source;
        }
    }
}

void ImageScaling::ScaleRect(unsigned int* target, const unsigned int* source, int sourceWidth, int sourceHeight,
                             int targetWidth, int targetHeight)
{
    if (eitherEmpty(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight))
        return;
    const int rowStep = sourceHeight / targetHeight;
    const int fraction = sourceHeight % targetHeight;
    int error = 0;
    int row = 0;
    int previousRow = -1;
    for (int k = 0; k < targetHeight; ++k) {
        unsigned int* out = target + pixel::offset(targetWidth, 0, k);
        if (row == previousRow) {
            std::copy_n(out - targetWidth, targetWidth, out);
        } else {
            ScaleLine(out, source + pixel::offset(sourceWidth, 0, row), sourceWidth, targetWidth);
            previousRow = row;
        }
        row += rowStep;
        error += fraction;
        if (error >= targetHeight) {
            error -= targetHeight;
            ++row;
        }
    }
}

void ImageScaling::ScaleLineAvg(const unsigned int* source, int sourceWidth, unsigned int* target, int targetWidth)
{
    if (target == nullptr || source == nullptr || sourceWidth <= 0 || targetWidth <= 0)
        return;
    const int step = sourceWidth / targetWidth;
    const int fraction = sourceWidth % targetWidth;
    // An enlargement ends in a run of copies of the last word, where there is no right neighbour to average with.
    const int tail = targetWidth >= sourceWidth ? targetWidth / (2 * sourceWidth) + 1 : 0;
    int error = 0;
    int position = 0;
    for (int k = 0; k < targetWidth - tail; ++k) {
        unsigned int p = source[position];
        if (error >= targetWidth / 2)
            p = pixel::average(p, source[std::min(position + 1, sourceWidth - 1)]);
        target[k] = p;
        position += step + (error + fraction >= targetWidth ? 1 : 0);
        error += fraction;
        if (error >= targetWidth)
            error -= targetWidth;
    }
    std::fill(target + targetWidth - tail, target + targetWidth, source[std::min(position, sourceWidth - 1)]);
}

void ImageScaling::ScaleRectAvg(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                                int targetWidth, int targetHeight)
{
    if (eitherEmpty(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight))
        return;
    const int rowStep = sourceHeight / targetHeight;
    const int fraction = sourceHeight % targetHeight;
    const int tail = targetHeight >= sourceHeight ? targetHeight / (2 * sourceHeight) + 1 : 0;
    std::vector<unsigned int> current(static_cast<std::size_t>(targetWidth));
    std::vector<unsigned int> ahead(static_cast<std::size_t>(targetWidth));
    const auto scaleRow = [&](int row, std::vector<unsigned int>& into) {
        ScaleLineAvg(source + pixel::offset(sourceWidth, 0, std::min(row, sourceHeight - 1)), sourceWidth, into.data(),
                     targetWidth);
    };
    const auto writeRow = [&](int k) {
        std::copy(current.begin(), current.end(), target + pixel::offset(targetWidth, 0, k));
    };
    int error = 0;
    int row = 0;
    int previousRow = -1;
    int previousAhead = -1;
    for (int k = 0; k < targetHeight - tail; ++k) {
        if (row != previousRow) {
            if (row == previousAhead)
                current.swap(ahead);
            else
                scaleRow(row, current);
        }
        if (error >= targetHeight / 2) {
            const int next = std::min(row + 1, sourceHeight - 1);
            if (next != previousAhead) {
                scaleRow(next, ahead);
                for (std::size_t w = 0; w < current.size(); ++w)
                    current[w] = pixel::average(current[w], ahead[w]);
            }
            previousAhead = next;
        }
        writeRow(k);
        previousRow = row;
        row += rowStep + (error + fraction >= targetHeight ? 1 : 0);
        error += fraction;
        if (error >= targetHeight)
            error -= targetHeight;
    }
    if (tail > 0 && row != previousRow)
        scaleRow(row, current);
    for (int k = targetHeight - tail; k < targetHeight; ++k)
        writeRow(k);
}
