#pragma once

#include <QStyledItemDelegate>

/// Paints a scheduler row: five lines of text over the row's colour (date or weekday with the duration, time and
/// zone, the topic in bold, the organizer, the key) and a light line along its foot. GUI thread.
class SchedulerListItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
