/*
 * Paints a frame just outside the box of its two points and tells which handle a point touches.
 * Drawing and hit testing both start from the spanned rectangle but place the handles with their
 * own formulas, so a change to the layout has to be made in both.
 */
#include "whiteboard/GFrame.h"

#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kBorderGap = 3;
constexpr int kHandleSize = 5;
constexpr int kHitTolerance = 2;

} // namespace

GFrame::GFrame()
    : GObject(GObjectType::None)
{
}

GFrame::~GFrame() = default;

void GFrame::draw(QPainter& painter, bool /*live*/)
{
    const QRect box = spannedRect();
    const int left = box.left();
    const int top = box.top();
    const int right = box.right();
    const int bottom = box.bottom();
    const QPoint topLeft(left - kBorderGap, top - kBorderGap);
    const QPoint topRight(right + kBorderGap, top - kBorderGap);
    const QPoint bottomRight(right + kBorderGap, bottom + kBorderGap);
    const QPoint bottomLeft(left - kBorderGap, bottom + kBorderGap);
    const QLine border[] = {
        {topLeft, topRight}, {topRight, bottomRight}, {bottomRight, bottomLeft}, {bottomLeft, topLeft}};
    painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(border, 4);
    // Dashes over the solid white line leave white in the gaps, which keeps the frame visible on
    // dark and light backgrounds.
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::DashLine));
    painter.drawLines(border, 4);

    const int mx = (right - left + 7) / 2;
    const int my = (bottom - top + 7) / 2;
    // For a box from 0 to 100, mx is 53 and the handles start at -5, 47 and 101.
    const int columns[] = {left - kHandleSize, left + mx - 6, right + 1};
    const int rows[] = {top - kHandleSize, top + my - 6, bottom + 1};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            if (column != 1 || row != 1)
                painter.fillRect(columns[column], rows[row], kHandleSize, kHandleSize, Qt::black);
}

GFrame::Hit GFrame::positionOverRect(const QPoint& point, int& handle) const
{
    const QRect box = spannedRect();
    const int ww = (box.width() - 1 + 10) / 2 - 2;
    const int hh = (box.height() - 1 + 10) / 2 - 2;
    const int x0 = box.left() - kBorderGap;
    const int y0 = box.top() - kBorderGap;
    const int columns[] = {x0, x0 + ww, x0 + 2 * ww + 1};
    const int rows[] = {y0, y0 + hh, y0 + 2 * hh + 1};
    // Numbered row by row, tried column by column; the middle column has no middle row.
    const int numbers[3][3] = {{0, 3, 5}, {1, -1, 6}, {2, 4, 7}};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (numbers[column][row] < 0)
                continue;
            // The first match wins: where the handles of a tiny box overlap, the left column and
            // then the upper row are preferred.
            if (std::abs(point.x() - columns[column]) <= kHitTolerance &&
                std::abs(point.y() - rows[row]) <= kHitTolerance) {
                handle = numbers[column][row];
                return Hit::Handle;
            }
        }
    }
    // Also the answer for a point outside the box, so a caller that cares has to test for that
    // itself.
    handle = -1;
    return Hit::Frame;
}
