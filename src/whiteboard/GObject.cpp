/*
 * Holds what the shapes share: two points, a colour, a pen width and the code that writes, reads,
 * maps and paints with them. Record fields are read through a ByteReader whose failure state is
 * checked after the last one, and the members are assigned after that. The coordinate mappings
 * overwrite the points, so calling one twice applies it twice. applyErasing and
 * drawEnclosingRectAngles leave the painter's mode or pen changed.
 */
#include "whiteboard/GObject.h"

#include "session/wire/ByteReader.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

/// Type id, two points, pen width and colour.
constexpr int kShapeRecordSize = 40;
constexpr int kColorComponentMax = 255;
constexpr int kUnscaledPercent = 100;
constexpr int kCornerMarkLength = 10;

} // namespace

GObject::GObject(GObjectType type)
    : m_typeId(static_cast<int>(type))
{
}

GObject::~GObject() = default;

bool GObject::isErasing(const QColor& color)
{
    // All four components have to be 0, so transparent white does not erase, and neither does the
    // invalid colour an object starts with.
    return color.isValid() && color.rgba() == 0;
}

// Writers and readers of the record fields -------------------------------------------------------------------------

void GObject::appendInt32(ByteArray& bytes, int value)
{
    // Shifting the unsigned bits gives the two's-complement bytes, highest first: 300 becomes 00
    // 00 01 2C and -2 becomes FF FF FF FE.
    const auto bits = static_cast<std::uint32_t>(value);
    const unsigned char field[] = {static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>(bits >> 16),
                                   static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)};
    bytes.append(field, 4);
}

int GObject::byteArrToInt32(ByteReader& reader, bool halve)
{
    const auto value = static_cast<std::int32_t>(reader.readUint32());
    // Integer division drops the fraction: 7 gives 3 and -7 gives -3.
    return halve ? value / 2 : value;
}

void GObject::appendPoint(ByteArray& bytes, const QPoint& point)
{
    appendInt32(bytes, point.x());
    appendInt32(bytes, point.y());
}

QPoint GObject::byteArrToPoint(ByteReader& reader, bool halve)
{
    const int x = byteArrToInt32(reader, halve);
    const int y = byteArrToInt32(reader, halve);
    return {x, y};
}

void GObject::appendColor(ByteArray& bytes, const QColor& color)
{
    appendInt32(bytes, color.red());
    appendInt32(bytes, color.green());
    appendInt32(bytes, color.blue());
    appendInt32(bytes, color.alpha());
}

QColor GObject::byteArrToColor(ByteReader& reader)
{
    int components[4] = {};
    for (int& component : components) {
        component = byteArrToInt32(reader);
        // The loop goes on after a failure; the check below it then returns an invalid colour.
        if (component < 0 || component > kColorComponentMax)
            reader.fail();
    }
    if (!reader.ok())
        return {};
    return QColor(components[0], components[1], components[2], components[3]);
}

QPoint GObject::readCoordinates(ByteReader& reader, bool halve)
{
    const QPoint point = byteArrToPoint(reader, halve);
    const auto outside = [](int c) { return c < -kMaxCoordinate || c > kMaxCoordinate; };
    // Tested after halving, so with halve set a received 2097152 becomes 1048576 and is still
    // accepted.
    if (outside(point.x()) || outside(point.y()))
        reader.fail();
    return point;
}

int GObject::readPenWidth(ByteReader& reader, bool halve)
{
    const int width = byteArrToInt32(reader, halve);
    // Also tested after halving: a received 512 passes as 256 when halve is set.
    if (width < 0 || width > kMaxPenWidth)
        reader.fail();
    return width;
}

ByteArray GObject::int32ToByteArr(int value)
{
    ByteArray bytes;
    appendInt32(bytes, value);
    return bytes;
}

ByteArray GObject::pointToByteArr(const QPoint& point)
{
    ByteArray bytes;
    appendPoint(bytes, point);
    return bytes;
}

ByteArray GObject::colorToByteArr(const QColor& color)
{
    ByteArray bytes;
    appendColor(bytes, color);
    return bytes;
}

// The shape record, used by every two-point shape ------------------------------------------------------------------

void GObject::serialize(ByteArray& bytes) const
{
    // The field order has to match deserialize: 4 bytes of type id, 8 for each point, 4 of pen
    // width and 16 of colour make 40.
    bytes.clear();
    appendInt32(bytes, m_typeId);
    appendPoint(bytes, m_startPoint);
    appendPoint(bytes, m_endPoint);
    appendInt32(bytes, m_penWidth);
    appendColor(bytes, m_color);
}

