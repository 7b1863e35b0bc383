#include "session/codec/ImageDrawing.h"

#include "session/codec/BitmapFont.h"
#include "session/codec/Pixel.h"
#include "session/codec/VideoFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

/// The digit font: ten digits of 5 x 7 cells, "#" for ink.
constexpr int DIGIT_COLUMNS = 5;
constexpr int DIGIT_ROWS = 7;
/// The digit cell with its gap: digits stand 6 cells apart.
constexpr int DIGIT_ADVANCE = 6;
// clang-format off
constexpr const char* NUMBERS[10][DIGIT_ROWS] = {
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "..##.", "..##.", "..##.", "..##.", ".####"},
    {".###.", "##.##", "...##", "..##.", ".##..", "##..#", "#####"},
    {".###.", "##.##", "...##", "..##.", "...##", "##.##", ".###."},
    {"##.##", "##.##", "##.##", "#####", "...##", "...##", "...##"},
    {"#####", "##..#", "##...", "####.", "...##", "##.##", ".###."},
    {".###.", "##.##", "##...", "####.", "##.##", "##.##", ".###."},
    {"#####", "#..##", "...##", "..##.", ".##..", ".##..", ".##.."},
    {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###."},
    {".###.", "##.##", "##.##", ".####", "...##", "##.##", ".###."},
};
// clang-format on

bool isInk(unsigned char digit, int column, int row)
{
    return NUMBERS[digit][row][column] == '#';
}

/// The eight one-pixel offsets of an outline, in the order in which they are drawn.
constexpr int OUTLINE_OFFSETS[8][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The decimal digits of a number, with its sign.
struct DecimalText {
    char digits[16];
    int length;

    explicit DecimalText(int number)
    {
        length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
    }
};

/// Plots the points in order and answers false at the first one outside, where an outline ends.
bool plotAll(unsigned int* buffer, int width, int height, std::initializer_list<std::pair<int, int>> points,
             unsigned int colour)
{
    for (const auto& [x, y] : points) {
        if (!pixel::plot(buffer, width, height, x, y, colour))
            return false;
    }
    return true;
}

} // namespace

void ImageDrawing::hLine(unsigned int* buffer, int width, int height, int x1, int x2, int y, unsigned int colour)
{
    if (!pixel::isEmpty(buffer, width, height))
        pixel::span(buffer, width, height, y, std::min(x1, x2), std::max(x1, x2), colour);
}

void ImageDrawing::vLine(unsigned int* buffer, int width, int height, int y1, int y2, int x, unsigned int colour)
{
    if (pixel::isEmpty(buffer, width, height) || x < 0 || x >= width)
        return;
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), height - 1);
    for (int y = top; y <= bottom; ++y)
        buffer[pixel::offset(width, x, y)] = colour;
}

void ImageDrawing::line(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2,
                        unsigned int colour)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const int stepX = dx < 0 ? -1 : 1;
    const int stepY = dy < 0 ? -1 : 1;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    long long x = x1;
    long long y = y1;
    const auto put = [&] {
        if (x >= 0 && y >= 0 && x < width && y < height)
            buffer[pixel::offset(width, static_cast<int>(x), static_cast<int>(y))] = colour;
    };
    if (ady >= adx) {
        long long error = 2 * adx - ady;
        for (long long k = 0; k <= ady; ++k) {
            put();
            if (error < 0) {
                error += 2 * adx;
            } else {
                error += 2 * adx - 2 * ady;
                x += stepX;
            }
            y += stepY;
        }
    } else {
        long long error = 2 * ady - adx;
        for (long long k = 0; k <= adx; ++k) {
            put();
            x += stepX;
            if (error < 0) {
                error += 2 * ady;
            } else {
                error += 2 * ady - 2 * adx;
                y += stepY;
            }
        }
    }
}

void ImageDrawing::rectangle(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2,
                             unsigned int colour)
{
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    hLine(buffer, width, height, left, right, top, colour);
    hLine(buffer, width, height, left, right, bottom, colour);
    vLine(buffer, width, height, top + 1, bottom - 1, left, colour);
    vLine(buffer, width, height, top + 1, bottom - 1, right, colour);
}

