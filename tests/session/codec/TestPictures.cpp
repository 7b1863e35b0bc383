#include "session/codec/TestPictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace test {

namespace {

std::uint32_t rgb(int r, int g, int b)
{
    const auto channel = [](int value) { return static_cast<std::uint32_t>(std::clamp(value, 0, 255)); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

int channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>(pixel >> shift & 0xFF);
}

} // namespace

Pixels photoLike(int width, int height, std::uint64_t seed)
{
    Random random(seed);
    const double phase = random.below(1000) / 100.0;
    Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double sky = std::sin(x * 0.013 + phase) * 50 + std::cos(y * 0.021 - phase) * 40;
            const double hills = std::sin(x * 0.047 + y * 0.031 + phase) * 30;
            const int noise = random.below(17) - 8;
            pixels[static_cast<std::size_t>(y) * width + x] =
                rgb(static_cast<int>(120 + sky + hills) + noise, static_cast<int>(110 + hills - sky / 2) + noise,
                    static_cast<int>(140 - hills + sky / 3) + noise);
        }
    }
    return pixels;
}

Pixels sharpPattern(int width, int height, std::uint64_t seed)
{
    // Strokes drawn at twice the size, then each 2 × 2 square averaged: edges come out half-toned.
    Random random(seed);
    const int wide = width * 2;
    const int high = height * 2;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(wide) * high);
    const int strokes = std::max(1, width * height / 24);
    for (int i = 0; i < strokes; ++i) {
        const int x = random.below(wide);
        const int y = random.below(high);
        const bool horizontal = random.below(2) == 0;
        const int length = 3 + random.below(14);
        const int thickness = 2 + random.below(2);
        for (int a = 0; a < length; ++a)
            for (int b = 0; b < thickness; ++b) {
                const int px = horizontal ? x + a : x + b;
                const int py = horizontal ? y + b : y + a;
                if (px < wide && py < high)
                    ink[static_cast<std::size_t>(py) * wide + px] = 1;
            }
    }
    const std::uint32_t colours[] = {0x202020, 0x1030A0, 0xA02010, 0x106020};
    Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t colour = colours[(y / 12) % 4];
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    covered += ink[static_cast<std::size_t>(y * 2 + dy) * wide + x * 2 + dx];
            const auto blend = [&](int shift) { return (channel(colour, shift) * covered + 0xF4 * (4 - covered)) / 4; };
            pixels[static_cast<std::size_t>(y) * width + x] = rgb(blend(16), blend(8), blend(0));
        }
    }
    return pixels;
}

Pixels textPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    const QString words = QStringLiteral(
        "The quarterly review opens with the figures of every region, followed by the plans for the coming months. "
        "Each team presents its results, its risks and what it needs from the others; questions follow at the end. ");
    const QColor inks[] = {QColor(0x20, 0x20, 0x20), QColor(0x10, 0x40, 0xA0), QColor(0x90, 0x20, 0x20)};
    int line = 0;
    for (int y = 18; y < height; y += 19, ++line) {
        painter.setPen(inks[line % 3]);
        const int shift = line * 37 % static_cast<int>(words.size());
        painter.drawText(12, y, words.mid(shift) + words.left(shift) + words);
    }
    painter.end();
    Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(page.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = row[x] & 0x00FFFFFF;
    }
    return pixels;
}

int maxChannelDifference(const std::uint32_t* a, const std::uint32_t* b, std::size_t count)
{
    int worst = 0;
    for (std::size_t i = 0; i < count; ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(channel(a[i], shift) - channel(b[i], shift)));
    return worst;
}

double meanChannelDifference(const std::uint32_t* a, const std::uint32_t* b, std::size_t count)
{
    long long total = 0;
    for (std::size_t i = 0; i < count; ++i)
        for (int shift = 0; shift < 24; shift += 8)
            total += std::abs(channel(a[i], shift) - channel(b[i], shift));
    return count == 0 ? 0.0 : static_cast<double>(total) / (3.0 * static_cast<double>(count));
}

} // namespace test
