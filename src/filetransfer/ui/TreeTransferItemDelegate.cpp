#include "filetransfer/ui/TreeTransferItemDelegate.h"

#include "filetransfer/ui/TransferRoles.h"

#include <QPainter>

#include <algorithm>

namespace session::view::file {

namespace {

constexpr QColor kTrack(240, 240, 240);
constexpr QColor kSending(0, 180, 0);
constexpr QColor kReceiving(220, 0, 0);
/// Free columns left and right of the bars, and free rows above the top and below the bottom bar.
constexpr int kMargin = 3;
/// The rows of a cell that hold no bar: the margins, the gap inside each pair and the space between the pairs.
constexpr int kRowsWithoutBars = 10;
constexpr int kBars = 4;

/// The filled length of a bar of `length` pixels for `percent`: at least one pixel for any progress, never more
/// than the bar.
int filledLength(int length, int percent)
{
    int filled = length * percent / 100;
    if (percent > 0 && filled == 0)
        filled = 1;
    return std::clamp(filled, 0, length);
}

struct Bar {
    int top;
    int percent;
    bool track;
    QColor color;
};

} // namespace

TreeTransferItemDelegate::TreeTransferItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void TreeTransferItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    const QRect cell = option.rect;
    const int thickness = (cell.height() - kRowsWithoutBars) / kBars;
    const int length = cell.width() - 2 * kMargin;
    if (thickness <= 0 || length <= 0)
        return;
    const auto value = [&](TransferRole role) { return index.data(role).toInt(); };
    const bool sending = value(SendTotalPercentRole) > 0;
    const bool receiving = value(ReceiveTotalPercentRole) > 0;
    const Bar bars[] = {
        {cell.top() + kMargin, value(SendFilePercentRole), sending, kSending},
        {cell.top() + kMargin + 1 + thickness, value(SendTotalPercentRole), sending, kSending},
        {cell.bottom() - kMargin - 1 - 2 * thickness + 1, value(ReceiveFilePercentRole), receiving, kReceiving},
        {cell.bottom() - kMargin - thickness + 1, value(ReceiveTotalPercentRole), receiving, kReceiving},
    };
    const int left = cell.left() + kMargin;
    painter->save();
    for (const Bar& bar : bars) {
        const int filled = filledLength(length, bar.percent);
        if (bar.track && filled < length)
            painter->fillRect(left + filled, bar.top, length - filled, thickness, kTrack);
        if (filled > 0)
            painter->fillRect(left, bar.top, filled, thickness, bar.color);
    }
    painter->restore();
}

} // namespace session::view::file
