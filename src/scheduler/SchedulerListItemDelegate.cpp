/*
 * Draws a list row by hand: the base class paints first, a selected row is then filled with the
 * highlight colour, and the texts read from the model's roles go on top. All positions derive from
 * the row's rectangle, so the row height decides the line spacing.
 */
#include "scheduler/SchedulerListItemDelegate.h"

#include "scheduler/SchedulerSessionsList.h"

#include <QApplication>
#include <QPainter>

void SchedulerListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    using List = SchedulerSessionsList;
    QStyledItemDelegate::paint(painter, option, index);
    // The view uses the same painter for other rows, so font and pen changes must be undone at the
    // end.
    painter->save();
    // The option passed in lacks the model's data for this row; initStyleOption() adds it, the
    // font included.
    QStyleOptionViewItem styled(option);
    initStyleOption(&styled, index);
    // The row's own font: bold for a meeting of today.
    painter->setFont(styled.font);
    const QRect rect = option.rect;
    QPen pen(Qt::black);
    if (option.state & QStyle::State_Selected) {
        const QPalette palette = QApplication::palette();
        pen.setColor(palette.color(QPalette::Active, QPalette::HighlightedText));
        painter->fillRect(rect, palette.color(QPalette::Active, QPalette::Highlight));
    }
    painter->setPen(pen);
    const auto text = [&](int role) { return index.data(role).toString(); };
    const int left = rect.left() + 10;
    // A row 100 high gives 20 here and baselines at 19, 38, 57, 76 and 95.
    const int line = rect.height() / 5;
    // Elided to the room they have, so a long zone name or organizer never runs over the row's edge.
    const auto draw = [&](int x, int baseline, int role, int width) {
        painter->drawText(x, rect.top() + baseline,
                          painter->fontMetrics().elidedText(text(role), Qt::ElideRight, width));
    };
    const int fullWidth = rect.width() - 20;
    draw(left, line - 1, List::FirstLineRole, rect.width() / 2);
    draw(rect.left() + rect.width() / 2 + 10, line - 1, List::DurationRole, rect.width() / 2 - 20);
    draw(left, 2 * line - 2, List::TimeRole, fullWidth);
    QFont bold = painter->font();
    const QFont normal = bold;
    bold.setWeight(QFont::Bold);
    // Set before drawing, because the eliding measures with the painter's current font.
    painter->setFont(bold);
    draw(left, 3 * (line - 1), List::TopicRole, fullWidth);
    painter->setFont(normal);
    draw(left, 4 * line - 4, List::OrganizerRole, fullWidth);
    draw(left, 5 * (line - 1), List::KeyRole, fullWidth);
    painter->setPen(Qt::lightGray);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}
