#include "whiteboard/ColorWindow.h"

#include "whiteboard/PickerWindowFlags.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCellInset = 1;
/// The painted square's side, from its first to its last pixel row.
constexpr int kCellExtent = 12;
/// Almost opaque, so that the window stays translucent where a compositor runs.
constexpr qreal kBackgroundOpacity = 0.99;
constexpr QColor kFrameColor(0xD0, 0xD0, 0xD0);

} // namespace

ColorWindow::ColorWindow(QWidget* parent)
    : QFrame(parent, kPickerWindowFlags)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kColumns * kSlotSize, kRows * kSlotSize);
    hide();
}

ColorWindow::~ColorWindow() = default;

QColor ColorWindow::colorAt(QPoint position)
{
    const int column = position.x() / kSlotSize;
    const int row = position.y() / kSlotSize;
    if (row == 0 && column == 0)
        return Qt::transparent;
    return QColor::fromRgba(kPalette[static_cast<size_t>(row) * kColumns + static_cast<size_t>(column)]);
}

void ColorWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (rect().contains(position) && event->button() == Qt::LeftButton)
        emit newChosenColor(colorAt(position));
    hide();
    QFrame::mousePressEvent(event);
}

void ColorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ColorWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setOpacity(kBackgroundOpacity);
    painter.fillRect(rect(), Qt::white);
    painter.setOpacity(1.0);
    painter.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QColor color =
                QColor::fromRgba(kPalette[static_cast<size_t>(row) * kColumns + static_cast<size_t>(column)]);
            const bool transparentCell = row == 0 && column == 0;
            painter.setBrush(QBrush(color, transparentCell ? Qt::Dense6Pattern : Qt::SolidPattern));
            painter.drawRect(kCellInset + column * kSlotSize, kCellInset + row * kSlotSize, kCellExtent, kCellExtent);
        }
    }
    // Over a white desktop the frame keeps the picker's edge visible.
    painter.setPen(kFrameColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorWindow::changeEvent(QEvent* event)
{
    // The owner activates the picker when it shows it; another window taking over closes it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
    QFrame::changeEvent(event);
}
