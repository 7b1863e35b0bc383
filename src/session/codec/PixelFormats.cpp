#include "session/codec/PixelFormats.h"

#include "session/codec/Pixel.h"
#include "session/codec/VideoFrame.h"

#include <climits>
#include <cstring>

namespace {

constexpr int BYTES_PER_PIXEL = 3;
constexpr int YUY2_BYTES_PER_PIXEL = 2;
/// Two pixels in four bytes: Y0, U, Y1, V.
constexpr int YUY2_GROUP_BYTES = 4;

/// Rows of device-independent bitmaps are padded to a multiple of 4 bytes.
std::ptrdiff_t paddedRow(int width, int bytesPerPixel)
{
    return (static_cast<std::ptrdiff_t>(width) * bytesPerPixel + 3) & ~3;
}

/// Byte forms of width x height pixels, `order` giving the shift of the first, second and third byte.
void compact(const unsigned int* buffer, int width, int height, ByteArray& out, const int (&order)[3])
{
    if (pixel::isEmpty(buffer, width, height) || pixel::count(width, height) > INT_MAX / BYTES_PER_PIXEL)
        return;
    const std::ptrdiff_t n = pixel::count(width, height);
    out.setCount(static_cast<int>(n * BYTES_PER_PIXEL));
    unsigned char* to = out.items();
    for (std::ptrdiff_t i = 0; i < n; ++i, to += BYTES_PER_PIXEL) {
        for (int b = 0; b < BYTES_PER_PIXEL; ++b)
            to[b] = static_cast<unsigned char>(buffer[i] >> order[b]);
    }
}

constexpr int RGB_ORDER[3] = {16, 8, 0};
constexpr int BGR_ORDER[3] = {0, 8, 16};

void uncompact(const unsigned char* data, std::ptrdiff_t n, unsigned int* out)
{
    for (std::ptrdiff_t i = 0; i < n; ++i, data += BYTES_PER_PIXEL)
        out[i] = pixel::rgb(data[0], data[1], data[2]);
}

int yuvChannel(long long value)
{
    return pixel::clampChannel(static_cast<int>(value >> 16));
}

unsigned int yuvToRgb(int y, int u, int v)
{
    const long long c = y - 16;
    const long long d = u - 128;
    const long long e = v - 128;
    return pixel::rgb(yuvChannel(76309 * c + 104595 * e + 32768), yuvChannel(76309 * c - 25625 * d - 53281 * e + 32768),
                      yuvChannel(76309 * c + 132252 * d + 32768));
}

int luma(unsigned int p)
{
    return (16829 * pixel::red(p) + 33039 * pixel::green(p) + 6416 * pixel::blue(p) + 0x108000) >> 16;
}

} // namespace

void PixelFormats::compactFrame(const unsigned int* buffer, int width, int height, ByteArray& out)
{
    compact(buffer, width, height, out, RGB_ORDER);
}

void PixelFormats::compactFrame(const VideoFrame& frame, ByteArray& out)
{
    compact(frame.pixels(), frame.width(), frame.height(), out, RGB_ORDER);
}

void PixelFormats::compactFrameBGR(const unsigned int* buffer, int width, int height, ByteArray& out)
{
    compact(buffer, width, height, out, BGR_ORDER);
}

void PixelFormats::compactFrameBGR(const VideoFrame& frame, ByteArray& out)
{
    compact(frame.pixels(), frame.width(), frame.height(), out, BGR_ORDER);
}

void PixelFormats::uncompactFrame(const unsigned char* data, int width, int height, Array<unsigned int, int>& out)
{
    if (pixel::isEmpty(data, width, height))
        return;
    out.setCount(VideoFrame::checkedPixelCount(width, height));
    uncompact(data, out.count(), out.items());
}

void PixelFormats::uncompactFrame(VideoFrame& frame, const unsigned char* data, int width, int height)
{
    frame.setSize(width, height);
    if (!pixel::isEmpty(data, width, height))
        uncompact(data, frame.pixelCount(), frame.pixels());
}