void ImageDrawing::fill(unsigned int* buffer, int width, int height, int x, int y, unsigned int colour)
{
    if (pixel::isEmpty(buffer, width, height) || !pixel::inside(width, height, x, y))
        return;
    const unsigned int old = buffer[pixel::offset(width, x, y)];
    if (old == colour)
        return;
    struct Seed {
        int x;
        int y;
    };
    std::vector<Seed> seeds;
    const auto push = [&seeds](int sx, int sy) {
        if (static_cast<int>(seeds.size()) >= FILL_SEED_LIMIT)
            return false;
        seeds.push_back({sx, sy});
        return true;
    };
    const auto matches = [&](int px, int py) { return buffer[pixel::offset(width, px, py)] == old; };
    seeds.push_back({x, y});
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        int row = seed.y;
        while (row >= 0 && matches(seed.x, row))
            --row;
        ++row;
        bool left = false;
        bool right = false;
        // Walks down the column, painting, and leaves one seed for each run of matching pixels beside it.
        for (; row < height && matches(seed.x, row); ++row) {
            buffer[pixel::offset(width, seed.x, row)] = colour;
            const bool leftMatches = seed.x > 0 && matches(seed.x - 1, row);
            if (!left && leftMatches) {
                if (!push(seed.x - 1, row))
                    return;
                left = true;
            } else if (left && !leftMatches) {
                left = false;
            }
            const bool rightMatches = seed.x < width - 1 && matches(seed.x + 1, row);
            if (!right && rightMatches) {
                if (!push(seed.x + 1, row))
                    return;
                right = true;
            } else if (right && !rightMatches) {
                right = false;
            }
        }
    }
}

void ImageDrawing::_circle(unsigned int* buffer, int width, int height, int cx, int cy, int radius, unsigned int colour,
                           bool filled)
{
    if (pixel::isEmpty(buffer, width, height) || radius < 0)
        return;
    if (radius == 0) {
        pixel::plot(buffer, width, height, cx, cy, colour);
        return;
    }
    const auto reach = [radius](int i) {
        return static_cast<int>(std::sqrt(static_cast<double>(radius) * radius - static_cast<double>(i) * i));
    };
    if (filled) {
        for (int i = 0; i < radius; ++i) {
            const int c = reach(i);
            pixel::span(buffer, width, height, cy + i, cx - c, cx + c, colour);
            pixel::span(buffer, width, height, cy - i, cx - c, cx + c, colour);
        }
        return;
    }
    int i = 0;
    int c = 0;
    do {
        c = reach(i);
        if (!plotAll(buffer, width, height,
                     {{cx + c, cy + i},
                      {cx + c, cy - i},
                      {cx - c, cy + i},
                      {cx - c, cy - i},
                      {cx + i, cy + c},
                      {cx + i, cy - c},
                      {cx - i, cy + c},
                      {cx - i, cy - c}},
                     colour))
            return;
        ++i;
    } while (i < c);
}

void ImageDrawing::rasterCircle(unsigned int* buffer, int width, int height, int cx, int cy, int radius,
                                unsigned int colour, bool filled)
{
    if (pixel::isEmpty(buffer, width, height) || radius < 0)
        return;
    if (!plotAll(buffer, width, height, {{cx, cy + radius}, {cx, cy - radius}, {cx + radius, cy}, {cx - radius, cy}},
                 colour))
        return;
    if (filled)
        pixel::span(buffer, width, height, cy, cx - radius, cx + radius, colour);
    long long f = 1 - static_cast<long long>(radius);
    long long ddx = 1;
    long long ddy = -2LL * radius;
    int x = 0;
    int y = radius;
    while (x < y) {
        if (f >= 0) {
            --y;
            ddy += 2;
            f += ddy;
        }
        ++x;
        ddx += 2;
        f += ddx;
        if (!pixel::circleStep(buffer, width, height, cx, cy, x, y, colour, filled))
            return;
    }
}

void ImageDrawing::rasterCircle2(unsigned int* buffer, int width, int height, int cx, int cy, int radius,
                                 unsigned int colour, bool filled)
{
    if (pixel::isEmpty(buffer, width, height) || radius < 0)
        return;
    long long error = -static_cast<long long>(radius);
    int x = radius;
    int y = 0;
    while (x >= y) {
        if (!pixel::circleStep(buffer, width, height, cx, cy, x, y, colour, filled))
            return;
        error += 2LL * y + 1;
        ++y;
        if (error >= 0) {
            --x;
            error -= 2LL * x;
        }
    }
}

