/*
 * Checks that a viewer's rendered text survives being written to a record and read back, and then
 * paints at its start point. It also checks that scaling changes what the viewer shows but not
 * what the record holds. Text is rendered to a pixmap, given to the sending object, serialized,
 * read back as a new object and painted on a transparent board for comparison.
 */
#include "whiteboard/GTextViewer.h"
#include "whiteboard/WhiteboardRecord.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gmock/gmock.h>

namespace {

/// The viewer's text as the text dialog renders it: dark text on a transparent pixmap.
QPixmap renderedText(const QString& text)
{
    QFont font;
    font.setPointSize(14);
    const QSize size = QFontMetrics(font).size(0, text);
    // A new pixmap has undefined content, so it must be filled before drawing. Measuring and
    // drawing share the font and the flags 0, so the text fits.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(QColor(20, 40, 200));
    painter.drawText(QRect(QPoint(0, 0), size), 0, text);
    return pixmap;
}

// Counts pixels with any alpha at all, so half-transparent edges are included.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

} // namespace

TEST(WhiteboardText, RenderedTextTravelsAndPaintsOnThePresenterInPlace)
{
    GTextViewer sent;
    sent.setTextPixmap(renderedText(QStringLiteral("Hello, board")));
    sent.setStartPoint({30, 40});
    sent.setColor(QColor(20, 40, 200));
    ASSERT_GT(opaquePixels(sent.image()), 0) << "the text rendered";

    ByteArray record;
    sent.serialize(record);
    const QSize size = sent.image().size();
    // A record is 36 bytes plus 4 for each pixel.
    ASSERT_EQ(record.count(), 36 + 4 * size.width() * size.height());

    const auto received = WhiteboardRecord::read(record.items(), record.count(), false);
    ASSERT_NE(received, nullptr);
    auto& text = static_cast<GTextViewer&>(*received);
    // Image equality also compares formats, hence the conversion before comparing.
    EXPECT_EQ(text.image(), sent.image().convertToFormat(QImage::Format_ARGB32));

    QImage board(300, 200, QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::transparent);
    {
        QPainter painter(&board);
        text.draw(painter, false);
    }
    EXPECT_EQ(opaquePixels(board), opaquePixels(sent.image()));
    EXPECT_TRUE(text.getEnclosingRect(true).contains(QRect(QPoint(30, 40), size)));
    // Equal counts could hide a shift, so alpha is compared pixel by pixel at the offset (30, 40).
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            ASSERT_EQ(qAlpha(board.pixel(30 + x, 40 + y)), qAlpha(sent.image().pixel(x, y))) << x << "," << y;
}

TEST(WhiteboardText, ViewerShowsTheImageScaledWhileTheRecordKeepsItsSize)
{
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3, 200));
    GTextViewer text;
    text.setTextImage(image);
    // At 50 percent, 200 x 40 shows as 100 x 20; passing true to getEnclosingRect still gives the
    // full size.
    text.setFactors(1.0, 1.0, 50);
    EXPECT_EQ(text.scaledImage().size(), QSize(100, 20));
    EXPECT_EQ(text.getEnclosingRect(false).size(), QSize(100, 20));
    EXPECT_EQ(text.getEnclosingRect(true).size(), QSize(200, 40));
    ByteArray record;
    text.serialize(record);
    EXPECT_EQ(record.count(), 36 + 4 * 200 * 40);

    // Factors divide: 200 / 2.0 is 100 and 40 / 0.5 is 80.
    text.setFactors(2.0, 0.5, 100);
    EXPECT_EQ(text.scaledImage().size(), QSize(100, 80));
    // Zero and negative factors and a percent of 0 each count as no scaling, which also avoids a
    // division by zero.
    text.setFactors(0.0, -1.0, 0);
    EXPECT_EQ(text.scaledImage().size(), QSize(200, 40)) << "nonsense factors and percent are unscaled";
}
