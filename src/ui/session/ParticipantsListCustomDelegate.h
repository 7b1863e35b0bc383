#pragma once

#include <QStyledItemDelegate>

/// Draws the participant rows as a light grid: a line under every cell, closed on the outer left and right.
class ParticipantsListCustomDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