void ImageDrawing::ellipse(unsigned int* buffer, int width, int height, int x1, int y1, int x2, int y2,
                           unsigned int colour, bool filled)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    const long long a = (static_cast<long long>(std::max(x1, x2)) - std::min(x1, x2)) / 2;
    const long long b = (static_cast<long long>(std::max(y1, y2)) - std::min(y1, y2)) / 2;
    const int cx = static_cast<int>(std::min(x1, x2) + a);
    const int cy = static_cast<int>(std::min(y1, y2) + b);
    const auto draw = [&](long long x, long long y) {
        const int px = static_cast<int>(x);
        const int py = static_cast<int>(y);
        if (filled) {
            pixel::span(buffer, width, height, cy - py, cx - px, cx + px, colour);
            pixel::span(buffer, width, height, cy + py, cx - px, cx + px, colour);
            return true;
        }
        return plotAll(buffer, width, height,
                       {{cx - px, cy - py}, {cx + px, cy - py}, {cx - px, cy + py}, {cx + px, cy + py}}, colour);
    };
    // With a side of 0 the stop values below never move and the walks would not end: such a box is a line.
    if (a == 0 || b == 0) {
        for (long long y = -b; y <= b; ++y)
            pixel::span(buffer, width, height, static_cast<int>(cy + y), static_cast<int>(cx - a),
                        static_cast<int>(cx + a), colour);
        return;
    }
    const long long aa = a * a;
    const long long bb = b * b;
    // Phase 1 runs from (a, 0) up the steep part, phase 2 from (0, b) along the flat part.
    {
        long long x = a, y = 0, xChange = bb * (1 - 2 * a), yChange = aa, error = 0, stopX = 2 * bb * a, stopY = 0;
        while (stopX >= stopY) {
            if (!draw(x, y))
                return;
            ++y;
            stopY += 2 * aa;
            error += yChange;
            yChange += 2 * aa;
            if (2 * error + xChange > 0) {
                --x;
                stopX -= 2 * bb;
                error += xChange;
                xChange += 2 * bb;
            }
        }
    }
    {
        long long x = 0, y = b, xChange = bb, yChange = aa * (1 - 2 * b), error = 0, stopX = 0, stopY = 2 * aa * b;
        while (stopX <= stopY) {
            if (!draw(x, y))
                return;
            ++x;
            stopX += 2 * bb;
            error += xChange;
            xChange += 2 * bb;
            if (2 * error + yChange > 0) {
                --y;
                stopY -= 2 * aa;
                error += yChange;
                yChange += 2 * aa;
            }
        }
    }
}

void ImageDrawing::drawChar(VideoFrame& frame, int x, int y, char c, unsigned int colour, int size)
{
    BitmapFont::paint(frame.pixels(), frame.width(), frame.height(), x, y, c, colour, size);
}

void ImageDrawing::drawTextOutline(VideoFrame& frame, int x, int y, const char* text, unsigned int colour,
                                   unsigned int outlineColour, int size)
{
    for (const auto& offset : OUTLINE_OFFSETS)
        frame.drawText(x + offset[0], y + offset[1], text, outlineColour, size);
    frame.drawText(x, y, text, colour, size);
}

void ImageDrawing::drawNumber(VideoFrame& frame, int x, int y, int number, unsigned int colour, int size)
{
    const DecimalText text(number);
    const int advance = DIGIT_ADVANCE * std::max(size, 1);
    for (int i = 0; i < text.length; ++i) {
        const char c = text.digits[i];
        if (c < '0' || c > '9')
            continue;
        const int cellX = x + i * advance;
        const auto digit = static_cast<unsigned char>(c - '0');
        if (size > 1)
            drawSingleNumber2(frame, cellX, y, digit, colour, size);
        else
            drawSingleNumber(frame, cellX, y, digit, colour);
    }
}

void ImageDrawing::drawNumberOutline(VideoFrame& frame, int x, int y, int number, unsigned int colour,
                                     unsigned int outlineColour, int size)
{
    for (const auto& offset : OUTLINE_OFFSETS)
        drawNumber(frame, x + offset[0], y + offset[1], number, outlineColour, size);
    drawNumber(frame, x, y, number, colour, size);
}

void ImageDrawing::drawSingleNumber(VideoFrame& frame, int x, int y, unsigned char digit, unsigned int colour)
{
    if (digit > 9)
        return;
    for (int r = 0; r < DIGIT_ROWS; ++r) {
        for (int c = 0; c < DIGIT_COLUMNS; ++c) {
            if (isInk(digit, c, r))
                VideoFrame::setPixel(frame.pixels(), frame.width(), frame.height(), x + c, y + r, colour);
        }
    }
}

void ImageDrawing::drawSingleNumber2(VideoFrame& frame, int x, int y, unsigned char digit, unsigned int colour,
                                     int size)
{
    if (digit > 9 || size < 1)
        return;
    for (int r = 0; r < DIGIT_ROWS; ++r) {
        for (int c = 0; c < DIGIT_COLUMNS; ++c) {
            if (!isInk(digit, c, r))
                continue;
            const int left = x + c * size;
            const int top = y + r * size;
            VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), left, top, left + size - 1, top + size - 1,
                            colour);
        }
    }
}

void ImageDrawing::rotate180(unsigned int* buffer, int width, int height)
{
    if (!pixel::isEmpty(buffer, width, height))
        std::reverse(buffer, buffer + pixel::count(width, height));
}

