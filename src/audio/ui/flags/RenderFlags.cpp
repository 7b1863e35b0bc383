// Renders the dial-in list's 16 x 11 flag pictures from the system's colour emoji font at build time, one PNG per
// country code: <output folder>/<code in lower case>.png. The few codes that have no emoji flag are drawn here.

#include "audio/ui/CountryTable.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// The hand-drawn flags below repeat 16 and 11 in their coordinates, so a new size here means
// changing those too.
constexpr QSize kFlagSize{16, 11};
/// The emoji font's bitmaps are drawn at this size, then cut to their picture and scaled down.
constexpr int kEmojiPixels = 109;
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

// Shifts each letter by its distance from 'A' into the regional indicator block, so "DE" becomes
// U+1F1E9 U+1F1EA. The code must be upper-case A to Z, and the order of the letters is kept, since
// the pair names the flag. These characters lie above U+FFFF, hence `fromUcs4` rather than a
// single QChar.
QString regionalIndicators(const QString& code)
{
    QString text;
    for (const QChar letter : code) {
        const char32_t indicator = U'\U0001F1E6' + static_cast<char32_t>(letter.unicode() - 'A');
        text += QString::fromUcs4(&indicator, 1);
    }
    return text;
}

/// True when the font joins the two indicators into one flag glyph.
bool hasFlagGlyph(const QFont& font, const QString& text)
{
    // The text has to be laid out before glyph runs exist. A pair the font does not join gives two
    // glyphs, one per letter, and must not pass for a flag.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += static_cast<int>(run.glyphIndexes().size());
    return glyphs == 1;
}

QImage renderEmoji(const QFont& font, const QString& text)
{
    // Twice the pixel size on each side, 218 x 218, leaves room around a glyph wider than it is
    // high. QImage does not clear its memory, so the search for opaque pixels relies on the
    // transparent fill.
    QImage canvas(kEmojiPixels * 2, kEmojiPixels * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    // Cut to the opaque part: the flag itself.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Pixels at half opacity or less do not count, so a faint soft edge does not widen the
            // cut.
            if (qAlpha(line[x]) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // No pixel was opaque enough: the null image makes `main` count the code as failed.
    if (right < left)
        return {};
    // Both corners belong to the rectangle, as `right` and `bottom` are the last opaque pixels
    // found. The aspect ratio is given up so that the picture fills the whole 16 x 11.
    return canvas.copy(QRect(QPoint(left, top), QPoint(right, bottom)))
        .scaled(kFlagSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Splits the flag into equal bands: Qt::Horizontal stacks them from top to bottom, otherwise they
// stand side by side. Three colours over 11 pixels give bands about 3.67 high, so edges fall
// between pixels and rely on the antialiasing that `drawFlag` switches on.
void stripes(QPainter& painter, Qt::Orientation orientation, std::initializer_list<QColor> colours)
{
    const int count = static_cast<int>(colours.size());
    int index = 0;
    for (const QColor& colour : colours) {
        QRectF band = orientation == Qt::Horizontal ? QRectF(0, kFlagSize.height() * index / double(count),
                                                             kFlagSize.width(), kFlagSize.height() / double(count))
                                                    : QRectF(kFlagSize.width() * index / double(count), 0,
                                                             kFlagSize.width() / double(count), kFlagSize.height());
        painter.fillRect(band, colour);
        ++index;
    }
}

void star(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    QPolygonF points;
    // Ten corners 36 degrees apart, alternating between the outer radius and 0.45 of it. The first
    // angle is -90 degrees, which points up because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        points << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points);
}

/// The codes that no longer have, or never had, an emoji flag.
const std::map<std::string, std::function<void(QPainter&)>>& drawnFlags()
{
    static const std::map<std::string, std::function<void(QPainter&)>> flags{
        // Serbia and Montenegro: blue, white and red.
        {"CS",
         [](QPainter& p) {
             stripes(p, Qt::Horizontal, {QColor(0x00, 0x38, 0x93), Qt::white, QColor(0xd6, 0x28, 0x28)});
         }},
        // Netherlands Antilles: white, a red upright band, a blue cross band with white stars.
        {"AN",
         [](QPainter& p) {
             p.fillRect(QRectF(0, 0, 16, 11), Qt::white);
             p.fillRect(QRectF(6.5, 0, 3, 11), QColor(0xce, 0x11, 0x26));
             // Painted after the red band, so the blue covers it where they cross; the stars come
             // last to lie on top.
             p.fillRect(QRectF(0, 4, 16, 3), QColor(0x00, 0x24, 0x7d));
             for (const QPointF centre : {QPointF(3, 5.5), QPointF(13, 5.5), QPointF(8, 5.5)})
                 star(p, centre, 1.3, Qt::white);
         }},
        // The Gulf states' council: its white emblem on light blue.
        {"GC",
         [](QPainter& p) {
             p.fillRect(QRectF(0, 0, 16, 11), QColor(0x3a, 0x7b, 0xc8));
             p.setPen(QPen(Qt::white, 1.0));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(8, 5.5), 3.8, 3.8);
             p.setBrush(Qt::white);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(8, 5.5), 1.6, 1.6);
         }},
    };
    return flags;
}

QImage drawFlag(const std::function<void(QPainter&)>& draw)
{
    QImage image(kFlagSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object, which picks its platform plugin when constructed;
    // "offscreen" lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_flags OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_flags: cannot make %s\n", argv[1]);
        return 1;
    }
    // Qt quietly substitutes another font for a missing family, which would yield wrong pictures
    // instead of an error.
    if (!QFontDatabase::families().contains(kEmojiFamily)) {
        std::fprintf(stderr, "render_flags: the font \"%s\" is not installed\n", qPrintable(kEmojiFamily));
        return 1;
    }
    QFont font(kEmojiFamily);
    font.setPixelSize(kEmojiPixels);

    std::vector<std::string_view> codes;
    for (const telco::Country& country : telco::kCountries) {
        if (std::find(telco::kCodesWithoutFlag.begin(), telco::kCodesWithoutFlag.end(), country.code) ==
            telco::kCodesWithoutFlag.end())
            codes.push_back(country.code);
    }
    codes.insert(codes.end(), telco::kExtraFlagCodes.begin(), telco::kExtraFlagCodes.end());

    // A failed code does not stop the loop, so one run reports each missing picture; the exit
    // status is then 1.
    int failures = 0;
    for (const std::string_view code : codes) {
        const QString name = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
        QImage flag;
        // Hand-drawn flags take precedence over the font. Both calls return the same static map,
        // which is what makes comparing with `end()` valid.
        if (const auto drawn = drawnFlags().find(std::string(code)); drawn != drawnFlags().end())
            flag = drawFlag(drawn->second);
        else if (const QString text = regionalIndicators(name); hasFlagGlyph(font, text))
            flag = renderEmoji(font, text);
        if (flag.isNull() || !flag.save(output.filePath(name.toLower() + QStringLiteral(".png")), "PNG")) {
            std::fprintf(stderr, "render_flags: no picture for %s\n", qPrintable(name));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
