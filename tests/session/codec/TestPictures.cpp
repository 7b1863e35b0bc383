/*
 * Makes test pictures as rows of 0x00RRGGBB words from the top down, and measures or hashes such
 * data. Two generators compute their pixels from a seeded Random alone; the page generators paint
 * on a QImage and copy it out without the top byte, so their result also depends on the fonts Qt
 * finds. The mixed page joins both ways by painting computed photographs between its text. In the
 * seeded generators the order of the random calls is part of the picture: an extra call or a
 * swapped pair changes all that follows.
 */
#include "session/codec/TestPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace test {

namespace {

// Clamping comes before shifting because a negative value, taken as unsigned, would set bits in
// the channels above it.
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
    // One phase from 0 to 9.99 shifts all the waves, so another seed gives another picture and not
    // just other noise.
    const double phase = random.below(1000) / 100.0;
    Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The slow wave repeats after about 2π / 0.013 = 483 columns, the one for the hills
            // after about 134.
            const double sky = std::sin(x * 0.013 + phase) * 50 + std::cos(y * 0.021 - phase) * 40;
            const double hills = std::sin(x * 0.047 + y * 0.031 + phase) * 30;
            // One value from -8 to 8 serves all three channels, so the noise changes brightness
            // rather than hue.
            const int noise = random.below(17) - 8;
            // Red can reach 120 - 90 - 30 - 8 = -8 at its lowest, which rgb clamps to 0. The sum
            // is cut to an integer before the noise is added.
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
    // One stroke for every 24 pixels of the result: 48 × 48 gives 96, and a 4 × 4 picture still
    // gets one. Both sides must be positive, since below divides by its bound.
    const int strokes = std::max(1, width * height / 24);
    for (int i = 0; i < strokes; ++i) {
        const int x = random.below(wide);
        const int y = random.below(high);
        const bool horizontal = random.below(2) == 0;
        // Strokes are 3 to 16 long and 2 or 3 thick at double size, so they end up 1 to 1.5 pixels
        // thick.
        const int length = 3 + random.below(14);
        const int thickness = 2 + random.below(2);
        for (int a = 0; a < length; ++a)
            for (int b = 0; b < thickness; ++b) {
                const int px = horizontal ? x + a : x + b;
                const int py = horizontal ? y + b : y + a;
                // A stroke grows only right and down from a point inside, so the near edges need
                // no check.
                if (px < wide && py < high)
                    ink[static_cast<std::size_t>(py) * wide + px] = 1;
            }
    }
    const std::uint32_t colours[] = {0x202020, 0x1030A0, 0xA02010, 0x106020};
    Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The colour changes every 12 rows and the cycle repeats after 48.
        const std::uint32_t colour = colours[(y / 12) % 4];
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    covered += ink[static_cast<std::size_t>(y * 2 + dy) * wide + x * 2 + dx];
            // Mixes by the count of inked squares out of four: none leaves the ground 0xF4, four
            // give the full colour, and two turn 0x20 into (32 × 2 + 244 × 2) / 4 = 138.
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
    // Qt substitutes another face when this one is not installed, and the pixels change with it.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    const QString words = QStringLiteral(
        "The quarterly review opens with the figures of every region, followed by the plans for the coming months. "
        "Each team presents its results, its risks and what it needs from the others; questions follow at the end. ");
    const QColor inks[] = {QColor(0x20, 0x20, 0x20), QColor(0x10, 0x40, 0xA0), QColor(0x90, 0x20, 0x20)};
    int line = 0;
    // Here y is the baseline and not the top of the line, hence the start at 18.
    for (int y = 18; y < height; y += 19, ++line) {
        painter.setPen(inks[line % 3]);
        // Each line starts 37 characters further on, wrapping at the end of the text, so
        // neighbouring lines differ.
        const int shift = line * 37 % static_cast<int>(words.size());
        // The text rotated by the shift, then once more from its start; what runs past the right
        // edge is clipped.
        painter.drawText(12, y, words.mid(shift) + words.left(shift) + words);
    }
    // Painting must be finished before the image's memory is read.
    painter.end();
    Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows are fetched one by one, as the image owns their layout. RGB32 keeps 0xFF in the top
        // byte, which the mask removes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(page.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = row[x] & 0x00FFFFFF;
    }
    return pixels;
}

