/*
 * Keeps running sums of a segment's points, so that their distance from a line through the origin
 * is computed without storing them.
 */
#include "whiteboard/Distance.h"

#include <cmath>
#include <limits>

void Distance::reset(QPoint origin)
{
    *this = Distance();
    m_origin = origin;
    add(origin);
}

void Distance::add(QPoint point)
{
    const std::int64_t x = point.x();
    const std::int64_t y = point.y();
    ++m_n;
    m_sx += x;
    m_sy += y;
    m_sxx += x * x;
    m_syy += y * y;
    m_sxy += x * y;
}

double Distance::rms(QPoint end) const
{
    if (m_n == 0)
        return 0;
    // The line A x + B y + C = 0 through the origin and the end.
    const double a = static_cast<double>(m_origin.y()) - end.y();
    const double b = static_cast<double>(end.x()) - m_origin.x();
    const double c = static_cast<double>(m_origin.x()) * end.y() - static_cast<double>(end.x()) * m_origin.y();
    const double norm = a * a + b * b;
    if (norm == 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double n = static_cast<double>(m_n);
    // The sum of (a x + b y + c) squared, multiplied out over the stored sums. Points (0,0) and
    // (5,3) with the end (10,0) give a = 0, b = 10, c = 0, a sum of 900 and a result of sqrt(900 /
    // 2 / 100), about 2.12.
    const double sum = n * c * c + 2 * a * c * static_cast<double>(m_sx) + 2 * b * c * static_cast<double>(m_sy) +
                       a * a * static_cast<double>(m_sxx) + b * b * static_cast<double>(m_syy) +
                       2 * a * b * static_cast<double>(m_sxy);
    // Rounding can push a near-zero sum below 0, whose root would be NaN.
    return std::sqrt(std::max(sum, 0.0) / n / norm);
}
