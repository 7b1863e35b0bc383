/*
 * Holds a text picture in two sizes: the full image, which is sent and painted for good, and a
 * scaled copy for the viewer's own layer. Setting the image or the factors rebuilds the copy from
 * the full image, so repeated zooming does not add up losses. Writing and reading a record must
 * agree on field order and pixel layout, and reading refuses a record whose length does not match
 * its stated size exactly.
 */
#include "whiteboard/GTextViewer.h"

#include "session/wire/ByteReader.h"

#include <QPainter>
#include <QPixmap>

#include <cstdint>

namespace {

/// Type id, corner, width, height and colour before the pixels.
constexpr std::int64_t kFixedRecordSize = 36;
constexpr std::int64_t kPixelSize = 4;
constexpr int kUnscaledPercent = 100;

/// Peers expect straight, not premultiplied, components.
constexpr QImage::Format kRecordFormat = QImage::Format_ARGB32;

} // namespace

GTextViewer::GTextViewer()
    : GObject(GObjectType::TextViewer)
{
}

GTextViewer::~GTextViewer() = default;

void GTextViewer::draw(QPainter& painter, bool live)
{
    if (isErasing(m_color))
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(m_startPoint, live ? m_scaledImage : m_image);
}

QRect GTextViewer::getEnclosingRect(bool whole) const
{
    return {m_startPoint, whole ? m_image.size() : m_scaledImage.size()};
}

void GTextViewer::serialize(ByteArray& bytes) const
{
    const QImage image = m_image.convertToFormat(kRecordFormat);
    bytes.clear();
    bytes.ensureCapacity(static_cast<int>(kFixedRecordSize + kPixelSize * image.width() * image.height()));
    appendInt32(bytes, m_typeId);
    appendPoint(bytes, m_startPoint);
    appendInt32(bytes, image.width());
    appendInt32(bytes, image.height());
    appendColor(bytes, m_color);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            // The components are picked out one by one, so the byte order in the record does not
            // depend on the host's.
            const unsigned char field[] = {
                static_cast<unsigned char>(qBlue(pixel)), static_cast<unsigned char>(qGreen(pixel)),
                static_cast<unsigned char>(qRed(pixel)), static_cast<unsigned char>(qAlpha(pixel))};
            bytes.append(field, 4);
        }
    }
}

bool GTextViewer::deserialize(const unsigned char* bytes, int length, bool halve)
{
    ByteReader reader(bytes, length);
    reader.skip(4); // the type id, which chose the class
    const QPoint start = readCoordinates(reader, halve);
    const int width = byteArrToInt32(reader);
    const int height = byteArrToInt32(reader);
    const QColor color = byteArrToColor(reader);
    // The sides are bounded before they are multiplied, and the product is computed in 64 bits, so
    // it cannot overflow. An image of 2 x 3 pixels needs exactly 36 + 4 * 6 = 60 bytes.
    if (!reader.ok() || width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide ||
        kFixedRecordSize + kPixelSize * width * height != length)
        return false;
    QImage image(width, height, kRecordFormat);
    // QImage reports a failed allocation as a null image, and writing rows into that would be
    // invalid.
    if (image.isNull())
        return false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto pixels = reader.readBytes(width * static_cast<int>(kPixelSize));
        if (!reader.ok())
            return false;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels.data() + kPixelSize * x;
            row[x] = qRgba(p[2], p[1], p[0], p[3]);
        }
    }
    // The members change only once every row has been read, so a refused record leaves the object
    // untouched. The scaled copy is not rebuilt here.
    m_startPoint = start;
    m_color = color;
    m_image = std::move(image);
    return true;
}

void GTextViewer::setTextPixmap(const QPixmap& pixmap)
{
    setTextImage(pixmap.toImage());
}

void GTextViewer::setTextImage(const QImage& image)
{
    m_image = image.convertToFormat(kRecordFormat);
    scaleTextPixmap();
}

void GTextViewer::setFactors(double fx, double fy, int zoomPercent)
{
    m_fx = positiveOrOne(fx);
    m_fy = positiveOrOne(fy);
    m_zoomPercent = zoomPercent > 0 ? zoomPercent : kUnscaledPercent;
    scaleTextPixmap();
}

void GTextViewer::scaleTextPixmap()
{
    if (m_image.isNull()) {
        m_scaledImage = {};
        return;
    }
    double width = m_image.width();
    double height = m_image.height();
    if (m_zoomPercent != kUnscaledPercent) {
        // An image 200 wide at 50 percent becomes 200 - 200 * 50 / 100 = 100, and a factor of 2
        // then makes it 50.
        width = qRound(width - width * (kUnscaledPercent - m_zoomPercent) / kUnscaledPercent);
        height = qRound(height - height * (kUnscaledPercent - m_zoomPercent) / kUnscaledPercent);
    }
    const QSize target(static_cast<int>(width / m_fx), static_cast<int>(height / m_fy));
    // A side that truncates to 0 gives a null image, so nothing is painted live.
    m_scaledImage = target.isEmpty() ? QImage() : m_image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