bool GObject::deserialize(const unsigned char* bytes, int length, bool halve)
{
    if (length != kShapeRecordSize)
        return false;
    ByteReader reader(bytes, length);
    reader.skip(4); // the type id, which chose the class
    const QPoint start = readCoordinates(reader, halve);
    const QPoint end = readCoordinates(reader, halve);
    const int penWidth = readPenWidth(reader, halve);
    const QColor color = byteArrToColor(reader);
    if (!reader.ok())
        return false;
    // Nothing is assigned before the reader has passed, so a refused record leaves these members
    // as they were.
    m_startPoint = start;
    m_endPoint = end;
    m_penWidth = penWidth;
    m_color = color;
    return true;
}

// Geometry ---------------------------------------------------------------------------------------------------------

QRect GObject::spannedRect() const
{
    // Not QRect::normalized, which moves swapped edges by a pixel.
    return QRect(QPoint(std::min(m_startPoint.x(), m_endPoint.x()), std::min(m_startPoint.y(), m_endPoint.y())),
                 QPoint(std::max(m_startPoint.x(), m_endPoint.x()), std::max(m_startPoint.y(), m_endPoint.y())));
}

QRect GObject::getEnclosingRect(bool /*whole*/) const
{
    // Half the pen lies outside the points, plus one pixel of slack: a width of 5 gives 3.
    const int margin = m_penWidth / 2 + 1;
    return spannedRect().adjusted(-margin, -margin, margin, margin);
}

int GObject::stretched(int value, int origin, double factor, double rounding)
{
    // The result is relative to origin. Value 15, origin 10 and factor 1.5 give 7.5, which becomes
    // 8 with a rounding of 0.5 and 7 with 0.
    const double mapped = std::trunc((static_cast<double>(value) - origin) * factor + rounding);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped first because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(mapped, lowest, highest));
}

void GObject::stretchCoords(double fx, double fy, int ox, int oy)
{
    // A NaN factor also becomes 1, as it is not greater than 0.
    fx = positiveOrOne(fx);
    fy = positiveOrOne(fy);
    m_startPoint = {stretched(m_startPoint.x(), ox, fx, 0.5), stretched(m_startPoint.y(), oy, fy, 0.5)};
    m_endPoint = {stretched(m_endPoint.x(), ox, fx, 0.0), stretched(m_endPoint.y(), oy, fy, 0.0)};
}

void GObject::offsetCoords(const QPoint& offset)
{
    m_startPoint += offset;
    m_endPoint += offset;
}

int GObject::unzoomed(int value, int percent)
{
    if (percent == kUnscaledPercent || percent < 1)
        return value;
    // 64 bits hold the product for any int. At 150 percent 300 maps to 200; at 50 percent it grows
    // to 600, which is why the result is clamped.
    const std::int64_t mapped = std::int64_t{value} * kUnscaledPercent / percent;
    return static_cast<int>(
        std::clamp<std::int64_t>(mapped, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GObject::correctPresenterScale(int percent)
{
    m_startPoint = {unzoomed(m_startPoint.x(), percent), unzoomed(m_startPoint.y(), percent)};
    m_endPoint = {unzoomed(m_endPoint.x(), percent), unzoomed(m_endPoint.y(), percent)};
}

void GObject::setStartPoint(const QPoint& point)
{
    m_startPoint = point;
}

void GObject::setEndPoint(const QPoint& point)
{
    m_endPoint = point;
}

// Painting helpers -------------------------------------------------------------------------------------------------

QPen GObject::shapePen() const
{
    // Qt draws a width of 0 as a one-pixel line.
    return QPen(QBrush(m_color), m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void GObject::applyErasing(QPainter& painter) const
{
    // Painting a transparent colour in the default mode would change nothing; clearing makes the
    // covered pixels transparent. Nothing here switches the mode back.
    if (isErasing(m_color))
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
}

void GObject::drawEnclosingRectAngles(QPainter& painter) const
{
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Moves the marks out to the outer edge of the pen's stroke.
    const int d = m_penWidth / 2;
    const QRect box = spannedRect();
    const int left = box.left() - d;
    const int top = box.top() - d;
    const int right = box.right() + d;
    const int bottom = box.bottom() + d;
    constexpr int m = kCornerMarkLength;
    const QLine marks[] = {
        {left, top, left + m, top},       {left, top, left, top + m},         {right, top, right - m, top},
        {right, top, right, top + m},     {right, bottom, right - m, bottom}, {right, bottom, right, bottom - m},
        {left, bottom, left + m, bottom}, {left, bottom, left, bottom - m},
    };
    painter.drawLines(marks, 8);
}

void GObject::drawCircle(QPainter& painter, int x, int y, int diameter)
{
    if (diameter == 0)
        return;
    // A diameter of 5 at x 10 puts the left edge at 8.
    painter.drawEllipse(x - diameter / 2, y - diameter / 2, diameter, diameter);
}