namespace {

Pixels pixelsOf(const QImage& page)
{
    Pixels pixels(static_cast<std::size_t>(page.width()) * page.height());
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            pixels[static_cast<std::size_t>(y) * page.width() + x] = row[x] & 0x00FFFFFF;
    }
    return pixels;
}

QFont face(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    // Sizes in pixels keep the text independent of the screen's resolution, which a size in points
    // would not.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

/// Sentences for the pages, cycled; each line of a page takes the words from where the last one stopped.
const QStringList& sentences()
{
    static const QStringList all = {
        QStringLiteral("The quarterly review opens with the figures of every region, followed by the plans for the "
                       "coming months."),
        QStringLiteral("Each team presents its results, its risks and what it needs from the others; questions follow "
                       "at the end."),
        QStringLiteral("Sales grew by 4.2 % in the north and fell by 1.7 % in the south, where two large customers "
                       "moved their orders to June."),
        QStringLiteral("Please send your comments before Friday, 12 March, so that the minutes can go out on Monday."),
        QStringLiteral("Open questions: who owns the new warehouse contract (Q3), and when does the pilot in Lyon "
                       "start?"),
        QStringLiteral("Jumpy zebras vex quick wizards; the five boxing wizards jump quickly over 0123456789 #@&*."),
    };
    return all;
}

/// The words of the sentences, cycled.
const QStringList& words()
{
    // Built once from the joined sentences, so a line of text can run across the end of a
    // sentence.
    static const QStringList all = sentences().join(QLatin1Char(' ')).split(QLatin1Char(' '));
    return all;
}

/// Draws lines of text in `font` within `left` … `right` from `top` until `bottom`, taking the words from `word` on;
/// returns where the next line would begin.
int drawLines(QPainter& painter, const QFont& font, int left, int right, int top, int bottom, int& word)
{
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int spacing = metrics.lineSpacing() + 2;
    int y = top;
    // A line is drawn only if its full height fits above the bottom; if none does, the result is
    // the top unchanged.
    for (; y + metrics.height() < bottom; y += spacing) {
        // The first word is taken without measuring, so each line uses up at least one word even
        // when the space is too narrow. The counter itself keeps growing; only the index wraps.
        QString shown = words()[word++ % words().size()];
        for (;;) {
            const QString longer = shown + QLatin1Char(' ') + words()[word % words().size()];
            // The next word was only looked at so far. On a break it stays uncounted and begins
            // the following line.
            if (metrics.horizontalAdvance(longer) > right - left)
                break;
            shown = longer;
            ++word;
        }
        // drawText expects the baseline, while y is the top of the line.
        painter.drawText(left, y + metrics.ascent(), shown);
    }
    return y;
}

} // namespace

Pixels documentPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    // Every section: a heading, then paragraphs of the body face around one in another face.
    const QFont body = face("sans-serif", 15);
    const QFont sections[][2] = {
        {face("sans-serif", 22, true), face("serif", 16)},
        {face("sans-serif", 18, true), face("monospace", 13)},
        {face("serif", 20, true), face("sans-serif", 12)},
        {face("sans-serif", 13, true), face("serif", 15, true)},
    };
    int word = 0;
    int y = 10;
    // The gaps alone add 6 + 8 + 8 + 16 = 38 pixels a section, so the loop ends even when no line
    // is drawn. Whatever passes the lower edge is clipped.
    for (int section = 0; y < height; ++section) {
        const auto& [heading, other] = sections[section % 4];
        // Eight pixels more than the heading's height leave room for exactly one line. The word
        // counter is shared, so the body goes on where the heading stopped.
        y = drawLines(painter, heading, 24, width - 24, y, y + QFontMetrics(heading).height() + 8, word) + 6;
        y = drawLines(painter, body, 24, width - 24, y, y + 130, word) + 8;
        y = drawLines(painter, other, 56, width - 56, y, y + 66, word) + 8;
        y = drawLines(painter, body, 24, width - 24, y, y + 90, word) + 16;
    }
    painter.end();
    return pixelsOf(page);
}

