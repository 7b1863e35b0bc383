#include "ui/session/ParticipantsListCustomDelegate.h"

#include "ui/session/ParticipantListWidget.h"

#include <QPainter>

void ParticipantsListCustomDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QColor(230, 230, 230));
    const QRect cell = option.rect;
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    if (index.column() == ParticipantListWidget::ColColor)
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
    if (index.column() == ParticipantListWidget::ColMenu)
        painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->restore();
}
