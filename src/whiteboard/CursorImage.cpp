/*
 * Loads a cursor picture from the resources at the wanted size and turns it into a cursor, falling
 * back to a cross when no picture can be read.
 */
#include "whiteboard/CursorImage.h"

#include <QImageReader>
#include <QPixmap>

namespace whiteboard::cursor {

namespace {

constexpr int kDrawnSize = 30;

} // namespace

QImage image(const QString& name, const QSize& size)
{
    const QString path = name.startsWith(QLatin1Char(':')) ? name : QStringLiteral(":/images/whiteboard/") + name;
    QImageReader reader(path);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage picture = reader.read();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QCursor make(const QString& name, const QSize& size, QPoint hotSpot)
{
    const QImage picture = image(name, size);
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    // Multiplied before dividing to keep integer precision: x 5 on a picture 60 pixels wide gives
    // 5 * 60 / 30 = 10.
    const QPoint scaledHotSpot(hotSpot.x() * picture.width() / kDrawnSize, hotSpot.y() * picture.height() / kDrawnSize);
    return QCursor(QPixmap::fromImage(picture), scaledHotSpot.x(), scaledHotSpot.y());
}

} // namespace whiteboard::cursor