void PixelFormats::setBitmapPixels(const unsigned char* bits, int width, int height, unsigned char bitsPerPixel,
                                   int compression, Array<unsigned int, int>& out)
{
    if (pixel::isEmpty(bits, width, height))
        return;
    out.setCount(VideoFrame::checkedPixelCount(width, height));
    unsigned int* pixels = out.items();
    switch (bitsPerPixel) {
    case 16:
        if (compression == YUY2_COMPRESSION) {
            convertYUY2toRGB(bits, pixels, width, height);
            break;
        }
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = bits + y * paddedRow(width, 2);
            for (int x = 0; x < width; ++x) {
                const unsigned int v = row[2 * x] | row[2 * x + 1] << 8;
                pixels[pixel::offset(width, x, y)] = ((v << 8) & 0xF80000) | ((v << 5) & 0xFC00) | ((v << 3) & 0xF8);
            }
        }
        break;
    case 24:
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = bits + y * paddedRow(width, 3);
            for (int x = 0; x < width; ++x)
                pixels[pixel::offset(width, x, y)] = pixel::rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        }
        break;
    case 32:
        std::memcpy(pixels, bits, static_cast<std::size_t>(out.count()) * sizeof(unsigned int));
        break;
    default:
        return;
    }
    // Bitmaps store the bottom row first. The YUY2 conversion has turned its rows already, so this turns them back:
    // YUY2 pictures keep their row order.
    VideoFrame::flipYAxis(pixels, width, height);
}

void PixelFormats::convertYUY2toRGB(const unsigned char* yuy2, unsigned int* out, int width, int height)
{
    if (out == nullptr || pixel::isEmpty(yuy2, width, height))
        return;
    const int groups = width / 2;
    for (int i = 0; i < height; ++i) {
        const unsigned char* group = yuy2 + static_cast<std::ptrdiff_t>(height - 1 - i) * width * YUY2_BYTES_PER_PIXEL;
        unsigned int* row = out + pixel::offset(width, 0, i);
        int previousU = group[1];
        int previousV = group[3];
        for (int g = 0; g < groups; ++g, group += YUY2_GROUP_BYTES) {
            const int u = group[1];
            const int v = group[3];
            row[2 * g] = yuvToRgb(group[0], (previousU + u) >> 1, (previousV + v) >> 1);
            row[2 * g + 1] = yuvToRgb(group[2], u, v);
            previousU = u;
            previousV = v;
        }
        if (width % 2 != 0)
            row[width - 1] = 0;
    }
}

void PixelFormats::convertRGBtoYUY2(const unsigned int* pixels, unsigned char* yuy2, int width, int height)
{
    if (yuy2 == nullptr || pixel::isEmpty(pixels, width, height))
        return;
    const int groups = width / 2;
    for (int i = 0; i < height; ++i) {
        const unsigned int* row = pixels + pixel::offset(width, 0, height - 1 - i);
        unsigned char* out = yuy2 + static_cast<std::ptrdiff_t>(i) * width * YUY2_BYTES_PER_PIXEL;
        for (int g = 0; g < groups; ++g, out += YUY2_GROUP_BYTES) {
            const unsigned int p0 = row[2 * g];
            const unsigned int p1 = row[2 * g + 1];
            const int y0 = luma(p0);
            const int y1 = luma(p1);
            const int k = (y0 + y1) * 38155 - 1220960;
            const int u = ((((pixel::blue(p0) + pixel::blue(p1)) << 15) - k) >> 10) * 507 + 0x808000;
            const int v = ((((pixel::red(p0) + pixel::red(p1)) << 15) - k) >> 10) * 642 + 0x808000;
            out[0] = static_cast<unsigned char>(y0);
            out[1] = static_cast<unsigned char>(pixel::clampChannel(u >> 16));
            out[2] = static_cast<unsigned char>(y1);
            out[3] = static_cast<unsigned char>(pixel::clampChannel(v >> 16));
        }
        if (width % 2 != 0) {
            out[0] = 16;
            out[1] = 128;
        }
    }
}