namespace {

/// A quarter turn through a copy: source pixel (x, y) goes to word `to(x, y)`.
template <typename Place>
void turn(unsigned int* buffer, int width, int height, Place to)
{
    if (pixel::isEmpty(buffer, width, height))
        return;
    const std::vector<unsigned int> copy(buffer, buffer + pixel::count(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            buffer[to(x, y)] = copy[static_cast<std::size_t>(pixel::offset(width, x, y))];
    }
}

} // namespace

void ImageDrawing::rotate90(unsigned int* buffer, int width, int height)
{
    turn(buffer, width, height, [height](int x, int y) { return pixel::offset(height, height - 1 - y, x); });
}

void ImageDrawing::rotate270(unsigned int* buffer, int width, int height)
{
    turn(buffer, width, height, [width, height](int x, int y) { return pixel::offset(height, y, width - 1 - x); });
}

float ImageDrawing::max4(float a, float b, float c, float d)
{
    return std::max({a, b, c, d});
}

void ImageDrawing::calcRotationDestSize(int width, int height, float angle, int& outWidth, int& outHeight)
{
    if (width <= 0 || height <= 0)
        return;
    const double c = std::cos(static_cast<double>(angle));
    const double s = std::sin(static_cast<double>(angle));
    const double halfWidth = width / 2.0;
    const double halfHeight = height / 2.0;
    float across[4];
    float down[4];
    int k = 0;
    for (const double x : {halfWidth, -halfWidth}) {
        for (const double y : {halfHeight, -halfHeight}) {
            across[k] = static_cast<float>(std::abs(std::trunc(x * c - y * s)));
            down[k] = static_cast<float>(std::abs(std::trunc(x * s + y * c)));
            ++k;
        }
    }
    const float m = max4(across[0], across[1], across[2], across[3]);
    const float n = max4(down[0], down[1], down[2], down[3]);
    outWidth = 2 * static_cast<int>(m) + 2;
    outHeight = 2 * static_cast<int>(n) + 2;
}

void ImageDrawing::rotate(const unsigned int* source, int width, int height, VideoFrame& target, float angle,
                          unsigned int background, bool smooth)
{
    if (pixel::isEmpty(source, width, height))
        return;
    int targetWidth = 0;
    int targetHeight = 0;
    calcRotationDestSize(width, height, angle, targetWidth, targetHeight);
    target.setSize(targetWidth, targetHeight);
    const double c = std::cos(static_cast<double>(angle));
    const double s = std::sin(static_cast<double>(angle));
    const int halfWidth = width / 2 + width % 2;
    const int halfHeight = height / 2 + height % 2;
    const auto at = [source, width](int x, int y) { return source[pixel::offset(width, x, y)]; };
    const auto blend = [](unsigned int e, unsigned int d, unsigned int f, double fa, double fb) {
        const auto channel = [&](int shift) {
            const double ce = (e >> shift) & 0xFF;
            const double cd = (d >> shift) & 0xFF;
            const double cf = (f >> shift) & 0xFF;
            return static_cast<int>(((cf * fb + (1 - fb) * ce) + (cd * fa + (1 - fa) * ce)) * 0.5);
        };
        return pixel::rgb(channel(16), channel(8), channel(0));
    };
    unsigned int* out = target.pixels();
    for (int i = 0; i < targetHeight; ++i) {
        const int y = i - targetHeight / 2 - targetHeight % 2;
        const int x0 = -(targetWidth / 2) - targetWidth % 2;
        double r = s * y + x0 * c;
        double u = y * c - x0 * s;
        for (int j = 0; j < targetWidth; ++j, ++out) {
            r += c;
            u -= s;
            *out = background;
            const int xs = static_cast<int>(r);
            if (xs < -halfWidth || xs > width - 1 - halfWidth)
                continue;
            const int ys = static_cast<int>(u);
            if (ys < -halfHeight || ys > height - 1 - halfHeight)
                continue;
            if (!smooth) {
                *out = at(halfWidth + xs, halfHeight + ys);
                continue;
            }
            const double a = halfWidth + r;
            const double b = halfHeight + u;
            if (a < 0 || b < 0) {
                *out = at(std::max(static_cast<int>(a), 0), std::max(static_cast<int>(b), 0));
                continue;
            }
            const int xi = static_cast<int>(a);
            const int yi = static_cast<int>(b);
            *out = blend(at(xi, yi), at(std::min(xi + 1, width - 1), yi), at(xi, std::min(yi + 1, height - 1)), a - xi,
                         b - yi);
        }
    }
}

void ImageDrawing::rotate(VideoFrame& frame, float angle, unsigned int background, bool smooth)
{
    const int n = frame.pixelCount();
    unsigned int* copy = frame.scratch(n);
    std::copy_n(frame.pixels(), n, copy);
    rotate(copy, frame.width(), frame.height(), frame, angle, background, smooth);
}
