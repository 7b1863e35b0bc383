#pragma once

#include "base/Array.h"
#include "whiteboard/GObjectType.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

class ByteReader;
class QPainter;

/// A drawing object of the whiteboard: it paints itself, knows the area it covers and travels as a big-endian byte
/// record (each subclass keeps its record's writer and reader side by side).
///
/// Records come from other participants. `deserialize` reads through a bounded cursor, checks every size against
/// the received length in 64 bits and every value against its range, and answers false for a record it does not
/// take; the object is then in no defined state and the caller drops it.
///
/// GUI thread only. Objects are owned by whoever created them and have no Qt parent.
class GObject : public QObject {
public:
    /// Pen widths beyond this are refused in a record. The tool bar offers at most 21, doubled on a dense display.
    static constexpr int kMaxPenWidth = 256;
    /// Coordinates beyond this, in either direction, are refused in a record, which keeps every later mapping of them
    /// inside an int.
    static constexpr int kMaxCoordinate = 1 << 20;

    ~GObject() override;

    /// Paints the object. `live` is true while the local user is still drawing it.
    virtual void draw(QPainter& painter, bool live) = 0;
    /// The area to repaint for this object; `whole` asks for all of a stroke rather than its newest segment.
    virtual QRect getEnclosingRect(bool whole) const;
    /// Empties `bytes` and writes the object's record into it.
    virtual void serialize(ByteArray& bytes) const;
    /// Fills the object from a record of exactly `length` bytes. `halve` halves coordinates and pen width (a capture
    /// at two pixels per point); colours and sizes are never halved. False when the record is malformed.
    virtual bool deserialize(const unsigned char* bytes, int length, bool halve);
    /// Maps every coordinate from one pixel space to another: the start rounds, the end truncates. A factor that is
    /// not positive counts as 1.
    virtual void stretchCoords(double fx, double fy, int ox, int oy);
    virtual void offsetCoords(const QPoint& offset);
    /// Undoes the presenter's zoom: each coordinate c becomes c * 100 / percent. A percent of 100 or less than 1
    /// leaves the object unscaled.
    virtual void correctPresenterScale(int percent);
    virtual void setStartPoint(const QPoint& point);
    virtual void setEndPoint(const QPoint& point);

    QPoint startPoint() const { return m_startPoint; }
    QPoint endPoint() const { return m_endPoint; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    int typeId() const { return m_typeId; }
    /// Only the drawing layer changes a type id: a pointer becomes 16 to build the remove-pointer record.
    void setTypeId(int typeId) { m_typeId = typeId; }

    /// True for the fully transparent colour, in which shapes erase instead of painting.
    static bool isErasing(const QColor& color);

    static ByteArray int32ToByteArr(int value);
    static ByteArray pointToByteArr(const QPoint& point);
    static ByteArray colorToByteArr(const QColor& color);
    /// The next signed big-endian int; halved toward zero when `halve` is set.
    static int byteArrToInt32(ByteReader& reader, bool halve = false);
    static QPoint byteArrToPoint(ByteReader& reader, bool halve = false);
    /// Four ints, red, green, blue, alpha; a component outside 0 to 255 fails the reader.
    static QColor byteArrToColor(ByteReader& reader);

    static void appendInt32(ByteArray& bytes, int value);
    static void appendPoint(ByteArray& bytes, const QPoint& point);
    static void appendColor(ByteArray& bytes, const QColor& color);
    /// Fails the reader unless each coordinate lies within `kMaxCoordinate`.
    static QPoint readCoordinates(ByteReader& reader, bool halve);
    /// Fails the reader unless the width lies within 0 to `kMaxPenWidth`.
    static int readPenWidth(ByteReader& reader, bool halve);

    /// The selection corner marks around the two corners, as the ellipses show them while drawn.
    void drawEnclosingRectAngles(QPainter& painter) const;
    /// A circle of the given diameter centred on (x, y); nothing for a diameter of 0.
    static void drawCircle(QPainter& painter, int x, int y, int diameter);

protected:
    explicit GObject(GObjectType type);

    /// The solid pen of the object's width and colour, with round caps and joins.
    QPen shapePen() const;
    /// Switches the painter to clearing when the object's colour is the erasing one.
    void applyErasing(QPainter& painter) const;
    /// The rectangle spanned by the two points, smaller coordinates first.
    QRect spannedRect() const;

    static int stretched(int value, int origin, double factor, double rounding);
    static int unzoomed(int value, int percent);
    static double positiveOrOne(double factor) { return factor > 0 ? factor : 1.0; }

    QPoint m_startPoint;
    QPoint m_endPoint;
    QColor m_color;
    int m_penWidth = 0;
    int m_typeId = 0;
};