Pixels mixedPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(QColor(0xF5, 0xF6, 0xF8));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A tool bar with a gradient and rounded buttons.
    QLinearGradient bar(0, 0, 0, 44);
    bar.setColorAt(0, QColor(0x3A, 0x6E, 0xC8));
    bar.setColorAt(1, QColor(0x25, 0x4F, 0x9A));
    painter.fillRect(0, 0, width, 44, bar);
    const QColor buttons[] = {QColor(0xE8, 0x4C, 0x3D), QColor(0x2E, 0xCC, 0x71), QColor(0xF1, 0xC4, 0x0F),
                              QColor(0x9B, 0x59, 0xB6)};
    painter.setFont(face("sans-serif", 13, true));
    const char* labels[] = {"New", "Share", "Record", "Invite"};
    for (int i = 0; i < 4; ++i) {
        // Buttons are 86 wide at a distance of 96, which leaves gaps of 10; the last one ends at
        // 386.
        const QRect button(12 + i * 96, 8, 86, 28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(buttons[i]);
        painter.drawRoundedRect(button, 6, 6);
        painter.setPen(Qt::white);
        painter.drawText(button, Qt::AlignCenter, QString::fromLatin1(labels[i]));
    }

    // A side panel with coloured entries.
    const int panel = std::min(220, width / 4);
    painter.fillRect(0, 44, panel, height - 44, QColor(0xE4, 0xE8, 0xEE));
    int entry = 0;
    painter.setFont(face("sans-serif", 14));
    for (int y = 60; y + 24 < height; y += 30, ++entry) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(buttons[entry % 4]);
        painter.drawEllipse(QPoint(22, y + 10), 7, 7);
        painter.setPen(QColor(0x30, 0x30, 0x30));
        // Sections 0 to 2 are the first three words, such as "The quarterly review".
        painter.drawText(38, y + 15, sentences()[entry % sentences().size()].section(QLatin1Char(' '), 0, 2));
    }

    // The document: text with pictures in it.
    const int left = panel + 24;
    int word = 0;
    int y = 56;
    int picture = 0;
    painter.setPen(Qt::black);
    while (y < height) {
        y = drawLines(painter, face("sans-serif", 15), left, width - 24, y, y + 110, word);
        // Half of the text area at most, so that text still fits beside the picture.
        const int pictureWidth = std::min(360, (width - left) / 2);
        const int pictureHeight = 140;
        // The running number is the seed: the photographs differ from each other but are the same
        // on every run. It is raised here, so the first picture has number 1 and stands on the
        // left.
        const Pixels photo = photoLike(pictureWidth, pictureHeight, static_cast<std::uint64_t>(++picture));
        // The image uses the photograph's memory without copying it, so photo must live until the
        // image has been drawn.
        const QImage image(reinterpret_cast<const uchar*>(photo.data()), pictureWidth, pictureHeight, pictureWidth * 4,
                           QImage::Format_RGB32);
        const int x = picture % 2 ? left : width - 24 - pictureWidth;
        painter.drawImage(x, y + 6, image);
        const int textLeft = picture % 2 ? x + pictureWidth + 16 : left;
        const int textRight = picture % 2 ? width - 24 : x - 16;
        painter.setPen(QColor(0x10, 0x40, 0xA0));
        // The returned position is not needed: the picture's height decides where the next
        // paragraph starts.
        drawLines(painter, face("serif", 16), textLeft, textRight, y + 6, y + 6 + pictureHeight, word);
        // drawLines sets the font but not the pen, so black has to be restored for the next
        // paragraph.
        painter.setPen(Qt::black);
        y += pictureHeight + 16;
    }
    painter.end();
    return pixelsOf(page);
}

Pixels loadPicture(const char* path, int& width, int& height)
{
    // A file that cannot be read gives a null image, which stays null when converted and reports 0
    // × 0.
    const QImage image = QImage(QString::fromUtf8(path)).convertToFormat(QImage::Format_RGB32);
    width = image.width();
    height = image.height();
    return image.isNull() ? Pixels() : pixelsOf(image);
}

// Passing one result as the next seed continues the hash, so data can be fed in pieces. No bytes
// return the seed itself. Hashing pixel words depends on the byte order of the machine.
std::uint64_t digest(const void* bytes, std::size_t count, std::uint64_t seed)
{
    const auto* next = static_cast<const std::uint8_t*>(bytes);
    std::uint64_t hash = seed;
    for (std::size_t i = 0; i < count; ++i)
        hash = (hash ^ next[i]) * 0x100000001B3u;
    return hash;
}

// Shifts stop at 16, which leaves the top byte out. Without pixels the result is 0.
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
    // Three channels a pixel: one pixel that differs by 3 in a single channel has a mean of 1. The
    // check for 0 avoids dividing zero by zero.
    return count == 0 ? 0.0 : static_cast<double>(total) / (3.0 * static_cast<double>(count));
}

} // namespace test
