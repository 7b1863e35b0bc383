#include "ui/session/ParticipantsListCustomDelegate.h"

#include "ui/session/ParticipantListWidget.h"

#include <QPainter>

void ParticipantsListCustomDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // In a right-to-left list a left-to-right name keeps its own direction at the cell's right edge, so that a name
    // cut short ends in its ellipsis where it is cut, not in front of its first letter.
    if (option->direction == Qt::RightToLeft && !option->text.isEmpty() && !option->text.isRightToLeft()) {
        option->direction = Qt::LeftToRight;
        option->displayAlignment =
            (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight | Qt::AlignAbsolute;
    }
}

void ParticipantsListCustomDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QColor(230, 230, 230));
    const QRect cell = option.rect;
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    // The colour comes first and the menu last: their outer sides swap right to left.
    const bool mirrored = option.direction == Qt::RightToLeft;
    if (index.column() == ParticipantListWidget::ColColor)
        painter->drawLine(mirrored ? cell.topRight() : cell.topLeft(),
                          mirrored ? cell.bottomRight() : cell.bottomLeft());
    if (index.column() == ParticipantListWidget::ColMenu)
        painter->drawLine(mirrored ? cell.topLeft() : cell.topRight(),
                          mirrored ? cell.bottomLeft() : cell.bottomRight());
    painter->restore();
}
