#pragma once

#include <QPoint>

#include <cstdint>

/// The least-squares data of one straight segment of a highlighter stroke: its origin and the sums over the points
/// added so far. The sums are 64-bit, so a long segment on a large desktop cannot overflow them.
class Distance {
public:
    /// Starts a segment at `origin`, which is its only point.
    void reset(QPoint origin);
    void add(QPoint point);
    /// The root-mean-square distance of the points from the line through the origin and `end`; not finite when
    /// `end` is the origin, 0 without points.
    double rms(QPoint end) const;
    QPoint origin() const { return m_origin; }
    std::int64_t count() const { return m_n; }

private:
    QPoint m_origin;
    std::int64_t m_n = 0;
    std::int64_t m_sx = 0;
    std::int64_t m_sy = 0;
    std::int64_t m_sxx = 0;
    std::int64_t m_syy = 0;
    std::int64_t m_sxy = 0;
};
