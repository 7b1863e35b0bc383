#pragma once

#include <QStyledItemDelegate>

namespace session::view::file {

/// Paints column 1 of the transfers list: two green bars for sending (current file, total) hanging from the cell's
/// top and two red bars for receiving standing on its bottom, read from the percent roles of `TransferRole`. A
/// direction's grey tracks show only while its total is above 0. GUI thread.
class TreeTransferItemDelegate : public QStyledItemDelegate {
public:
    explicit TreeTransferItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace session::view::file
