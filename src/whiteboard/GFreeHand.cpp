/*
 * Collects a stroke point by point and paints either its newest segment, while live, or the whole
 * polyline. The inherited start and end hold just the newest segment; the point list holds the
 * stroke that is sent, received and mapped. setStartPoint has to come before the first setEndPoint
 * of a stroke, since it empties the list.
 */
#include "whiteboard/GFreeHand.h"

#include "session/wire/ByteReader.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

/// Type id, count, pen width and colour around the points.
constexpr std::int64_t kFixedRecordSize = 28;
constexpr std::int64_t kPointSize = 8;

} // namespace

GFreeHand::GFreeHand()
    : GObject(GObjectType::FreeHand)
{
}

GFreeHand::~GFreeHand() = default;

void GFreeHand::drawDot(QPainter& painter, const QPoint& point) const
{
    // Protects the caller's pen and brush. The composition mode set by applyErasing still holds
    // inside the save, so a dot can erase too.
    painter.save();
    painter.setPen(QPen(QBrush(m_color), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(m_color);
    drawCircle(painter, point.x(), point.y(), m_penWidth);
    painter.restore();
}

void GFreeHand::draw(QPainter& painter, bool live)
{
    applyErasing(painter);
    // Earlier segments are not repainted here, so they have to be on the surface already.
    if (live) {
        if (m_startPoint == m_endPoint) {
            drawDot(painter, m_startPoint);
            return;
        }
        painter.setPen(shapePen());
        painter.drawLine(m_startPoint, m_endPoint);
        return;
    }
    if (m_points.isEmpty())
        return;
    if (m_points.size() == 1) {
        drawDot(painter, m_points.first());
        return;
    }
    painter.setPen(shapePen());
    painter.drawPolyline(m_points.constData(), static_cast<int>(m_points.size()));
}

QRect GFreeHand::getEnclosingRect(bool whole) const
{
    if (!whole || m_points.isEmpty())
        return GObject::getEnclosingRect(whole);
    const auto [minX, maxX] = std::minmax_element(m_points.begin(), m_points.end(),
                                                  [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(m_points.begin(), m_points.end(),
                                                  [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    const int margin = m_penWidth / 2 + 1;
    return QRect(QPoint(minX->x(), minY->y()), QPoint(maxX->x(), maxY->y())).adjusted(-margin, -margin, margin, margin);
}

void GFreeHand::serialize(ByteArray& bytes) const
{
    bytes.clear();
    appendInt32(bytes, m_typeId);
    appendInt32(bytes, static_cast<int>(m_points.size()));
    for (const QPoint& point : m_points)
        appendPoint(bytes, point);
    appendInt32(bytes, m_penWidth);
    appendColor(bytes, m_color);
}

bool GFreeHand::deserialize(const unsigned char* bytes, int length, bool halve)
{
    ByteReader reader(bytes, length);
    reader.skip(4); // the type id, which chose the class
    // Read directly, not through byteArrToInt32 with halve, because a count is not a measure in
    // pixels.
    const std::int64_t count = static_cast<std::int32_t>(reader.readUint32());
    // Compared in 64 bits before the reserve, so a false count cannot cause a huge allocation: 3
    // points need 28 + 8 * 3 = 52 bytes, and a count of 4 in 52 bytes is refused.
    if (!reader.ok() || count < 0 || kFixedRecordSize + kPointSize * count != length)
        return false;
    QVector<QPoint> points;
    points.reserve(count);
    for (std::int64_t i = 0; i < count; ++i)
        points.append(readCoordinates(reader, halve));
    const int penWidth = readPenWidth(reader, halve);
    const QColor color = byteArrToColor(reader);
    if (!reader.ok())
        return false;
    // Assigned after the last check, so a refused record leaves the stroke unchanged.
    m_points = std::move(points);
    m_penWidth = penWidth;
    m_color = color;
    return true;
}

void GFreeHand::stretchCoords(double fx, double fy, int ox, int oy)
{
    fx = positiveOrOne(fx);
    fy = positiveOrOne(fy);
    for (QPoint& point : m_points)
        point = {stretched(point.x(), ox, fx, 0.5), stretched(point.y(), oy, fy, 0.5)};
}

void GFreeHand::offsetCoords(const QPoint& offset)
{
    for (QPoint& point : m_points)
        point += offset;
}

void GFreeHand::correctPresenterScale(int percent)
{
    for (QPoint& point : m_points)
        point = {unzoomed(point.x(), percent), unzoomed(point.y(), percent)};
}

void GFreeHand::setStartPoint(const QPoint& point)
{
    m_startPoint = point;
    m_endPoint = point;
    // The start itself is not stored: the list begins with the first point given to setEndPoint.
    m_points.clear();
}

void GFreeHand::setEndPoint(const QPoint& point)
{
    // Has to precede the assignment of the new end, or the segment would have no length.
    m_startPoint = m_endPoint;
    m_endPoint = point;
    m_points.append(point);
}
